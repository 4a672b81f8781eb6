/*
 * Writes a number between the literal text before the first and after the last pattern character.
 * The absolute value is rounded once, to as many decimals as the pattern allows, and the resulting
 * digit string is split into whole and fraction. Each side is then trimmed or padded on its own,
 * and grouping comes last so that padding zeros are grouped too. The sign is decided from the
 * rounded digits, not from the value alone.
 */
#include "sheet/engine/sheet_number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/number_text.h"

namespace sheet {
namespace {

bool IsPatternChar(char c) {
    return c == '0' || c == '#' || c == '.' || c == ',';
}

std::string ShortestForm(double value) {
    return platform::GeneralText(value, 15);
}

// The integer and fraction digits of |value| with the given number of decimals, halves away from
// zero.
void SplitDigits(double value, int decimals, std::string& whole, std::string& fraction) {
    // Rounding the scaled value as one number lets a carry cross the decimal point: 9.996 with 2
    // decimals becomes 1000, which splits into "10" and "00".
    double scaled = std::round(std::fabs(value) * std::pow(10.0, decimals));
    std::string digits;
    // Below 9e15 the scaled value fits int64_t and a double still holds whole numbers exactly;
    // larger values could overflow the cast, so they are written from the double.
    if (scaled < 9e15) {
        digits = std::to_string(static_cast<int64_t>(scaled));
    } else {
        digits = platform::FixedText(scaled, 0);
    }
    // Leaves at least one whole digit for the split: 0.05 with 2 decimals gives "5", padded to
    // "005", hence "0" and "05".
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<size_t>(decimals + 1) - digits.size(), '0');
    whole = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    fraction = digits.substr(digits.size() - static_cast<size_t>(decimals));
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: "1234567" gets
        // one at i = 1 and i = 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

std::string FormatNumberPattern(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return ShortestForm(value);
    size_t first = 0;
    while (first < pattern.size() && !IsPatternChar(pattern[first])) ++first;
    // A pattern without pattern characters is returned unchanged and the number is not shown.
    if (first == pattern.size()) return std::string(pattern.empty() ? ShortestForm(value) : pattern);
    size_t last = pattern.size();
    while (!IsPatternChar(pattern[last - 1])) --last;
    std::string_view core = pattern.substr(first, last - first);
    size_t dot = core.find('.');
    std::string_view wholePattern = core.substr(0, dot);
    std::string_view fractionPattern =
        dot == std::string_view::npos ? std::string_view() : core.substr(dot + 1);

    auto count = [](std::string_view s, char c) {
        return static_cast<int>(std::count(s.begin(), s.end(), c));
    };
    int decimals = count(fractionPattern, '0') + count(fractionPattern, '#');
    int minDecimals = count(fractionPattern, '0');
    int minWhole = count(wholePattern, '0');
    bool grouping = wholePattern.find(',') != std::string_view::npos;

    std::string whole;
    std::string fraction;
    SplitDigits(value, decimals, whole, fraction);
    bool nonZero = whole.find_first_not_of('0') != std::string::npos ||
                   fraction.find_first_not_of('0') != std::string::npos;
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') fraction.pop_back();
    // The zeros are all dropped first and put back only as far as "0" asks: 0.5 gives "0.50" under
    // "##0.00" but ".50" under "#.00".
    size_t lead = whole.find_first_not_of('0');
    whole = lead == std::string::npos ? std::string() : whole.substr(lead);
    if (static_cast<int>(whole.size()) < minWhole)
        whole.insert(0, static_cast<size_t>(minWhole) - whole.size(), '0');
    if (grouping) whole = Grouped(whole);

    std::string out(pattern.substr(0, first));
    // The test on the rounded digits keeps -0.001 under "0.00" from showing as "-0.00". The sign
    // precedes the literal text, so -5 under "(0)" gives "-(5)".
    if (value < 0 && nonZero) out.insert(0, "-");
    out += whole;
    if (!fraction.empty()) out += "." + fraction;
    out += pattern.substr(last);
    return out;
}

}  // namespace sheet
