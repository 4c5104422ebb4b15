#pragma once
// Errors of the number services. The number services throw them; the calculation
// routines catch them, log a message and return their documented fallback value.
#include <stdexcept>

namespace qy {

struct NumberError : std::runtime_error {
    enum Kind { Overflow, DivisionByZero, InvalidText, Domain };
    Kind kind;
    NumberError(Kind k, const char* what) : std::runtime_error(what), kind(k) {}
};

} // namespace qy
