/*
 * Keeps the named entries of the formula language in one growing array, of which only the first
 * count slots are live. Appending fills the slot at count, and callers remove entries by lowering
 * count, so searches and accessors must stay below count to miss what was left behind.
 */
#include "summary/formula_symbols.h"

#include "platform/check.h"

namespace summary {
namespace {

const FormulaSymbol& Entry(const FormulaTables& t, int16_t index) {
    KEST_CHECK(index >= 0 && index < t.symbols.count);
    return t.symbols.entries[index];
}

}  // namespace

int16_t AppendFormulaSymbol(FormulaTables& t, std::string_view name) {
    FormulaSymbolTable& table = t.symbols;
    if (table.count == table.capacity) {
        if (table.capacity >= kFormulaTableLimit) return -1;
        // Capacity goes 0, 10, 20 up to 32760, which still fits 16 bits. The resize can move the
        // entries, so no reference to one may be kept across an append.
        table.capacity = static_cast<int16_t>(table.capacity + 10);
        table.entries.resize(table.capacity);
    }
    // A slot left by a removed temporary entry is reused; assigning keeps its storage.
    FormulaSymbol& s = table.entries[table.count];
    s.name.assign(name);
    s.kind = FormulaSymbolKind::Function;
    s.node = -1;
    s.body.clear();
    s.parameters.clear();
    s.description.clear();
    s.code.clear();
    return table.count++;
}

int16_t FindFormulaSymbol(const FormulaTables& t, std::string_view name) {
    for (int16_t i = static_cast<int16_t>(t.symbols.count - 1); i >= 0; --i)
        if (t.symbols.entries[i].name == name) return i;
    return -1;
}

int16_t GetFormulaSymbolCount(const FormulaTables& t) {
    return t.symbols.count;
}
const std::string& GetFormulaSymbolName(const FormulaTables& t, int16_t index) {
    return Entry(t, index).name;
}
const std::string& GetFormulaSymbolComment(const FormulaTables& t, int16_t index) {
    return Entry(t, index).description;
}
const std::string& GetFormulaSymbolParams(const FormulaTables& t, int16_t index) {
    return Entry(t, index).parameters;
}
const std::string& GetFormulaSymbolCode(const FormulaTables& t, int16_t index) {
    return Entry(t, index).code;
}

}  // namespace summary
