/*
 * Checks how a pointer position on the sheet is corrected: rounded to the grid, pulled to a nearby
 * point of a drawn element, or held to one axis, with the choice made by pointer state, modifier
 * keys and press or move. The snapping functions overwrite the x and y passed to them, so each
 * case is copied into locals first. Elements come from the fixture's current layer, and modes from
 * its window state. The last test covers the pointer shape for each state.
 */
#include "sheet/editor/sheet_snap.h"

#include <gtest/gtest.h>

#include <vector>

#include "sheet/engine/sheet_create.h"
#include "sheet_pointer_fixture.h"

namespace sheet_editor {
namespace {

using sheet_editor_testing::SheetPointerFixture;

// Halves go towards positive infinity on both sides of zero, as floor(v / pitch + 0.5) * pitch
// gives: 150 becomes 200, while -150 becomes -100 and -250 becomes -200. Rounding halves away from
// zero would fail at -150, rounding them to even at 50.
TEST(SheetSnap, OngridRoundsToTheNearestPitchOnBothSidesOfTheOrigin) {
    SheetWindowState s;
    s.zoom.GridPitch = 100;
    struct Case {
        float v;
        float snapped;
    };
    const std::vector<Case> cases = {{149, 100},   {150, 200},   {50, 100},    {49.9f, 0},
                                     {-40, 0},     {-149, -100}, {-150, -100}, {-151, -200},
                                     {-250, -200}, {0, 0},       {1e6f, 1e6f}};
    for (const Case& c : cases) EXPECT_EQ(ongrid(s, c.v), c.snapped) << c.v;
}

struct EdgeCase {
    const char* what;
    float x;
    float y;
    float snappedX;
    float snappedY;
};

// The distance is |dx| + |dy| and has to stay below 1000. From (500, 499) the line end (0, 0) is
// 999 away and is taken; from (500, 500) it is 1000 away and the point stays, although the
// straight distance is only about 707.
TEST(SheetSnap, GetOnEdgeTakesTheNearestCandidateBelowTheLimit) {
    SheetPointerFixture f;
    f.Line({0, 0}, {20000, 0});                                       // entry 0
    f.Line({10200, 10000}, {20000, 20000});                           // entry 1
    // Both starts lie 100 from the probe (10100, 10000), so entry order decides. Between equal
    // vertices of one polygon it is the other way round: the first is kept.
    f.Line({10000, 10000}, {-20000, 20000});                          // entry 2, later: wins the tie
    f.Polygon({{30000, 0}, {30200, 0}, {30100, 5000}});               // entry 3
    // The probe (42900, 1100) is just 200 from the corner (43000, 1000) and still stays put. It is
    // exactly 1000 from the max corner (43000, 2000), so that one cannot catch it either.
    sheet::AddSheetArea(f.plan.sheet, {40000, 1000}, {43000, 2000});  // entry 4
    f.Text({50000, 0}, {51000, 500}, "文字");                         // entry 5
    const std::vector<EdgeCase> cases = {
        {"999 away", 500, 499, 0, 0},
        {"1000 away", 500, 500, 500, 500},
        {"two line ends alike: the later entry", 10100, 10000, 10000, 10000},
        {"two vertices alike: the first", 30100, 0, 30000, 0},
        {"an area's max corner", 42950, 1950, 43000, 2000},
        {"an area's other corner is none", 42900, 1100, 42900, 1100},
        {"a text gives none", 50600, 200, 50600, 200},
    };
    for (const EdgeCase& c : cases) {
        float x = c.x;
        float y = c.y;
        GetOnEdge(f.plan.sheet, x, y);
        EXPECT_EQ(x, c.snappedX) << c.what;
        EXPECT_EQ(y, c.snappedY) << c.what;
    }
}

TEST(SheetSnap, GetOnEdgeWithoutACurrentLayerLeavesThePoint) {
    SheetPointerFixture f;
    f.Line({0, 0}, {100, 0});
    // The point (10, 10) is only 20 from the line's start, so it would be pulled there if a layer
    // were current.
    f.plan.sheet.CurSheetLayer = model::kNoSheetLayer;
    float x = 10;
    float y = 10;
    GetOnEdge(f.plan.sheet, x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
}

TEST(SheetSnap, FlatingConstrainsToTheLargerDeltaThenSnaps) {
    SheetPointerFixture f;
    f.state.pointer.PointerState = SheetStateLineEnd;
    struct Case {
        float x;
        float y;
        float cx;
        float cy;
    };
    // Equal deltas keep the vertical: (100, 100) becomes (0, 100). In the last case x has the
    // larger delta, so y falls back to the origin's 0 and -260 is rounded to the grid at -300.
    for (const Case& c : std::vector<Case>{{100, 100, 0, 100}, {100, 99, 100, 0}, {-260, 140, -300, 0}}) {
        float x = c.x;
        float y = c.y;
        Flating(f.state, f.plan.sheet, 0, 0, x, y, {});
        EXPECT_EQ(x, c.cx) << c.x << "," << c.y;
        EXPECT_EQ(y, c.cy) << c.x << "," << c.y;
    }
}

TEST(SheetSnap, TheSelectStateNeverSnapsToVerticesAndAMoveSnapsTheSelectionsCorner) {
    SheetPointerFixture f;
    f.Line({1234, 1234}, {5000, 5000});
    f.state.pointer.NoSnap = false;
    const SheetModifiers ctrl{false, true, false};
    struct Case {
        int16_t state;
        int16_t step;
        bool press;
        SheetModifiers keys;
        float x;
        float y;
        float sx;
        float sy;
    };
    // The line's start (1234, 1234) is near enough to catch (1250, 1260), so a result of 1300
    // means that the grid was used instead. The moving case with press false carries the box
    // corner along by the drag of (100, 0) to (1334, 1234), rounds that to (1300, 1200) and hands
    // it back as the pointer position.
    const std::vector<Case> cases = {
        {SheetStateLineStart, 0, true, ctrl, 1250, 1260, 1234, 1234},
        {SheetStateLineStart, 0, true, {}, 1250, 1260, 1300, 1300},
        {SheetStateSelect, 0, true, ctrl, 1250, 1260, 1300, 1300},
        {SheetStateSelect, SelectMoving, true, {}, 1100, 1000, 1100, 1000},
        {SheetStateSelect, SelectMoving, false, ctrl, 1100, 1000, 1300, 1200},
        {SheetStateAreaZoom, 0, true, ctrl, 1250, 1260, 1250, 1260},
        {SheetStateAreaZoom, 0, false, {}, 1250, 1260, 1250, 1260},
    };
    f.state.pointer.PressPoint = {1000, 1000};
    f.state.handles.BoxPts[0] = {1234, 1234};
    for (const Case& c : cases) {
        f.state.pointer.PointerState = c.state;
        f.state.pointer.SelectStep = c.step;
        float x = c.x;
        float y = c.y;
        SnapPointer(f.state, f.plan.sheet, c.keys, x, y, c.press);
        EXPECT_EQ(x, c.sx) << c.state << "/" << c.step << "/" << c.press;
        EXPECT_EQ(y, c.sy) << c.state << "/" << c.step << "/" << c.press;
    }
    // No snapping at all while NoSnap holds or snapping is off.
    f.state.pointer.PointerState = SheetStateLineStart;
    // Each pass leaves one of the two switches permitting snapping, which shows that either alone
    // is enough to stop it.
    for (const bool noSnap : {true, false}) {
        f.state.pointer.NoSnap = noSnap;
        f.state.pointer.SnapMode = noSnap ? 1 : 0;
        float x = 1250;
        float y = 1260;
        SnapPointer(f.state, f.plan.sheet, {}, x, y, true);
        EXPECT_EQ(x, 1250);
        EXPECT_EQ(y, 1260);
    }
}

TEST(SheetSnap, ThePointerShapeFollowsTheState) {
    for (int16_t s = 0; s <= 27; ++s) {
        // States outside the ranges below, such as 0, 5 to 8, 22 and 25 to 27, leave the shape as
        // it was.
        SheetPointerShape expected = SheetPointerShape::Kept;
        if ((s >= 1 && s <= 4) || (s >= 14 && s <= 21) || s == 23 || s == 24)
            expected = SheetPointerShape::Cross;
        if (s == 9 || s == 10) expected = SheetPointerShape::IBeam;
        if (s == 11) expected = SheetPointerShape::Arrow;
        EXPECT_EQ(ChangingCursor(s), expected) << s;
    }
}

}  // namespace
}  // namespace sheet_editor
