/*
 * Writes and reads doubles with std::to_chars and std::from_chars, which ignore the locale. The
 * readers are stacked: DecimalNumberText checks the form of the text and hands it to
 * WholeNumberText, which lets only white space follow the part LeadingNumber took. LeadingNumber
 * supplies what from_chars lacks: leading white space, a plus sign, the "0x" prefix and a value
 * for numbers out of range.
 */
#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace platform {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string Converted(double v, std::chars_format format, int precision) {
    // The longest "%.Nf" of a double: 309 integer digits, the sign, the point and the decimals.
    char buffer[400];
    // The callers limit precision to 60, so the longest fixed text is 1 + 309 + 1 + 60 = 371
    // characters and fits.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, format, precision);
    if (ec != std::errc()) return {};
    return std::string(buffer, end);
}

}  // namespace

std::string FixedText(double v, int decimals) {
    return Converted(v, std::chars_format::fixed, decimals < 0 ? 0 : decimals > 60 ? 60 : decimals);
}

std::string GeneralText(double v, int precision) {
    // The lower limit is 1 because "%g" treats a precision of 0 as 1.
    return Converted(v, std::chars_format::general, precision < 1 ? 1 : precision > 60 ? 60 : precision);
}

// For "  -12.5kg" the result is -12.5 and used is 7: two spaces, the sign and four characters.
std::optional<double> LeadingNumber(std::string_view text, size_t& used) {
    used = 0;
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    size_t digits = i;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
        negative = text[digits] == '-';
        ++digits;
    }
    const char* first = text.data() + digits;
    const char* last = text.data() + text.size();
    double v = 0;
    // Stays invalid when neither branch below parses, as for an empty text or a second sign:
    // from_chars would take the minus of "+-5" by itself.
    std::from_chars_result r{first, std::errc::invalid_argument};
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        // The prefix is skipped because from_chars does not accept it in hex format.
        r = std::from_chars(first + 2, last, v, std::chars_format::hex);
        // "0x" with no hexadecimal digit behind it is the number 0 followed by "x".
        if (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)
            r = std::from_chars(first, first + 1, v);
    } else if (first != last && *first != '+' && *first != '-') {
        r = std::from_chars(first, last, v, std::chars_format::general);
    }
    if (r.ec == std::errc::result_out_of_range) {
        // strtod's answer: 0 for a value too small (a negative exponent), HUGE_VAL for one too large.
        const std::string_view taken(first, static_cast<size_t>(r.ptr - first));
        // from_chars leaves v untouched when out of range, so the exponent's sign decides:
        // "1e-400" gives 0, "1e400" HUGE_VAL.
        const size_t e = taken.find_first_of("eEpP");
        v = e != std::string_view::npos && e + 1 < taken.size() && taken[e + 1] == '-' ? 0.0 : HUGE_VAL;
    } else if (r.ec != std::errc()) {
        return std::nullopt;
    }
    // Counted from the start of the text, white space and sign included.
    used = static_cast<size_t>(r.ptr - text.data());
    return negative ? -v : v;
}

std::optional<double> WholeNumberText(std::string_view text) {
    size_t used = 0;
    const std::optional<double> v = LeadingNumber(text, used);
    if (!v) return std::nullopt;
    for (size_t i = used; i < text.size(); ++i)
        if (!IsSpace(text[i])) return std::nullopt;
    return v;
}

std::optional<double> DecimalNumberText(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Counted so that "." or "-" alone is refused, while "5." and ".5" pass.
    size_t digits = 0;
    bool mark = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !mark) {
            mark = true;
        } else {
            // Anything else ends the number: "1.2.3" stops at the second mark and "1e5" at the
            // 'e', and both fail the end check below.
            break;
        }
    }
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (digits == 0 || i != text.size()) return std::nullopt;
    return WholeNumberText(text);
}

}  // namespace platform
