# qy_add_module(name folder LIBS...): a static library of every .cpp in a folder.
# While a folder holds no source yet it is an interface library, so the tree always configures.
function(qy_add_module name folder)
  file(GLOB _src CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB _hdr CONFIGURE_DEPENDS ${folder}/*.h)
  if(_src)
    add_library(${name} STATIC ${_src} ${_hdr})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
