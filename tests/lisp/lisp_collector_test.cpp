// The collector against reachability worked out here, breadth first over what the tables hold, on
// heaps made at random with shared tails, rings and atoms taken out of the symbol table.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "lisp/lisp_machine.h"
#include "lisp_fixture.h"

namespace {

using namespace lisp;
using lisp_test::Cons;
using lisp_test::Print;
using lisp_test::Read;

// Checks LispGc by working out beforehand which cells and atoms can be reached, and comparing the
// complement with what the collector leaves on its two free lists. RandomHeap changes a machine by
// random steps and mirrors its symbol table in interned_; CheckCollection hands that set to
// Reachable as roots, next to the save stack. The later tests build one awkward shape each by
// hand, and some use up the free cells after the collection so that a cell wrongly freed would be
// overwritten and show in the printed list.
struct Reached {
    std::vector<char> cells;
    std::vector<char> atoms;
};

// Roots: the atoms the test knows to be interned, the reserved atoms and the save stack.
Reached Reachable(const LispMachine& m, const std::set<int32_t>& interned) {
    Reached r{std::vector<char>(m.cells.size(), 0), std::vector<char>(m.atoms.size(), 0)};
    std::deque<LispValue> queue;
    // A value above zero is a cell index, and zero or below is a negated atom index: 3 is cell 3,
    // -3 is atom 3. Atoms are therefore queued with their sign turned.
    for (int32_t a : interned) queue.push_back(static_cast<LispValue>(-a));
    for (int32_t a = 0; a < kLispReservedAtoms; ++a) queue.push_back(static_cast<LispValue>(-a));
    // saveTop is the index of the top entry and -1 when the stack is empty, so the last entry is
    // included and an empty stack adds nothing.
    for (int32_t s = 0; s <= m.saveTop; ++s) queue.push_back(m.saveStack[s]);
    while (!queue.empty()) {
        const LispValue v = queue.front();
        queue.pop_front();
        if (v > 0) {
            // Skipping what is already marked ends the walk on rings and keeps shared tails from
            // being walked again.
            if (r.cells[v]) continue;
            r.cells[v] = 1;
            queue.push_back(m.cells[v].car);
            queue.push_back(m.cells[v].cdr);
        } else {
            if (r.atoms[-v]) continue;
            r.atoms[-v] = 1;
            const LispAtom& atom = m.atoms[-v];
            // Neither the value nor the plist of a number atom is followed as a Lisp value.
            if (atom.flags & kLispNumberFlag) continue;
            queue.push_back(atom.value);
            queue.push_back(atom.plist);
        }
    }
    return r;
}

// What a free list holds, each entry once.
std::vector<char> FreeCells(const LispMachine& m) {
    std::vector<char> free(m.cells.size(), 0);
    // Free cells are chained through car, and a negative link ends the chain.
    for (int32_t c = m.cellFree; c >= 0; c = m.cells[c].car) {
        EXPECT_FALSE(free[c]);
        // A chain that comes back on itself would loop for ever; EXPECT_FALSE only records the
        // failure, so the break is needed too.
        if (free[c]) break;
        free[c] = 1;
    }
    return free;
}

std::vector<char> FreeAtoms(const LispMachine& m) {
    std::vector<char> free(m.atoms.size(), 0);
    // Free atoms are chained through value, not car, again up to a negative link.
    for (int32_t a = m.atomFree; a >= 0; a = m.atoms[a].value) {
        EXPECT_FALSE(free[a]);
        if (free[a]) break;
        free[a] = 1;
    }
    return free;
}

void CheckCollection(LispMachine& m, const std::set<int32_t>& interned) {
    // Both the marks and the copy must be taken before LispGc, which rebuilds what they are
    // compared with. The marks keep the table sizes of this moment, so the loops below rely on the
    // collection not growing the tables.
    const Reached live = Reachable(m, interned);
    const std::vector<LispCell> before = m.cells;
    const int16_t freed = LispGc(m);
    std::vector<char> expectCells(m.cells.size(), 0);
    int32_t expectFreed = 0;
    // Reserved cells stay at 0 here: they may not turn up on the free list even when nothing
    // reaches them.
    for (int32_t c = kLispReservedCells; c < m.CellCapacity(); ++c) {
        expectCells[c] = !live.cells[c];
        expectFreed += expectCells[c];
    }
    std::vector<char> expectAtoms(m.atoms.size(), 0);
    for (int32_t a = 1; a < m.AtomCapacity(); ++a) expectAtoms[a] = !live.atoms[a];
    EXPECT_EQ(FreeCells(m), expectCells);
    EXPECT_EQ(FreeAtoms(m), expectAtoms);
    // The count returned covers the whole free list, cells that were free before the call
    // included, because those are unreached as well.
    EXPECT_EQ(freed, expectFreed);
    // Reached cells must come out with both links as they were, whatever the marking did to them
    // meanwhile.
    for (int32_t c = 0; c < m.CellCapacity(); ++c) {
        if (!live.cells[c]) continue;
        EXPECT_EQ(m.cells[c].car, before[c].car);
        EXPECT_EQ(m.cells[c].cdr, before[c].cdr);
    }
}

class RandomHeap {
  public:
    explicit RandomHeap(uint32_t seed) : random_(seed) {
        for (const char* name : {"nil", "t", "fbody", "quote", "lambda", "nlambda", "macro", "#closure",
                                 "%parent", "self", "de", "df"})
            interned_.insert(LispFindAtom(m_, name));
    }

    void Step() {
        // The values 0 to 139 give each of the seven cases 20 chances, so conses, which have two
        // cases, come up 40 times in 141. The value 140 is a full check.
        const int op = Pick(141);
        if (op == 140) {
            CheckCollection(m_, interned_);
            return;
        }
        switch (op % 7) {
            case 0:
            case 1: {
                const LispResult<LispValue> cell = LispCons(m_, Held(), Held());
                // A cons that fails is no test failure here; the step just adds nothing.
                if (cell.ok()) Hold(cell.value());
                break;
            }
            case 2: {
                const LispValue c = Held();
                if (c > 0) {
                    // Redirecting links among held cells is what makes rings and cuts structures
                    // loose.
                    ASSERT_TRUE((Pick(2) ? LispSetCar(m_, c, Held()) : LispSetCdr(m_, c, Held())).ok());
                }
                break;
            }
            case 3: {
                const int kind = Pick(3);
                const std::string name =
                    kind == 0 ? std::to_string(Pick(100)) : "s" + std::to_string(Pick(60));
                const LispResult<LispValue> atom =
                    LispMakeAtom(m_, name, kind == 2 ? LispInterning::NoIntern : LispInterning::Intern);
                ASSERT_TRUE(atom.ok());
                // Kind 0 is a number and kind 2 an atom outside the symbol table. Neither is a
                // root, so they live only while something held reaches them.
                if (kind == 1) interned_.insert(LispAtomIndex(atom.value()));
                Hold(atom.value());
                break;
            }
            case 4: {
                const LispValue a = Held();
                if (a < 0) {
                    ASSERT_TRUE((Pick(2) ? LispSetValue(m_, a, Held()) : LispSetPlist(m_, a, Held())).ok());
                }
                break;
            }
            case 5:
                // Now and then many at once, so that whole structures turn to garbage.
                if (m_.saveTop >= 0) {
                    const int most = Pick(100) == 0 ? 100 : 1;
                    // The count stays between 1 and the entries present: with five held and most
                    // at 100, it drops one to five.
                    ASSERT_TRUE(LispDrop(m_, 1 + Pick(m_.saveTop + 1 < most ? m_.saveTop + 1 : most)).ok());
                }
                break;
            case 6: {
                const LispValue a = Held();
                if (a < 0 && LispAtomIndex(a) >= kLispReservedAtoms && interned_.count(LispAtomIndex(a))) {
                    ASSERT_TRUE(LispUnlinkAtom(m_, static_cast<int16_t>(LispAtomIndex(a))).ok());
                    // The mirror must follow the unlinking, or Reachable would go on taking the
                    // atom for a root.
                    interned_.erase(LispAtomIndex(a));
                }
                break;
            }
        }
    }

    LispMachine& Machine() { return m_; }
    const std::set<int32_t>& Interned() const { return interned_; }

  private:
    // Needs n of at least 1. The standard leaves the distribution's algorithm open, so a seed
    // repeats its heap only with the same library.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // What the test holds lies on the save stack, so that no collection takes it.
    LispValue Held() {
        return m_.saveTop < 0 || Pick(8) == 0 ? kLispNil : m_.saveStack[Pick(m_.saveTop + 1)];
    }
    void Hold(LispValue v) {
        // Past 5000 entries the value is not held and may be garbage at once.
        if (m_.saveTop < 5000) {
            ASSERT_TRUE(LispPush(m_, v).ok());
        }
    }

    std::mt19937 random_;
    LispMachine m_;
    std::set<int32_t> interned_;
};

TEST(LispCollector, FreesExactlyWhatNoRootReaches) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        RandomHeap heap(seed);
        const int32_t capacity = heap.Machine().CellCapacity();
        // An ASSERT inside Step leaves only Step, so the loop has to look for the fatal failure
        // itself.
        for (int i = 0; i < 20000 && !testing::Test::HasFatalFailure(); ++i) heap.Step();
        // The conses ran into empty free lists: collections of their own, and growth.
        EXPECT_GT(heap.Machine().CellCapacity(), capacity);
        CheckCollection(heap.Machine(), heap.Interned());
    }
}

TEST(LispCollector, AnAtomWhoseValueIsTheCellOfItsOwnIndexKeepsIt) {
    LispMachine m;
    const LispValue list = Read(m, "(x y z)");
    LispValue atom = kLispNil;
    // Makes atoms until one has the index of the list's first cell, so that value n hangs on atom
    // n. Marks kept by bare number, without the sign, would confuse the two.
    for (int i = 0; atom != -list; ++i) {
        atom = lisp_test::Atom(m, "a" + std::to_string(i));
        // Ends the loop with a failure should the atom indices pass the wanted one.
        ASSERT_LE(LispAtomIndex(atom), static_cast<int32_t>(list));
    }
    ASSERT_TRUE(LispSetValue(m, atom, list).ok());
    LispGc(m);
    while (LispCountFree(m).cells > 0) Cons(m, kLispTrue, kLispTrue);
    EXPECT_EQ(Print(m, LispAtomOf(m, atom).value()->value), "(x y z)");
}

TEST(LispCollector, ASharedTailIsMarkedWhole) {
    LispMachine m;
    const LispValue tail = Read(m, "((p q) r (s))");
    const LispValue first = Cons(m, Read(m, "a"), Cons(m, Read(m, "b"), tail));
    ASSERT_TRUE(LispSetValue(m, Read(m, "first"), first).ok());
    // The second list reaches the tail once more, through its car and its cdr.
    const LispValue second = Cons(m, tail, Cons(m, Read(m, "c"), tail));
    ASSERT_TRUE(LispSetValue(m, Read(m, "second"), second).ok());
    LispGc(m);
    while (LispCountFree(m).cells > 0) Cons(m, kLispTrue, kLispTrue);
    EXPECT_EQ(Print(m, first), "(a b (p q) r (s))");
    EXPECT_EQ(Print(m, second), "(((p q) r (s)) c (p q) r (s))");
}

TEST(LispCollector, RingsThroughCarsAndCdrsAreMarkedOnce) {
    LispMachine m;
    const LispValue ring = Read(m, "(a b c)");
    ASSERT_TRUE(LispSetCdr(m, lisp_test::Cdr(m, lisp_test::Cdr(m, ring)), ring).ok());
    // The first cell is now its own car, and the third cell's cdr leads back to it.
    ASSERT_TRUE(LispSetCar(m, ring, ring).ok());
    ASSERT_TRUE(LispSetValue(m, Read(m, "ring"), ring).ok());
    const int32_t free = LispCountFree(m).cells;
    // Nothing became garbage, so the collection returns the count that was free before.
    EXPECT_EQ(LispGc(m), free);
    EXPECT_EQ(LispPrint(m, ring).error().number, kLispRange);
}

TEST(LispCollector, ADeepCarChainIsMarkedWithoutRecursion) {
    LispMachine m;
    // Cells a new machine already uses outside the reserved ones; they stay in use and are taken
    // off the expected count at the end.
    const int32_t startCells = m.CellCapacity() - kLispReservedCells - LispCountFree(m).cells;
    LispValue v = kLispNil;
    // The chain runs through car, 30000 deep, where a marker calling itself for each car would
    // need as many stack frames.
    for (int i = 0; i < 30000; ++i) v = Cons(m, v, kLispNil);
    ASSERT_TRUE(LispSetValue(m, Read(m, "deep"), v).ok());
    EXPECT_EQ(LispGc(m), m.CellCapacity() - kLispReservedCells - startCells - 30000);
}

}  // namespace
