#pragma once
// Items of a text file in the sequential-input format of the settings files: items end at a comma or
// a line end; an item in double quotes may hold commas and line ends, the quotes not being part of
// its value; blanks around an item are dropped.
#include <optional>
#include <string>
#include <string_view>

namespace model {

class SequentialItems {
  public:
    // The text in UTF-8 (the file's CP932 converted first: every delimiter is a single ASCII byte).
    explicit SequentialItems(std::string text) : text_(std::move(text)) {}

    // The next item; empty at the end of the text or for a quoted item without its closing quote.
    std::optional<std::string> Next();

  private:
    void SkipBlanks();
    void SkipDelimiter();

    std::string text_;
    size_t pos_ = 0;
};

}  // namespace model
