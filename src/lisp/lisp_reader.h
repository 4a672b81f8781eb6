#pragma once
// The reader turns text into values and the printer values into text. The reader works on the
// caller's text, taking each expression and the blanks behind it off the front, so that a caller
// reads expression after expression until the text is empty.
//
// Syntax: blanks are spaces only; "(" opens a list and ")" closes it, "( )" being nil; "." first in a
// list element brings the list's tail; 'x is (quote x); a double quote first in an element starts a
// string up to the next double quote or the end, with no escapes, made an atom without interning;
// anything else is a token up to "(", ")", a blank, "'" or the end. An unclosed list is closed by the
// end of the text, a stray ")" reads as nil, and a tail followed by more elements ends the list there.
#include <optional>
#include <string>
#include <string_view>

#include "lisp/lisp_machine.h"

namespace lisp {

// Lists may nest, quotes included, this deep; deeper text is a stack error.
inline constexpr int32_t kLispReadNesting = 10000;

// One expression from the front of text. A failure (a number beyond a 32-bit float, a table that
// cannot grow, nesting too deep) leaves the tables consistent and the save stack as it was, and the
// text without what was read up to the failing token, so that the next read goes on after it.
LispResult<LispValue> LispRead(LispMachine& m, std::string_view& text);
// The rest of a list whose "(" has been taken, up to and including its ")".
LispResult<LispValue> LispReadTail(LispMachine& m, std::string_view& text);

// What is wrong with the brackets of a text the reader would take without a word: a list the end of
// the text closes, or a ")" that closes none (strings counted as the reader reads them); nothing
// when they pair. For the console, which refuses such input rather than guess.
std::optional<std::string> LispUnbalanced(std::string_view text);

// The printed form: names as they are (no quotes), numbers in seven significant digits, lists with
// one blank between elements and " . " before a tail other than nil. A value that reaches itself
// through its cells prints no end: that is a range error.
LispResult<std::string> LispPrint(const LispMachine& m, LispValue v);

}  // namespace lisp
