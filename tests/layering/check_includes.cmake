# The layers of the house, checked on the includes of the sources:
# - the routine folders (core, geodesy, grid, coordwin, atlas, tools, fieldtools,
#   textwin; not their ui/ folders, not the grid's own control) include no
#   header of Qt Gui, Qt Widgets or Qt PrintSupport, of the program's controls
#   (platform/ui), of a window folder (X/ui) or of the shell;
# - the shell includes nothing of the atlas (the atlas windows use the shell).
#
#   cmake -DSOURCE_DIR=<tree> "-DQT_UI_DIRS=<include dirs>" -P check_includes.cmake
#
# QT_UI_DIRS: the include folders of Qt Gui, Widgets and PrintSupport; a
# bracketed include that names a file in one of them is a widget header.
set(routine_folders core geodesy grid coordwin atlas tools fieldtools textwin)
set(ui_dirs "")
foreach(d IN LISTS QT_UI_DIRS)
  if(d MATCHES "/Qt(Gui|Widgets|PrintSupport)$" AND IS_DIRECTORY "${d}")
    list(APPEND ui_dirs "${d}")
  endif()
endforeach()
if(NOT ui_dirs)
  message(FATAL_ERROR "No include folder of Qt Gui or Widgets given: cannot tell widget headers.")
endif()

set(violations "")
set(checked 0)

function(check_file file forbidden_quoted)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(h "${CMAKE_MATCH_1}")
      if(h MATCHES "${forbidden_quoted}")
        list(APPEND violations "${file}: \"${h}\"")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(h "${CMAKE_MATCH_1}")
      if(h MATCHES "^Qt(Gui|Widgets|PrintSupport)/")
        list(APPEND violations "${file}: <${h}>")
      else()
        foreach(d IN LISTS ui_dirs)
          if(EXISTS "${d}/${h}")
            list(APPEND violations "${file}: <${h}> (Qt ${d})")
            break()
          endif()
        endforeach()
      endif()
    endif()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS routine_folders)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(f IN LISTS files)
    if(f MATCHES "^[a-z]+/ui/" OR f MATCHES "^grid/(flexgrid|gridtestwindow)")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    check_file("${f}" "^(shell|platform/ui)/|^[a-z]+/ui/|^grid/(flexgrid|gridtestwindow)")
  endforeach()
endforeach()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/shell/*.h" "${SOURCE_DIR}/shell/*.cpp")
foreach(f IN LISTS files)
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${SOURCE_DIR}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"atlas/")
  foreach(line IN LISTS lines)
    list(APPEND violations "${f}: ${line}")
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "No source found under ${SOURCE_DIR}.")
endif()
if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes across the layers:\n  ${text}")
endif()
message(STATUS "${checked} files keep to their layers.")
