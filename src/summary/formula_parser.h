#pragma once
// The parser of formula texts into trees of the node pool. Its quirks are the language's: an operand
// may be absent (it counts as 0), a minus before a number is folded into the constant, text after a
// complete expression is ignored, and a built-in applies to the one primary after it.
#include <cstdint>
#include <string_view>

#include "summary/formula_tables.h"

namespace summary {

// The root of the tree, or -1 when the text holds none (empty, blanks only, a leading ")") or has a
// syntax error. A failed parse releases every node it took and keeps the error and its position in
// t.parser.
int16_t ParseFormulaText(FormulaTables& t, std::string_view text);
// Whether the text parses against the table as it is now; the tree is released again.
bool CheckFormulaText(FormulaTables& t, std::string_view text);

// A name as a formula uses it. Found in the table: symbolIndex is its entry and the result the entry's
// node field. Not found but "k" followed by a number: symbolIndex -1 and the number rounded half to
// even. Otherwise -1, symbolIndex untouched; a "k" name whose rest is no 16-bit number is such a case.
int16_t LookupFormulaName(const FormulaTables& t, std::string_view name, int16_t& symbolIndex);

// The arguments a function expects: one more than the commas of its parameter text.
int16_t CountFormulaParams(std::string_view parameters);

// The characters that end a name or number; -1 stands for the end of the text.
bool IsFormulaDelimiter(int c);

}  // namespace summary
