// The automatic dimension chains: thinning by the grid module, the values and overall dimension a
// chain writes, the points a floor gives, the base line's move to the extents, and the end marks.
#include "elements/annotations/auto_sunpou.h"

#include <gtest/gtest.h>

#include "annotations_fixture.h"
#include "elements/annotations/sunpou_chain.h"
#include "model/element_builders.h"
#include "model/records/hojyo_table_ops.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"

namespace {

using annotations_testing::AnnotationsFixture;
using Texts = std::vector<std::string>;

// Turns bare positions into a chain's work data: they become points on the x axis, measured from x
// 0 and then sorted, so {3640, 0, 1820} is drawn as 0, 1820, 3640. Measuring has to follow the
// adding and come before the sort, which works on the distances. Equal positions end as one point,
// because AddSunpouPoint does not store a point twice.
annotations::SunpouWork WorkOf(const std::vector<int32_t>& positions) {
    annotations::SunpouWork w;
    w.Reset();
    for (int32_t d : positions) annotations::AddSunpouPoint(w, {d, 0});
    annotations::SunpouDistancesX(w, 0);
    annotations::SortSunpouDistances(w);
    return w;
}

struct ChainCase {
    std::vector<int32_t> positions;
    Texts texts;  // the partial values, then the overall one
};

// With the module 910 a position closer than half a module, 455, to its neighbour is dropped: 454
// goes and the value runs through to 3640, while 455 stays and splits it into 455 and 3185. Of
// 1820 and 2000, only 180 apart, the one on a multiple of 910 stays. In {0, 300, 600} the middle
// one goes, which gives 600 twice, as value and as overall dimension.
TEST(SunpouChain, ThinsClosePositionsByTheModuleAndWritesTheValuesAndTheOverallDimension) {
    const ChainCase cases[] = {
        {{0, 454, 3640}, {"3640", "3640"}},
        {{0, 455, 3640}, {"455", "3185", "3640"}},
        {{0, 1820, 2000, 3640}, {"1820", "1820", "3640"}},
        {{0, 300, 600}, {"600", "600"}},
        // Marks set twice count twice, so the overall dimension is left out.
        {{0, 300, 600, 900, 1200, 1500}, {"1200", "300"}},
        {{0, 0, 0}, {}},
        {{3640, 0, 1820}, {"1820", "1820", "3640"}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.positions.size());
        AnnotationsFixture f;
        annotations::SunpouWork w = WorkOf(c.positions);
        // The braces hold the mark type, the switch that leaves the values out and the grid
        // module; the chain then starts at (0, 0) and runs along x, direction 1, 0.
        annotations::DrawSunpouChain(f.ctx, w, {0, false, 910}, {0, 0}, 1, 0);
        EXPECT_EQ(f.Texts(), c.texts) << f.canvas.Text();
    }
}

TEST(SunpouChain, CoincidentPositionsDrawOnlyTheEmptyPartialLine) {
    AnnotationsFixture f;
    annotations::SunpouWork w;
    w.Reset();
    annotations::AddSunpouPoint(w, {0, 0});
    annotations::AddSunpouPoint(w, {0, 0});
    // The second point equals the first and is not stored, so a single position reaches the
    // drawing and there is no distance to write.
    EXPECT_EQ(w.SunpouPointCount, 1);
    annotations::SunpouDistancesX(w, 0);
    annotations::DrawSunpouChain(f.ctx, w, {0, false, 910}, {0, 0}, 1, 0);
    EXPECT_TRUE(f.Texts().empty());
    // The partial line of no length and the extension line at the start.
    EXPECT_EQ(f.Count("LineTo"), 2) << f.canvas.Text();
}

TEST(SunpouChain, ValuesStandAboveAHorizontalLineAndReadUpwardsLeftOfAVerticalOne) {
    AnnotationsFixture f;
    annotations::SunpouWork w = WorkOf({0, 1820});
    annotations::DrawSunpouChain(f.ctx, w, {0, false, 910}, {0, 0}, 1, 0);
    // The partial line at y -1500 is pixel 150; the value's top stands one text height above it.
    const std::string log = f.canvas.Text();
    // At ten millimetres a pixel, with the canvas's left edge at -4000 and its top at -3000, x 0
    // falls on pixel 400, x 1820 on 582 and y -1500 on (-1500 + 3000) / 10 = 150.
    EXPECT_NE(log.find("MoveToEx (400,150)"), std::string::npos) << log;
    EXPECT_NE(log.find("LineTo (582,150)"), std::string::npos) << log;

    AnnotationsFixture g;
    annotations::SunpouWork v = WorkOf({0, 1820});
    // Direction 0, 1 lays the same positions down the plan from y 0, which is pixel 300. The
    // second fixture has a log of its own, so output of the horizontal chain cannot satisfy the
    // searches below.
    annotations::DrawSunpouChain(g.ctx, v, {0, false, 910}, {0, 0}, 0, 1);
    bool turned = false;
    for (const std::string& l : g.canvas.Lines())
        if (l.rfind("SelectFont", 0) == 0 && l.find("900") != std::string::npos) turned = true;
    EXPECT_TRUE(turned) << g.canvas.Text();
    // Down the right side the chain stands out to the right: x +1500 is pixel 550.
    EXPECT_NE(g.canvas.Text().find("MoveToEx (550,300)"), std::string::npos) << g.canvas.Text();
}

TEST(SunpouChain, NoValueSettingDrawsLinesOnly) {
    AnnotationsFixture f;
    annotations::SunpouWork w = WorkOf({0, 1820, 3640});
    annotations::DrawSunpouChain(f.ctx, w, {0, true, 910}, {0, 0}, 1, 0);
    EXPECT_TRUE(f.Texts().empty());
    // Without this an entirely empty drawing would pass the check for missing texts.
    EXPECT_GT(f.Count("LineTo"), 0);
}

struct MarkCase {
    int16_t type;
    int strokes;  // LineTo beyond the five lines and three extension lines of the chain
    int ellipses;
    int rectangles;
    int regions;
};

TEST(SunpouChain, EndMarksByType) {
    // Positions 0, 1820, 3640: the partial line, the overall line, three extension lines and two of
    // the overall dimension.
    const int lines = 7;
    const MarkCase cases[] = {
        {0, 0, 0, 0, 0},
        {7, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0},
        // Two wings at each of four ends, a cross at the one inner position.
        {1, 10, 0, 0, 0},
        {2, 10, 0, 0, 0},
        {6, 0, 0, 0, 5},
        // A round or square mark at the three positions and the two ends of the overall line.
        {3, 0, 5, 0, 0},
        {4, 0, 5, 0, 0},
        {5, 0, 0, 5, 0},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.type);
        AnnotationsFixture f;
        annotations::SunpouWork w = WorkOf({0, 1820, 3640});
        annotations::DrawSunpouChain(f.ctx, w, {c.type, false, 910}, {0, 0}, 1, 0);
        // Wings and crosses are drawn with LineTo just like the chain, so their strokes come on
        // top of its seven: 17 for types 1 and 2, of which 8 are wings and 2 the cross at 1820.
        EXPECT_EQ(f.Count("LineTo"), lines + c.strokes) << f.canvas.Text();
        EXPECT_EQ(f.Count("Ellipse"), c.ellipses);
        EXPECT_EQ(f.Count("Rectangle"), c.rectangles);
        EXPECT_EQ(f.Count("FillRgn"), c.regions);
    }
}

// 300, 600 and 900 are marked, yet the count is 5, since two of the settings hit a position
// already marked. The count therefore cannot be read as the number of dropped positions: three of
// the six still stand here, not one. 1500 stays although it is just 300 from 1200.
TEST(SunpouThinning, AMarkSetTwiceCountsTwiceAndTheLastPositionStays) {
    annotations::SunpouWork w = WorkOf({0, 300, 600, 900, 1200, 1500});
    annotations::ThinSunpouPositions(w, 910);
    EXPECT_EQ(w.SunpouSkip, (std::vector<int16_t>{0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(w.SunpouSkipCount, 5);
}

// A module of 0 does not switch thinning off: 1820 and 2000 are still too close at 180 apart, and
// with no grid to prefer one of them the later is dropped.
TEST(SunpouThinning, WithoutAModuleTheEarlierOfTwoClosePositionsStays) {
    annotations::SunpouWork w = WorkOf({0, 1820, 2000, 3640});
    annotations::ThinSunpouPositions(w, 0);
    EXPECT_EQ(w.SunpouSkip, (std::vector<int16_t>{0, 0, 1, 0}));
}

struct WallCase {
    int16_t type;
    int32_t gathered;
};

TEST(OuterSunpou, ColumnsGiveTheirFirstPointPerimeterAndThroughColumnsNoneOtherWallsAll) {
    const WallCase cases[] = {
        {model::KabeTypePorchHasira, 1},  {model::KabeTypeTokoHasira, 1},   {model::KabeTypeKaidanHasira, 1},
        {model::KabeTypeSiyou, 0},        {model::KabeTypeToosiHasira2, 0}, {model::KabeTypeKudaHasira, 0},
        {model::KabeTypeToosiHasira3, 0}, {model::KabeTypeToosiHasira, 0},  {model::KabeTypeSagarikabe, 3},
        {model::KabeTypeWall, 3},         {model::KabeTypeTesuri, 3},       {42, 3},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.type);
        model::Plan plan;
        // Three different points, none of which merge, so the gathered count tells the outcomes
        // apart: 0 for a type left out, 1 for the first point alone, 3 for all of them.
        const model::ElementIndex e =
            model_testing::AddElement(plan, int16_t{7}, model::KindKabe, {{0, 0}, {1820, 0}, {1820, 910}});
        // The type lives in the wall's record, found through KindIndex, so the record has to be
        // made and linked before a type can be set.
        plan.elements.At(e).KindIndex = model::NewKabeRecord(plan);
        plan.records.KabeRecords[plan.elements.At(e).KindIndex].Type = c.type;
        annotations::SunpouWork w;
        w.Reset();
        model::BoundingBox ext;
        annotations::GatherOuterSunpou(plan, model::kFloor1, w, ext);
        EXPECT_EQ(w.SunpouPointCount, c.gathered);
    }
}

TEST(OuterSunpou, AFloorOfRoomsWithoutWallsAloneDrawsNoChain) {
    AnnotationsFixture f;
    model_testing::AddElement(f.plan, int16_t{1}, model::KindRoom,
                              {{0, 0}, {1820, 0}, {1820, 1820}, {0, 1820}}, 0x80);
    // The mark type is 1, whose wings are LineTo calls too, so a count of 0 rules out stray marks
    // as well as lines.
    annotations::DrawOuterSunpou(f.ctx, f.plan, model::kFloor1, {1, false, 910});
    EXPECT_EQ(f.Count("LineTo"), 0) << f.canvas.Text();
    EXPECT_TRUE(f.Texts().empty());
}

TEST(OuterSunpou, DrawsFourSidesOfARoom) {
    AnnotationsFixture f;
    model_testing::AddElement(f.plan, int16_t{1}, model::KindRoom,
                              {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
    annotations::DrawOuterSunpou(f.ctx, f.plan, model::kFloor1, {0, false, 910});
    // The sides come in the order top, left, right, bottom. Each writes its single value and then
    // the overall dimension, equal here because no position lies between the corners.
    EXPECT_EQ(f.Texts(), (Texts{"3640", "3640", "2730", "2730", "2730", "2730", "3640", "3640"}));
}

TEST(OuterSunpou, TheBaseLineMovesOutToARoomWithoutWallsThatSticksOutBy800Not799) {
    for (const int32_t out : {799, 800}) {
        SCOPED_TRACE(out);
        model::Plan plan;
        model_testing::AddElement(plan, int16_t{1}, model::KindRoom,
                                  {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
        // This room surrounds the first by the tested amount on all four sides. It widens the
        // extents, but the chains still start at the first room's corners along their own
        // direction, at 0, 3640 or 2730.
        model_testing::AddElement(
            plan, int16_t{1}, model::KindRoom,
            {{-out, -out}, {3640 + out, -out}, {3640 + out, 2730 + out}, {-out, 2730 + out}}, 0x80);
        annotations::SunpouWork w;
        w.Reset();
        model::BoundingBox ext;
        annotations::GatherOuterSunpou(plan, model::kFloor1, w, ext);
        const auto sides = annotations::OuterSunpouSides(w, ext);
        // At 800 the lines move by the whole distance, so the top one starts at (0, -800) and the
        // right one at (4440, 0); at 799 they stay on the walled room's edges.
        const int32_t moved = out == 800 ? out : 0;
        EXPECT_EQ(sides[0].start, (model::Point{0, -moved}));
        EXPECT_EQ(sides[1].start, (model::Point{-moved, 2730}));
        EXPECT_EQ(sides[2].start, (model::Point{3640 + moved, 0}));
        EXPECT_EQ(sides[3].start, (model::Point{3640, 2730 + moved}));
    }
}

TEST(OuterSunpou, APointOnTheCentreLineIsMeasuredOnBothSides) {
    annotations::SunpouWork w;
    w.Reset();
    for (model::Point p : {model::Point{0, 0}, {3640, 0}, {3640, 2000}, {0, 2000}, {1820, 1000}})
        annotations::AddSunpouPoint(w, p);
    annotations::SunpouDistancesX(w, 0);
    annotations::MaskSunpouSideY(w, false, 1000);
    EXPECT_EQ(w.SunpouDistances[4], 1820);
    // Masking overwrites distances with 0, so they are measured afresh before the other side is
    // masked. From x 3640 the point at 1820 is again 1820 away, while (0, 0), which would be 3640
    // away, reads 0 because it lies on the masked side of y 1000.
    annotations::SunpouDistancesX(w, 3640);
    annotations::MaskSunpouSideY(w, true, 1000);
    EXPECT_EQ(w.SunpouDistances[4], 1820);
    EXPECT_EQ(w.SunpouDistances[0], 0);
}

TEST(HojyoSunpou, LinesOfTheFloorAndOfAllFloorsCountHorizontalOnesGiveTheSideChains) {
    AnnotationsFixture f;
    model::HojyoTable& t = f.plan.hojyo;
    auto line = [&t](int32_t y, model::FloorIndex floor) {
        model::HojyoLineRecord r;
        r.X2 = 3640;
        r.Y1 = y;
        r.Y2 = y;
        r.Floor = floor;
        t.HojyoLines.push_back(r);
    };
    t.HojyoLines.clear();
    line(0, model::kFloor1);
    line(1820, model::kHojyoFloorCommon);
    line(910, model::kFloor2);
    line(500, model::kHojyoFloorFree);
    // The table keeps its count beside the vector and the pushes do not change it, so it is set by
    // hand to match.
    t.HojyoLineCount = 4;
    // The lines at 0 and 1820 remain, 1820 apart. Had the one of the second floor counted, the
    // chains would show 910 twice before the 1820.
    annotations::DrawHojyoSunpou(f.ctx, f.plan, model::kFloor1, {0, false, 910});
    // Left and right chains only, each one value and its overall dimension.
    EXPECT_EQ(f.Texts(), (Texts{"1820", "1820", "1820", "1820"})) << f.canvas.Text();
}

}  // namespace
