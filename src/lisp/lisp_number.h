#pragma once
// Numbers in the interpreter's texts: what reads as one, and how one prints. '.' is the decimal mark
// whatever the locale.
#include <string>
#include <string_view>

#include "lisp/lisp_value.h"

namespace lisp {

// An optional sign, digits with an optional decimal point (".5" and "5." too), an optional exponent.
bool LispReadsAsNumber(std::string_view text);
// The 32-bit float of a text that reads as a number; an overflow error beyond the float's range (a
// magnitude too small for it gives 0).
LispResult<float> LispNumberOf(std::string_view text);
// Seven significant digits, no trailing zeros, an exponent form ("1E+20", "-2.5E-10") from 1E+07 up
// and below 1E-04.
std::string LispNumberText(float v);
// The value that v's printed form reads back as, found without a heap allocation: an overflow error
// for an infinite or NaN v, and for one whose printed form passes the largest float.
LispResult<float> LispPrintedValue(float v);

}  // namespace lisp
