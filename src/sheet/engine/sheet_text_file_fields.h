#pragma once
// The conventions of sequential text files as sheet files use them: records of comma-separated
// fields ended by CR LF, strings in double quotes, numbers in plain decimal (a float also in exponent
// form or without its leading zero), Booleans as #TRUE# and #FALSE#, and some free-text lines.
//
// A string holding a double quote is written with the quote doubled, and a free-text string holding a
// comma, a line break or a leading quote is written in quotes; both read back as they were. Files of
// the older writers never hold either form, since their strings could not contain these characters.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

// A malformed or short sheet file; the message names the line.
class SheetFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A whole number in plain decimal, whatever the locale.
std::string FormatInteger(int64_t v);
// A 32-bit float as the shortest text that reads back to the same value: ".01", "-.5", "1E-05".
std::string FormatSingle(float v);
// A number as a free-text line prints it: a blank before it unless negative, a blank after it.
std::string PrintedNumber(int32_t v);
// A whole decimal number with blanks around it; false when the text holds none or it leaves 32 bits.
bool ParseInteger(std::string_view text, int32_t& out);

// Builds the text of a file in memory (UTF-8; the caller converts it to CP932).
class SequentialWriter {
  public:
    SequentialWriter& String(std::string_view s);
    SequentialWriter& Integer(int64_t v);
    SequentialWriter& Single(float v);
    SequentialWriter& Boolean(int16_t v);
    // Ends the record with CR LF.
    void EndRecord();
    // A free-text line, CR LF added.
    void Line(std::string_view text);
    // A free-text field: unquoted unless it holds a comma, a line break or a leading quote.
    static std::string FreeTextField(std::string_view s);

    const std::string& Text() const { return text_; }

  private:
    void Separate();
    std::string text_;
    bool inRecord_ = false;
};

// Reads fields one by one across line ends, as the sequential input statement does, and free-text
// lines. Every failure throws SheetFileError.
class SequentialReader {
  public:
    explicit SequentialReader(std::string_view text) : text_(text) {}

    // Skips blanks and empty lines; true when nothing is left.
    bool AtEnd();
    std::string String();
    int32_t Int32();
    int16_t Int16();
    float Single();
    int16_t Boolean();  // -1 or 0
    // The rest of the current line.
    std::string Line();
    // The fields of a free-text line of comma-separated integers, blanks around them ignored; an empty
    // line has none.
    std::vector<int32_t> IntegerLine();
    // The fields of a free-text line of strings; a field in quotes may hold commas and line breaks.
    std::vector<std::string> StringLine();

    [[noreturn]] void Fail(std::string_view what) const;

  private:
    struct Field {
        std::string text;
        bool quoted = false;
    };
    Field NextField();
    bool QuotedField(std::string& out);
    void SkipBlanks();
    bool AtLineEnd() const;
    void TakeLineEnd();
    size_t LineNumber() const;

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace sheet
