// Cells and the collector: the cons, the growth of the cell table, mark and sweep.
#include <string>
#include <vector>

#include "lisp/lisp_machine.h"

namespace lisp {
namespace {

// The new cells go onto the free list in index order, the last before the list as it stands.
bool GrowCells(LispMachine& m) {
    const int32_t old = m.CellCapacity();
    const int32_t grown = old + kLispCellGrowth;
    if (grown > kLispTableLimit) return false;
    m.cells.resize(grown);
    for (int32_t i = old; i < grown; ++i)
        m.cells[i].car = static_cast<LispValue>(i + 1 < grown ? i + 1 : m.cellFree);
    m.cellFree = static_cast<int16_t>(old);
    return true;
}

size_t MarkOfAtom(const LispMachine& m, int32_t index) {
    return static_cast<size_t>(m.CellCapacity()) + static_cast<size_t>(index);
}

}  // namespace

LispResult<LispValue> LispCons(LispMachine& m, LispValue car, LispValue cdr) {
    if (!LispInTables(m, car) || !LispInTables(m, cdr)) return LispRangeError();
    if (m.cellFree < 0) {
        // Only a collection looks at the roots, so the two values go on the save stack only for it.
        LispStackGuard guard(m);
        KEST_LISP_TRY(LispPush(m, car));
        KEST_LISP_TRY(LispPush(m, cdr));
        const int16_t freed = LispGc(m);
        // A heap that needs to grow and cannot is full, though a few cells came free: collecting again
        // after every few cells would only spin. The freed cells serve the next conses.
        if ((m.cellFree < 0 || freed < kLispGrowBelowFree) && !GrowCells(m))
            return LispMemoryFullError(LispTable::Cells);
    }
    const int16_t cell = m.cellFree;
    KEST_CHECK(cell >= kLispReservedCells && cell < m.CellCapacity());
    m.cellFree = m.cells[cell].car;
    m.cells[cell] = LispCell{car, cdr};
    return cell;
}

void LispGcMark(LispMachine& m, LispValue v) {
    const size_t needed = static_cast<size_t>(m.CellCapacity()) + static_cast<size_t>(m.AtomCapacity()) + 1;
    if (m.marks.size() < needed) m.marks.resize(needed, 0);
    auto marked = [&m](LispValue x) {
        return x > 0 ? m.marks[static_cast<size_t>(x)] != 0 : m.marks[MarkOfAtom(m, LispAtomIndex(x))] != 0;
    };
    // Each entry marked something new when it was put here, so the stack holds at most twice the
    // two tables. It is the machine's, so that a collection's thousands of roots allocate once.
    std::vector<LispValue>& pending = m.markPending;
    pending.clear();
    auto visit = [&](LispValue x) {
        if (x != kLispNil && LispInTables(m, x) && !marked(x)) pending.push_back(x);
    };
    visit(v);
    while (!pending.empty()) {
        LispValue x = pending.back();
        pending.pop_back();
        if (marked(x)) continue;
        if (LispIsAtom(x)) {
            const int32_t index = LispAtomIndex(x);
            m.marks[MarkOfAtom(m, index)] = 1;
            const LispAtom& atom = m.atoms[index];
            if (atom.flags & kLispNumberFlag) continue;
            visit(atom.plist);
            visit(atom.value);
            continue;
        }
        // Down the cdr chain, each cell's car left for later; the walk stops at a cell already marked,
        // whose chain is marked or on its way, so that no ring can hold it.
        for (; LispIsCell(x) && LispIsCellIn(m, x) && !marked(x); x = m.cells[x].cdr) {
            m.marks[static_cast<size_t>(x)] = 1;
            visit(m.cells[x].car);
        }
        if (LispIsAtom(x)) visit(x);
    }
}

int16_t LispGc(LispMachine& m) {
    m.marks.assign(static_cast<size_t>(m.CellCapacity()) + static_cast<size_t>(m.AtomCapacity()) + 1, 0);
    for (const int16_t head : m.buckets) {
        int16_t a = head;
        for (int32_t steps = 0; head >= 0 && steps < m.AtomCapacity() && a >= 0 && a < m.AtomCapacity();
             ++steps) {
            LispGcMark(m, static_cast<LispValue>(-a));
            a = m.atoms[a].next;
            if (a == head) break;
        }
    }
    // The reserved atoms stay in their slots even when taken out of the symbol table.
    for (int32_t i = 1; i < kLispReservedAtoms; ++i) LispGcMark(m, static_cast<LispValue>(-i));
    for (int32_t slot = 0; slot <= m.saveTop; ++slot) LispGcMark(m, m.saveStack[slot]);

    int32_t freeCells = 0;
    m.cellFree = -1;
    for (int32_t i = kLispReservedCells; i < m.CellCapacity(); ++i) {
        if (m.marks[static_cast<size_t>(i)]) continue;
        m.cells[i].car = m.cellFree;
        m.cellFree = static_cast<int16_t>(i);
        ++freeCells;
    }
    m.atomFree = -1;
    for (int32_t i = 1; i < m.AtomCapacity(); ++i) {
        if (m.marks[MarkOfAtom(m, i)]) continue;
        LispAtom& atom = m.atoms[i];
        KEST_CHECK(atom.next < 0);
        atom.flags = 0;
        atom.name = std::string();
        atom.value = m.atomFree;
        m.atomFree = static_cast<int16_t>(i);
    }
    return static_cast<int16_t>(freeCells);
}

}  // namespace lisp
