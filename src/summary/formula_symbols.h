#pragma once
// The symbol table of the formula language. Every search runs from the last entry down, so a later
// definition shadows an earlier one and the temporary parameters at the end shadow every function.
// The read-only part is what the formula editor lists and describes.
#include <cstdint>
#include <string>
#include <string_view>

#include "summary/formula_tables.h"

namespace summary {

// A new entry with the name and an empty body; its index, or -1 when the table cannot grow.
int16_t AppendFormulaSymbol(FormulaTables& t, std::string_view name);
// The entry of that name in lookup order, -1 when there is none.
int16_t FindFormulaSymbol(const FormulaTables& t, std::string_view name);

int16_t GetFormulaSymbolCount(const FormulaTables& t);
// Index 0 to count - 1.
const std::string& GetFormulaSymbolName(const FormulaTables& t, int16_t index);
const std::string& GetFormulaSymbolComment(const FormulaTables& t, int16_t index);
const std::string& GetFormulaSymbolParams(const FormulaTables& t, int16_t index);
const std::string& GetFormulaSymbolCode(const FormulaTables& t, int16_t index);

}  // namespace summary
