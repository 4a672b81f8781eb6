#include "lisp/lisp_number.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <system_error>

namespace lisp {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the parts of a number text lie; valid only when the text reads as a number.
struct NumberParts {
    bool valid = false;
    bool negative = false;
    std::string_view integer;   // digits before the point
    std::string_view fraction;  // digits after it
    int64_t exponent = 0;       // clamped far beyond any float
};

NumberParts PartsOf(std::string_view t) {
    NumberParts p;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) p.negative = t[i++] == '-';
    size_t start = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    p.integer = t.substr(start, i - start);
    if (i < t.size() && t[i] == '.') {
        start = ++i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        p.fraction = t.substr(start, i - start);
    }
    if (p.integer.empty() && p.fraction.empty()) return p;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        if (i == t.size() || !IsDigit(t[i])) return p;
        for (; i < t.size() && IsDigit(t[i]); ++i) {
            if (p.exponent < 100000) p.exponent = p.exponent * 10 + (t[i] - '0');
        }
        if (negative) p.exponent = -p.exponent;
    }
    p.valid = i == t.size();
    return p;
}

// The decimal exponent of the first significant digit; a text of zeros has none.
bool LeadingExponent(const NumberParts& p, int64_t& e) {
    size_t z = p.integer.find_first_not_of('0');
    if (z != std::string_view::npos) {
        e = static_cast<int64_t>(p.integer.size() - z) - 1 + p.exponent;
        return true;
    }
    z = p.fraction.find_first_not_of('0');
    if (z == std::string_view::npos) return false;
    e = -static_cast<int64_t>(z) - 1 + p.exponent;
    return true;
}

}  // namespace

bool LispReadsAsNumber(std::string_view text) {
    return PartsOf(text).valid;
}

LispResult<float> LispNumberOf(std::string_view text) {
    const NumberParts p = PartsOf(text);
    if (!p.valid) return LispTypeError();
    const float sign = p.negative ? -1.0f : 1.0f;
    int64_t e = 0;
    if (!LeadingExponent(p, e)) return sign * 0.0f;
    if (e > 39) return LispOverflowError();
    if (e < -50) return sign * 0.0f;
    // from_chars takes no '+' and wants a digit before the exponent: read the magnitude from its digits.
    std::string digits;
    digits.reserve(text.size() + 2);
    digits.append(p.integer.empty() ? std::string_view("0") : p.integer);
    digits.push_back('.');
    digits.append(p.fraction);
    digits.push_back('e');
    digits.append(std::to_string(p.exponent));
    double magnitude = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (parsed.ec != std::errc()) return LispOverflowError();
    // Half a unit of the last place above the largest float rounds to infinity.
    if (magnitude >= 0x1.ffffffp+127) return LispOverflowError();
    return sign * static_cast<float>(magnitude);
}

std::string LispNumberText(float v) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 7);
    std::string text(buffer, written.ec == std::errc() ? written.ptr : buffer);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

LispResult<float> LispPrintedValue(float v) {
    if (!std::isfinite(v)) return LispOverflowError();
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 7);
    if (written.ec != std::errc()) return LispOverflowError();
    double magnitude = 0;
    const auto parsed = std::from_chars(buffer, written.ptr, magnitude);
    // As LispNumberOf reads it: a double, then the nearest float.
    if (parsed.ec != std::errc() || std::fabs(magnitude) >= 0x1.ffffffp+127) return LispOverflowError();
    return static_cast<float>(magnitude);
}

}  // namespace lisp
