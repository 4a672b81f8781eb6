#include "sheet/engine/sheet_text_codes.h"

#include <charconv>
#include <cmath>

#include "platform/numbers.h"
#include "sheet/engine/sheet_number_format.h"
#include "sheet/engine/sheet_page_numbers.h"

namespace sheet {
namespace {

constexpr size_t kMaxFormatParts = 6;

// A whole number written in the argument (spaces around it allowed, a fraction rounded).
std::optional<int16_t> NumberArgument(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars accepts no leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole argument must be used up, so "90x" is no number. from_chars also reads "inf" and
    // "nan", which the finite test turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return platform::ToInt16(value);
}

bool IsCodeLetter(char c) {
    switch (c) {
        case 'f':
        case 'n':
        case 'c':
        case 'h':
        case 'm':
        case 'p':
        case 'l':
        case 's':
        case 'r':
            return true;
        default:
            return false;
    }
}

}  // namespace

// The count can differ from the number of parts: "a,b" gives 2 with two parts, "a," gives 1 with
// two parts, and an empty text gives 0 with one empty part.
int16_t SplitFormatArgs(std::string_view text, std::vector<std::string>& parts) {
    parts.clear();
    size_t start = 0;
    int16_t commas = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        // Tested before adding, so six parts pass and the seventh empties the list.
        if (parts.size() == kMaxFormatParts) {
            parts.clear();
            return -1;
        }
        parts.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        ++commas;
        start = comma + 1;
    }
    return static_cast<int16_t>(commas + (parts.back().empty() ? 0 : 1));
}

std::string GetRitumenTitle(int16_t angle, float northAngle) {
    // For north angle 0, view angle 90 gives 270 and so 西; with north angle 90 it gives 360, which
    // wraps to 0 and 南. Rounding first lets a slightly fractional north angle still meet a case.
    const auto v = static_cast<int64_t>(platform::RoundHalfEven((360.0 - angle) + double{northAngle}));
    std::string side;
    switch (v % 360) {
        case 0:
            side = "南";
            break;
        case 90:
            side = "東";
            break;
        case 180:
            side = "北";
            break;
        case 270:
            side = "西";
            break;
        default:
            break;
    }
    return side + "側立面図";
}

std::string SheetTextCodes::ExpandSheetText(const std::string& text) const {
    mark_.clear();
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find("??", start);
        if (at == std::string::npos) break;
        out.append(text, start, at - start);
        size_t semicolon = at + 3 <= text.size() ? text.find(';', at + 3) : std::string::npos;
        char letter = at + 2 < text.size() ? text[at + 2] : '\0';
        if (IsCodeLetter(letter) && semicolon != std::string::npos &&
            AppendCode(letter, std::string_view(text).substr(at + 3, semicolon - at - 3), out)) {
            start = semicolon + 1;
        } else {
            // No code: the first "?" is dropped and scanning goes on from the second.
            start = at + 1;
        }
    }
    out.append(text, start);
    return out;
}

bool SheetTextCodes::AppendCode(char letter, std::string_view argument, std::string& out) const {
    switch (letter) {
        case 'f': {
            std::vector<std::string> parts;
            // "0.0,A" counts 2 and is evaluated; "0.0," counts 1 and shows nothing. Returning true
            // all the same removes the code from the shown text.
            if (SplitFormatArgs(argument, parts) != 2 || !formulas_) return true;
            if (std::optional<double> value = formulas_->EvaluateFormula(parts[1]))
                out += FormatNumberPattern(*value, parts[0]);
            return true;
        }
        case 'n':
            if (std::optional<int16_t> angle = NumberArgument(argument))
                out += GetRitumenTitle(*angle, plan_.wide.NorthAngle);
            return true;
        case 'c':
            if (std::optional<int16_t> field = NumberArgument(argument)) {
                // A failed lookup is dropped here, so the drawing shows a gap instead of an error.
                platform::Result<std::string> value = company_.GetCompanyInfo(*field);
                if (value) out += value.value();
            }
            return true;
        case 'p':
            if (argument == "n") {
                out += std::to_string(GetSheetPageNo(plan_.sheet).value() + 1);
                return true;
            }
            if (argument == "m") {
                out += std::to_string(GetSheetPageCount(plan_.sheet));
                return true;
            }
            return false;
        case 'm':
            // A later mark code replaces an earlier one, so the last in the text wins.
            mark_ = std::string(argument);
            return true;
        default:
            // h, l, r and s show nothing.
            return true;
    }
}

}  // namespace sheet
