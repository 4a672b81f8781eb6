#pragma once
// The interpreter's memory: the cell table, the atom table with value cells and property lists, the
// symbol table that finds an atom by name, the save stack of values that running procedures hold, and
// the mark-and-sweep collector. One LispMachine holds all of it for the run of whoever made it (the
// console's plug keeps one); every other part of the interpreter works through these procedures.
// Every access checks its value against the tables: a value outside them is a range error.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lisp/lisp_value.h"

namespace platform {
class Prompt;
}

namespace lisp {

class LispConsole;
class LispInterrupt;

// Our initial capacities, chosen so that growth by the fixed steps ends at exactly kLispTableLimit.
inline constexpr int32_t kLispInitialCells = 2767;     // + 30 x 1000
inline constexpr int32_t kLispInitialAtoms = 257;      // + 3251 x 10
inline constexpr int32_t kLispInitialSaveSlots = 267;  // + 325 x 100
inline constexpr int32_t kLispCellGrowth = 1000;
inline constexpr int32_t kLispAtomGrowth = 10;
inline constexpr int32_t kLispSaveGrowth = 100;
// A collection that frees fewer cells than this grows the cell table, so it does not run again at once.
inline constexpr int32_t kLispGrowBelowFree = 2000;
// Indices are 16-bit: no table holds more entries than this.
inline constexpr int32_t kLispTableLimit = 32767;
inline constexpr int32_t kLispReservedCells = 10;  // cells 0 to 9: never handed out, never collected
inline constexpr int32_t kLispBuckets = 1021;

inline constexpr uint16_t kLispNumberFlag = 1;

struct LispCell {
    LispValue car = kLispNil;  // of a free cell: the next free cell, -1 ending the list
    LispValue cdr = kLispNil;
};

// A symbol's name text (UTF-8), or a number atom's value.
using LispAtomName = std::variant<std::string, float>;

struct LispAtom {
    LispAtomName name;
    uint16_t flags = 0;          // kLispNumberFlag: the atom is a number
    LispValue value = kLispNil;  // of a free atom: the next free atom, -1 ending the list
    LispValue plist = kLispNil;  // pairs (key . value), newest first
    int16_t next = -1;           // ring of its bucket; -1 when not in the symbol table
    int16_t prev = -1;
};

// The symbols the evaluator gave values to: by binding (self included), and by built-in 6.
struct LispValueLog {
    std::vector<LispValue> bound;
    std::vector<LispValue> assigned;
};

// What the evaluator (lisp/lisp_eval.h) keeps between evaluations, and what it reaches outside.
struct LispEvalState {
    int16_t traceDepth = 0;       // 0 when tracing is off
    int16_t gensym = 0;           // the number of the last generated symbol
    int32_t depth = 0;            // evaluation levels running now
    uintptr_t stackBase = 0;      // the machine stack's frame of the outermost level
    LispError error;              // of the evaluator's own procedures that gave kLispFailed
    LispValueLog* log = nullptr;  // for a harness that checks every binding is undone
    int64_t steps = -1;           // evaluations left before an error; -1 without a budget
    bool mayLoadFiles = true;
    LispConsole* console = nullptr;      // none: output is dropped, host calls find no member
    LispInterrupt* interrupt = nullptr;  // none: an evaluation runs until it ends
    int32_t sincePoll = 0;               // evaluations since the interrupt was last asked
    platform::Prompt* prompt = nullptr;  // none: messages are dropped
};

// Read these freely; change them only through the procedures below.
struct LispMachine {
    // Cells 0 to 9 reserved, cell 0 nil in both halves, the rest free. The reserved atoms interned,
    // "t" its own value, and "de", "df" and "quote" defined as built-ins 23, 24 and 5 taking their
    // arguments as written.
    LispMachine();

    int32_t CellCapacity() const { return static_cast<int32_t>(cells.size()); }
    int32_t AtomCapacity() const { return static_cast<int32_t>(atoms.size()); }

    std::vector<LispCell> cells;
    int16_t cellFree = -1;
    std::vector<LispAtom> atoms;
    int16_t atomFree = -1;
    std::array<int16_t, kLispBuckets> buckets;  // an atom of each ring; -1 empty
    int16_t symbolCount = 0;
    std::vector<LispValue> saveStack;  // its size is the capacity
    int16_t saveTop = -1;              // the last pushed slot; -1 empty
    // One byte per cell, then one per atom: made anew by every collection, indexed in 32 bits so that
    // the two capacities together may pass 32,767.
    std::vector<uint8_t> marks;
    std::vector<LispValue> markPending;  // the marker's own stack
    LispEvalState eval;
};

inline bool LispIsCellIn(const LispMachine& m, LispValue v) {
    return v > 0 && v < m.CellCapacity();
}
inline bool LispIsAtomIn(const LispMachine& m, LispValue v) {
    return v <= 0 && LispAtomIndex(v) < m.AtomCapacity();
}
inline bool LispInTables(const LispMachine& m, LispValue v) {
    return v > 0 ? v < m.CellCapacity() : LispAtomIndex(v) < m.AtomCapacity();
}

// Halves of cells; of nil, nil; of any other atom, a range error.
LispResult<LispValue> LispCar(const LispMachine& m, LispValue v);
LispResult<LispValue> LispCdr(const LispMachine& m, LispValue v);
LispResult<LispValue> LispCaar(const LispMachine& m, LispValue v);
LispResult<LispValue> LispCadr(const LispMachine& m, LispValue v);
LispResult<LispValue> LispCdar(const LispMachine& m, LispValue v);
LispResult<LispValue> LispCaddr(const LispMachine& m, LispValue v);
// Changes a half of a cell (not nil's, nor a reserved one); x must lie in the tables.
LispStatus LispSetCar(LispMachine& m, LispValue cell, LispValue x);
LispStatus LispSetCdr(LispMachine& m, LispValue cell, LispValue x);

// The atom of a value: nil or an atom in the table, else a range error. The pointer holds until the
// next atom is made (the table may grow).
LispResult<const LispAtom*> LispAtomOf(const LispMachine& m, LispValue v);
LispStatus LispSetValue(LispMachine& m, LispValue atom, LispValue x);
LispStatus LispSetPlist(LispMachine& m, LispValue atom, LispValue x);
// An atom's name as text: a symbol's name as it is, a number's printed form; a list is a range error.
LispResult<std::string> LispAtomText(const LispMachine& m, LispValue v);

enum class LispInterning { Intern, NoIntern };

// The atom for a text: a new number atom when it reads as a number (an overflow error beyond a 32-bit
// float); else the interned symbol of that name; else a new symbol, interned unless NoIntern. Never
// collects: an empty atom free list grows the table by 10.
LispResult<LispValue> LispMakeAtom(LispMachine& m, std::string_view text, LispInterning interning);
// A new number atom of exactly this value, made without a text.
LispResult<LispValue> LispMakeNumberAtom(LispMachine& m, float v);
// The interned atom of exactly this name, or -1.
int16_t LispFindAtom(const LispMachine& m, std::string_view text);
// The bucket of a name, 0 to 1020, from its CP932 character codes.
int16_t LispHashName(std::string_view text);
// Put an atom into, or take it out of, the symbol table. Linking an atom already in it, or a number,
// changes nothing; unlinking one not in it neither.
LispStatus LispLinkAtom(LispMachine& m, int16_t index);
LispStatus LispUnlinkAtom(LispMachine& m, int16_t index);
// Every interned atom, bucket by bucket from 0, each bucket newest first.
LispResult<LispValue> LispOblist(LispMachine& m);
// Clears an atom's flags (a number then counts as one no more); returns the value.
LispResult<LispValue> LispClearAtomFlags(LispMachine& m, LispValue v);

bool LispIsNumber(const LispMachine& m, LispValue v);
// The atom's name as a 32-bit float: a type error for a name that is no number, a range error for a list.
LispResult<float> LispNumValue(const LispMachine& m, LispValue v);
// Cells along the cdr chain; 0 for an atom; a range error for a chain that runs in a circle.
LispResult<int32_t> LispListLength(const LispMachine& m, LispValue v);

// The save stack. Every slot from 0 to the top is a root of the collector.
LispStatus LispPush(LispMachine& m, LispValue v);
// Pushes n nils and returns the slot of the first.
LispResult<int16_t> LispReserve(LispMachine& m, int32_t n);
LispResult<LispValue> LispPop(LispMachine& m);
LispStatus LispDrop(LispMachine& m, int32_t n);
LispResult<LispValue> LispSaved(const LispMachine& m, int32_t slot);
LispStatus LispSetSaved(LispMachine& m, int32_t slot, LispValue v);
// Puts the top back to a value it had (LispEvalSafe empties the stack with -1).
LispStatus LispSetSaveTop(LispMachine& m, int32_t top);

// Puts the save stack's top back where it was when made; for the paths that leave early.
class LispStackGuard {
  public:
    explicit LispStackGuard(LispMachine& m) : m_(m), top_(m.saveTop) {}
    ~LispStackGuard() { m_.saveTop = top_; }
    LispStackGuard(const LispStackGuard&) = delete;
    LispStackGuard& operator=(const LispStackGuard&) = delete;

  private:
    LispMachine& m_;
    int16_t top_;
};

// A new cell; collects when the free list is empty, then grows by 1000 cells when fewer than 2000 are
// free. The two values are roots meanwhile. An overflow error when the table cannot grow past 32,767.
LispResult<LispValue> LispCons(LispMachine& m, LispValue car, LispValue cdr);
// Marks from the symbol table, the reserved atoms and the save stack, then sweeps; the free cells.
int16_t LispGc(LispMachine& m);
// Marks a value and all it reaches into m.marks, sized by the collection that calls it.
void LispGcMark(LispMachine& m, LispValue v);

struct LispFreeCounts {
    int32_t cells = 0;
    int32_t atoms = 0;
};
struct LispCapacities {
    int32_t cells = 0;
    int32_t atoms = 0;
};
LispFreeCounts LispCountFree(const LispMachine& m);
LispCapacities LispGetCapacity(const LispMachine& m);

}  // namespace lisp
