/*
 * Checks what was typed into a form's boxes and supplies its ready-made phrases. A check returns
 * code 0 with the text in its final form, or a code from 1 to 5 with no text, which
 * FieldCheckMessage turns into words. The numeric checks all read through FieldNumber and so
 * accept the same spellings. The quick pick functions share one index into kQuickPicks, where
 * position alone tells the groups apart.
 */
#include "summary/design_summary_checks.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/number_text.h"
#include "summary/db_field_helpers.h"

namespace summary {

namespace {

// Code n is slot n − 1, so the order is tied to the numbers the checks pass to Refused.
constexpr std::array<std::string_view, 5> kCheckMessages = {
    "数字以外の文字が入力されました。", "範囲外の値が入力されました。", "文字数が多すぎます。",
    "値が大きすぎます。(最大値[100])", "値が小さすぎます。(最小値[-100])"};

// 0 to 2 are kinds of work, 3 to 15 zoning, 16 to 18 fire zones. An insertion moves the borders
// held in the constants below. 指定なし stands at both 15 and 18, so only the index says which is
// meant.
constexpr std::array<std::string_view, 19> kQuickPicks = {"新築工事",
                                                          "増築工事",
                                                          "改装工事",
                                                          "第一種低層住居専用地域",
                                                          "第二種低層住居専用地域",
                                                          "第一種中高層住居専用地域",
                                                          "第二種中高層住居専用地域",
                                                          "第一種住居地域",
                                                          "第二種住居地域",
                                                          "準住居地域",
                                                          "準工業",
                                                          "工業地域",
                                                          "工業専用",
                                                          "近隣商業",
                                                          "商業",
                                                          "指定なし",
                                                          "防火地域",
                                                          "準防火地域",
                                                          "指定なし"};

constexpr int kLastWorkPick = 2;
constexpr int kLastZoningPick = 15;
constexpr int kNoZoningPick = 15;
constexpr int16_t kNameBytes = 50;

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

FieldCheck Refused(int code) {
    return {code, {}};
}

}  // namespace

std::string_view FieldCheckMessage(int code) {
    if (code < 1 || code > static_cast<int>(kCheckMessages.size())) return {};
    return kCheckMessages[static_cast<std::size_t>(code - 1)];
}

std::optional<double> FieldNumber(std::string_view text) {
    // strtod reads hexadecimal, inf and nan, which no box takes for a number.
    if (text.find_first_of("xXnN") != std::string_view::npos) return std::nullopt;
    std::optional<double> v = platform::WholeNumberText(text);
    // Catches a number too large for a double, such as 1e999, which has none of the letters
    // refused above.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

FieldCheck CheckNameField(std::string_view text) {
    // 50 bytes hold 25 full-width characters.
    if (!FitsByteLength(text, kNameBytes)) return Refused(3);
    return {0, std::string(text)};
}

FieldCheck CheckAreaField(std::string_view text) {
    // An empty box counts as zero area and is answered before FieldNumber could refuse it.
    if (text.empty()) return {0, "0.00"};
    const std::optional<double> v = FieldNumber(text);
    if (!v) return Refused(1);
    if (*v < 0) return Refused(2);
    return {0, platform::FixedText(*v, 2)};
}

FieldCheck CheckKoubaiField(std::string_view text) {
    const std::optional<double> v = FieldNumber(text);
    if (!v) return Refused(1);
    // Judged before rounding to one decimal: 100 passes, 100.04 is refused although it would be
    // written 100.0.
    if (*v > 100) return Refused(4);
    if (*v < -100) return Refused(5);
    return {0, platform::FixedText(*v, 1)};
}

FieldCheck CheckHeightField(std::string_view text) {
    const std::optional<double> v = FieldNumber(text);
    if (!v) return Refused(1);
    if (*v <= 0) return Refused(2);
    return {0, platform::FixedText(*v, 0)};
}

FieldCheck CheckBandField(std::string_view text) {
    const std::optional<double> v = FieldNumber(text);
    if (!v) return Refused(1);
    if (*v < 0) return Refused(2);
    const double whole = std::nearbyint(*v);  // the default rounding: halves to even
    // Judged after rounding, as the cast needs a value that fits: 32767.4 passes as 32767, while
    // 32767.5 rounds to 32768 and is refused.
    if (whole > INT16_MAX) return Refused(2);
    return {0, std::to_string(static_cast<int16_t>(whole))};
}

std::string_view QuickPickCaption(int index) {
    if (index < 0 || index >= static_cast<int>(kQuickPicks.size())) return {};
    return kQuickPicks[static_cast<std::size_t>(index)];
}

// The index is not checked: a negative one gives box 0 and one past the end gives 3.
int QuickPickBox(int index) {
    if (index <= kLastWorkPick) return 0;
    if (index <= kLastZoningPick) return 2;
    return 3;
}

std::string QuickPickText(int index, std::string_view current) {
    const std::string caption(QuickPickCaption(index));
    if (caption.empty()) return std::string(current);
    if (index <= kLastWorkPick) {
        // A work phrase is appended to the text, not put in its place: "A邸" becomes "A邸新築工事". Once
        // the text ends in 工事, another pick leaves it alone, so phrases do not pile up.
        if (EndsWith(current, "工事")) return std::string(current);
        return std::string(current) + caption;
    }
    // 準工業 becomes 準工業地域, 工業地域 already has the ending, and 指定なし must not get it. These captions
    // replace the current text.
    if (index <= kLastZoningPick && index != kNoZoningPick && !EndsWith(caption, "地域"))
        return caption + "地域";
    return caption;
}

}  // namespace summary
