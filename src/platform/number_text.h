#pragma once
// Numbers in the texts the program stores (plan files, ini files, databases, labels, sheet texts):
// written and read with '.' as the decimal mark, whatever LC_NUMERIC says. printf, strtod and
// std::to_string of a fraction follow the locale, and a comma locale writes "10,5"; these do not.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// printf's "%.<decimals>f" and "%.<precision>g" in the "C" locale.
std::string FixedText(double v, int decimals);
std::string GeneralText(double v, int precision);

// strtod in the "C" locale: the number at the start of the text after white space (a sign, decimals,
// an exponent, hexadecimal, inf or nan); `used` is how many characters it took, 0 when there is none.
std::optional<double> LeadingNumber(std::string_view text, size_t& used);
// The whole text as one number, white space around it allowed.
std::optional<double> WholeNumberText(std::string_view text);
// The same, for a number the user types: decimal digits with a sign and a decimal mark at most, no
// exponent, hexadecimal, inf or nan.
std::optional<double> DecimalNumberText(std::string_view text);

}  // namespace platform
