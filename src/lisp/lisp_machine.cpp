/*
 * Builds the interpreter's tables and gives checked access to them. The constructor threads the
 * free lists, interns the reserved atoms and then defines three built-ins on top of both. A
 * value's sign picks its table, positive for cells and zero or below for atoms, and the setters
 * test target and new value before they change anything. The save stack grows on a push and keeps
 * its size when the top goes down.
 */
#include "lisp/lisp_machine.h"

#include <string>

namespace lisp {
namespace {

// The position is the atom's index, so the order must agree with constants such as kLispTrue.
const char* const kReservedNames[kLispReservedAtoms] = {
    "nil", "t", "fbody", "quote", "lambda", "nlambda", "macro", "#closure", "%parent", "self",
};

// (fbody . (nlambda n)) at the front of the symbol's property list: a built-in of arguments as written.
void DefineBuiltinForm(LispMachine& m, const char* name, const char* number) {
    // Built from the tail forward: for "quote" and "5" the pair becomes (fbody nlambda 5). The
    // steps in between are not pushed on the save stack; a new table has 2757 free cells and the
    // three definitions take four each, so no collection can come between them.
    const LispResult<LispValue> symbol = LispMakeAtom(m, name, LispInterning::Intern);
    const LispResult<LispValue> n = LispMakeAtom(m, number, LispInterning::Intern);
    KEST_CHECK(symbol.ok() && n.ok());
    const LispResult<LispValue> args = LispCons(m, n.value(), kLispNil);
    KEST_CHECK(args.ok());
    const LispResult<LispValue> def = LispCons(m, kLispNlambda, args.value());
    KEST_CHECK(def.ok());
    const LispResult<LispValue> pair = LispCons(m, kLispFbody, def.value());
    KEST_CHECK(pair.ok());
    const LispResult<LispValue> plist = LispCons(m, pair.value(), kLispNil);
    KEST_CHECK(plist.ok());
    KEST_CHECK(LispSetPlist(m, symbol.value(), plist.value()).ok());
}

}  // namespace

LispError LispOverflowError() {
    return {kLispOverflow, "オーバーフローしました。"};
}
LispError LispMemoryFullError(LispTable table) {
    return {kLispOverflow, table == LispTable::Cells
                               ? "Lisp のメモリが一杯です（セル）。オーバーフローしました。"
                               : "Lisp のメモリが一杯です（アトム）。オーバーフローしました。"};
}
LispError LispRangeError() {
    return {kLispRange, "インデックスが有効範囲にありません。"};
}
LispError LispTypeError() {
    return {kLispType, "型が一致しません。"};
}
LispError LispStackError() {
    return {kLispStack, "スタック領域が不足しています。"};
}

LispMachine::LispMachine() {
    cells.resize(kLispInitialCells);
    // Free cell i holds i + 1 in its car, from cell 10 up to 2766, which holds -1.
    for (int32_t i = kLispReservedCells; i < kLispInitialCells; ++i)
        cells[i].car = static_cast<LispValue>(i + 1 < kLispInitialCells ? i + 1 : -1);
    cellFree = kLispReservedCells;
    // Free atoms are chained the same way, but through their value field.
    atoms.resize(kLispInitialAtoms);
    for (int32_t i = kLispReservedAtoms; i < kLispInitialAtoms; ++i)
        atoms[i].value = static_cast<LispValue>(i + 1 < kLispInitialAtoms ? i + 1 : -1);
    atomFree = kLispReservedAtoms;
    // The array has no initial values of its own, so the rings must be emptied before the first
    // atom is linked.
    buckets.fill(-1);
    saveStack.resize(kLispInitialSaveSlots, kLispNil);
    for (int16_t i = 0; i < kLispReservedAtoms; ++i) {
        // The name goes in before the link, because the bucket is worked out from it.
        atoms[i].name = std::string(kReservedNames[i]);
        KEST_CHECK(LispLinkAtom(*this, i).ok());
    }
    atoms[LispAtomIndex(kLispTrue)].value = kLispTrue;
    DefineBuiltinForm(*this, "de", "23");
    DefineBuiltinForm(*this, "df", "24");
    DefineBuiltinForm(*this, "quote", "5");
}

// Nil is tested first, since the cell check turns it away like any other atom.
LispResult<LispValue> LispCar(const LispMachine& m, LispValue v) {
    if (v == kLispNil) return kLispNil;
    if (!LispIsCellIn(m, v)) return LispRangeError();
    return m.cells[v].car;
}

LispResult<LispValue> LispCdr(const LispMachine& m, LispValue v) {
    if (v == kLispNil) return kLispNil;
    if (!LispIsCellIn(m, v)) return LispRangeError();
    return m.cells[v].cdr;
}

LispResult<LispValue> LispCaar(const LispMachine& m, LispValue v) {
    KEST_LISP_ASSIGN(const LispValue a, LispCar(m, v));
    return LispCar(m, a);
}

LispResult<LispValue> LispCadr(const LispMachine& m, LispValue v) {
    KEST_LISP_ASSIGN(const LispValue d, LispCdr(m, v));
    return LispCar(m, d);
}

LispResult<LispValue> LispCdar(const LispMachine& m, LispValue v) {
    KEST_LISP_ASSIGN(const LispValue a, LispCar(m, v));
    return LispCdr(m, a);
}

// A list that is too short gives nil, not an error: for (a b) the second cdr is nil, and so is its
// car.
LispResult<LispValue> LispCaddr(const LispMachine& m, LispValue v) {
    KEST_LISP_ASSIGN(const LispValue d, LispCdr(m, v));
    KEST_LISP_ASSIGN(const LispValue dd, LispCdr(m, d));
    return LispCar(m, dd);
}

// Cells 0 to 9 are refused as targets, so nil keeps nil in both halves.
LispStatus LispSetCar(LispMachine& m, LispValue cell, LispValue x) {
    if (!LispIsCellIn(m, cell) || cell < kLispReservedCells || !LispInTables(m, x)) return LispRangeError();
    m.cells[cell].car = x;
    return {};
}

LispStatus LispSetCdr(LispMachine& m, LispValue cell, LispValue x) {
    if (!LispIsCellIn(m, cell) || cell < kLispReservedCells || !LispInTables(m, x)) return LispRangeError();
    m.cells[cell].cdr = x;
    return {};
}

LispResult<const LispAtom*> LispAtomOf(const LispMachine& m, LispValue v) {
    if (!LispIsAtomIn(m, v)) return LispRangeError();
    return &m.atoms[LispAtomIndex(v)];
}

LispStatus LispSetValue(LispMachine& m, LispValue atom, LispValue x) {
    if (!LispIsAtomIn(m, atom) || !LispInTables(m, x)) return LispRangeError();
    m.atoms[LispAtomIndex(atom)].value = x;
    return {};
}

// Reserved atoms are accepted here, unlike reserved cells in LispSetCar; the constructor needs
// that to define "quote".
LispStatus LispSetPlist(LispMachine& m, LispValue atom, LispValue x) {
    if (!LispIsAtomIn(m, atom) || !LispInTables(m, x)) return LispRangeError();
    m.atoms[LispAtomIndex(atom)].plist = x;
    return {};
}

// With 267 slots and the top at 266, the next push wants slot 267 and the stack grows to 367.
// After 325 such steps it holds 32,767 slots; one more push is an overflow that leaves stack and
// top as they were.
LispStatus LispPush(LispMachine& m, LispValue v) {
    const int32_t slot = m.saveTop + 1;
    if (slot >= static_cast<int32_t>(m.saveStack.size())) {
        const size_t grown = m.saveStack.size() + kLispSaveGrowth;
        if (grown > static_cast<size_t>(kLispTableLimit)) return LispOverflowError();
        m.saveStack.resize(grown, kLispNil);
    }
    m.saveStack[slot] = v;
    m.saveTop = static_cast<int16_t>(slot);
    return {};
}

LispResult<int16_t> LispReserve(LispMachine& m, int32_t n) {
    // Checked first, so that no push below can fail half-way.
    if (n < 0 || m.saveTop + 1 + n > kLispTableLimit) return LispOverflowError();
    // The limit test is enough because the growth steps land exactly on the limit. With n = 0
    // nothing is pushed, and the result is a slot above the top, not yet in use.
    const int16_t first = static_cast<int16_t>(m.saveTop + 1);
    for (int32_t i = 0; i < n; ++i) KEST_CHECK(LispPush(m, kLispNil).ok());
    return first;
}

// The slot below the old top becomes the new top, so the value is no longer held by the stack:
// push it again or store it before a LispCons that might collect.
LispResult<LispValue> LispPop(LispMachine& m) {
    if (m.saveTop < 0) return LispRangeError();
    return m.saveStack[m.saveTop--];
}

// Dropping top + 1 values is allowed and leaves the top at -1, the empty stack.
LispStatus LispDrop(LispMachine& m, int32_t n) {
    if (n < 0 || n > m.saveTop + 1) return LispRangeError();
    m.saveTop = static_cast<int16_t>(m.saveTop - n);
    return {};
}

LispResult<LispValue> LispSaved(const LispMachine& m, int32_t slot) {
    if (slot < 0 || slot > m.saveTop) return LispRangeError();
    return m.saveStack[slot];
}

// Slots above the top still exist in the vector but are refused, as the collector does not count
// them as roots.
LispStatus LispSetSaved(LispMachine& m, int32_t slot, LispValue v) {
    if (slot < 0 || slot > m.saveTop || !LispInTables(m, v)) return LispRangeError();
    m.saveStack[slot] = v;
    return {};
}

// The top can only go down or stay; raising it would make old values left in the slots above into
// roots again.
LispStatus LispSetSaveTop(LispMachine& m, int32_t top) {
    if (top < -1 || top > m.saveTop) return LispRangeError();
    m.saveTop = static_cast<int16_t>(top);
    return {};
}

// No running count is kept: both lists are walked to their -1, so the cost grows with the number
// of free entries.
LispFreeCounts LispCountFree(const LispMachine& m) {
    LispFreeCounts counts;
    // A free list holds each entry once; a longer walk is bounded by the table all the same.
    for (int32_t c = m.cellFree; c >= 0 && c < m.CellCapacity() && counts.cells < m.CellCapacity();
         c = m.cells[c].car)
        ++counts.cells;
    for (int32_t a = m.atomFree; a >= 0 && a < m.AtomCapacity() && counts.atoms < m.AtomCapacity();
         a = m.atoms[a].value)
        ++counts.atoms;
    return counts;
}

LispCapacities LispGetCapacity(const LispMachine& m) {
    return {m.CellCapacity(), m.AtomCapacity()};
}

}  // namespace lisp
