/*
 * Checks how a point picks something on a sheet layer: the topmost entry, an entry of one op kind,
 * or a vertex or edge of a selected polygon. Each test puts entries on the page of a fresh store,
 * and the literals rely on entry numbers following that order, starting at 0, with -1 for no
 * entry. The entry searches take start and tolerance by reference and write to them, so both are
 * set again for each independent case. A line or outline hit narrows the tolerance for what lies
 * further down, which is why drawing order matters in several tests.
 */
#include "sheet/engine/sheet_hit_test.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_op_flags.h"
#include "sheet_edit_fixture.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using namespace sheet_testing;
using model::Point;

TEST(SheetHitTest, LinesAreHitStrictlyWithinTheToleranceAlongTheirSpan) {
    // On a hit toleranceAfter is the rounded distance, otherwise the tolerance passed in. Distance
    // 2.5 rounds to 2, which is under 3 and hits; 3.5 rounds to 4, which is not under 4 and
    // misses. The line to (10, 100) is steeper than it is wide, so its span is judged by y: 101 is
    // past the end, and even tolerance 50 does not help.
    struct Case {
        Point a, b;
        float x, y, tolerance;
        bool hit;
        float toleranceAfter;
    } cases[] = {
        {{0, 0}, {100, 0}, 50, 3, 5, true, 3},
        {{0, 0}, {100, 0}, 50, 5, 5, false, 5},    // not less than the tolerance
        {{0, 0}, {100, 0}, 100, 2, 5, true, 2},    // level with an end
        {{0, 0}, {100, 0}, 101, 0, 5, false, 5},   // past the end
        {{0, 0}, {100, 0}, 50, 2.5f, 3, true, 2},  // distances round halves to even
        {{0, 0}, {100, 0}, 50, 3.5f, 4, false, 4},
        {{0, 0}, {100, 0}, 50, 0, 0, false, 0},  // tolerance 0 never hits a line
        {{0, 0}, {0, 100}, 3, 50, 5, true, 3},   // vertical: alongside by y
        {{0, 0}, {0, 100}, 0, 101, 5, false, 5},
        {{0, 0}, {10, 100}, 12, 101, 50, false, 50},
        {{10, 10}, {10, 10}, 10, 10, 5, false, 5},  // no length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " tol " << c.tolerance);
        model::SheetStore s = StoreWithPage();
        PutLine(s, c.a, c.b);
        model::SheetEntryIndex start = model::kNoSheetEntry;
        float tolerance = c.tolerance;
        EXPECT_EQ(HitTestSheet(s, c.x, c.y, start, tolerance).value(), c.hit ? 0 : -1);
        EXPECT_EQ(tolerance, c.toleranceAfter);
    }
}

TEST(SheetHitTest, BoxesAreHitInclusivelyAndTheTopmostWins) {
    model::SheetStore s = StoreWithPage();
    PutArea(s, {0, 0}, {100, 100});
    PutText(s, {50, 50}, {150, 150});
    // This header is entry 2. It takes a number but offers nothing to hit.
    PutHeader(s, 0);
    // The deleted area is entry 3 and would cover the points up to 200. It stays in the list, so
    // the dimension after it is entry 4, but (100, 100) must still give entry 1.
    model::SheetEntryIndex gone = PutArea(s, {0, 0}, {200, 200});
    EntryOf(s, gone).OpCode |= model::kSheetOpDeleted;
    // The box runs from the origin 3000 to the right and 500 upwards: x 1000 to 4000, y 1500 to
    // 2000. Hence (1000, 1500) and (4000, 2000) hit as corners and (2000, 2001) misses.
    PutSunpou(s, {1000, 2000}, 3000, 500, 0, kSel);
    model::SheetSunpou bare;  // a dimension without items has no box
    int32_t slot = AllocSheetSunpou(s);
    s.SheetSunpous.Records[static_cast<size_t>(slot)] = bare;
    AppendSheetOp(s, model::SheetOpSunpou, slot);

    struct Case {
        float x, y;
        int16_t hit;
    } cases[] = {
        {100, 100, 1},  // both boxes: the later one
        {0, 0, 0},       {10, 120, -1},   {150, 150, 1},    {151, 150, -1},
        {1000, 1500, 4}, {4000, 2000, 4}, {2000, 2001, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        model::SheetEntryIndex start = model::kNoSheetEntry;
        // Boxes ignore the tolerance: (151, 150) is only 1 outside and still misses. Box hits do
        // not narrow it either, so it stays 7.
        float tolerance = 7;
        EXPECT_EQ(HitTestSheet(s, c.x, c.y, start, tolerance).value(), c.hit);
        EXPECT_EQ(tolerance, 7);
    }
}

TEST(SheetHitTest, StartWalksDownThroughEveryHit) {
    model::SheetStore s = StoreWithPage();
    for (int i = 0; i < 5; ++i) PutArea(s, {0, 0}, {10, 10});
    model::SheetEntryIndex start = model::kNoSheetEntry;
    float tolerance = 1;
    std::vector<int16_t> hits;
    // A start that names an entry makes the search continue below it, so feeding each hit back
    // lists overlapping entries from the top down and ends after entry 0.
    for (model::SheetEntryIndex hit = HitTestSheet(s, 5, 5, start, tolerance); hit != model::kNoSheetEntry;
         hit = HitTestSheet(s, 5, 5, start, tolerance)) {
        hits.push_back(hit.value());
        start = hit;
    }
    EXPECT_EQ(hits, (std::vector<int16_t>{4, 3, 2, 1, 0}));
    EXPECT_EQ(start.value(), -1);

    // With no entry as start the search begins at the top again, and start itself is written: 4
    // after this hit, -1 after a search that finds nothing.
    start = model::kNoSheetEntry;
    EXPECT_EQ(HitTestSheet(s, 5, 5, start, tolerance), model::SheetEntryIndex{4});
    EXPECT_EQ(start.value(), 4);

    model::SheetStore empty = StoreWithPage();
    start = model::kNoSheetEntry;
    EXPECT_EQ(HitTestSheet(empty, 0, 0, start, tolerance), model::kNoSheetEntry);
    EXPECT_EQ(start.value(), -1);
    // Having no current layer at all is a plain miss, just like an empty page.
    model::SetCurSheetLayer(empty, model::kNoSheetLayer);
    EXPECT_EQ(HitTestSheet(empty, 0, 0, start, tolerance), model::kNoSheetEntry);
}

TEST(SheetHitTest, PolygonsByFillAndOutline) {
    const std::vector<Point> triangle{{0, 0}, {100, 0}, {0, 100}};
    // Without the closed flag the side from (0, 100) back to (0, 0) is no edge. So (2, 50) misses
    // the open cup and hits the closed one at distance 2.
    const std::vector<Point> cup{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case {
        const std::vector<Point>* points;
        int16_t polyFlags;
        float x, y;
        bool hit;
    } cases[] = {
        {&triangle, model::kSheetPolyFilled | model::kSheetPolyClosed, 90, 90, true},  // by its box
        {&triangle, model::kSheetPolyClosed, 90, 90, false},
        {&triangle, model::kSheetPolyClosed, 52, 52, true},  // the slanted edge
        {&cup, 0, 2, 50, false},                             // the open gap
        {&cup, model::kSheetPolyClosed, 2, 50, true},
        {&cup, 0, 50, 98, true},
        {&cup, 0, 50, 107, false},  // outside the widened box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " flags " << c.polyFlags);
        model::SheetStore s = StoreWithPage();
        PutPolygon(s, *c.points, c.polyFlags);
        model::SheetEntryIndex start = model::kNoSheetEntry;
        float tolerance = 5;
        EXPECT_EQ(HitTestSheet(s, c.x, c.y, start, tolerance).value(), c.hit ? 0 : -1);
    }
}

TEST(SheetHitTest, OpSearchKeepsTheToleranceOfNearerHitsOfOtherKinds) {
    model::SheetStore s = StoreWithPage();
    model::SheetEntryIndex outline =
        PutPolygon(s, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, model::kSheetPolyClosed);
    PutLine(s, {0, 2}, {100, 2});  // drawn on top, 2 below the outline's top edge

    // The line on top is met first and narrows the tolerance although it is not a polygon. At y 3
    // it is 1 away, so the outline at 3 is too far. At y -1 it is 3 away, and the outline at 1
    // still hits.
    struct Case {
        float y;
        int16_t hit;
    } cases[] = {{3, -1}, {-1, outline.value()}};
    for (const Case& c : cases) {
        model::SheetEntryIndex start = model::kNoSheetEntry;
        float tolerance = 10;
        EXPECT_EQ(HitTestSheetOp(s, model::SheetOpPolygon, 50, c.y, start, tolerance).value(), c.hit) << c.y;
    }
}

TEST(SheetHitTest, VertexBeforeEdgeOnTheTopmostSelectedPolygon) {
    model::SheetStore s = StoreWithPage();
    const std::vector<Point> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    model::SheetEntryIndex closed = PutPolygon(s, square, model::kSheetPolyClosed, kSel);

    // Edge i runs from vertex i to the next one, and edge 3 leads back to vertex 0. At (97, 4)
    // vertex 1 is 5 away, edge 0 is 4 and edge 1 is 3, so edge 1 wins.
    struct Case {
        float x, y, tolerance;
        SheetVertexHit kind;
        int32_t index;
    } cases[] = {
        {100, 100, 10, SheetVertexHit::Vertex, 2},  // the edges meeting there are not nearer
        {101, 1, 10, SheetVertexHit::Vertex, 1},   {50, 3, 10, SheetVertexHit::Edge, 0},
        {-3, 50, 10, SheetVertexHit::Edge, 3},  // the closing edge
        {97, 4, 10, SheetVertexHit::Edge, 1},   // the nearest of vertex 1 and both its edges
        {50, 50, 10, SheetVertexHit::Nothing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        SheetPolygonVertexHit hit = HitTestSheetPolygonVertex(s, c.x, c.y, c.tolerance);
        EXPECT_EQ(hit.kind, c.kind);
        // Entry and index are compared only on a hit; a miss is judged by its kind alone.
        if (c.kind != SheetVertexHit::Nothing) {
            EXPECT_EQ(hit, (SheetPolygonVertexHit{c.kind, closed.value(), c.index}));
        }
    }

    // An open polyline tests its first vertex first; unselected polygons are not candidates.
    model::SheetStore open = StoreWithPage();
    PutPolygon(open, square, 0, kSel);
    // This one lies on top and also has a vertex at (0, 0), so it would win as entry 1 if
    // selection were not required.
    PutPolygon(open, {{0, 0}, {10, 0}, {10, 10}}, 0);
    EXPECT_EQ(HitTestSheetPolygonVertex(open, 1, 1, 5),
              (SheetPolygonVertexHit{SheetVertexHit::Vertex, 0, 0}));
}

TEST(SheetHitTest, TheUpperSelectedPolygonWinsEvenWhenFarther) {
    model::SheetStore s = StoreWithPage();
    PutPolygon(s, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, model::kSheetPolyClosed, kSel);
    model::SheetEntryIndex upper =
        PutPolygon(s, {{5, 5}, {105, 5}, {105, 105}, {5, 105}}, model::kSheetPolyClosed, kSel);
    // The lower polygon has a vertex right at the point; the upper one's right edge is 5 away.
    EXPECT_EQ(HitTestSheetPolygonVertex(s, 100, 100, 10),
              (SheetPolygonVertexHit{SheetVertexHit::Edge, upper.value(), 1}));
}

}  // namespace
