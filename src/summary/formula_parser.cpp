/*
 * Turns a formula text into a tree of pool nodes by recursive descent. ParseFormulaText resets the
 * state in t.parser, and Parser then moves one byte position through the copied text, each level
 * taking its operands from a tighter one and returning a node index. An index of -1 can mean an
 * absent operand as well as a failure, so the recorded error tells them apart. The first error
 * stays and stops further parsing, and the list of allocated nodes lets a failed parse give back
 * what it took.
 */
#include "summary/formula_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/numbers.h"
#include "summary/formula_nodes.h"
#include "summary/formula_symbols.h"
#include "summary/formula_text.h"

namespace summary {
namespace {

// Each "(", "-", "~", built-in or argument list nests the parse once more; beyond this depth the
// parse fails rather than run the machine stack out.
constexpr int16_t kNestingLimit = 256;

// From loosest to tightest binding: in "1+2*3" the sum asks for products as operands, which gives
// Add(1, Mul(2, 3)).
enum class Level { List, Comparison, Sum, Product, Primary };

struct BuiltIn {
    std::string_view name;
    FormulaNodeType type;
};

// Exact names: "INT" is an ordinary name. "SERACH" is how the system spells them.
constexpr BuiltIn kBuiltIns[] = {
    {"int", FormulaNodeType::Int},
    {"abs", FormulaNodeType::Abs},
    {"sqr", FormulaNodeType::Sqr},
    {"_sys", FormulaNodeType::Sys},
    {"SERACH_1F_CONS_NO", FormulaNodeType::Search1F},
    {"SERACH_2F_CONS_NO", FormulaNodeType::Search2F},
    {"SERACH_3F_CONS_NO", FormulaNodeType::Search3F},
    {"SERACH_ALL_CONS_NO", FormulaNodeType::SearchAll},
};

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

class Parser {
  public:
    explicit Parser(FormulaTables& t) : t_(t), s_(t.parser) {}

    // Blanks are skipped here before an operand and by the level methods after it, so callers can
    // look for an operator or separator with a plain Peek.
    int16_t Parse(Level level) {
        if (Failed()) return -1;
        SkipBlanks();
        switch (level) {
            case Level::List:
                return ParseList();
            case Level::Comparison:
                return ParseComparison();
            case Level::Sum:
                return ParseChain(Level::Product, '+', FormulaNodeType::Add, '-', FormulaNodeType::Sub);
            case Level::Product:
                return ParseChain(Level::Primary, '*', FormulaNodeType::Mul, '/', FormulaNodeType::Div);
            case Level::Primary:
                return ParsePrimary();
        }
        return -1;
    }

    bool Failed() const { return s_.error != FormulaSyntaxError::None; }

    // Later calls change nothing, so errors raised while the recursion unwinds don't hide the
    // cause. The position counts characters from 1 and is the one after the consumed text: "1/(2"
    // lacks its parenthesis at 5.
    void Fail(FormulaSyntaxError error) {
        if (Failed()) return;
        s_.error = error;
        const std::string_view done(s_.source.data(), std::min<std::size_t>(s_.position, s_.source.size()));
        s_.errorPosition =
            static_cast<int16_t>(std::min<std::size_t>(Utf8Length(done) + 1, kFormulaTextLimit));
    }

  private:
    // The cast keeps a byte of 0xFF from becoming -1, the mark for the end of the text.
    int Peek(int ahead = 0) const {
        const std::size_t at = static_cast<std::size_t>(s_.position) + ahead;
        return at < s_.source.size() ? static_cast<unsigned char>(s_.source[at]) : -1;
    }
    void Consume(int n = 1) { s_.position = std::min<int32_t>(s_.position + n, s_.source.size()); }
    // One character of the text, all the bytes of a multi-byte one.
    void ConsumeCharacter() {
        if (Peek() == -1) return;
        Consume();
        while (Peek() != -1 && (Peek() & 0xC0) == 0x80) Consume();
    }
    // Only the space counts as blank; a tab is no delimiter and becomes part of a name.
    void SkipBlanks() {
        while (Peek() == ' ') Consume();
    }

    int16_t Alloc(FormulaNodeType type) {
        const int16_t n = AllocFormulaNode(t_);
        if (n == -1) {
            Fail(FormulaSyntaxError::PoolFull);
            return -1;
        }
        // Recorded at once, before the node is linked to anything, so that a failed parse can
        // release it even when no tree reaches it.
        s_.allocated.push_back(n);
        t_.pool.nodes[n].type = type;
        return n;
    }
    // The pool may grow on every allocation, so nodes are written through their index only.
    FormulaNode& Node(int16_t n) { return t_.pool.nodes[n]; }

    int16_t NewElement(int16_t item) {
        const int16_t e = Alloc(FormulaNodeType::Seq);
        if (e != -1) Node(e).A = item;
        return e;
    }

    // A single item comes back as it is, without a Seq around it; only a comma makes a list. Items
    // may be absent: ",2" is a list of two elements whose first has A at -1.
    int16_t ParseList() {
        const int16_t first = Parse(Level::Comparison);
        if (Peek() != ',' || Failed()) {
            SkipBlanks();
            return first;
        }
        const int16_t head = NewElement(first);
        int16_t tail = head;
        // If the head could not be allocated, the error is already set and the loop never uses a
        // tail of -1.
        while (!Failed() && Peek() == ',') {
            Consume();
            const int16_t item = Parse(Level::Comparison);
            const int16_t e = NewElement(item);
            if (e == -1) break;
            Node(tail).B = e;  // as AppendFormulaListNode, without walking the list again
            tail = e;
        }
        SkipBlanks();
        return head;
    }

    // The comparison at the position and its length; "=" is one character whatever follows.
    std::pair<FormulaNodeType, int> Comparison() const {
        // "><" means the same as "<>". Since "=" stands alone, "1=<2" becomes Lt(Eq(1, absent),
        // 2).
        const int c = Peek(), next = Peek(1);
        if (c == '<') {
            if (next == '=') return {FormulaNodeType::Le, 2};
            if (next == '>') return {FormulaNodeType::Ne, 2};
            return {FormulaNodeType::Lt, 1};
        }
        if (c == '>') {
            if (next == '=') return {FormulaNodeType::Ge, 2};
            if (next == '<') return {FormulaNodeType::Ne, 2};
            return {FormulaNodeType::Gt, 1};
        }
        if (c == '=') return {FormulaNodeType::Eq, 1};
        return {FormulaNodeType::Const, 0};
    }

    // Comparisons group from the left and yield -1 or 0: "3>2>1" is (3>2)>1, so -1>1, which is 0.
    int16_t ParseComparison() {
        int16_t tree = Parse(Level::Sum);
        while (!Failed()) {
            const auto [type, length] = Comparison();
            if (length == 0) break;
            Consume(length);
            tree = Binary(type, tree, Level::Sum);
        }
        SkipBlanks();
        return tree;
    }

    // The loop makes the tree lean left, so "8-4-2" is (8-4)-2 = 2, and a long chain adds no parse
    // depth.
    int16_t ParseChain(Level operand, int c1, FormulaNodeType t1, int c2, FormulaNodeType t2) {
        int16_t tree = Parse(operand);
        while (!Failed() && (Peek() == c1 || Peek() == c2)) {
            const FormulaNodeType type = Peek() == c1 ? t1 : t2;
            Consume();
            tree = Binary(type, tree, operand);
        }
        SkipBlanks();
        return tree;
    }

    int16_t Binary(FormulaNodeType type, int16_t left, Level right) {
        const int16_t n = Alloc(type);
        if (n == -1) return -1;
        Node(n).A = left;
        // Parsed into a local first: a reference to the node taken before this call could dangle
        // once the pool grows.
        const int16_t b = Parse(right);
        Node(n).B = b;
        return n;
    }

    int16_t ParsePrimary() {
        // Every nested construct comes back through here, so one counter covers them all. A number
        // inside 255 parentheses still parses, inside 256 it fails. The early return precedes the
        // increment, which keeps the count balanced.
        if (s_.nesting >= kNestingLimit) {
            Fail(FormulaSyntaxError::NestedTooDeep);
            return -1;
        }
        ++s_.nesting;
        const int c = Peek();
        int16_t tree = -1;
        if (c == '~') {
            tree = ParseCond();
        } else if (c == '-') {
            tree = ParseMinus();
        } else if (c == '(') {
            Consume();
            tree = Parse(Level::List);
            if (Peek() == ')')
                Consume();
            else
                Fail(FormulaSyntaxError::MissingParenthesis);
        } else if (IsDigit(c) || c == '.') {
            tree = ParseNumber();
        } else if (!IsFormulaDelimiter(c)) {
            tree = ParseName();
        }
        // Any other delimiter is an absent operand: no tree, nothing consumed.
        SkipBlanks();
        --s_.nesting;
        return tree;
    }

    int16_t ParseCond() {
        Consume();
        const int16_t n = Alloc(FormulaNodeType::Cond);
        if (n == -1) return -1;
        // The list level takes the commas between clauses, so "~(1,5),(0,7)" and "~((1,5),(0,7))"
        // both give a list of two clauses.
        const int16_t clauses = Parse(Level::List);
        Node(n).A = clauses;
        // The character after the clause list is taken whatever it is, and what follows it is kept
        // as a list that is never evaluated.
        ConsumeCharacter();
        // Unused by evaluation but parsed like the rest, so an unknown name in it fails the whole
        // text.
        const int16_t trailing = Parse(Level::List);
        Node(n).B = trailing;
        return n;
    }

    int16_t ParseMinus() {
        Consume();
        // The minus takes one primary, so "-2*3" is Mul(-2, 3). Parentheses leave no node, so
        // "-(3)" is folded like "-3", while "-(2+3)" gets a Neg. Unlike the other operators, a
        // minus does not accept an absent operand.
        const int16_t operand = Parse(Level::Primary);
        if (operand == -1) {
            Fail(FormulaSyntaxError::MinusWithoutOperand);
            return -1;
        }
        if (Node(operand).type == FormulaNodeType::Const) {
            Node(operand).value = -Node(operand).value;
            return operand;
        }
        const int16_t n = Alloc(FormulaNodeType::Neg);
        if (n != -1) Node(n).A = operand;
        return n;
    }

    int16_t ParseNumber() {
        const int32_t start = s_.position;
        while (IsDigit(Peek()) || Peek() == '.') Consume();
        std::string_view run(s_.source.data() + start, s_.position - start);
        // Digits with at most one point; a second point ends the number's value.
        const std::size_t second = run.find('.', run.find('.') + 1);
        // "1.2.3" has the value 1.2, though the position is already past the whole run. Without a
        // point, npos + 1 wraps to 0 and the second search finds nothing either.
        if (run.find('.') != std::string_view::npos && second != std::string_view::npos)
            run = run.substr(0, second);
        double value = 0;
        // A run without digits is 0: "." and also "..5", cut to "." above.
        if (run.find_first_of("0123456789") != std::string_view::npos) {
            const std::optional<double> v = ParseStandardNumber(run);
            if (!v) {
                Fail(FormulaSyntaxError::NumberTooLarge);
                return -1;
            }
            value = *v;
        }
        const int16_t n = Alloc(FormulaNodeType::Const);
        if (n != -1) Node(n).value = value;
        return n;
    }

    int16_t ParseName() {
        const int32_t start = s_.position;
        while (!IsFormulaDelimiter(Peek())) Consume();
        // Never empty, since ParsePrimary comes here only on a character that is no delimiter;
        // name.front() below relies on that.
        const std::string_view name(s_.source.data() + start, s_.position - start);
        for (const BuiltIn& b : kBuiltIns) {
            if (name != b.name) continue;
            const int16_t n = Alloc(b.type);
            if (n == -1) return -1;
            // Just one primary: "int 2.5*2" is Mul(Int(2.5), 2) = 4, while "int(2.5*2)" is 5.
            const int16_t operand = Parse(Level::Primary);
            Node(n).A = operand;
            return n;
        }
        // Lets "f (1)" find its parenthesis in the check for arguments below.
        SkipBlanks();
        const int16_t n = Alloc(FormulaNodeType::Call);
        if (n == -1) return -1;
        int16_t symbol = -1;
        const int16_t value = LookupFormulaName(t_, name, symbol);
        // Also taken for a name that is in the table while its node field is -1; such a name is
        // reported as UnknownName even if it starts with "k".
        if (value == -1) {
            const bool systemName = name.front() == 'k' && FindFormulaSymbol(t_, name) == -1;
            Fail(systemName ? FormulaSyntaxError::NotASystemNumber : FormulaSyntaxError::UnknownName);
            return -1;
        }
        Node(n).A = value;
        if (symbol == -1) {
            Node(n).type = FormulaNodeType::SysValue;
            return n;
        }
        switch (t_.symbols.entries[symbol].kind) {
            case FormulaSymbolKind::Alias:
                Node(n).type = FormulaNodeType::SysValue;
                return n;
            case FormulaSymbolKind::Parameter:
                Node(n).type = FormulaNodeType::Param;
                return n;
            case FormulaSymbolKind::Function:
                // Without a parenthesis the call keeps B at -1 and the argument count is not
                // checked.
                if (Peek() == '(')
                    ParseArguments(n, CountFormulaParams(t_.symbols.entries[symbol].parameters));
                return n;
        }
        return n;
    }

    // Even one argument gets a Seq element, unlike in ParseList. "f()" counts as one absent
    // argument and "f(1,)" as two. The end of the text closes the list as ")" does.
    void ParseArguments(int16_t call, int16_t expected) {
        Consume();
        int16_t tail = NewElement(Parse(Level::Comparison));
        if (tail == -1) return;
        Node(call).B = tail;
        int16_t count = 1;
        while (!Failed()) {
            const int c = Peek();
            if (c == -1) break;
            ConsumeCharacter();  // ")" ends the list; any other character separates two arguments
            if (c == ')') break;
            const int16_t e = NewElement(Parse(Level::Comparison));
            if (e == -1) return;
            Node(tail).B = e;
            tail = e;
            ++count;
        }
        if (count != expected) Fail(FormulaSyntaxError::ArgumentCount);
    }

    FormulaTables& t_;
    FormulaParserState& s_;
};

}  // namespace

// Bytes of multi-byte characters, "~", "." and digits are no delimiters, so a name may contain
// them after its start.
bool IsFormulaDelimiter(int c) {
    switch (c) {
        case -1:
        case '+':
        case '-':
        case '*':
        case '/':
        case '(':
        case ')':
        case ' ':
        case ',':
        case '<':
        case '>':
        case '=':
            return true;
        default:
            return false;
    }
}

// An empty text still counts as 1, which matches the single absent argument of "f()".
int16_t CountFormulaParams(std::string_view parameters) {
    return static_cast<int16_t>(std::min<std::ptrdiff_t>(
        std::count(parameters.begin(), parameters.end(), ',') + 1, kFormulaTableLimit));
}

int16_t LookupFormulaName(const FormulaTables& t, std::string_view name, int16_t& symbolIndex) {
    // The table comes first, so an entry named "k5" hides system number 5.
    const int16_t found = FindFormulaSymbol(t, name);
    if (found != -1) {
        symbolIndex = found;
        return t.symbols.entries[found].node;
    }
    if (name.empty() || name.front() != 'k') return -1;
    const std::optional<double> number = ParseStandardNumber(name.substr(1));
    if (!number) return -1;
    const std::optional<int16_t> n = platform::ToInt16(*number);
    if (!n) return -1;
    symbolIndex = -1;
    return *n;
}

int16_t ParseFormulaText(FormulaTables& t, std::string_view text) {
    FormulaParserState& s = t.parser;
    s.source.assign(text);
    s.position = 0;
    s.errorPosition = 0;
    s.error = FormulaSyntaxError::None;
    s.nesting = 0;
    s.allocated.clear();
    Parser parser(t);
    // The limit is in characters, not bytes. No node has been taken yet, so there is nothing to
    // release.
    if (Utf8Length(text) > static_cast<std::size_t>(kFormulaTextLimit)) {
        parser.Fail(FormulaSyntaxError::TextTooLong);
        return -1;
    }
    const int16_t root = parser.Parse(Level::List);
    // The tree now belongs to the caller; s.allocated still lists its nodes until the next parse
    // clears it.
    if (!parser.Failed()) return root;
    // Newest first, so that the next parse takes the nodes back in the order this one took them.
    for (auto n = s.allocated.rbegin(); n != s.allocated.rend(); ++n) ReleaseFormulaNode(t, *n);
    s.allocated.clear();
    return -1;
}

bool CheckFormulaText(FormulaTables& t, std::string_view text) {
    const int16_t root = ParseFormulaText(t, text);
    // An empty text gives false too, with the error left at None.
    if (root == -1) return false;
    FreeFormulaNode(t, root);
    return true;
}

}  // namespace summary
