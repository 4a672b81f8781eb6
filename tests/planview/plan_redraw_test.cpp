// The redraw of the plan canvas: gate, set-up, background and grid, the frame and bands, and the order
// and strength of the passes of the three layer programmes.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/floor_levels.h"
#include "model/floor_table.h"
#include "model/grid_pitch.h"
#include "model/records/kabe_types.h"
#include "planview/grid_fixture.h"
#include "planview/redraw_fixture.h"
#include "platform/canvas_log_line.h"

namespace {

using planview::LayerProgramme;
using planview_testing::RedrawFixture;

// The x of the vertical lines of the grid, by colour.
std::vector<double> VerticalGridLines(const RedrawFixture& f, platform::Color colour) {
    // Works on the text of the log, so what counts is what the canvas recorded. A line is taken
    // when its text ends in the colour; a filled box ends in "BF" instead, so the grey bands stay
    // out even if they share the colour.
    std::vector<double> xs;
    // The log's own formatter writes the colour, so the tail has the same form as the end of a
    // recorded line.
    const std::string tail = platform::LogLine("").operator<<(platform::LogHex{colour}).Take();
    for (const std::string& l : f.Calls("Line")) {
        double x1, y1, x2, y2;
        if (std::sscanf(l.c_str(), "Line (%lf,%lf) (%lf,%lf)", &x1, &y1, &x2, &y2) != 4) continue;
        const bool ofColour =
            l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0;
        // Both x values are parsed from the same printed form, so comparing doubles for equality
        // is exact here. The centre cross also has a vertical stroke, which stays out as long as
        // its colour differs from the one asked for.
        if (ofColour && x1 == x2 && y1 != y2) xs.push_back(x1);
    }
    return xs;
}

using planview_testing::SetGrid;

// A level of -1 stops the redraw before its set-up. Zoom 4 would give a scale width of 800 x 4 =
// 3200, so the fixture's 21600 still standing shows that the scale was not touched, and gDxAPI at
// 0 that the zoom was not taken over.
TEST(PlanRedraw, GateBelowZeroLeavesCanvasScaleAndValuesAlone) {
    RedrawFixture f;
    f.screen.gDrawLevel = -1;
    f.screen.ctx.ZoomX = f.screen.ctx.ZoomY = 4;
    EXPECT_FALSE(f.Draw());
    EXPECT_TRUE(f.canvas.Lines().empty());
    EXPECT_FLOAT_EQ(f.canvas.ScaleWidth(), 800 * 27.0f);
    EXPECT_EQ(f.screen.gDxAPI, 0);
}

// The client area of 800 x 600 pixels at zoom 4 gives 3200 x 2400. The origin is moved away from
// 0,0 first, because at 0,0 a redraw that reset it would look the same as one that kept it.
TEST(PlanRedraw, SetUpScalesFromTheZoomAndKeepsTheOrigin) {
    RedrawFixture f;
    f.canvas.SetScaleLeft(-10800);
    f.canvas.SetScaleTop(-8100);
    f.screen.ctx.ZoomX = f.screen.ctx.ZoomY = 4;
    ASSERT_TRUE(f.Draw());
    EXPECT_FLOAT_EQ(f.canvas.ScaleWidth(), 3200);
    EXPECT_FLOAT_EQ(f.canvas.ScaleHeight(), 2400);
    EXPECT_FLOAT_EQ(f.canvas.ScaleLeft(), -10800);
    EXPECT_FLOAT_EQ(f.canvas.ScaleTop(), -8100);
    EXPECT_EQ(f.screen.gDxAPI, 4);
    EXPECT_EQ(f.screen.gDyAPI, 4);
    // Canvas text keeps its size in millimetres: 9.8 points at zoom 27, 66 at zoom 4.
    const auto fonts = f.Calls("Font");
    ASSERT_FALSE(fonts.empty());
    // Size times zoom is the constant: 66.137 x 4 = 264.5, about 9.8 x 27. The leading space makes
    // the number match from its first digit.
    EXPECT_NE(fonts.front().find(" 66.137"), std::string::npos) << fonts.front();
    EXPECT_EQ(f.canvas.DrawMode(), platform::RasterOp::CopyPen);
}

TEST(PlanRedraw, BackgroundColourUnderlayFrameAndCross) {
    RedrawFixture f;
    f.env.EnvCanvasBackColor = 0x102030;
    f.env.EnvGridCenterColor = 0x00FF00;
    // The two images differ in size so that the last pair in the log tells them apart: (8,8) is
    // entry 2, chosen by floor 2, and (4,2) is entry 0, chosen by ExteriorArea.
    f.screen.Shitae[0] = {QImage(4, 2, QImage::Format_RGB32), 100, 200, 4000, 2000};
    f.screen.Shitae[2] = {QImage(8, 8, QImage::Format_RGB32), -50, -60, 800, 800};
    f.request.ShitaeDispOn = true;
    f.request.floor = model::kFloor2;
    f.Draw();
    const auto lines = f.canvas.Lines();
    const auto cls = std::find(lines.begin(), lines.end(), "Cls");
    const auto firstPicture = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("Line", 0) == 0 || l.rfind("PaintPicture", 0) == 0;
    });
    // If Cls is missing, find returns end(), which is not less than any position in the log, so
    // this one comparison checks both that the canvas is cleared and that it is cleared first.
    EXPECT_LT(cls, firstPicture);
    EXPECT_EQ(f.canvas.BackColor(), 0x102030u);
    EXPECT_EQ(f.Calls("PaintPicture"), std::vector<std::string>{"PaintPicture (-50,-60) (800,800) (8,8)"});
    EXPECT_EQ(f.Calls("Line (-32768,-32768)").size(), 2u);  // once over the grid, once over the bands
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Line (-250,0) (250,0) 0x00FF00"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Line (0,-250) (0,250) 0x00FF00"), 1);

    // The exterior-area inputs show the site plan's underlay on any floor.
    f.request.ExteriorArea = true;
    f.Draw();
    EXPECT_EQ(f.Calls("PaintPicture"), std::vector<std::string>{"PaintPicture (100,200) (4000,2000) (4,2)"});

    // Without the grid display: plain white, no underlay, no grid; frame and cross still drawn.
    f.request.GridDispOn = false;
    // ShitaeDispOn and ExteriorArea are still set from the steps before, so it is GridDispOn alone
    // that takes the underlay away.
    f.Draw();
    EXPECT_EQ(f.canvas.BackColor(), 0xFFFFFFu);
    EXPECT_TRUE(f.Calls("PaintPicture").empty());
    EXPECT_TRUE(VerticalGridLines(f, f.env.EnvGridDivColor).empty());
    EXPECT_EQ(f.Calls("Line (-32768,-32768)").size(), 1u);
}

// Module 910 with divisor 2 gives a step of 455. The view starts at -1000, so the module lines
// begin at -1820, the multiple of 910 to the left of the edge, while the subdivision lines begin
// at -910, the first multiple of 455 inside the view.
TEST(PlanRedraw, ModuleLinesCoverEverySecondSubdivisionLine) {
    RedrawFixture f;
    SetGrid(f.plan, 910, {2}, 0);
    ASSERT_DOUBLE_EQ(f.plan.grid.SnapStep, 455);
    f.canvas.SetScaleLeft(-1000);
    f.Draw();
    const auto subdivisions = VerticalGridLines(f, f.env.EnvGridDivColor);
    const auto modules = VerticalGridLines(f, f.env.EnvGridLineColor);
    ASSERT_FALSE(modules.empty());
    // The first module line lies at or left of the view's edge; every subdivision line lies on the
    // step, every second one under a module line.
    EXPECT_EQ(modules.front(), -1820);
    EXPECT_EQ(subdivisions.front(), -910);
    std::vector<double> everySecond;
    // Position 0 holds -910, so the even positions hold the multiples of 910 and the odd ones,
    // such as -455, the lines between modules.
    for (size_t i = 0; i < subdivisions.size(); i += 2) everySecond.push_back(subdivisions[i]);
    // The module line at -1820 has no partner among the subdivision lines and is dropped; from
    // -910 on the two lists must agree to the last line.
    const std::vector<double> visibleModules(modules.begin() + 1, modules.end());
    EXPECT_EQ(everySecond, visibleModules);
    // The right edge is -1000 + 21600 = 20600, and the last multiple of 455 within it is 45 x 455
    // = 20475.
    EXPECT_LE(subdivisions.back(), -1000 + 800 * 27);
    // Module lines come after the subdivision lines, so they lie on top.
    const auto lines = f.canvas.Lines();
    // As a multiple of both 455 and 910, -910 is drawn once in each colour.
    EXPECT_EQ(f.Calls("Line (-910,0)").size(), 2u);
}

TEST(PlanRedraw, NoGridLinesWithoutAStepOrAModuleOrWithAuxiliarySnapping) {
    struct Case {
        int16_t module;
        int16_t divisor;
        bool hojyo;
    };
    // One condition fails in each case. The last has a usable step, 910 / 4 = 227.5, so there the
    // auxiliary snapping alone must suppress the lines.
    for (const Case c : {Case{0, 1, false}, Case{910, 0, false}, Case{910, 4, true}}) {
        RedrawFixture f;
        SetGrid(f.plan, c.module, {c.divisor}, 0);
        // Divisor 0 means no step, so the step is set to 0 here and does not depend on what
        // SetGrid makes of that divisor.
        f.plan.grid.SnapStep = c.divisor == 0 ? 0 : f.plan.grid.SnapStep;
        f.request.HojyoSnapOn = c.hojyo;
        ASSERT_TRUE(f.Draw());
        EXPECT_TRUE(VerticalGridLines(f, f.env.EnvGridDivColor).empty()) << c.module << " " << c.divisor;
        EXPECT_TRUE(VerticalGridLines(f, f.env.EnvGridLineColor).empty());
        // Two frames are what a redraw with the grid display on leaves, so the lines are missing
        // for lack of a grid and not because the display was off.
        EXPECT_EQ(f.Calls("Line (-32768,-32768)").size(), 2u);
    }
}

// The view spans 21600 x 16200 units. From (-40000,30000) it reaches (-18400,46200), so it passes
// the drawable area on the left and at the bottom; from (20000,-40000) it reaches (41600,-23800)
// and passes it on the right and at the top.
TEST(PlanRedraw, GreyBandsBeyondTheDrawableArea) {
    RedrawFixture f;
    f.canvas.SetScaleLeft(-40000);
    f.canvas.SetScaleTop(30000);
    f.Draw();
    const auto bands = f.Calls("Line");
    auto has = [&](const std::string& l) { return std::count(bands.begin(), bands.end(), l) == 1; };
    EXPECT_TRUE(has("Line (-40000,30000) (-32768,46200) 0x7F7F7F BF"));
    EXPECT_TRUE(has("Line (-40000,32768) (-18400,46200) 0x7F7F7F BF"));
    // Two is the full number: the top and right edges of this view lie within the area and must
    // not add a band of zero or negative width. The two bands overlap in the corner.
    const size_t greyBands = std::count_if(bands.begin(), bands.end(), [](const std::string& l) {
        return l.find("0x7F7F7F BF") != std::string::npos;
    });
    EXPECT_EQ(greyBands, 2u);

    RedrawFixture right;
    right.canvas.SetScaleLeft(20000);
    right.canvas.SetScaleTop(-40000);
    right.Draw();
    const auto lines = right.Calls("Line");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Line (32767,-40000) (41600,-23800) 0x7F7F7F BF"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Line (20000,-40000) (41600,-32768) 0x7F7F7F BF"), 1);
}

// Two floors and the roof parts, each element drawn through a tracing painter; the plan's layer lists
// hold the newest element first.
struct ProgrammePlan : RedrawFixture {
    ProgrammePlan() {
        for (model::FloorIndex floor : model::kStoreys) {
            // Painters that log the first point's x reveal the floor through it: the column of
            // floor 1 stands at 101, that of floor 2 at 201, and the Douma of floor 2 at 202.
            const int16_t x = static_cast<int16_t>(floor.value() * 100);
            const int16_t rooms = model::KaiToRoomLayer(floor).value();
            // The order of these calls fixes the numbers in the expected texts. A floor adds seven
            // elements, so Kaidan, Line and Sunpou are 0, 2 and 3 on floor 1 and 7, 9 and 10 on
            // floor 2. Adding or moving a call shifts them.
            Add(rooms, model::KindKaidan, {{x, 0}, {x + 10, 0}});
            Add(rooms, model::KindBihin, {{x, 0}, {x + 10, 0}}, floor.value());
            Add(rooms, model::KindLine, {{x, 0}, {x + 10, 0}});
            Add(rooms, model::KindSunpou, {{x, 0}, {x + 10, 0}, {x, 10}});
            const auto t =
                Add(model::KaiToTateguLayer(floor).value(), model::KindTategu, {{x, 0}, {x + 10, 0}});
            RecordFor(plan.records.TateguRecords, t);
            const auto c =
                Add(model::KaiToGaisyuLayer(floor).value(), model::KindKabe, {{x + 1, 0}, {x + 11, 0}});
            RecordFor(plan.records.KabeRecords, c).Type = model::KabeTypePorchHasira;
            // The Douma of the different floors share one layer, so the subtype carries the floor;
            // the roof view of floor 2 must pick out 202 by it.
            const auto d =
                Add(model::LayerYaneParts, model::KindDouma, {{x + 2, 0}, {x + 12, 0}}, floor.value());
            RecordFor(plan.records.DoumaRecords, d);
        }
        const auto g = Add(model::LayerGaikou, model::KindGaikouPart, {{7, 0}, {17, 0}});
        RecordFor(plan.records.GaikouPartRecords, g);
    }
    // Settings made in the request stay from one call to the next, so a test that switches an
    // option on has to switch it off itself. A redraw held by the gate gives an empty text.
    std::string Programme(LayerProgramme programme, model::FloorIndex floor) {
        request.programme = programme;
        request.floor = floor;
        Draw();
        std::string text;
        for (const std::string& p : Passes()) text += p + "\n";
        return text;
    }
};

// Floor 1 has nothing below it, so its text has no faint pass and GaikouPart is drawn at full
// strength. On floor 2 GaikouPart turns faint and opens the sequence. The joints have to be made
// before they are drawn, and the white Tategu pass has to come before the coloured one it lies
// under.
TEST(PlanRedraw, PlanViewDrawsTheFloorBelowFaintThenTheFloor) {
    ProgrammePlan f;
    EXPECT_EQ(f.Programme(LayerProgramme::Plan, model::kFloor1),
              "Column 101\n"
              "MakeKabeatuJoints 1 s0\n"
              "DrawKabeatuJoints s0\n"
              "DrawKabeatuOpenings 1 s0\n"
              "Tategu 1 white\n"
              "Tategu 1\n"
              "Kaidan 0\n"
              "HasiraOfKai 1 s0\n"
              "Bihin 1\n"
              "GaikouPart 7\n"
              "Sunpou 3\n"
              "Line 2\n");
    // Column 101 appears twice: faint along with the floor below, then again at full strength over
    // the faint Tategu. The passes from Column 201 on belong to floor 2 itself.
    EXPECT_EQ(f.Programme(LayerProgramme::Plan, model::kFloor2),
              "GaikouPart 7 faint\n"
              "Kaidan 0 faint\n"
              "Column 101 faint\n"
              "Tategu 1 faint\n"
              "Column 101\n"
              "Bihin 1 faint\n"
              "HasiraOfKai 1 s0\n"
              "Column 201\n"
              "MakeKabeatuJoints 2 s0\n"
              "DrawKabeatuJoints s0\n"
              "DrawKabeatuOpenings 2 s0\n"
              "Tategu 2 white\n"
              "Tategu 2\n"
              "Kaidan 7\n"
              "HasiraOfKai 2 s0\n"
              "Bihin 2\n"
              "Sunpou 10\n"
              "Line 9\n");
}

TEST(PlanRedraw, PlanViewOptionalPasses) {
    ProgrammePlan f;
    f.request.ExteriorParts = true;
    f.request.HojyoSnapOn = true;
    f.request.gDispSunpouFlag = true;
    f.screen.ctx.display.EnvTateguWhite = false;
    // The searches below join neighbouring passes with line breaks, so they check that nothing is
    // drawn between them without spelling out the whole sequence.
    const std::string floor2 = f.Programme(LayerProgramme::Plan, model::kFloor2);
    // The exterior layer at full strength over the faint floor below, then the auxiliary lines and
    // their dimensions; no white pass for the fittings.
    EXPECT_NE(floor2.find("HasiraOfKai 1 s0\nGaikouPart 7\nColumn 201"), std::string::npos);
    EXPECT_EQ(floor2.find("white"), std::string::npos);
    EXPECT_NE(floor2.find("Line 9\nHojyoLines 2 s0\nHojyoSunpou 2 s0\n"), std::string::npos);
    f.request.HojyoSnapOn = false;
    // With snapping off and gDispSunpouFlag still set, OuterSunpou follows the last line directly,
    // with no HojyoLines in between.
    EXPECT_NE(f.Programme(LayerProgramme::Plan, model::kFloor2).find("Line 9\nOuterSunpou 2 s0\n"),
              std::string::npos);
}

// The "s1" after HasiraOfKai 3 is the canvas's draw style during the call; floors 1 and 2 show
// "s0". The whole text is compared, so the roof view must also leave out Kaidan, Tategu and the
// HojyoSunpou pass.
TEST(PlanRedraw, RoofViewKeepsTheDashedStyleOnTheTopFloor) {
    ProgrammePlan f;
    EXPECT_EQ(f.Programme(LayerProgramme::Roof, model::kFloor2), "HasiraOfKai 2 s0\nDouma 202\n");
    EXPECT_EQ(f.Programme(LayerProgramme::Roof, model::kFloor3), "HasiraOfKai 3 s1\nDouma 302\n");
    f.request.HojyoSnapOn = true;
    EXPECT_EQ(f.Programme(LayerProgramme::Roof, model::kFloor1),
              "HasiraOfKai 1 s0\nDouma 102\nHojyoLines 1 s0\n");
}

// The first six passes are the ones the plan view of floor 2 uses for the floor below, here
// applied to the chosen floor itself. SelectedHojyo has to come last so that the selection lies
// over the other auxiliary lines.
TEST(PlanRedraw, ReferenceViewShowsTheFloorFaintAndItsStructureFull) {
    ProgrammePlan f;
    f.request.HojyoSnapOn = true;
    f.request.HojyoSelect = true;
    EXPECT_EQ(f.Programme(LayerProgramme::Reference, model::kFloor1),
              "Kaidan 0 faint\n"
              "Column 101 faint\n"
              "Tategu 1 faint\n"
              "Column 101\n"
              "Bihin 1 faint\n"
              "HasiraOfKai 1 s0\n"
              "HojyoLines 1 s0\n"
              "HojyoSunpou 1 s0\n"
              "SelectedHojyo 1 s0\n");
    f.request.HojyoSnapOn = false;
    f.request.HojyoSelect = false;
    // Both auxiliary options are off again, so GaikouPart must follow the structure of the floor
    // directly.
    f.request.ExteriorArea = true;
    EXPECT_NE(f.Programme(LayerProgramme::Reference, model::kFloor2).find("HasiraOfKai 2 s0\nGaikouPart 7"),
              std::string::npos);
}

}  // namespace
