// The floor drawing for output: its layers and their order, the display switches, the label scale, a
// step that fails and a drawing entered again, on a recording canvas with recording painters and
// floor passes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/records/kabe_types.h"
#include "plan_output_fixture.h"
#include "platform/check.h"
#include "platform/log.h"

namespace {

using model::Point;
using print_testing::HeimenFixture;

// The recording painter prints the pen's style as an integer, so the expected text is built from
// the same cast.
constexpr int kDot = static_cast<int>(platform::LineStyle::Dot);

// Start of the line a recording painter writes for one element. The trailing space closes the
// number, so that element 1 does not also match element 12; the pen text follows directly, which
// lets a test append "style 0 fore 0".
std::string Element(int kind, model::ElementIndex e) {
    return "#" + std::to_string(kind) + " " + std::to_string(e.value()) + " ";
}

// True when the log holds a line that begins with the text.
bool Has(const HeimenFixture& f, const std::string& head) {
    return !f.Starting(head).empty();
}

// Adds a wall 1000 long and sets its type in the wall record, which is separate from the element's
// subtype. Subtype 1 is what the tests below use for a generated wall, which the drawing passes
// over.
model::ElementIndex Wall(HeimenFixture& f, model::LayerIndex layer, int16_t type, int16_t subType = 0) {
    const model::ElementIndex e = f.Add(layer, model::KindKabe, {{0, 0}, {1000, 0}}, subType);
    f.RecordFor(f.plan.records.KabeRecords, e).Type = type;
    return e;
}

TEST(DrawHeimen, TheFloorIndexChoosesTheRoofAndTheOutlineBelow) {
    struct Case {
        int16_t index;
        bool yanesen;
        int roofSubType;   // the roof faces drawn, of this floor number; 0 none
        int outlineLayer;  // the outlines drawn, of this walls layer; 0 none
    };
    // The index counts from 0, so index 1 is floor 2: it takes the roof faces of subtype 1 and the
    // outlines on layer 7, the layer of the floor below. Without roof lines neither is drawn.
    const Case cases[] = {
        // Floor 1 finds the faces a damaged file gave floor number 0, and has no floor below.
        {0, true, 0, 0},
        {1, true, 1, 7},
        {2, true, 2, 8},
        {1, false, -1, 0},
    };
    for (const Case& c : cases) {
        HeimenFixture f;
        std::array<model::ElementIndex, 4> roofs{};
        // One face for each floor number from 0 to 3, so that a choice that is too wide shows up
        // as well as a wrong one.
        for (int16_t sub = 0; sub < 4; ++sub)
            roofs[sub] = f.Add(model::LayerYane, model::KindYaneFace, {{0, 0}, {900, 0}, {0, 900}}, sub);
        const model::ElementIndex outline7 = f.Add(model::LayerGaisyu1, model::KindGaisyu, {{0, 0}, {9, 0}});
        const model::ElementIndex outline8 = f.Add(model::LayerGaisyu2, model::KindGaisyu, {{0, 0}, {9, 0}});
        f.run.FigureSettings.FigYanesen = c.yanesen;
        // Blue tells an inherited pen colour from one the drawing sets itself: the roof faces must
        // keep this colour, while the outlines below are expected in colour 0.
        f.canvas.SetForeColor(platform::Rgb(0, 0, 255));
        f.Draw(c.index);
        const std::string what = "index " + std::to_string(c.index) + (c.yanesen ? " roof lines" : "");
        // A roofSubType of -1 equals no subtype here, so all four faces are then expected to be
        // absent.
        for (int16_t sub = 0; sub < 4; ++sub) {
            EXPECT_EQ(Has(f, Element(4, roofs[sub])), sub == c.roofSubType) << what << " roof " << sub;
        }
        if (c.roofSubType >= 0) {
            EXPECT_TRUE(Has(f, Element(4, roofs[c.roofSubType]) + "style " + std::to_string(kDot) + " fore " +
                                   std::to_string(platform::Rgb(0, 0, 255))))
                << what << "\n"
                << f.Log();
        }
        EXPECT_EQ(Has(f, Element(12, outline7)), c.outlineLayer == 7) << what;
        EXPECT_EQ(Has(f, Element(12, outline8)), c.outlineLayer == 8) << what;
        // With outlineLayer 0 this picks outline8, but the value is used only inside the check for
        // a nonzero layer.
        const model::ElementIndex drawn = c.outlineLayer == 7 ? outline7 : outline8;
        if (c.outlineLayer != 0) {
            EXPECT_TRUE(Has(f, Element(12, drawn) + "style " + std::to_string(kDot) + " fore 0"))
                << what << "\n"
                << f.Log();
        }
    }
}

// Floor 2 with one element of each kind the drawing walks, and some it must pass over.
struct FloorTwo : HeimenFixture {
    // Elements go on floor 2's own layers or on the exterior layer, so Draw(1) is the call that
    // reaches them. The switches set at the end are the starting state; a test may change them
    // before it draws.
    FloorTwo() {
        room = Add(model::LayerRoom2, model::KindRoom, {{0, 0}, {3640, 0}, {3640, 3640}, {0, 3640}}, 1);
        // The same subtype as the room above with bit 0x80 added. The room itself is still drawn,
        // but its band is not, so two rooms give a single StrokePath.
        roomNoBand = Add(model::LayerRoom2, model::KindRoom, {{0, 0}, {910, 0}, {910, 910}}, 0x81);
        otherWall = Wall(*this, model::LayerGaisyu2, model::KabeTypeTesuri);
        fullWall = Wall(*this, model::LayerGaisyu2, model::KabeTypeWall);
        hangingWall = Wall(*this, model::LayerGaisyu2, model::KabeTypeSagarikabe);
        generatedWall = Wall(*this, model::LayerGaisyu2, model::KabeTypeWall, 1);
        mark = Add(model::LayerRoom2, model::KindKabeatu, {{0, 0}, {910, 0}});
        fitting = Add(model::LayerTategu2, model::KindTategu, {{0, 0}, {910, 0}});
        stairs = Add(model::LayerRoom2, model::KindKaidan, {{0, 0}, {910, 0}});
        fixture = Add(model::LayerRoom2, model::KindBihin, {{0, 0}, {910, 0}}, 15);
        part = Add(model::LayerGaikou, model::KindGaikouPart, {{0, 0}, {910, 0}}, 0);
        hiddenPart = Add(model::LayerGaikou, model::KindGaikouPart, {{0, 0}, {910, 0}}, 1);
        area = Add(model::LayerGaikou, model::KindGaikouArea, {{0, 0}, {910, 0}, {0, 910}});
        line = Add(model::LayerRoom2, model::KindLine, {{0, 0}, {910, 0}});
        dimension = Add(model::LayerRoom2, model::KindSunpou, {{0, 0}, {910, 0}, {0, 500}});
        sheet::FigureSettings& s = run.FigureSettings;
        s.FigDispToorisin = true;
        s.FigDispSunpou = true;
        s.FigDispGaikou = true;
        s.FigDispHasira = false;
        // With this switch on, each fitting is painted twice: first in the white pass, then in the
        // normal one.
        ctx.display.EnvTateguWhite = true;
    }
    // Kept so that a test can name the log line of each element, including those expected to be
    // missing.
    model::ElementIndex room, roomNoBand, otherWall, fullWall, hangingWall, generatedWall, mark, fitting,
        stairs, fixture, part, hiddenPart, area, line, dimension;
};

TEST(DrawHeimen, DrawsTheLayersOfAFloorInTheirOrderForOutput) {
    FloorTwo f;
    f.Draw(1);
    // The order is the point of this list. Auxiliary lines come first and their dimensions last;
    // both rooms precede the walls, and the white pass of a fitting comes directly before its
    // normal pass. The floor passes log floor number 2 for floor index 1.
    const std::vector<std::string> wanted = {
        "@HojyoLines 2",
        Element(1, f.roomNoBand) + "style 0 fore 0 output" + "*",
        Element(1, f.room) + "style 0 fore 0 output" + "*",
        // In list order, the newest first.
        Element(3, f.hangingWall) + "*",
        Element(3, f.fullWall) + "*",
        Element(3, f.otherWall) + "*",
        "StrokePath",
        Element(27, f.mark) + "*",
        "@MakeKabeatuJoints 2",
        "@DrawKabeatuJoints 0",
        "@DrawKabeatuOpenings 2",
        Element(2, f.fitting) + "style 0 fore 0 white output" + "*",
        Element(2, f.fitting) + "style 0 fore 0 output" + "*",
        Element(17, f.stairs) + "*",
        Element(5, f.fixture) + "*",
        // Without FigDispHasira only the floor's porch columns.
        "@HasiraOfKai 2 flag 1",
        Element(23, f.area) + "*",
        Element(20, f.part) + "*",
        Element(26, f.dimension) + "*",
        Element(24, f.line) + "*",
        "@HojyoSunpou 2",
    };
    std::string missing;
    EXPECT_TRUE(planview_testing::InOrder(f.Lines(), wanted, missing)) << missing << "\n" << f.Log();
    // The band of the room without walls is left out; the generated wall and the part of subtype 1
    // are not drawn.
    EXPECT_EQ(f.Starting("StrokePath").size(), 1u) << f.Log();
    EXPECT_FALSE(Has(f, Element(3, f.generatedWall)));
    EXPECT_FALSE(Has(f, Element(20, f.hiddenPart)));
    // The fixture has both auxiliary lines and dimensions switched on. The chains then come from
    // the auxiliary line pass, and the outer chains are drawn only when the auxiliary lines are
    // off.
    EXPECT_FALSE(Has(f, "@OuterSunpou"));
    // Every pen text above ends in "output", yet the mode is Screen again here: output mode lasts
    // only as long as the drawing.
    EXPECT_EQ(f.ctx.drawMode, planview::ZumenDrawMode::Screen);
}

TEST(DrawHeimen, TheDisplaySwitchesAddAndLeaveOutTheirSteps) {
    struct Case {
        const char* what;
        // The rows below fill these by position, in the order auxiliary lines, dimensions,
        // exterior, columns, white pass.
        bool toorisin, sunpou, gaikou, hasira, white;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        // Two when the white pass is on and one when it is off, whatever the other switches say.
        size_t fittingPasses;
    };
    const Case cases[] = {
        {"auxiliary lines and their chains",
         true,
         true,
         true,
         true,
         true,
         {"@HojyoLines 2", "@HojyoSunpou 2", "@HasiraOfKai 2 flag 0"},
         {"@OuterSunpou"},
         2},
        {"outer chains without auxiliary lines",
         false,
         true,
         true,
         true,
         false,
         {"@OuterSunpou 2"},
         {"@HojyoLines", "@HojyoSunpou"},
         1},
        {"no chains",
         false,
         false,
         true,
         false,
         true,
         {"@HasiraOfKai 2 flag 1"},
         {"@OuterSunpou", "@HojyoSunpou"},
         2},
        {"no exterior", true, true, false, true, false, {}, {"#20 ", "#23 "}, 1},
    };
    for (const Case& c : cases) {
        FloorTwo f;
        // These assignments replace the values the FloorTwo constructor chose, so each row states
        // its full set of switches.
        sheet::FigureSettings& s = f.run.FigureSettings;
        s.FigDispToorisin = c.toorisin;
        s.FigDispSunpou = c.sunpou;
        s.FigDispGaikou = c.gaikou;
        s.FigDispHasira = c.hasira;
        f.ctx.display.EnvTateguWhite = c.white;
        f.Draw(1);
        for (const std::string& p : c.present)
            EXPECT_TRUE(Has(f, p)) << c.what << ": " << p << "\n" << f.Log();
        for (const std::string& a : c.absent) EXPECT_FALSE(Has(f, a)) << c.what << ": " << a;
        const std::vector<std::string> passes = f.Starting(Element(2, f.fitting));
        // This has to stop the test on a mismatch, because the lines after it read passes[0] and
        // passes.back(), which are undefined on an empty vector.
        ASSERT_EQ(passes.size(), c.fittingPasses) << c.what;
        if (c.fittingPasses == 2) {
            EXPECT_NE(passes[0].find(" white"), std::string::npos) << c.what;
        }
        // The last pass must be the normal one. With a single pass this is the same line as the
        // first, so it also proves that no white pass ran.
        EXPECT_EQ(passes.back().find(" white"), std::string::npos) << c.what;
    }
}

TEST(DrawHeimen, TheLabelScaleFollowsTheFigureScaleAndTheMagnificationOffThePrinter) {
    struct Case {
        platform::DeviceKind kind;
        double zoomX;
        int32_t scale10;
        float magnification;
        // Expected as zoomX * 1000 / scale10, and for a picture also divided by the magnification.
        // Traced for the fifth row: 10 * 1000 / 2000 = 5, then 5 / 0.5 = 10. The printer's second
        // row gives 4.2333 * 1000 / 500 = 8.4666 with its 0.5 left out.
        double s;
    };
    const Case cases[] = {
        {platform::DeviceKind::Printer, 4.2333, 1000, 1, 4.2333},
        {platform::DeviceKind::Printer, 4.2333, 500, 0.5f, 8.4666},  // the printer ignores it
        {platform::DeviceKind::Picture, 4.2333, 1000, 1, 4.2333},
        {platform::DeviceKind::Picture, 4.2333, 1000, 0.5f, 8.4666},
        {platform::DeviceKind::Picture, 10, 2000, 0.5f, 10},
        {platform::DeviceKind::Metafile, 27, 1000, 1, 27},
    };
    for (const Case& c : cases) {
        HeimenFixture f(c.kind, 96);
        f.ctx.ZoomX = c.zoomX;
        f.run.FigureSettings.FigHeimenScale10 = c.scale10;
        // The scale is observed through DrawHojyoLines, the one recording service that stores it,
        // and that pass runs only with this switch on.
        f.run.FigureSettings.FigDispToorisin = true;
        f.Draw(0, c.magnification);
        ASSERT_EQ(f.services.scales.size(), 1u);
        EXPECT_NEAR(f.services.scales[0], c.s, 1e-9) << static_cast<int>(c.kind) << " " << c.magnification;
    }
}

TEST(DrawHeimen, AMagnificationOfNothingDrawsNothing) {
    // NaN needs its own case because each ordered comparison with it is false, so a plain test for
    // m <= 0 would let it through; infinity passes such a test too.
    for (const float m :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // A floor full of elements, so that an empty log can only mean that the drawing stopped
        // before its first step.
        FloorTwo f;
        f.Draw(1, m);
        EXPECT_TRUE(f.Lines().empty()) << m << "\n" << f.Log();
    }
}

TEST(DrawHeimen, AFailingStepIsLoggedAndTheNextOneRunsWithModeAndWhitePassBack) {
    FloorTwo f;
    // The recorder writes its log line before it calls this hook, so the failing white pass still
    // leaves one line in the log.
    f.onDraw = [&f](const planview::ElementDraw& d) {
        if (d.index == f.fitting && d.ctx.TateguWhitePass)
            throw platform::RunTimeError(platform::RunTimeCode::Overflow, "fitting beyond 32 bits");
    };
    platform::LogCapture log;
    f.Draw(1);
    EXPECT_NE(log.Text().find("\"fittings\" failed: fitting beyond 32 bits"), std::string::npos)
        << log.Text();
    // The symbols' pass of the same step is gone with it; the later steps run, still for output.
    EXPECT_EQ(f.Starting(Element(2, f.fitting)).size(), 1u);
    // The pen text puts " white" before " output", so this prefix matches only if the white pass
    // was switched off after the failure and output mode is still on.
    EXPECT_TRUE(Has(f, Element(17, f.stairs) + "style 0 fore 0 output")) << f.Log();
    EXPECT_TRUE(Has(f, "@HojyoSunpou 2"));
    EXPECT_EQ(f.ctx.drawMode, planview::ZumenDrawMode::Screen);
    EXPECT_FALSE(f.ctx.TateguWhitePass);
    // The flag that marks a drawing in progress must be cleared after a failed step too, or the
    // next drawing would count as entered again.
    EXPECT_FALSE(f.run.HeimenDrawing);
}

TEST(DrawHeimen, EnteringAgainFromADrawingItStartedIsAFault) {
    FloorTwo f;
    // Any mode other than Screen will do here: it shows that the drawing puts back the mode it
    // found instead of resetting to a fixed one.
    f.ctx.drawMode = planview::ZumenDrawMode::Highlight;
    f.onDraw = [&f](const planview::ElementDraw& d) {
        // Calls the drawing directly with the same context and run. The fixture's Draw would clear
        // the log first.
        if (d.index == f.fitting && d.ctx.TateguWhitePass)
            print::DrawHeimen(d.ctx, {f.plan, f.services, f.run}, 1, 1);
    };
    // Makes a failed check throw, so that the test can catch it. Unlike the RunTimeError of the
    // test above, the resulting InternalFault is not logged and skipped as a failed step but
    // leaves the outer drawing.
    const platform::ScopedCheckFailure raise(platform::CheckFailure::Raise);
    EXPECT_THROW(f.Draw(1), platform::InternalFault);
    EXPECT_EQ(f.ctx.drawMode, planview::ZumenDrawMode::Highlight);
    EXPECT_FALSE(f.ctx.TateguWhitePass);
    EXPECT_FALSE(f.run.HeimenDrawing);
    // Drawing again afterwards is fine.
    f.onDraw = nullptr;
    // Checks still throw in this scope, so a drawing flag left set by the fault would end this
    // call with another one.
    f.Draw(1);
    EXPECT_TRUE(Has(f, "@HojyoSunpou 2"));
}

}  // namespace
