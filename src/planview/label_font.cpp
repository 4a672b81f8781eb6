/*
 * Converts between a label's stored font suffix and a canvas font. SplitLabelFont cuts the suffix
 * into fields, ReadLabelFont converts each field with its own fallback, ApplyLabelFont rescales
 * the size for a target, and ApplyTargetLabelFont also sets the font there. JoinLabelFont writes
 * the fields in the order that the Field enum indexes, so the two must change together.
 */
#include "planview/label_font.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/number_text.h"
#include "platform/numbers.h"

namespace planview {
namespace {

enum Field : size_t { kFace, kSize, kBold, kItalic, kStrike, kUnderline, kColour };

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::optional<double> NumberIn(std::string_view s) {
    s = Trimmed(s);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole field: "12pt" stops short of the end and is refused.
    // from_chars also accepts "inf" and "nan", which the finiteness test drops.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Folds only A to Z, so the result does not depend on the locale and the bytes of multi-byte
// characters are compared as they are.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// "True" and "False" as written, or a number (not 0 is true), as the label was ever stored.
std::optional<bool> FlagIn(std::string_view s) {
    s = Trimmed(s);
    if (SameLetters(s, "True")) return true;
    if (SameLetters(s, "False")) return false;
    if (const auto n = NumberIn(s)) return *n != 0;
    return std::nullopt;
}

std::optional<platform::Color> ColourIn(std::string_view s) {
    const auto n = NumberIn(s);
    if (!n) return std::nullopt;
    const double v = platform::RoundHalfEven(*n);
    // The range test has to come before the cast, because converting a double that does not fit an
    // integer type is undefined.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<platform::Color>(v);
}

// A field beyond the end reads as empty, so a short suffix falls back field by field. The view
// points into fields, which must outlive it.
std::string_view FieldOf(const std::vector<std::string>& fields, Field f) {
    return f < fields.size() ? std::string_view(fields[f]) : std::string_view();
}

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

// With four decimals, 10.5 goes from "10.5000" to "10.5", and 10 from "10.0000" through "10." to
// "10"; the point stops the loop before it reaches the zero of the 10.
std::string SizeText(float size) {
    std::string s = platform::FixedText(size, 4);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

std::vector<std::string> SplitLabelFont(std::string_view text, size_t& pos) {
    const size_t at = text.find(kLabelFontMark);
    if (at == std::string_view::npos) {
        pos = 0;
        return {std::string()};
    }
    pos = at + 1;
    std::vector<std::string> fields;
    std::string_view rest = text.substr(at + 1);
    for (;;) {
        const size_t comma = rest.find(',');
        // Without a comma, substr takes all that is left, so the last field is kept; "A," gives
        // "A" and an empty field.
        fields.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        rest.remove_prefix(comma + 1);
    }
}

// Expects text without a mark of its own, since SplitLabelFont takes the first mark as the end of
// the text.
std::string JoinLabelFont(std::string_view text, const platform::CanvasFont& font, platform::Color colour) {
    std::string out(text);
    out += kLabelFontMark;
    out += font.name;
    out += ',' + SizeText(font.size);
    out += ',';
    out += TrueFalse(font.bold);
    out += ',';
    out += TrueFalse(font.italic);
    out += ',';
    out += TrueFalse(font.strikethrough);
    out += ',';
    out += TrueFalse(font.underline);
    out += ',' + std::to_string(colour);
    return out;
}

float ScaleFontSize(const platform::Canvas& target, float size) {
    // The height in plan millimetres of that many points on a 1:100 drawing: 72 points and 1440 twips
    // to the inch, 56.7 twips to the millimetre.
    const double millimetres = size / 72.0 * 144000.0 / 56.7;
    // A size of 10 gives 352.7 plan millimetres; at 1:100 that is 200 twips, and 20 twips to the
    // point give 10 again. At 1:50 it gives 20.
    const double points =
        target.ScaleX(millimetres, platform::ScaleUnits::User, platform::ScaleUnits::Twips) / 20.0;
    return points < 1.0 ? 1.0f : static_cast<float>(points);
}

LabelFont ReadLabelFont(std::string_view text) {
    size_t pos = 0;
    const std::vector<std::string> fields = SplitLabelFont(text, pos);
    LabelFont out;
    out.font.name = std::string(kDefaultLabelFace);
    out.font.size = kDefaultLabelPoints;
    if (pos == 0) {
        out.plainText = std::string(text);
        return out;
    }
    // pos counts from 1: in "LDK" followed by the mark it is 4, and the text is the first 3 bytes.
    out.plainText = std::string(text.substr(0, pos - 1));
    if (!FieldOf(fields, kFace).empty()) out.font.name = std::string(FieldOf(fields, kFace));
    if (const auto size = NumberIn(FieldOf(fields, kSize))) {
        // Tested as stored: a size past a float's range becomes infinite there.
        const auto points = static_cast<float>(*size);
        if (points >= kMinLabelPoints && points <= kMaxLabelPoints) out.font.size = points;
    }
    out.font.bold = FlagIn(FieldOf(fields, kBold)).value_or(false);
    out.font.italic = FlagIn(FieldOf(fields, kItalic)).value_or(false);
    out.font.strikethrough = FlagIn(FieldOf(fields, kStrike)).value_or(false);
    out.font.underline = FlagIn(FieldOf(fields, kUnderline)).value_or(false);
    out.colour = ColourIn(FieldOf(fields, kColour)).value_or(0);
    return out;
}

LabelFont ApplyLabelFont(const platform::Canvas& target, std::string_view text) {
    LabelFont label = ReadLabelFont(text);
    label.font.size = ScaleFontSize(target, label.font.size);
    return label;
}

LabelFont ApplyTargetLabelFont(platform::Canvas& target, std::string_view text) {
    LabelFont label = ApplyLabelFont(target, text);
    target.SetFont(label.font);
    return label;
}

}  // namespace planview
