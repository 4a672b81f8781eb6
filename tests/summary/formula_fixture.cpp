/*
 * Carries test text into formula tables, and brings table state back out in a form tests can
 * compare. Keisan text is encoded, written to a file and read from there, so a test covers the
 * encoding and the line ends as well. In the other direction a tree becomes a string and the table
 * counts become one comparable value.
 */
#include "formula_fixture.h"

#include <sstream>

#include "platform/text_codec.h"
#include "summary/formula_nodes.h"

namespace formula_test {

using summary::FormulaNodeType;

summary::KeisanFileReport LoadKeisanText(summary::FormulaTables& t, std::string_view utf8Lines) {
    std::string text;
    for (char c : utf8Lines) {
        // Each line feed gets its carriage return here, so the text passed in must use bare line
        // feeds.
        if (c == '\n') text += '\r';
        text += c;
    }
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "keisan.txt", platform::ToCp932(text));
    return summary::ReadKeisanFile(t, dir / "keisan.txt");
}

std::filesystem::path KeisanFixtures() {
    return std::filesystem::path(KEST_SOURCE_DIR) / "tests/summary/keisan";
}

EvalState StateOf(const summary::FormulaTables& t) {
    return {t.symbols.count, t.stack.count, t.stack.frameBase, t.stack.frameSize,
            summary::LiveFormulaNodes(t)};
}

namespace {

// Names by code; the reserved codes have none.
const char* Name(FormulaNodeType type) {
    // The type's number is the index: Neg is 6 and Ne is 29, so the blanks must stay to keep the
    // later names in place.
    static const char* const names[] = {
        "Const",    "Add", "Sub", "Mul", "Div",      "",         "Neg",      "Gt",        "Lt",   "Ge",
        "Le",       "Eq",  "",    "",    "",         "",         "Call",     "Param",     "Cond", "Seq",
        "SysValue", "Int", "Abs", "Sqr", "Search1F", "Search2F", "Search3F", "SearchAll", "Sys",  "Ne"};
    return names[static_cast<int>(type)];
}

}  // namespace

std::string DumpTree(const summary::FormulaTables& t, int16_t node) {
    if (node == -1) return "_";
    const summary::FormulaNode& n = t.pool.nodes[node];
    std::ostringstream s;
    const std::string name = Name(n.type);
    switch (summary::ShapeOf(n.type)) {
        case summary::FormulaNodeShape::Value:
            if (n.type == FormulaNodeType::SysValue) return "k" + std::to_string(n.A);
            if (n.type == FormulaNodeType::Param) return "p" + std::to_string(n.A);
            // The stream's default format writes 5.0 as 5 and 2.7 as 2.7, which the expected trees
            // rely on.
            s << n.value;
            return s.str();
        case summary::FormulaNodeShape::Call:
            // Only the argument list in B is written; which function is called does not show.
            return "Call(" + DumpTree(t, n.B) + ")";
        case summary::FormulaNodeShape::Unevaluated:
        case summary::FormulaNodeShape::Unary:
            return name + "(" + DumpTree(t, n.A) + ")";
        case summary::FormulaNodeShape::Binary:
        case summary::FormulaNodeShape::List:
        case summary::FormulaNodeShape::Cond:
            return name + "(" + DumpTree(t, n.A) + "," + DumpTree(t, n.B) + ")";
    }
    return "?";
}

}  // namespace formula_test
