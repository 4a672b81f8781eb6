/*
 * Searches the PDF's bytes for character maps and rewrites in place the destination codes that
 * name a radical or compatibility ideograph. MendPdfTextMaps finds each map, MendSections cuts out
 * its blocks, and MendChars or MendRanges picks the destination tokens for MendAt. Each
 * replacement is again four digits, so the positions held by the loops stay valid while the string
 * changes. The search reads plain bytes, so a compressed map is not found.
 */
#include "print/pdf_text_map.h"

#include <QString>
#include <cstddef>
#include <string_view>

namespace print {
namespace {

bool NamedByAlias(char16_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0xF900 && c <= 0xFAFF);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The code of the four hexadecimal digits at `at` ("<xxxx>"), or -1.
int Code4(const std::string& s, size_t at) {
    // Needs exactly four digits: a longer token such as <D840DC00> has no '>' at offset 5 and
    // gives -1, so surrogate pairs stay as they are.
    if (at + 6 > s.size() || s[at] != '<' || s[at + 5] != '>') return -1;
    int v = 0;
    for (size_t i = 1; i <= 4; ++i) {
        const int d = HexDigit(s[at + i]);
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

void PutCode4(std::string& s, size_t at, char16_t c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The shifts 12, 8, 4, 0 take the digits from the left: 0x9762 becomes 9, 7, 6, 2 between the
    // untouched brackets.
    for (int i = 0; i < 4; ++i) s[at + 1 + i] = kHex[(c >> (12 - 4 * i)) & 0xF];
}

// The next "<...>" or "[" or "]" token from `at` inside [at, end); npos at the end.
size_t NextToken(const std::string& s, size_t at, size_t end) {
    while (at < end && s[at] != '<' && s[at] != '[' && s[at] != ']') ++at;
    return at < end ? at : std::string::npos;
}

// An unclosed '<' yields end, which makes the following NextToken return npos and finishes the
// walk.
size_t TokenEnd(const std::string& s, size_t at, size_t end) {
    if (s[at] != '<') return at + 1;
    const size_t close = s.find('>', at);
    return close == std::string::npos || close >= end ? end : close + 1;
}

// A destination code that stands alone: mended when it is one of the aliases.
int MendAt(std::string& s, size_t at) {
    const int code = Code4(s, at);
    if (code < 0) return 0;
    const char16_t mended = IdeographOf(static_cast<char16_t>(code));
    if (mended == code) return 0;
    PutCode4(s, at, mended);
    return 1;
}

int MendChars(std::string& s, size_t begin, size_t end) {
    int changed = 0;
    // Tokens alternate between glyph code and destination; the glyph code must not change, or the
    // entry would no longer belong to its glyph.
    bool destination = false;
    for (size_t at = NextToken(s, begin, end); at != std::string::npos;
         at = NextToken(s, TokenEnd(s, at, end), end)) {
        if (s[at] != '<') continue;
        if (destination) changed += MendAt(s, at);
        destination = !destination;
    }
    return changed;
}

int MendRanges(std::string& s, size_t begin, size_t end) {
    int changed = 0;
    int position = 0;  // 0 low, 1 high, 2 destination
    int low = -1, high = -1;
    bool inArray = false;
    for (size_t at = NextToken(s, begin, end); at != std::string::npos;
         at = NextToken(s, TokenEnd(s, at, end), end)) {
        if (s[at] == '[') {
            inArray = true;
            continue;
        }
        if (s[at] == ']') {
            inArray = false;
            // The array stood in place of the third token, so the next token is a new low code.
            position = 0;
            continue;
        }
        if (inArray) {
            changed += MendAt(s, at);
            continue;
        }
        if (position == 0) low = Code4(s, at);
        if (position == 1) high = Code4(s, at);
        // A single destination starts a run of codes: only a run of one may change.
        if (position == 2 && low >= 0 && low == high) changed += MendAt(s, at);
        position = (position + 1) % 3;
    }
    return changed;
}

int MendSections(std::string& s, size_t begin, size_t end, std::string_view open, std::string_view close,
                 int (*mend)(std::string&, size_t, size_t)) {
    int changed = 0;
    for (size_t at = s.find(open, begin); at != std::string::npos && at < end; at = s.find(open, at)) {
        const size_t stop = s.find(close, at);
        // A block whose closing word is missing or lies past the map's end is left alone.
        if (stop == std::string::npos || stop > end) break;
        changed += mend(s, at + open.size(), stop);
        at = stop + close.size();
    }
    return changed;
}

}  // namespace

char16_t IdeographOf(char16_t c) {
    if (!NamedByAlias(c)) return c;
    // KC normalization turns U+2FAF into U+9762; a code with no such counterpart comes back as
    // itself, is still an alias, and so c is kept.
    const QString n = QString(QChar(c)).normalized(QString::NormalizationForm_KC);
    // An alias of an ideograph beyond the basic plane keeps its name: its code would not fit.
    if (n.size() != 1 || NamedByAlias(n.at(0).unicode())) return c;
    return n.at(0).unicode();
}

int MendPdfTextMaps(std::string& pdf) {
    int changed = 0;
    for (size_t at = pdf.find("begincmap"); at != std::string::npos; at = pdf.find("begincmap", at)) {
        const size_t end = pdf.find("endcmap", at);
        if (end == std::string::npos) break;
        changed += MendSections(pdf, at, end, "beginbfchar", "endbfchar", MendChars);
        changed += MendSections(pdf, at, end, "beginbfrange", "endbfrange", MendRanges);
        at = end;
    }
    return changed;
}

}  // namespace print
