#include "model/records/sequential_items.h"

namespace model {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

void SequentialItems::SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

// Past the comma or line end that closes an item (CR LF counts as one).
void SequentialItems::SkipDelimiter() {
    SkipBlanks();
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == ',') {
        ++pos_;
        return;
    }
    if (text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

std::optional<std::string> SequentialItems::Next() {
    SkipBlanks();
    if (pos_ >= text_.size()) return std::nullopt;
    if (text_[pos_] == '"') {
        const size_t close = text_.find('"', pos_ + 1);
        if (close == std::string::npos) return std::nullopt;
        std::string item = text_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        // Anything between the closing quote and the delimiter is not part of the item.
        while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
        SkipDelimiter();
        return item;
    }
    size_t end = pos_;
    while (end < text_.size() && text_[end] != ',' && !IsLineEnd(text_[end])) ++end;
    size_t last = end;
    while (last > pos_ && IsBlank(text_[last - 1])) --last;
    std::string item = text_.substr(pos_, last - pos_);
    pos_ = end;
    SkipDelimiter();
    return item;
}

}  // namespace model
