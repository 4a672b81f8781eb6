/*
 * Both conversions decode the UTF-8 text to UTF-32, rewrite it code point by code point and encode
 * the result again, so a character that needs a surrogate pair in UTF-16 is still one element
 * here. The two tables serve both directions: ToFullWidth reads them forwards, by index or by
 * ASCII character, and ToHalfWidth searches them by the wide form. The helpers on marks and row
 * steps decide which katakana pair up with a voicing mark, for joining in one direction and for
 * splitting in the other.
 */
#include "platform/text_width.h"

#include <QList>
#include <QString>
#include <array>
#include <vector>

#include "platform/qt_string.h"

namespace platform {
namespace {

// Half-width katakana U+FF61..U+FF9F and their full-width forms.
constexpr std::array<char32_t, 63> kKana = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5,
    0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC,
    0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
    0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C};
constexpr char32_t kFirstHalfKana = 0xFF61;
constexpr char32_t kVoiced = 0xFF9E;
constexpr char32_t kSemiVoiced = 0xFF9F;

// ASCII characters whose full-width form in the Japanese code page is not the U+FF01 block's.
struct WidePair {
    char32_t ascii;
    char32_t wide;
};
constexpr std::array<WidePair, 6> kOwnWideForms = {
    {{' ', 0x3000}, {'"', 0x201D}, {'\'', 0x2019}, {'\\', 0xFFE5}, {'`', 0x2018}, {'~', 0xFFE3}}};

char32_t WideOfAscii(char32_t c) {
    for (const WidePair& s : kOwnWideForms)
        if (s.ascii == c) return s.wide;
    // Valid for 0x21 to 0x7E: 'A' (0x41) becomes 0xFF21. The blank has to be caught by the table
    // above, since 0x20 would come out as 0xFF00.
    return c - 0x21 + 0xFF01;
}

// A range test only: it also accepts letters that are voiced already, such as 0x30AC, so callers
// pair it with OnRowStep. The small letter 0x30C3 is shut out here because its even distance from
// 0x30AB would pass that test.
bool TakesVoicedMark(char32_t k) {
    return (k >= 0x30AB && k <= 0x30C8 && k != 0x30C3) || (k >= 0x30CF && k <= 0x30DB) || k == 0x30A6;
}
bool TakesSemiVoicedMark(char32_t k) {
    return k >= 0x30CF && k <= 0x30DB;
}
// The ka, sa and ta rows step by two, the ha row by three; only the letters on a step take marks.
bool OnRowStep(char32_t k) {
    if (k == 0x30A6) return true;
    if (k >= 0x30CF && k <= 0x30DB) return (k - 0x30CF) % 3 == 0;
    // 0x30C3 shifts the parity: 0x30C4, 0x30C6 and 0x30C8 lie at odd distances from 0x30AB, so
    // they are counted from 0x30C4.
    if (k >= 0x30C4 && k <= 0x30C8) return (k - 0x30C4) % 2 == 0;
    return (k - 0x30AB) % 2 == 0;
}

char32_t Voiced(char32_t k) {
    return k == 0x30A6 ? 0x30F4 : k + 1;
}

std::string ToUtf8(const std::vector<char32_t>& out) {
    return QString::fromUcs4(out.data(), static_cast<qsizetype>(out.size())).toStdString();
}

}  // namespace

std::string ToFullWidth(std::string_view utf8) {
    const QList<uint> in = ToQString(utf8).toUcs4();
    std::vector<char32_t> out;
    out.reserve(static_cast<size_t>(in.size()));
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char32_t c = in[i];
        if (c >= 0x20 && c <= 0x7E) {
            out.push_back(WideOfAscii(c));
        } else if (c >= kFirstHalfKana && c <= kSemiVoiced) {
            char32_t k = kKana[c - kFirstHalfKana];
            const char32_t next = i + 1 < in.size() ? in[i + 1] : 0;
            // U+FF76 U+FF9E: index 21 gives 0x30AB, which becomes 0x30AC, and the extra step of i
            // swallows the mark. A mark that cannot join is left for the next round, which writes
            // it as 0x309B or 0x309C.
            if (next == kVoiced && TakesVoicedMark(k) && OnRowStep(k)) {
                k = Voiced(k);
                ++i;
            } else if (next == kSemiVoiced && TakesSemiVoicedMark(k) && OnRowStep(k)) {
                k += 2;
                ++i;
            }
            out.push_back(k);
        } else {
            out.push_back(c);
        }
    }
    return ToUtf8(out);
}

std::string ToHalfWidth(std::string_view utf8) {
    const QList<uint> in = ToQString(utf8).toUcs4();
    std::vector<char32_t> out;
    // A voiced letter becomes two code points, so twice the input is the upper bound.
    out.reserve(static_cast<size_t>(in.size()) * 2);
    auto half = [](char32_t w) -> char32_t {
        for (const WidePair& s : kOwnWideForms)
            if (s.wide == w) return s.ascii;
        // ToFullWidth writes only 0x201D; the opening quote is accepted here as well.
        if (w == 0x201C) return '"';
        if (w >= 0xFF01 && w <= 0xFF5E) return w - 0xFF01 + 0x21;
        for (size_t k = 0; k < kKana.size(); ++k)
            if (kKana[k] == w) return kFirstHalfKana + static_cast<char32_t>(k);
        return 0;
    };
    for (const uint u : in) {
        const char32_t c = u;
        if (const char32_t h = half(c)) {
            out.push_back(h);
            continue;
        }
        // A voiced letter: its plain letter and the mark.
        bool split = false;
        for (size_t k = 0; k < kKana.size() && !split; ++k) {
            const char32_t base = kKana[k];
            if (!OnRowStep(base)) continue;
            // For 0x30D1 the base is 0x30CF at index 41, matched by the + 2 branch, which writes
            // U+FF8A U+FF9F.
            if (TakesVoicedMark(base) && Voiced(base) == c) {
                out.insert(out.end(), {kFirstHalfKana + static_cast<char32_t>(k), kVoiced});
                split = true;
            } else if (TakesSemiVoicedMark(base) && base + 2 == c) {
                out.insert(out.end(), {kFirstHalfKana + static_cast<char32_t>(k), kSemiVoiced});
                split = true;
            }
        }
        if (!split) out.push_back(c);
    }
    return ToUtf8(out);
}

}  // namespace platform
