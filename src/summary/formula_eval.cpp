/*
 * Evaluates parsed formula trees, and formula texts whose named values are supplied by the caller.
 * For a text, the names first become temporary parameter symbols, then the text is parsed, and the
 * numbers are pushed as the stack frame those parameters index. The tables are shared, so the
 * symbol count, stack count and frame go back to their former state on return.
 */
#include "summary/formula_eval.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/check.h"
#include "summary/formula_machine.h"
#include "summary/formula_nodes.h"
#include "summary/formula_parser.h"
#include "summary/formula_symbols.h"
#include "summary/formula_text.h"

namespace summary {
namespace {

// The counts an evaluation may change, put back on every way out.
class StackGuard {
  public:
    explicit StackGuard(FormulaTables& t)
        : t_(t),
          count_(t.stack.count),
          base_(t.stack.frameBase),
          size_(t.stack.frameSize),
          depth_(t.scratch.callDepth) {}
    // Only the counts go back; storage grown meanwhile stays for later evaluations.
    ~StackGuard() {
        t_.stack.count = count_;
        t_.stack.frameBase = base_;
        t_.stack.frameSize = size_;
        t_.scratch.callDepth = depth_;
    }
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

  private:
    FormulaTables& t_;
    int16_t count_, base_, size_, depth_;
};

// Appends the names as parameters with slots 0, 1, ...; false when the table cannot grow.
bool AppendNamedValues(FormulaTables& t, std::string_view names) {
    std::string_view rest = TrimBlanks(names);
    for (int16_t slot = 0; !rest.empty(); ++slot) {
        // For "a, b" the first pass takes "a" as slot 0 and the second "b" as slot 1; with no
        // comma left, substr takes the whole rest.
        const std::size_t comma = rest.find(',');
        const int16_t s = AppendFormulaSymbol(t, TrimBlanks(rest.substr(0, comma)));
        if (s == -1) return false;
        t.symbols.entries[s].kind = FormulaSymbolKind::Parameter;
        t.symbols.entries[s].node = slot;
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return true;
}

// Pushes the values as the frame of the named values; false when the stack would pass 16 bits.
bool PushNamedValues(FormulaValueStack& s, std::span<const float> numbers) {
    const int n = static_cast<int>(numbers.size());
    if (s.count + n > kFormulaTableLimit) return false;
    // Grows by n even on an exact fit: capacity 10 with 8 values and n = 2 becomes 12. The cap
    // still leaves room, as count + n was checked against the same limit.
    if (s.count + n >= s.capacity) {
        s.capacity = static_cast<int16_t>(std::min(s.capacity + n, int{kFormulaTableLimit}));
        s.values.resize(s.capacity);
    }
    s.frameBase = s.count;
    s.frameSize = static_cast<int16_t>(n);
    for (float f : numbers) s.values[s.count++] = f;
    return true;
}

}  // namespace

platform::Result<double> EvalFormulaNode(FormulaTables& t, FormulaValues& values, int16_t node) {
    KEST_CHECK(node >= -1 && node < t.pool.count);
    StackGuard guard(t);
    FormulaMachine machine(t, values);
    const double v = machine.Evaluate(node);
    // A failed walk still returns a number, so the failure is tested before v is used.
    if (machine.Failed()) return platform::Error{machine.Message()};
    return v;
}

platform::Result<float> SingleFormulaResult(const platform::Result<double>& v) {
    if (!v) return v.error();
    // Tested before the cast, while the value is still a double: 1e39 fits there but not in a
    // float, which ends near 3.4e38.
    if (std::fabs(v.value()) > std::numeric_limits<float>::max())
        return platform::Error{"formula: numeric overflow"};
    return static_cast<float>(v.value());
}

platform::Result<float> EvalFormulaWithValues(FormulaTables& t, FormulaValues& values, std::string_view names,
                                              std::span<const float> numbers, std::string_view formula) {
    // Taken before any name is appended, so a list that fails halfway is dropped too.
    const int16_t symbolCount = t.symbols.count;
    struct SymbolsBack {
        FormulaTables& t;
        int16_t count;
        ~SymbolsBack() { t.symbols.count = count; }
    } symbolsBack{t, symbolCount};
    if (!AppendNamedValues(t, names)) return platform::Error{"formula: symbol table full"};

    const int16_t root = ParseFormulaText(t, formula);
    if (root == -1) return 0.0f;
    platform::Result<double> v = platform::Error{"formula: value stack full"};
    {
        // Removes the pushed numbers; the guard inside EvalFormulaNode goes back only to the state
        // with this frame in place.
        StackGuard guard(t);
        if (PushNamedValues(t.stack, numbers)) v = EvalFormulaNode(t, values, root);
    }
    // Reached on failure as well, so the tree's nodes are released either way.
    FreeFormulaNode(t, root);
    return SingleFormulaResult(v);
}

}  // namespace summary
