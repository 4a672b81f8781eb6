// The auxiliary-line table: every step is followed by the table's invariant check (a line in use is
// listed as selected exactly when its selected bit is set; the free list sound).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "element_builders.h"
#include "model/plan.h"
#include "model/records/hojyo_line_ops.h"
#include "model/records/hojyo_table_ops.h"

namespace {

using model::HojyoLineIndex;
using model::HojyoTable;
using model::Point;

// Wraps a plain number in the table's index type, so the tests can write expected indices as
// integers.
constexpr HojyoLineIndex LineIndex(int16_t i) {
    return HojyoLineIndex{i};
}

// Runs the table's own check and passes its message to the report. It uses EXPECT, so a test goes
// on after an unsound step, and the conditional keeps a successful status from being asked for its
// error.
void ExpectSound(const HojyoTable& t) {
    const platform::Status s = model::CheckHojyoTable(t);
    EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.error().message);
}

HojyoLineIndex Alloc(HojyoTable& t) {
    platform::Result<HojyoLineIndex> i = model::AllocHojyoLine(t);
    EXPECT_TRUE(i.ok());
    // Freed lines are marked by kHojyoFloorFree in Floor, so a new line gets a real floor before
    // the check looks at it.
    model::HojyoLineAt(t, i.value()).Floor = model::kFloor1;
    ExpectSound(t);
    return i.value();
}

// Adds a finished line with ends, floor and type, where Alloc only takes a bare record. On failure
// it returns kNoHojyoLine instead of reading a value that is not there.
HojyoLineIndex Add(HojyoTable& t, Point a, Point b, model::FloorIndex floor, int16_t type) {
    platform::Result<HojyoLineIndex> i = model::AddHojyoLine(t, a, b, floor, type);
    EXPECT_TRUE(i.ok());
    ExpectSound(t);
    return i.ok() ? i.value() : model::kNoHojyoLine;
}

std::string LabelOf(const HojyoTable& t, HojyoLineIndex i) {
    return model::HojyoLineAt(t, i).Label;
}

TEST(HojyoTable, TheEleventhAllocationGrowsTheTableBeforeHandingOutIndexTen) {
    HojyoTable t;
    for (int16_t i = 0; i < 10; ++i) EXPECT_EQ(Alloc(t), LineIndex(i));
    // Index 9 just fits: the table does not grow when it becomes full, only when the next line
    // asks for room.
    EXPECT_EQ(t.HojyoCapacity, 10);
    EXPECT_EQ(Alloc(t), LineIndex(10));
    EXPECT_EQ(t.HojyoCapacity, 20);
    // The vector holds one record more than the capacity, here 20 + 1.
    EXPECT_EQ(t.HojyoLines.size(), 21u);
    EXPECT_EQ(t.HojyoLineCount, 11);
}

TEST(HojyoTable, FreedRecordsComeBackLastFreedFirst) {
    HojyoTable t;
    for (int i = 0; i < 8; ++i) Alloc(t);
    model::FreeHojyoLine(t, LineIndex(3));
    ExpectSound(t);
    // The free list is now 5, then 3, and the two allocations below take it from the front.
    model::FreeHojyoLine(t, LineIndex(5));
    ExpectSound(t);
    EXPECT_EQ(Alloc(t), LineIndex(5));
    EXPECT_EQ(Alloc(t), LineIndex(3));
    // Reuse does not raise the count. HojyoLineCount covers freed records too, so once the free
    // list is empty the next new index equals it, here 8.
    EXPECT_EQ(t.HojyoLineCount, 8);
    EXPECT_EQ(Alloc(t), LineIndex(8));
}

TEST(HojyoTable, AtTheSixteenBitLimitANewLineIsRefusedWithItsReason) {
    HojyoTable t;
    // The nearly full table is made by hand, so count, capacity and vector must agree: one below
    // the limit, with the one extra record the vector has.
    t.HojyoLineCount = model::kHojyoIndexLimit - 1;
    t.HojyoCapacity = model::kHojyoIndexLimit - 1;
    t.HojyoLines.resize(static_cast<size_t>(t.HojyoCapacity) + 1);
    // With a real floor these records stand for lines in use; marked as free they would have to be
    // on the free list.
    for (model::HojyoLineRecord& r : t.HojyoLines) r.Floor = model::kFloor1;
    platform::Result<HojyoLineIndex> last = model::AllocHojyoLine(t);
    ASSERT_TRUE(last.ok());
    EXPECT_EQ(last.value(), LineIndex(model::kHojyoIndexLimit - 1));
    // The usual step of ten would pass the limit, so the last growth adds a single place.
    EXPECT_EQ(t.HojyoCapacity, model::kHojyoIndexLimit);
    platform::Result<HojyoLineIndex> refused =
        model::AddHojyoLine(t, {0, 0}, {0, 910}, model::kFloor1, model::LineTypeHojyo);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find("32767"), std::string::npos);
    // A refused line leaves the count as it was.
    EXPECT_EQ(t.HojyoLineCount, model::kHojyoIndexLimit);
}

TEST(HojyoTable, SelectionIsLastInFirstOutAndSelectingTwiceChangesNothing) {
    HojyoTable t;
    for (int i = 0; i < 8; ++i) Alloc(t);
    model::SelectHojyoLine(t, LineIndex(4));
    model::SelectHojyoLine(t, LineIndex(7));
    model::SelectHojyoLine(t, LineIndex(4));
    ExpectSound(t);
    EXPECT_EQ(t.HojyoHead, LineIndex(7));
    EXPECT_EQ(model::HojyoLineAt(t, LineIndex(7)).NextSelected, LineIndex(4));
    EXPECT_TRUE(model::IsHojyoSelected(t, LineIndex(4)));
    EXPECT_FALSE(model::IsHojyoSelected(t, LineIndex(5)));
    model::ClearHojyoSelect(t);
    ExpectSound(t);
    EXPECT_FALSE(model::HasHojyoSelection(t));
}

// Freeing a selected line, wherever it stands in the list, leaves the rest of the list intact; the
// record handed out again is not selected.
TEST(HojyoTable, ASelectedLineFreedLeavesASoundSelectionList) {
    // Selecting 2, 5 and 7 in that order gives the list 7, 5, 2, so the three rounds free its
    // tail, its middle and its head.
    for (HojyoLineIndex freed : {LineIndex(2), LineIndex(5), LineIndex(7)}) {
        SCOPED_TRACE(freed.value());
        HojyoTable t;
        for (int i = 0; i < 8; ++i) Alloc(t);
        for (HojyoLineIndex s : {LineIndex(2), LineIndex(5), LineIndex(7)}) model::SelectHojyoLine(t, s);
        model::FreeHojyoLine(t, freed);
        ExpectSound(t);
        // The last freed record is handed out first, so the next check looks at the very record
        // that was selected before.
        EXPECT_EQ(Alloc(t), freed);
        EXPECT_FALSE(model::IsHojyoSelected(t, freed));
        int listed = 0;
        for (HojyoLineIndex at = t.HojyoHead; at != model::kNoHojyoLine;
             at = model::HojyoLineAt(t, at).NextSelected)
            ++listed;
        // Two of the three selected lines must still be reachable from the head, whichever one was
        // taken out.
        EXPECT_EQ(listed, 2);
    }
}

TEST(HojyoTable, DeletingTheSelectionFreesEveryListedLine) {
    HojyoTable t;
    for (int i = 0; i < 5; ++i) Alloc(t);
    model::SelectHojyoLine(t, LineIndex(1));
    model::SelectHojyoLine(t, LineIndex(3));
    model::DeleteSelectedHojyo(t);
    ExpectSound(t);
    EXPECT_EQ(t.HojyoHead, model::kNoHojyoLine);
    EXPECT_EQ(model::HojyoLineAt(t, LineIndex(1)).Floor, model::kHojyoFloorFree);
    EXPECT_EQ(model::HojyoLineAt(t, LineIndex(3)).Floor, model::kHojyoFloorFree);
    EXPECT_EQ(model::HojyoLineAt(t, LineIndex(2)).Floor, model::kFloor1);
}

// Horizontal axes get letters from the greatest y down, vertical ones numbers from the smallest x
// up. Labels are worked out again as axes are added, so the first line, at y 0, ends as C once
// 1820 and 3640 lie below it.
TEST(HojyoLabels, AxesAreLabelledByPositionWithTheLowestOnScreenFirst) {
    HojyoTable t;
    const HojyoLineIndex y0 = Add(t, {0, 0}, {5000, 0}, model::kFloor1, model::LineTypeTouri);
    const HojyoLineIndex y1 = Add(t, {0, 1820}, {5000, 1820}, model::kFloor1, model::LineTypeTouri);
    const HojyoLineIndex y2 = Add(t, {0, 3640}, {5000, 3640}, model::kFloor1, model::LineTypeTouri);
    EXPECT_EQ(LabelOf(t, y0), "C");
    EXPECT_EQ(LabelOf(t, y1), "B");
    EXPECT_EQ(LabelOf(t, y2), "A");
    // The vertical axes are added out of order, so numbering by order of entry would give 910 the
    // label 1 instead of 2.
    const HojyoLineIndex x910 = Add(t, {910, 0}, {910, 5000}, model::kFloor1, model::LineTypeTouri);
    const HojyoLineIndex x0 = Add(t, {0, 0}, {0, 5000}, model::kFloor1, model::LineTypeTouri);
    const HojyoLineIndex x1820 = Add(t, {1820, 0}, {1820, 5000}, model::kFloor1, model::LineTypeTouri);
    EXPECT_EQ(LabelOf(t, x910), "2");
    EXPECT_EQ(LabelOf(t, x0), "1");
    EXPECT_EQ(LabelOf(t, x1820), "3");
    // Labelled axes are common to every floor.
    EXPECT_EQ(model::HojyoLineAt(t, x0).Floor, model::kHojyoFloorCommon);
}

TEST(HojyoLabels, TheTwentySeventhHorizontalAxisHasNoLabel) {
    HojyoTable t;
    std::vector<HojyoLineIndex> axes;
    // Each axis lies 100 higher on screen than the one before, so earlier letters stay put: y 0 is
    // A, y -2500 is Z, and y -2600 finds no letter left.
    for (int i = 0; i < 27; ++i)
        axes.push_back(Add(t, {0, -i * 100}, {900, -i * 100}, model::kFloor1, model::LineTypeTouri));
    EXPECT_EQ(LabelOf(t, axes[0]), "A");
    EXPECT_EQ(LabelOf(t, axes[25]), "Z");
    EXPECT_EQ(LabelOf(t, axes[26]), "");
}

// Both axes stand at x 500, so position cannot order them and the tie goes to the one added later.
// A change to the comparison or the sort can turn this round unnoticed elsewhere.
TEST(HojyoLabels, EqualPositionsPutTheLaterAxisFirst) {
    HojyoTable t;
    const HojyoLineIndex a = Add(t, {500, 0}, {500, 900}, model::kFloor1, model::LineTypeTouri);
    const HojyoLineIndex b = Add(t, {500, 2000}, {500, 2900}, model::kFloor1, model::LineTypeTouri);
    EXPECT_EQ(LabelOf(t, b), "1");
    EXPECT_EQ(LabelOf(t, a), "2");
}

TEST(HojyoLabels, FreeingAVerticalAxisRelabelsWithoutAGapAndAnObliqueLineNothing) {
    HojyoTable t;
    const HojyoLineIndex x0 = Add(t, {0, 0}, {0, 5000}, model::kFloor1, model::LineTypeTouri);
    const HojyoLineIndex x1 = Add(t, {910, 0}, {910, 5000}, model::kFloor1, model::LineTypeTouri);
    const HojyoLineIndex x2 = Add(t, {1820, 0}, {1820, 5000}, model::kFloor1, model::LineTypeTouri);
    const HojyoLineIndex oblique = Add(t, {0, 0}, {1000, 1000}, model::kFloor1, model::LineTypeHojyo);
    // With 910 gone, the axis at 1820 moves up from 3 to 2.
    model::FreeHojyoLine(t, x1);
    ExpectSound(t);
    EXPECT_EQ(LabelOf(t, x0), "1");
    EXPECT_EQ(LabelOf(t, x2), "2");
    // Demoting leaves the labels until the next relabelling; freeing an oblique line does not relabel.
    model::SelectHojyoLine(t, x0);
    // The toggle acts on the selected line: x0 turns from a common axis into an ordinary line on
    // the floor passed in, and its own label is emptied.
    model::ToggleHojyoTouri(t, model::kFloor1);
    model::ClearHojyoSelect(t);
    model::FreeHojyoLine(t, oblique);
    ExpectSound(t);
    // x2 is now the only vertical axis, so a relabelling would have made it 1. The label 2 shows
    // that none has run.
    EXPECT_EQ(LabelOf(t, x2), "2");
    EXPECT_EQ(model::HojyoLineAt(t, x0).Floor, model::kFloor1);
    EXPECT_EQ(model::HojyoLineAt(t, x0).TypeOrNextFree, model::LineTypeHojyo);
    EXPECT_EQ(LabelOf(t, x0), "");
}

// An ordinary vertical line freed while the free list starts at record 2 gets the link 2, the number of
// a grid axis: it still takes no part in the relabelling that follows.
TEST(HojyoLabels, AFreedRecordTakesNoPartInTheRelabelling) {
    HojyoTable t;
    // Two bare lines take records 0 and 1, so that the first axis gets record 2.
    for (int i = 0; i < 2; ++i) Alloc(t);
    const HojyoLineIndex a = Add(t, {0, 0}, {0, 900}, model::kFloor1, model::LineTypeTouri);
    const HojyoLineIndex b = Add(t, {900, 0}, {900, 900}, model::kFloor1, model::LineTypeTouri);
    const HojyoLineIndex c = Add(t, {1800, 0}, {1800, 900}, model::kFloor1, model::LineTypeTouri);
    // At x -100 this line is left of the axes. If its record were mistaken for an axis after
    // freeing, it would take label 1 and push b to 2.
    const HojyoLineIndex ordinary = Add(t, {-100, 0}, {-100, 900}, model::kFloor1, model::LineTypeHojyo);
    // The case exists only if the axis is record 2, so the test stops here otherwise.
    ASSERT_EQ(a, LineIndex(2));
    model::FreeHojyoLine(t, a);
    // TypeOrNextFree holds the type while a line is in use and the next free index afterwards.
    // With record 2 heading the free list, this record's field becomes 2, so a relabelling must
    // look at Floor before it trusts the type.
    model::FreeHojyoLine(t, ordinary);
    ExpectSound(t);
    EXPECT_EQ(model::HojyoLineAt(t, ordinary).TypeOrNextFree, model::LineTypeTouri);
    EXPECT_EQ(LabelOf(t, b), "1");
    EXPECT_EQ(LabelOf(t, c), "2");
}

// The requested axis type holds only if the line's direction allows it. The oblique line is stored
// as ordinary without an error, and the vertical one becomes common although floor 2 was asked
// for.
TEST(HojyoAdd, AnObliqueAxisIsAnOrdinaryLineAndAVerticalOneACommonLabelledAxis) {
    HojyoTable t;
    const HojyoLineIndex oblique = Add(t, {0, 0}, {1000, 1000}, model::kFloor1, model::LineTypeTouri);
    EXPECT_EQ(model::HojyoLineAt(t, oblique).TypeOrNextFree, model::LineTypeHojyo);
    EXPECT_EQ(LabelOf(t, oblique), "");
    const HojyoLineIndex axis = Add(t, {0, 0}, {0, 5000}, model::kFloor2, model::LineTypeTouri);
    EXPECT_EQ(model::HojyoLineAt(t, axis).Floor, model::kHojyoFloorCommon);
    EXPECT_EQ(LabelOf(t, axis), "1");
}

TEST(HojyoPick, AtZoom27ALineIsPickedWithinTenPixelsAndOnlyWithinItsSpan) {
    HojyoTable t;
    Add(t, {0, 0}, {1000, 0}, model::kFloor1, model::LineTypeHojyo);
    struct Case {
        Point p;
        int16_t expected;
    };
    // At zoom 27 ten pixels are 270 units, and the limit itself is outside: 269 away picks the
    // line, 270 does not. Along the line both ends count, so x 1000 picks and x 1001 does not. An
    // expected -1 means no line.
    const Case cases[] = {
        {{500, 200}, 0},  {{500, -269}, 0}, {{500, 270}, -1}, {{1000, 100}, 0},
        {{1001, 10}, -1}, {{-1, 0}, -1},  // beyond either end, however close to the extension
    };
    for (const Case& c : cases)
        EXPECT_EQ(model::FindHojyoLineAt(t, c.p, model::kFloor1, 27), LineIndex(c.expected))
            << c.p.x << "," << c.p.y;
    // Only 10 units away, but the line belongs to floor 1 and is not found from floor 2.
    EXPECT_EQ(model::FindHojyoLineAt(t, {500, 10}, model::kFloor2, 27), model::kNoHojyoLine);
}

TEST(HojyoSnap, OnlyACrossingOfTwoNearLinesSnapsThePointer) {
    HojyoTable crossing, single, parallel;
    Add(crossing, {0, -5000}, {0, 5000}, model::kFloor1, model::LineTypeHojyo);
    Add(crossing, {-5000, 0}, {5000, 0}, model::kFloor1, model::LineTypeHojyo);
    Add(single, {0, -5000}, {0, 5000}, model::kFloor1, model::LineTypeHojyo);
    Add(parallel, {0, -5000}, {0, 5000}, model::kFloor1, model::LineTypeHojyo);
    Add(parallel, {100, -5000}, {100, 5000}, model::kFloor1, model::LineTypeHojyo);
    const Point pointer{100, 0};
    EXPECT_EQ(model::SnapToHojyo(crossing, pointer, model::kFloor1, 100, 27),
              std::optional<Point>(Point{0, 0}));
    // The distance to the crossing is measured straight: from (150, 150) it is about 212, under
    // the 270 allowed. From (200, 200) each line is only 200 away, but the crossing is about 283
    // away.
    EXPECT_EQ(model::SnapToHojyo(crossing, {150, 150}, model::kFloor1, 100, 27),
              std::optional<Point>(Point{0, 0}));
    // Both lines are near, but their crossing lies beyond the tolerance.
    EXPECT_EQ(model::SnapToHojyo(crossing, {200, 200}, model::kFloor1, 100, 27), std::nullopt);
    // The vertical line is exactly 270 away and so no longer near, which leaves one near line and
    // no crossing.
    EXPECT_EQ(model::SnapToHojyo(crossing, {270, 0}, model::kFloor1, 100, 27), std::nullopt);
    EXPECT_EQ(model::SnapToHojyo(single, {10, 0}, model::kFloor1, 100, 27), std::nullopt);
    // Both lines are 50 from the pointer, but parallel lines have no crossing to offer.
    EXPECT_EQ(model::SnapToHojyo(parallel, {50, 0}, model::kFloor1, 100, 27), std::nullopt);
    EXPECT_EQ(model::SnapToHojyo(crossing, pointer, model::kFloor3, 100, 27), std::nullopt);
}

TEST(HojyoRect, OnlyLinesWhollyInsideTheHalfOpenRectangleAreSelected) {
    HojyoTable t;
    const HojyoLineIndex inside = Add(t, {10, 10}, {90, 10}, model::kFloor1, model::LineTypeHojyo);
    // The right edge, x 100, is already outside, so a line ending on it is not wholly inside.
    const HojyoLineIndex onRight = Add(t, {10, 20}, {100, 20}, model::kFloor1, model::LineTypeHojyo);
    const HojyoLineIndex halfOut = Add(t, {10, 30}, {200, 30}, model::kFloor1, model::LineTypeHojyo);
    // Asked for on floor 2, but as a vertical axis it becomes common to every floor and is
    // selected from floor 1. Its start at y 0 lies on the edge that still counts as inside.
    const HojyoLineIndex common = Add(t, {50, 0}, {50, 99}, model::kFloor2, model::LineTypeTouri);
    // The corners come in reverse order, as when dragging up and to the left, and must give the
    // same rectangle.
    model::SelectHojyoInRect(t, {100, 100}, {0, 0}, model::kFloor1);
    ExpectSound(t);
    EXPECT_TRUE(model::IsHojyoSelected(t, inside));
    EXPECT_FALSE(model::IsHojyoSelected(t, onRight));
    EXPECT_FALSE(model::IsHojyoSelected(t, halfOut));
    EXPECT_TRUE(model::IsHojyoSelected(t, common));
    model::ClearHojyoSelect(t);
    // A rectangle without height holds no point when its far edge is excluded, not even on its own
    // border.
    model::SelectHojyoInRect(t, {0, 0}, {100, 0}, model::kFloor1);
    EXPECT_FALSE(model::HasHojyoSelection(t));
}

TEST(HojyoOffset, TheParallelLiesOnTheCursorsSideAtTheDistance) {
    HojyoTable t;
    const HojyoLineIndex base = Add(t, {0, 0}, {1000, 0}, model::kFloor1, model::LineTypeHojyo);
    // Without a selected line there is nothing to offset, so no segment comes back.
    EXPECT_FALSE(model::MakeHojyoOffsetLine(t, model::kFloor1, 500, 300, 455));
    model::SelectHojyoLine(t, base);
    struct Case {
        float x, y;
        int32_t expectedY;
    };
    // The sign of the offset follows the cursor's side of the line. A cursor exactly on the line,
    // y 0, is on neither side and is given the negative one.
    for (const Case& c : {Case{500, 300, 455}, Case{500, -300, -455}, Case{500, 0, -455}}) {
        const std::optional<model::HojyoSegment> s =
            model::MakeHojyoOffsetLine(t, model::kFloor1, c.x, c.y, 455);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->first, (Point{0, c.expectedY}));
        EXPECT_EQ(s->second, (Point{1000, c.expectedY}));
    }
    // The selected line is on floor 1, so asking for floor 2 gives no segment.
    EXPECT_FALSE(model::MakeHojyoOffsetLine(t, model::kFloor2, 500, 300, 455));
}

TEST(HojyoTransform, MovingTheSelectionShiftsBothEndsAndKeepsLabels) {
    HojyoTable t;
    const HojyoLineIndex a = Add(t, {0, 0}, {0, 900}, model::kFloor1, model::LineTypeTouri);
    const HojyoLineIndex b = Add(t, {10, 10}, {20, 30}, model::kFloor1, model::LineTypeHojyo);
    model::SelectHojyoLine(t, a);
    model::SelectHojyoLine(t, b);
    // The nine numbers are a 3 by 3 matrix row by row, with the shift at the end of the first two
    // rows: x + 100 and y - 50. The axis from (0, 0) to (0, 900) goes to (100, -50) and (100,
    // 850).
    model::MoveAllHojyo(t, {1, 0, 100, 0, 1, -50, 0, 0, 1});
    EXPECT_EQ(model::HojyoLineAt(t, a).X1, 100);
    EXPECT_EQ(model::HojyoLineAt(t, a).Y2, 850);
    EXPECT_EQ(model::HojyoLineAt(t, b).X2, 120);
    EXPECT_EQ(LabelOf(t, a), "1");
    // With an ordinary line selected beside the axis the answer is the ordinary type; the axis
    // type comes back when the axis is selected alone.
    EXPECT_EQ(model::GetSelHojyoType(t), model::LineTypeHojyo);
    model::ClearHojyoSelect(t);
    model::SelectHojyoLine(t, a);
    EXPECT_EQ(model::GetSelHojyoType(t), model::LineTypeTouri);
    Point min{0, 0}, max{0, 0};
    // The extents widen the points passed in rather than replace them, so min.x stays 0 although
    // the axis is at 100. On floor 3 only the common axis counts; the floor 1 line would have
    // pushed max.x to 120.
    model::GetHojyoExtents(t, model::kFloor3, min, max);
    EXPECT_EQ(min, (Point{0, -50}));
    EXPECT_EQ(max, (Point{100, 850}));
}

}  // namespace

namespace {

// Collects the records below the count in table order. Freed ones are not skipped, and their type
// field holds a link, so this fits only tables from which nothing was freed.
std::vector<std::pair<Point, Point>> LinesOf(const HojyoTable& t) {
    std::vector<std::pair<Point, Point>> out;
    for (HojyoLineIndex i{0}; i.value() < t.HojyoLineCount; ++i) {
        const model::HojyoLineRecord& r = model::HojyoLineAt(t, i);
        EXPECT_EQ(r.TypeOrNextFree, model::LineTypeHojyo);
        out.push_back({{r.X1, r.Y1}, {r.X2, r.Y2}});
    }
    return out;
}

// Compares without regard to direction, since neighbouring rooms run along a shared wall in
// opposite ways.
bool SameSegment(const std::pair<Point, Point>& a, Point p, Point q) {
    return (a.first == p && a.second == q) || (a.first == q && a.second == p);
}

TEST(HojyoFromRooms, OneRoomGivesItsFourSidesAndASharedWallComesOnce) {
    model::Plan one;
    model_testing::AddElement(one, 1, model::KindRoom, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
    ASSERT_TRUE(model::MakeHojyoFromGaisyu(one, model::kFloor1).ok());
    EXPECT_EQ(LinesOf(one.hojyo).size(), 4u);
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_EQ(model::HojyoLineAt(one.hojyo, LineIndex(i)).Floor, model::kFloor1);

    model::Plan two;
    model_testing::AddElement(two, 2, model::KindRoom, {{0, 0}, {1820, 0}, {1820, 1820}, {0, 1820}});
    model_testing::AddElement(two, 2, model::KindRoom, {{1820, 0}, {3640, 0}, {3640, 1820}, {1820, 1820}});
    ASSERT_TRUE(model::MakeHojyoFromGaisyu(two, model::kFloor2).ok());
    const auto lines = LinesOf(two.hojyo);
    // Two rooms have eight sides, and the wall at x 1820 belongs to both, so seven lines remain.
    EXPECT_EQ(lines.size(), 7u);
    int shared = 0;
    // The first room runs this wall from y 0 to 1820, the second from 1820 to 0. Each match adds
    // one to the count.
    for (const auto& l : lines) shared += SameSegment(l, {1820, 0}, {1820, 1820});
    EXPECT_EQ(shared, 1);

    model::Plan empty;
    // A plan without rooms is a success that adds no lines, not an error.
    ASSERT_TRUE(model::MakeHojyoFromGaisyu(empty, model::kFloor1).ok());
    EXPECT_EQ(empty.hojyo.HojyoLineCount, 0);
}

}  // namespace
