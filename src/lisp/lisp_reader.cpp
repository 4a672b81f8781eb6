#include "lisp/lisp_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lisp {
namespace {

void SkipBlanks(std::string_view& text) {
    size_t n = 0;
    while (n < text.size() && text[n] == ' ') ++n;
    text.remove_prefix(n);
}

bool EndsToken(char c) {
    return c == '(' || c == ')' || c == ' ' || c == '\'';
}

// An open list or a quote waiting for its expression. A list's head is held in its save-stack slot, so
// that the cells made for it so far live through a collection; its last cell is where the next goes.
struct Open {
    bool quote = false;
    bool tail = false;  // the list's "." has been read: the next value is its tail
    int16_t slot = -1;
    LispValue last = kLispNil;
};

class Reader {
  public:
    Reader(LispMachine& m, std::string_view& text) : m_(m), text_(text) {}

    LispResult<LispValue> Read(bool listOpen) {
        LispStackGuard guard(m_);
        if (listOpen) KEST_LISP_TRY(OpenList());
        bool element = listOpen;  // the next step looks at a list's next element, else at an expression
        for (;;) {
            LispValue value = kLispNil;
            if (element) {
                SkipBlanks(text_);
                if (!text_.empty() && text_[0] == '.') {
                    text_.remove_prefix(1);
                    open_.back().tail = true;
                    element = false;
                    continue;
                }
                if (!text_.empty() && text_[0] != ')') {
                    element = false;
                    continue;
                }
                if (!text_.empty()) text_.remove_prefix(1);
                value = CloseList();
            } else {
                SkipBlanks(text_);
                const char c = text_.empty() ? ')' : text_[0];
                if (c == '(' || c == '\'') {
                    text_.remove_prefix(1);
                    KEST_LISP_TRY(c == '(' ? OpenList() : OpenQuote());
                    element = c == '(';
                    continue;
                }
                KEST_LISP_ASSIGN(value, Atom());
            }
            SkipBlanks(text_);
            // The value completes the expressions that waited for it, up to a list that takes more.
            for (;;) {
                if (open_.empty()) return value;
                Open& o = open_.back();
                if (o.quote) {
                    open_.pop_back();
                    KEST_LISP_ASSIGN(const LispValue quoted, LispCons(m_, value, kLispNil));
                    KEST_LISP_ASSIGN(value, LispCons(m_, kLispQuote, quoted));
                    continue;
                }
                if (o.tail) {
                    Append(o, value, Link::Tail);
                    if (!text_.empty() && text_[0] == ')') text_.remove_prefix(1);
                    SkipBlanks(text_);
                    value = CloseList();
                    continue;
                }
                KEST_LISP_ASSIGN(const LispValue cell, LispCons(m_, value, kLispNil));
                Append(o, cell, Link::Element);
                element = true;
                break;
            }
        }
    }

  private:
    enum class Link { Element, Tail };

    LispStatus Nest() {
        if (open_.size() >= static_cast<size_t>(kLispReadNesting)) return LispStackError();
        return {};
    }

    LispStatus OpenList() {
        KEST_LISP_TRY(Nest());
        KEST_LISP_ASSIGN(const int16_t slot, LispReserve(m_, 1));
        open_.push_back(Open{false, false, slot, kLispNil});
        return {};
    }

    LispStatus OpenQuote() {
        KEST_LISP_TRY(Nest());
        open_.push_back(Open{true, false, -1, kLispNil});
        return {};
    }

    // A string or a token, taken off the text before its atom is made, so that a refused one is gone.
    LispResult<LispValue> Atom() {
        if (text_.empty()) return kLispNil;
        if (text_[0] == ')') {
            text_.remove_prefix(1);
            return kLispNil;
        }
        if (text_[0] == '"') {
            text_.remove_prefix(1);
            const size_t end = text_.find('"');
            const std::string_view s = text_.substr(0, end);
            text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
            return LispMakeAtom(m_, s, LispInterning::NoIntern);
        }
        size_t n = 0;
        while (n < text_.size() && !EndsToken(text_[n])) ++n;
        const std::string_view token = text_.substr(0, n);
        text_.remove_prefix(n);
        return LispMakeAtom(m_, token, LispInterning::Intern);
    }

    // An element's cell after the list's last, or the tail value in the last cell's cdr.
    void Append(Open& o, LispValue v, Link link) {
        if (o.last == kLispNil) {
            m_.saveStack[o.slot] = v;
        } else {
            m_.cells[o.last].cdr = v;
        }
        if (link == Link::Element) o.last = v;
    }

    LispValue CloseList() {
        const Open o = open_.back();
        open_.pop_back();
        const LispValue list = m_.saveStack[o.slot];
        m_.saveTop = static_cast<int16_t>(o.slot - 1);
        return list;
    }

    LispMachine& m_;
    std::string_view& text_;
    std::vector<Open> open_;
};

}  // namespace

LispResult<LispValue> LispRead(LispMachine& m, std::string_view& text) {
    return Reader(m, text).Read(false);
}

LispResult<LispValue> LispReadTail(LispMachine& m, std::string_view& text) {
    return Reader(m, text).Read(true);
}

std::optional<std::string> LispUnbalanced(std::string_view text) {
    int32_t open = 0;
    bool elementStart = true;  // a double quote here starts a string; inside a token it is a character
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (elementStart && c == '"') {
            const size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) break;
            i = close;
            continue;
        }
        if (c == '(') ++open;
        if (c == ')' && --open < 0) return std::string("閉じ括弧「)」に対応する「(」がありません。");
        elementStart = EndsToken(c);
    }
    if (open > 0) return "閉じていない括弧が " + std::to_string(open) + " 個あります。";
    return std::nullopt;
}

}  // namespace lisp
