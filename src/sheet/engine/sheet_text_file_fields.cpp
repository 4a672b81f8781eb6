/*
 * Writes and reads the comma-separated records of sheet text files. The writer gathers text in a
 * buffer, putting commas between fields until EndRecord or Line closes the line. The reader moves
 * a single position forward, and a typed read takes one field with the comma or line end behind
 * it, so calls must follow the order in which the fields were written. Line, IntegerLine and
 * StringLine instead take the rest of the current line. Malformed input ends in a SheetFileError
 * that carries the line number.
 */
#include "sheet/engine/sheet_text_file_fields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/numbers.h"

namespace sheet {
namespace {

// Int32 and Single read these words back as -1 and 0.
constexpr std::string_view kTrueText = "#TRUE#";
constexpr std::string_view kFalse = "#FALSE#";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The text as from_chars takes it: no leading plus, "D" exponents as "E"; empty when it cannot be a
// number at all (from_chars would also take "inf" and "nan").
std::string NumberText(std::string_view t) {
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return {};
    const char first = t.front();
    if (first != '-' && first != '.' && (first < '0' || first > '9')) return {};
    std::string s(t);
    for (char& c : s) {
        // "1.5D+03" becomes "1.5E+03", which from_chars understands.
        if (c == 'D' || c == 'd') c = 'E';
    }
    return s;
}

// Succeeds only when the whole text is used. "12.5" read as an integer stops at the point and
// returns false, though out already holds 12, so callers must go by the result.
template <typename T>
bool ParseWhole(std::string_view t, T& out) {
    std::string s = NumberText(t);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

}  // namespace

std::string FormatInteger(int64_t v) {
    // The longest 64-bit value takes 20 characters with its sign.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, ec == std::errc{} ? end : buffer);
}

std::string FormatSingle(float v) {
    // Negative zero would otherwise print as "-0", and infinities and NaN as words.
    if (!std::isfinite(v) || v == 0.0f) return "0";
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same float.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string s(buffer, ec == std::errc{} ? end : buffer);
    if (size_t e = s.find('e'); e != std::string::npos) {
        s[e] = 'E';
        if (s[e + 1] != '-' && s[e + 1] != '+') s.insert(e + 1, "+");
    }
    // Drops the zero before the point: 0.5 becomes ".5" and -0.25 becomes "-.25". The search is
    // tied to the start, so 10.5 is left alone.
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return s;
}

std::string PrintedNumber(int32_t v) {
    // A blank stands in the sign's place: 7 gives " 7 " and -7 gives "-7 ".
    return (v < 0 ? "" : " ") + FormatInteger(v) + " ";
}

// Parsing in 64 bits lets 3000000000 be read and then refused by range. On failure out keeps its
// value.
bool ParseInteger(std::string_view text, int32_t& out) {
    int64_t v = 0;
    if (!ParseWhole(Trim(text), v) || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(v);
    return true;
}

// ---- writing

void SequentialWriter::Separate() {
    // The comma goes before a field and not after it, so a record ends without a stray one.
    if (inRecord_) text_ += ',';
    inRecord_ = true;
}

SequentialWriter& SequentialWriter::String(std::string_view s) {
    Separate();
    text_ += '"';
    for (char c : s) {
        // Quotes are doubled so that QuotedField can tell them from the closing one.
        if (c == '"') text_ += '"';
        text_ += c;
    }
    text_ += '"';
    return *this;
}

SequentialWriter& SequentialWriter::Integer(int64_t v) {
    Separate();
    text_ += FormatInteger(v);
    return *this;
}

SequentialWriter& SequentialWriter::Single(float v) {
    Separate();
    text_ += FormatSingle(v);
    return *this;
}

// Any nonzero value is written as true and comes back as -1, so a 1 does not survive a save and
// load as 1.
SequentialWriter& SequentialWriter::Boolean(int16_t v) {
    Separate();
    text_ += v != 0 ? kTrueText : kFalse;
    return *this;
}

void SequentialWriter::EndRecord() {
    text_ += "\r\n";
    inRecord_ = false;
}

// The text goes out raw, without quotes or a separating comma. Clearing the flag lets the next
// field start a new record.
void SequentialWriter::Line(std::string_view text) {
    text_ += text;
    text_ += "\r\n";
    inRecord_ = false;
}

std::string SequentialWriter::FreeTextField(std::string_view s) {
    // Commas and line breaks would split the field, and a leading quote would be taken for an
    // opening one. A quote further in needs no care by itself: 5"x stays as it is, but a,"b
    // becomes "a,""b".
    const bool quote = s.find_first_of(",\r\n") != std::string_view::npos || (!s.empty() && s.front() == '"');
    if (!quote) return std::string(s);
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// ---- reading

void SequentialReader::Fail(std::string_view what) const {
    // Callers go on to read at the current position without another check, so this must throw and
    // not return.
    throw SheetFileError("line " + std::to_string(LineNumber()) + ": " + std::string(what));
}

size_t SequentialReader::LineNumber() const {
    size_t line = 1;
    for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
        if (text_[i] == '\n') ++line;
    }
    return line;
}

void SequentialReader::SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

bool SequentialReader::AtLineEnd() const {
    return pos_ >= text_.size() || IsLineEnd(text_[pos_]);
}

// Takes CR LF, a lone CR or a lone LF as one line end, and does nothing at other characters.
void SequentialReader::TakeLineEnd() {
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

// This moves the position past blanks and empty lines, so it belongs between records; inside one
// it would swallow empty fields.
bool SequentialReader::AtEnd() {
    while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
    return pos_ >= text_.size();
}

// At an opening quote: the text up to the closing one, a doubled quote standing for one. False, with
// the position unchanged, when no closing quote ends the field.
bool SequentialReader::QuotedField(std::string& out) {
    const size_t start = pos_;
    out.clear();
    // Commas and line breaks between the quotes belong to the text, so a field may span lines.
    for (size_t i = pos_ + 1; i < text_.size(); ++i) {
        if (text_[i] != '"') {
            out += text_[i];
            continue;
        }
        if (i + 1 < text_.size() && text_[i + 1] == '"') {
            out += '"';
            ++i;
            continue;
        }
        pos_ = i + 1;
        return true;
    }
    pos_ = start;
    return false;
}

// The last field of a line also consumes the line end, so the next call starts on the following
// line. An empty line reads as one empty field.
SequentialReader::Field SequentialReader::NextField() {
    SkipBlanks();
    if (pos_ >= text_.size()) Fail("the file ends early");
    Field f;
    if (text_[pos_] == '"') {
        if (!QuotedField(f.text)) Fail("a string has no closing quote");
        f.quoted = true;
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == ',')
            ++pos_;
        else if (AtLineEnd())
            TakeLineEnd();
        else
            Fail("unexpected text after a string");
        return f;
    }
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    // Blanks around an unquoted field are dropped; those inside quotes are kept.
    f.text = std::string(Trim(text_.substr(start, pos_ - start)));
    if (pos_ < text_.size() && text_[pos_] == ',')
        ++pos_;
    else
        TakeLineEnd();
    return f;
}

std::string SequentialReader::String() {
    return NextField().text;
}

int32_t SequentialReader::Int32() {
    const Field f = NextField();
    const std::string_view t = Trim(f.text);
    if (t.empty()) return 0;
    if (t == kTrueText) return -1;
    if (t == kFalse) return 0;
    int64_t whole = 0;
    // Plain integers are tried first; a text such as "1.5E3" fails here and goes through double to
    // 1500. An integer too long for 64 bits also falls through and is refused by the conversion
    // below.
    if (ParseWhole(t, whole)) {
        if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max())
            Fail("a number is out of range");
        return static_cast<int32_t>(whole);
    }
    double d = 0;
    if (!ParseWhole(t, d)) Fail("a number is malformed");
    std::optional<int32_t> v = platform::ToInt32(d);
    if (!v) Fail("a number is out of range");
    return *v;
}

int16_t SequentialReader::Int16() {
    const int32_t v = Int32();
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        Fail("a number is out of range");
    return static_cast<int16_t>(v);
}

float SequentialReader::Single() {
    const Field f = NextField();
    const std::string_view t = Trim(f.text);
    if (t.empty()) return 0.0f;
    if (t == kTrueText) return -1.0f;
    if (t == kFalse) return 0.0f;
    float v = 0;
    // A number too large for a float fails here as well, since from_chars reports it as out of
    // range.
    if (!ParseWhole(t, v)) Fail("a number is malformed");
    return v;
}

int16_t SequentialReader::Boolean() {
    // Folds any nonzero number to -1, so flags compare alike whichever way the file spells them.
    return Int32() != 0 ? -1 : 0;
}

std::string SequentialReader::Line() {
    if (pos_ >= text_.size()) Fail("the file ends early");
    const size_t start = pos_;
    while (!AtLineEnd()) ++pos_;
    std::string line(text_.substr(start, pos_ - start));
    TakeLineEnd();
    return line;
}

// Blanks around the numbers are allowed, so "3, 5" gives 3 and 5. A blank line gives an empty
// list, but a missing number as in "1,,2" is an error.
std::vector<int32_t> SequentialReader::IntegerLine() {
    const std::string line = Line();
    std::vector<int32_t> out;
    if (Trim(line).empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        int32_t v = 0;
        if (!ParseInteger(std::string_view(line).substr(start, comma - start), v))
            Fail("a number is malformed");
        out.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// Reads what FreeTextField writes. Unlike NextField it keeps the blanks of unquoted fields, and it
// returns at least one string, an empty one for an empty line.
std::vector<std::string> SequentialReader::StringLine() {
    if (pos_ >= text_.size()) Fail("the file ends early");
    std::vector<std::string> out;
    while (true) {
        std::string field;
        bool quoted = false;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            const size_t start = pos_;
            quoted = QuotedField(field);
            // A quote that does not close at a comma or the line end was part of an unquoted string.
            if (quoted && pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) {
                // With "A" type,2 the quote closes before a blank, so the field is read again from
                // its start and keeps its quotes: "A" type.
                pos_ = start;
                quoted = false;
            }
        }
        if (!quoted) {
            const size_t start = pos_;
            while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
            field = std::string(text_.substr(start, pos_ - start));
        }
        out.push_back(std::move(field));
        // A comma before the line end leads to one more round, which adds a last empty field.
        if (pos_ < text_.size() && text_[pos_] == ',') {
            ++pos_;
            continue;
        }
        TakeLineEnd();
        return out;
    }
}

}  // namespace sheet
