#pragma once
// The run state of the formula language: the symbol table filled from keisan.txt and keisan2.txt, the
// node pool that holds every parse tree of the run, the parser's position, and the value stack with
// the frame of the function being evaluated. model::App lives below this layer, so the program's run
// aggregate holds one FormulaTables beside its App; a test builds a fresh one.
#include <cstdint>
#include <string>
#include <vector>

namespace summary {

// Counts, capacities and indexes of the tables are 16-bit; growing by 10 stops here.
inline constexpr int16_t kFormulaTableLimit = 32760;
// The longest formula text, in characters.
inline constexpr int32_t kFormulaTextLimit = 32766;

enum class FormulaSymbolKind : int16_t { Function = 2, Parameter = 3, Alias = 4 };

struct FormulaSymbol {
    std::string name;  // compared exactly
    FormulaSymbolKind kind = FormulaSymbolKind::Function;
    // Function: its entry node; parameter: its slot in the frame; alias: the system value number.
    int16_t node = -1;
    std::string body;         // the body lines as read, each followed by a TAB
    std::string parameters;   // the header text after the colon
    std::string description;  // the comment lines, each followed by CR LF
    std::string code;         // the category the formula editor groups by
};

// The codes are those of the system; 5 and 12 to 15 are reserved and never made.
enum class FormulaNodeType : int16_t {
    Const = 0,
    Add = 1,
    Sub = 2,
    Mul = 3,
    Div = 4,
    Neg = 6,
    Gt = 7,
    Lt = 8,
    Ge = 9,
    Le = 10,
    Eq = 11,
    Call = 16,
    Param = 17,
    Cond = 18,
    Seq = 19,
    SysValue = 20,
    Int = 21,
    Abs = 22,
    Sqr = 23,
    Search1F = 24,
    Search2F = 25,
    Search3F = 26,
    SearchAll = 27,
    Sys = 28,
    Ne = 29,
};

struct FormulaNode {
    FormulaNodeType type = FormulaNodeType::Const;
    // A node index (-1 none), or the slot of a Param, or the number of a SysValue.
    int16_t A = -1;
    // A node index: second operand, next list element, first argument element; in a free node, the
    // next free node.
    int16_t B = -1;
    double value = 0;  // of a Const
};

struct FormulaSymbolTable {
    std::vector<FormulaSymbol> entries;  // slots beyond count are kept for reuse
    int16_t count = 0;
    int16_t capacity = 0;
};

struct FormulaNodePool {
    std::vector<FormulaNode> nodes;
    int16_t count = 0;  // slots ever used since the last reset
    int16_t capacity = 0;
    int16_t freeHead = -1;
};

enum class FormulaSyntaxError : int16_t {
    None,
    UnknownName,
    NotASystemNumber,  // "k" followed by something that is not a 16-bit number
    ArgumentCount,
    MissingParenthesis,
    MinusWithoutOperand,
    NumberTooLarge,
    TextTooLong,
    NestedTooDeep,
    PoolFull,
};

struct FormulaParserState {
    std::string source;
    // Byte offset into source. The language counts characters in 16 bits, but a text of 32766
    // Japanese characters takes three times as many bytes.
    int32_t position = 0;
    int16_t errorPosition = 0;  // 1-based character index; 0 when the last parse had no error
    FormulaSyntaxError error = FormulaSyntaxError::None;
    int16_t nesting = 0;
    std::vector<int16_t> allocated;  // nodes of the parse under way, released if it fails
};

struct FormulaValueStack {
    std::vector<double> values;
    int16_t count = 0;
    int16_t capacity = 0;
    int16_t frameBase = 0;
    // How many values the current frame was given: a parameter slot beyond them reads 0, never an
    // argument that a nested call is pushing.
    int16_t frameSize = 0;
};

// One pending step of the evaluator's step walk, which carries on where recursion would go too deep.
struct FormulaEvalStep {
    int16_t node = -1;
    int16_t stage = 0;
    int16_t cursor = -1;     // Cond: the clause element tried; Call: the next argument element
    int16_t savedCount = 0;  // Call: the stack count before its arguments
    int16_t savedBase = 0;   // Call: the caller's frame
    int16_t savedSize = 0;
};

// Storage the evaluator and the tree release reuse from call to call, so that evaluating allocates
// nothing once it has warmed up.
struct FormulaScratch {
    std::vector<FormulaEvalStep> steps;
    std::vector<double> operands;
    std::vector<int16_t> releases;
    int16_t callDepth = 0;
    // How deep the evaluator recurses before it carries on with the step list; a test sets 0 to
    // take the step list everywhere.
    int16_t recursionLimit = 200;
};

struct FormulaTables {
    FormulaSymbolTable symbols;
    FormulaNodePool pool;
    FormulaParserState parser;
    FormulaValueStack stack;
    FormulaScratch scratch;
    // The tatami-count formula of room labels (heimen.ini [PROGRAM] jyousuu), read by the start-up.
    std::string JyousuFormula;
};

}  // namespace summary
