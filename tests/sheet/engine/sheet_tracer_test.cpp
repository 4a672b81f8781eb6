/*
 * Checks how selected lines on a sheet are joined into one closed outline that can be passed on as
 * a polygon. The tests draw small pages, run LinesToSheetPolygons and compare the points it
 * returns, where the last element is a spare that is not part of the outline. Tracing leaves the
 * drawn lines in place, and input without a closed path gives fewer than three points. The cases
 * vary how the lines are drawn, which entries count as lines, and when two points count as near.
 */
#include "sheet/engine/sheet_tracer.h"

#include <gtest/gtest.h>

#include <vector>

#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_op_flags.h"
#include "sheet_edit_fixture.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using namespace sheet_testing;
using model::Point;

// The start is repeated as the last point, so four corners make five entries.
const std::vector<Point> kRectangle{{0, 0}, {1000, 0}, {1000, 500}, {0, 500}, {0, 0}};

// The outline part of a result (the spare entry left off).
std::vector<Point> Outline(const std::vector<Point>& result) {
    // An empty result has no spare to drop, and stepping back from its end would be invalid.
    if (result.empty()) return {};
    return {result.begin(), result.end() - 1};
}

struct Piece {
    Point a, b;
};

// Lines are selected unless told otherwise, because the tracer looks only at the selection.
model::SheetStore WithLines(const std::vector<Piece>& pieces, int16_t flags = kSel) {
    model::SheetStore s = StoreWithPage();
    for (const Piece& p : pieces) PutLine(s, p.a, p.b, flags);
    return s;
}

TEST(SheetTracer, ARectangleOfLinesBecomesOneClosedPolygon) {
    model::SheetStore s = WithLines(
        {{{0, 0}, {1000, 0}}, {{1000, 0}, {1000, 500}}, {{1000, 500}, {0, 500}}, {{0, 500}, {0, 0}}});
    std::vector<Point> result = LinesToSheetPolygons(s);
    ASSERT_EQ(result.size(), 6u);  // upper bound 5: the start repeated at the end, then a spare
    EXPECT_EQ(Outline(result), kRectangle);

    // The count of 5 leaves out the spare sixth entry but keeps the repeated start.
    model::SheetEntryIndex polygon = AddSheetPolygon(s, result, 5, 0, 0, 1, model::kSheetPolyClosed);
    ASSERT_NE(polygon, model::kNoSheetEntry);
    EXPECT_EQ(s.SheetPolygons.Records[static_cast<size_t>(EntryOf(s, polygon).EntityIndex)].PointCount, 5);
    EXPECT_EQ(Picture(s), "Ls Ls Ls Ls P");  // the lines stay
}

// The first case shows that neither the order nor the direction of the lines changes the result.
// In the second the corner becomes (1000, 0), the end of the first line, and (1030, 20)
// disappears. The divider adds (500, 0) and (500, 500) although the sides were drawn unbroken
// there. In the fifth the path ends at (10, 10) and only the start is left: a gap smaller than the
// one bridged before is not closed at the start.
TEST(SheetTracer, OutlinesFromMessyDrawings) {
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        std::vector<Point> outline;
    } cases[] = {
        {"reversed and shuffled",
         {{{0, 500}, {1000, 500}}, {{0, 0}, {0, 500}}, {{1000, 500}, {1000, 0}}, {{1000, 0}, {0, 0}}},
         kRectangle},
        {"a gap of 30 and 20 bridged",
         {{{0, 0}, {1000, 0}}, {{1030, 20}, {1000, 500}}, {{1000, 500}, {0, 500}}, {{0, 500}, {0, 0}}},
         kRectangle},
        {"a spur left again at its free end",
         {{{0, 0}, {1000, 0}},
          {{1000, 0}, {1000, 500}},
          {{1000, 500}, {1500, 500}},
          {{1000, 500}, {0, 500}},
          {{0, 500}, {0, 0}}},
         kRectangle},
        {"a divided rectangle keeps to the outer boundary, split where the divider meets it",
         {{{0, 0}, {1000, 0}},
          {{1000, 0}, {1000, 500}},
          {{1000, 500}, {0, 500}},
          {{0, 500}, {0, 0}},
          {{500, 0}, {500, 500}}},
         {{0, 0}, {500, 0}, {1000, 0}, {1000, 500}, {500, 500}, {0, 500}, {0, 0}}},
        {"the last line misses the start",
         {{{0, 0}, {1000, 0}}, {{1000, 0}, {1000, 500}}, {{1000, 500}, {0, 500}}, {{0, 500}, {10, 10}}},
         {{0, 0}}},
        {"an X has no closed path", {{{0, 0}, {100, 100}}, {{0, 100}, {100, 0}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::SheetStore s = WithLines(c.pieces);
        std::vector<Point> outline = Outline(LinesToSheetPolygons(s));
        if (c.outline.empty()) {
            // The exact points left over do not matter here, only that they are too few to enclose
            // anything.
            EXPECT_LT(outline.size(), 3u);  // a polygon refuses it
        } else {
            EXPECT_EQ(outline, c.outline);
        }
    }
}

TEST(SheetTracer, WhatCountsAsALine) {
    const Point corners[] = {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}};
    // A chain counts whole from any selected entry; a group through its selected members.
    model::SheetStore chain = StoreWithPage();
    // Only the first line is selected. The chained flag on the first three links each to the next,
    // and the last goes without it to end the chain.
    for (int i = 0; i < 4; ++i)
        PutLine(chain, corners[i], corners[(i + 1) % 4],
                static_cast<int16_t>(i == 0  ? kSel | model::kSheetOpChained
                                     : i < 3 ? model::kSheetOpChained
                                             : 0));
    EXPECT_EQ(Outline(LinesToSheetPolygons(chain)), kRectangle);

    model::SheetStore group = StoreWithPage();
    // The header announces the four members that follow it directly, so it has to be put first.
    PutHeader(group, 4, kSel);
    for (int i = 0; i < 4; ++i)
        PutLine(group, corners[i], corners[(i + 1) % 4], kSel | model::kSheetOpMember);
    EXPECT_EQ(Outline(LinesToSheetPolygons(group)), kRectangle);

    // The line tool's open two-point polygons count; closed polygons and longer polylines do not.
    model::SheetStore segments =
        WithLines({{{0, 0}, {1000, 0}}, {{1000, 0}, {1000, 500}}, {{1000, 500}, {0, 500}}});
    // This segment supplies the missing left side; without it the three lines stay open.
    PutSegment(segments, {0, 500}, {0, 0}, kSel);
    EXPECT_EQ(Outline(LinesToSheetPolygons(segments)), kRectangle);

    model::SheetStore shapes =
        WithLines({{{0, 0}, {1000, 0}}, {{1000, 0}, {1000, 500}}, {{1000, 500}, {0, 500}}});
    // Both shapes run along the missing side from (0, 500) to (0, 0), so counting either as lines
    // could close the rectangle. The three lines alone must stay open.
    PutPolygon(shapes, {{0, 500}, {0, 0}, {-10, 250}}, model::kSheetPolyClosed, kSel);
    PutPolygon(shapes, {{0, 500}, {0, 0}, {-10, 250}}, 0, kSel);
    EXPECT_LT(Outline(LinesToSheetPolygons(shapes)).size(), 3u);

    model::SheetStore unselected = WithLines({{{0, 0}, {1000, 0}}}, 0);
    EXPECT_TRUE(LinesToSheetPolygons(unselected).empty());
    // A selected entry of another kind gives no outline either, and the unselected line still does
    // not count.
    PutArea(unselected, {0, 0}, {10, 10}, kSel);
    EXPECT_TRUE(LinesToSheetPolygons(unselected).empty());
}

TEST(SheetTracer, PointsNearIsStrictOnEachAxis) {
    // The axes are compared separately: (49, -49) is about 69 away in a straight line and still
    // near, while a difference of exactly 50 on one axis is not.
    EXPECT_TRUE(PointsNear({0, 0}, {49, -49}, 50));
    EXPECT_FALSE(PointsNear({0, 0}, {50, 0}, 50));
    EXPECT_FALSE(PointsNear({0, 0}, {0, -50}, 50));
}

}  // namespace
