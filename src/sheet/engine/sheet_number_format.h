#pragma once
// Numbers shown through a display pattern, as the length labels, the dimension numbers and the
// formula codes of title blocks show them.
#include <string>
#include <string_view>

namespace sheet {

// "0" a digit always shown, "#" a digit shown only when significant, "." the decimal point, ","
// among the integer digits groups them by thousands; characters before the first and after the last
// of these are kept as they stand. Halves round away from zero. An empty pattern gives the shortest
// form of the number. A zero under a pattern of "#" only gives "".
std::string FormatNumberPattern(double value, std::string_view pattern);

}  // namespace sheet
