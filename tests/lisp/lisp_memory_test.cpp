// The memory tables: cells, atoms, the symbol table and the growth rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lisp/lisp_machine.h"
#include "lisp_fixture.h"

namespace {

using namespace lisp;
using lisp_test::Atom;
using lisp_test::Cons;
using lisp_test::Print;
using lisp_test::Read;

// Checks how a LispMachine hands out, guards and grows its cell and atom tables, and how its
// symbol table and save stack behave. A LispValue above 0 names a cell and one below 0 an atom,
// which the range tests rely on. A collection frees what nothing reachable holds, so the tests
// that fill the heap hang a list on the value of the symbol keeper and shorten it to make garbage.
// Failures come back as error numbers inside the LispResult, and several tests go on using the
// machine after one to show that it still works.
TEST(LispMemory, NilIsItsOwnCarAndCdrAndReadsAsZero) {
    LispMachine m;
    EXPECT_EQ(lisp_test::Car(m, kLispNil), kLispNil);
    EXPECT_EQ(lisp_test::Cdr(m, kLispNil), kLispNil);
    EXPECT_EQ(Read(m, "nil"), 0);
    EXPECT_EQ(Print(m, kLispNil), "nil");
}

TEST(LispMemory, TheStartStateHoldsTheReservedAtomsAndTheThreeForms) {
    LispMachine m;
    const struct {
        const char* name;
        LispValue atom;
    } reserved[] = {{"nil", kLispNil},     {"t", kLispTrue},           {"fbody", kLispFbody},
                    {"quote", kLispQuote}, {"lambda", kLispLambda},    {"nlambda", kLispNlambda},
                    {"macro", kLispMacro}, {"#closure", kLispClosure}, {"%parent", kLispParentKey},
                    {"self", kLispSelf}};
    for (const auto& r : reserved) {
        SCOPED_TRACE(r.name);
        // Reading goes through the symbol table, so this ties the interned name to its fixed
        // constant.
        EXPECT_EQ(Read(m, r.name), r.atom);
    }
    EXPECT_EQ(LispAtomOf(m, kLispTrue).value()->value, kLispTrue);
    EXPECT_EQ(Print(m, LispAtomOf(m, Read(m, "de")).value()->plist), "((fbody nlambda 23))");
    EXPECT_EQ(Print(m, LispAtomOf(m, Read(m, "df")).value()->plist), "((fbody nlambda 24))");
    EXPECT_EQ(Print(m, LispAtomOf(m, kLispQuote).value()->plist), "((fbody nlambda 5))");
    EXPECT_EQ(m.saveTop, -1);
    EXPECT_EQ(LispCar(m, 0).value(), 0);
    EXPECT_EQ(LispCdr(m, 0).value(), 0);
}

TEST(LispMemory, EveryNumberReadIsANewAtomEqualByValue) {
    LispMachine m;
    const LispValue one = Read(m, "1");
    const LispValue again = Read(m, "1");
    // Numbers must be compared by value: two reads of the same digits give two different handles.
    EXPECT_NE(one, again);
    EXPECT_TRUE(LispIsNumber(m, one) && LispIsNumber(m, again));
    EXPECT_EQ(LispNumValue(m, one).value(), LispNumValue(m, again).value());
    // A number stays out of the symbol table, so a search by its text finds nothing.
    EXPECT_EQ(LispFindAtom(m, "1"), -1);
    // The value field of a number points back at the number itself, as it does for t.
    EXPECT_EQ(LispAtomOf(m, one).value()->value, one);
}

TEST(LispMemory, NamesDifferingInCaseOrWidthAreDifferentSymbols) {
    LispMachine m;
    // Full-width letters and half-width katakana stand beside their counterparts, so folding of
    // case or width would merge two of these names.
    const std::vector<std::string> names = {"abc", "ABC", "Abc", "ａｂｃ", "ｱｲｳ", "アイウ"};
    std::vector<LispValue> atoms;
    for (const std::string& name : names) atoms.push_back(Read(m, name));
    for (size_t i = 0; i < atoms.size(); ++i) {
        EXPECT_EQ(Read(m, names[i]), atoms[i]) << names[i];
        for (size_t j = 0; j < i; ++j) EXPECT_NE(atoms[i], atoms[j]) << names[i] << " " << names[j];
    }
}

TEST(LispMemory, TheComposedAccessorsTakeTheHalvesInTurn) {
    LispMachine m;
    const LispValue v = Read(m, "((a b) c d)");
    // The letters apply from right to left: cadr takes the cdr (c d) and then its car c, while
    // cdar takes the car (a b) and then its cdr (b).
    const struct {
        LispResult<LispValue> (*accessor)(const LispMachine&, LispValue);
        const char* printed;
    } cases[] = {{LispCar, "(a b)"}, {LispCdr, "(c d)"}, {LispCaar, "a"},
                 {LispCadr, "c"},    {LispCdar, "(b)"},  {LispCaddr, "d"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(Print(m, c.accessor(m, v).value()), c.printed);
        EXPECT_EQ(c.accessor(m, kLispNil).value(), kLispNil);
    }
}

TEST(LispMemory, AccessOutsideTheTablesIsARangeError) {
    LispMachine m;
    const LispValue symbol = Read(m, "a");
    const int32_t cells = m.CellCapacity();
    // Cells run from 0 to the capacity less one, so the capacity itself is the first index
    // outside.
    const LispValue beyondCells = static_cast<LispValue>(cells);
    // Atom n has the value -n, so the negated capacity lies one past the last atom.
    const LispValue beyondAtoms = static_cast<LispValue>(-m.AtomCapacity());
    EXPECT_EQ(LispCar(m, symbol).error().number, kLispRange);
    EXPECT_EQ(LispCdr(m, symbol).error().number, kLispRange);
    // The first step succeeds and yields the symbol a; the car of that symbol fails, and its error
    // must come through the composed accessor.
    EXPECT_EQ(LispCadr(m, Cons(m, kLispNil, symbol)).error().number, kLispRange);
    EXPECT_EQ(LispCar(m, beyondCells).error().number, kLispRange);
    EXPECT_EQ(LispCar(m, 32767).error().number, kLispRange);
    EXPECT_EQ(LispAtomOf(m, beyondAtoms).error().number, kLispRange);
    EXPECT_EQ(LispAtomOf(m, -32768).error().number, kLispRange);
    EXPECT_EQ(LispAtomOf(m, 12).error().number, kLispRange);
    // An atom within the table that is no number is a type error; a cell in the same place, as on
    // the next line, is a range error.
    EXPECT_EQ(LispNumValue(m, symbol).error().number, kLispType);
    EXPECT_EQ(LispNumValue(m, Cons(m, kLispNil, kLispNil)).error().number, kLispRange);
    EXPECT_EQ(LispCons(m, beyondCells, kLispNil).error().number, kLispRange);
    EXPECT_EQ(LispSetCdr(m, Cons(m, kLispNil, kLispNil), beyondAtoms).error().number, kLispRange);
    // nil can be read as a cell but not written, which keeps it its own car and cdr.
    EXPECT_EQ(LispSetCar(m, kLispNil, symbol).error().number, kLispRange);
    EXPECT_EQ(LispSetValue(m, beyondAtoms, kLispNil).error().number, kLispRange);
    EXPECT_EQ(LispPop(m).error().number, kLispRange);
    EXPECT_EQ(LispDrop(m, 1).error().number, kLispRange);
    EXPECT_EQ(LispClearAtomFlags(m, 5).error().number, kLispRange);
    // Linking and unlinking take an atom index, not a LispValue, so here the bounds are 0 and the
    // capacity.
    EXPECT_EQ(LispLinkAtom(m, -1).error().number, kLispRange);
    EXPECT_EQ(LispUnlinkAtom(m, static_cast<int16_t>(m.AtomCapacity())).error().number, kLispRange);
}

TEST(LispMemory, AClearedNumberIsNoNumberButKeepsItsValue) {
    LispMachine m;
    const LispValue n = Read(m, "2.5");
    EXPECT_EQ(LispClearAtomFlags(m, n).value(), n);
    EXPECT_FALSE(LispIsNumber(m, n));
    // Clearing the flags changes what LispIsNumber answers, but the stored number can still be
    // fetched and printed.
    EXPECT_EQ(LispNumValue(m, n).value(), 2.5f);
    EXPECT_EQ(Print(m, n), "2.5");
}

TEST(LispMemory, ListLengthCountsTheCdrChainAndRefusesARing) {
    LispMachine m;
    // Three cells are counted; the atom d in the dotted tail is not a cell and adds nothing.
    EXPECT_EQ(LispListLength(m, Read(m, "(a b c . d)")).value(), 3);
    EXPECT_EQ(LispListLength(m, Read(m, "a")).value(), 0);
    EXPECT_EQ(LispListLength(m, kLispNil).value(), 0);
    const LispValue ring = Read(m, "(a b)");
    // The second cell now points back at the first, so a plain walk along the cdrs would not end.
    ASSERT_TRUE(LispSetCdr(m, lisp_test::Cdr(m, ring), ring).ok());
    EXPECT_EQ(LispListLength(m, ring).error().number, kLispRange);
}

// The garbage atoms must be uninterned: interning the same name again would return the same atom,
// and the loop would not drain the free list.
TEST(LispMemory, ANewNameOnAnEmptyAtomFreeListGrowsByTenWithoutACollection) {
    LispMachine m;
    // Uninterned atoms no one holds: a collection would free every one of them.
    while (LispCountFree(m).atoms > 0) Atom(m, "garbage", LispInterning::NoIntern);
    const LispCapacities before = LispGetCapacity(m);
    Atom(m, "fresh");
    EXPECT_EQ(LispGetCapacity(m).atoms, before.atoms + 10);
    // Ten atoms were added and the new symbol took one of them.
    EXPECT_EQ(LispCountFree(m).atoms, 9);
    EXPECT_EQ(LispGetCapacity(m).cells, before.cells);
}

// Fills the free list: `garbage` cells no one holds, then cells kept on a symbol's value until none is
// left, so that the next cons collects exactly the garbage.
void FillCells(LispMachine& m, int32_t garbage) {
    for (int32_t i = 0; i < garbage; ++i) Cons(m, kLispNil, kLispNil);
    const LispValue keeper = Atom(m, "keeper");
    while (LispCountFree(m).cells > 0) {
        // The new cell takes the old value as its cdr and then becomes the value, so the whole
        // chain stays reachable from the symbol.
        const LispValue kept = Cons(m, kLispNil, LispAtomOf(m, keeper).value()->value);
        ASSERT_TRUE(LispSetValue(m, keeper, kept).ok());
    }
}

TEST(LispMemory, ACollectionFreeingFewerThan2000CellsGrowsTheTableBy1000) {
    const struct {
        int32_t garbage;
        int32_t growth;
    } cases[] = {{1999, 1000}, {2000, 0}, {2500, 0}, {1, 1000}, {0, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.garbage);
        LispMachine m;
        FillCells(m, c.garbage);
        const int32_t capacity = m.CellCapacity();
        // The free list is empty here, so this cons has to collect before it can take a cell.
        Cons(m, kLispNil, kLispNil);
        EXPECT_EQ(m.CellCapacity(), capacity + c.growth);
        // The cell just made is the one subtracted: 1999 freed gives 1999 + 1000 - 1 = 2998 free,
        // while 2000 freed gives 1999 and no growth.
        EXPECT_EQ(LispCountFree(m).cells, c.garbage + c.growth - 1);
    }
}

TEST(LispMemory, TheSaveStackGrowsByAHundredAndPopsWhatWasPushed) {
    LispMachine m;
    const size_t capacity = m.saveStack.size();
    // The pushed values run from 0 down to -9. Filling the last slot must not grow the stack yet;
    // the push after it does.
    for (size_t i = 0; i < capacity; ++i) ASSERT_TRUE(LispPush(m, static_cast<LispValue>(-(i % 10))).ok());
    EXPECT_EQ(m.saveStack.size(), capacity);
    ASSERT_TRUE(LispPush(m, kLispTrue).ok());
    EXPECT_EQ(m.saveStack.size(), capacity + 100);
    EXPECT_EQ(LispPop(m).value(), kLispTrue);
    // The pop above freed slot number capacity, so the reserved block starts there, and its index
    // is what LispSaved and LispSetSaved take.
    const int16_t first = LispReserve(m, 3).value();
    EXPECT_EQ(first, static_cast<int16_t>(capacity));
    EXPECT_EQ(LispSaved(m, first + 2).value(), kLispNil);
    ASSERT_TRUE(LispSetSaved(m, first, kLispQuote).ok());
    // Dropping two of the three reserved slots leaves the first on top, so the pop returns the
    // value stored there.
    ASSERT_TRUE(LispDrop(m, 2).ok());
    EXPECT_EQ(LispPop(m).value(), kLispQuote);
    ASSERT_TRUE(LispSetSaveTop(m, -1).ok());
    // The top can be set back but not raised over slots that were not pushed.
    EXPECT_EQ(LispSetSaveTop(m, 0).error().number, kLispRange);
}

TEST(LispMemory, TheSaveStackStopsAt32767Slots) {
    LispMachine m;
    while (m.saveTop + 1 < kLispTableLimit) ASSERT_TRUE(LispPush(m, kLispNil).ok());
    // The size ends exactly at the limit, even where a full step of a hundred would pass it.
    EXPECT_EQ(m.saveStack.size(), static_cast<size_t>(kLispTableLimit));
    EXPECT_EQ(LispPush(m, kLispNil).error().number, kLispOverflow);
    EXPECT_EQ(LispReserve(m, 1).error().number, kLispOverflow);
    // A refused push or reserve leaves the top where it was.
    EXPECT_EQ(m.saveTop, kLispTableLimit - 1);
}

TEST(LispMemory, AFullHeapGivesTheOverflowErrorWithTheTablesIntact) {
    LispMachine m;
    const LispValue keeper = Atom(m, "keeper");
    int32_t kept = 0;
    LispError error;
    for (;;) {
        // Each new cell is held by keeper at once, so collections on the way find nothing to free
        // and the table must grow to its limit.
        const LispResult<LispValue> cell = LispCons(m, kLispTrue, LispAtomOf(m, keeper).value()->value);
        if (!cell.ok()) {
            error = cell.error();
            break;
        }
        ASSERT_TRUE(LispSetValue(m, keeper, cell.value()).ok());
        ++kept;
    }
    EXPECT_EQ(error.number, kLispOverflow);
    EXPECT_EQ(error.text, "Lisp のメモリが一杯です（セル）。オーバーフローしました。");
    EXPECT_EQ(m.CellCapacity(), 32767);
    EXPECT_EQ(m.saveTop, -1);
    // The list is as long as the number of successful conses, so no held cell was lost to growth
    // or collection.
    EXPECT_EQ(LispListLength(m, LispAtomOf(m, keeper).value()->value).value(), kept);
    EXPECT_EQ(LispGc(m), 0);
    // Atoms until the table cannot grow: the cells stay full, and the two tables pass 32,767 together.
    int32_t made = 0;
    for (;;) {
        const LispResult<LispValue> atom =
            LispMakeAtom(m, "u" + std::to_string(made), LispInterning::NoIntern);
        if (!atom.ok()) {
            error = atom.error();
            break;
        }
        ++made;
    }
    EXPECT_EQ(error.number, kLispOverflow);
    EXPECT_EQ(error.text, "Lisp のメモリが一杯です（アトム）。オーバーフローしました。");
    EXPECT_EQ(m.AtomCapacity(), 32767);
    // A number needs a fresh atom even when interning is asked for, so it fails too; finding an
    // existing name needs none.
    EXPECT_EQ(LispMakeAtom(m, "1", LispInterning::Intern).error().number, kLispOverflow);
    EXPECT_EQ(LispFindAtom(m, "keeper"), LispAtomIndex(keeper));
    std::string_view text = "(a b)";
    EXPECT_EQ(LispRead(m, text).error().number, kLispOverflow);
    EXPECT_EQ(m.saveTop, -1);
    // The collection still runs: it frees the uninterned atoms, and the kept list lives.
    EXPECT_EQ(LispGc(m), 0);
    EXPECT_GE(LispCountFree(m).atoms, made - 10);
    EXPECT_EQ(LispListLength(m, LispAtomOf(m, keeper).value()->value).value(), kept);
    ASSERT_TRUE(LispSetValue(m, keeper, kLispNil).ok());
    // LispGc returns the number of cells freed, here the whole list that keeper has let go.
    EXPECT_EQ(LispGc(m), kept);
    EXPECT_EQ(Print(m, Read(m, "(a b)")), "(a b)");
}

TEST(LispMemory, AtTheLimitACollectionFreeingTooFewCellsIsAnOverflowError) {
    LispMachine m;
    const LispValue keeper = Atom(m, "keeper");
    for (;;) {
        const LispResult<LispValue> cell = LispCons(m, kLispNil, LispAtomOf(m, keeper).value()->value);
        if (!cell.ok()) break;
        ASSERT_TRUE(LispSetValue(m, keeper, cell.value()).ok());
    }
    // Five cells of the kept list let go: the collection frees them, and the table cannot grow.
    LispValue rest = LispAtomOf(m, keeper).value()->value;
    for (int i = 0; i < 5; ++i) rest = lisp_test::Cdr(m, rest);
    ASSERT_TRUE(LispSetValue(m, keeper, rest).ok());
    // Five freed cells are below the 2000 that make growth unnecessary, so the cons fails although
    // it could have been served.
    EXPECT_EQ(LispCons(m, kLispNil, kLispNil).error().number, kLispOverflow);
    EXPECT_EQ(LispCountFree(m).cells, 5);
    // The freed cells stayed on the free list, so the next five conses succeed without a
    // collection.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(LispCons(m, kLispNil, kLispNil).ok());
    // The sixth collects again, gets back the five unheld cells, and fails for the same reason as
    // before.
    EXPECT_EQ(LispCons(m, kLispNil, kLispNil).error().number, kLispOverflow);
}

}  // namespace
