/*
 * Draws fixtures and exterior parts on a recording canvas and compares the logged line calls with
 * expected ones. A Drawing holds the canvas and the context, while a FixtureRun supplies the
 * outlines and the environment the drawing code works in. Expected lines are built with the same
 * LogLine writer as the log, so only the coordinates matter and not how numbers are printed.
 */
#include "elements/placed_parts/bihin_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/placed_parts/bihin_symbols.h"
#include "fixtures_test_env.h"
#include "model/records/kind_records.h"
#include "planview/plan_painters.h"
#include "platform/canvas_log_line.h"
#include "platform/canvas_recording.h"
#include "support/gui_app.h"

namespace {

using fixtures_testing::FixtureRun;

// A canvas at 27 plan millimetres per pixel: (2700, 2700) is pixel (100, 100).
struct Drawing {
    Drawing() : canvas(QSize(800, 600)), ctx(canvas, painters) {
        canvas.SetBorderStyle(platform::BorderStyle::None);
        canvas.SetContainerScaleMode(platform::ScaleUnits::Twips);
        // The 800 by 600 pixels cover 21600 by 16200 plan millimetres.
        canvas.Scale(0, 0, 800 * 27.0f, 600 * 27.0f);
    }
    // A line is added once for each word it begins with, so "Line" also catches every LineTo.
    // Where exact lines are compared, "Line " with a space keeps them apart.
    std::vector<std::string> Logged(std::initializer_list<std::string_view> words) const {
        std::vector<std::string> out;
        for (const std::string& l : canvas.Lines())
            for (std::string_view w : words)
                if (l.rfind(w, 0) == 0) out.push_back(l);
        return out;
    }
    // Members are built in this order: the application has to exist before the canvas, and ctx
    // comes last because it is made from the canvas and the painters.
    testing_support::GuiApp app;
    platform::RecordingCanvas canvas;
    planview::NoPainters painters;
    planview::DrawContext ctx;
};

// Takes pixels, while PlanLine below takes plan coordinates.
std::string MoveTo(int32_t x, int32_t y) {
    return (platform::LogLine("MoveToEx") << platform::DevicePoint{x, y}).Take();
}
std::string LineTo(int32_t x, int32_t y) {
    return (platform::LogLine("LineTo") << platform::DevicePoint{x, y}).Take();
}
std::string PlanLine(double x1, double y1, double x2, double y2) {
    return (platform::LogLine("Line") << platform::LogXY{x1, y1} << platform::LogXY{x2, y2}).Take();
}

// A size of 0 or less keeps the outline's own measure: 1800 / 27 is about 67 pixels, from 102 to
// 169, and not the 100 pixels between the two given points. A depth of 1200 doubles the 600, so
// the line ends at 147 and not at 124. A depth of -600 draws the same as 0.
TEST(DrawBihin, BuiltInOutlinesScaleByPositiveSizesAndAreNeverMirrored) {
    struct Case {
        model::BihinPlacedSize size;
        std::vector<std::string> expected;
    } cases[] = {
        {{0, 0}, {MoveTo(102, 102), LineTo(169, 124)}},
        {{0, -600}, {MoveTo(102, 102), LineTo(169, 124)}},
        {{0, 1200}, {MoveTo(102, 102), LineTo(169, 147)}},
    };
    for (const Case& c : cases) {
        FixtureRun r;
        r.outlines = fixtures::ParseBihinOutlines("sink\n1\n0 0 1800 600\n0 0 1800 600\n").value();
        fixtures::FixtureEnv env = r.Env();
        Drawing d;
        fixtures::DrawBihin(d.ctx, env, 0, {2700, 2700}, {5400, 2700}, 0x0000FF, c.size);
        EXPECT_EQ(d.Logged({"MoveToEx", "LineTo"}), c.expected) << c.size.depth;
    }
}

// Neither outlines nor catalogue are loaded, so even code 0 has nothing to draw.
TEST(DrawBihin, UnknownCodesDrawNothing) {
    FixtureRun r;
    fixtures::FixtureEnv env = r.Env();
    Drawing d;
    for (int16_t code : {int16_t{0}, int16_t{150}, int16_t{-1}, int16_t{260}})
        fixtures::DrawBihin(d.ctx, env, code, {2700, 2700}, {5400, 2700}, 0, {});
    EXPECT_TRUE(d.Logged({"MoveToEx", "LineTo", "Line", "PolyPolyline"}).empty());
}

TEST(DrawGaikouPart, APartWithoutSymbolIsABoxWithBothDiagonals) {
    FixtureRun r;
    model::GaikouPartRecord part;
    part.ModelFile = "外構部品\\none.jx3";
    // Drawing changes this field: after the search for a symbol fails it holds kPartSymbolMissing,
    // as checked at the end.
    part.SymbolSheet = -1;
    part.ModelBounds = {model::Point{0, 0}, model::Point{540, 270}};
    fixtures::FixtureEnv env = r.Env();
    Drawing d;
    fixtures::DrawGaikouPart(d.ctx, env, {2700, 2700}, {5400, 2700}, part, 0x00FF00);
    const std::vector<std::string> lines = d.Logged({"Line "});
    // The box takes its size from ModelBounds, 540 by 270, and starts at the first point; the
    // distance to the second does not stretch it. The four sides come first, then the diagonals.
    const std::vector<std::string> expected{
        PlanLine(2700, 2700, 3240, 2700), PlanLine(3240, 2700, 3240, 2970), PlanLine(3240, 2970, 2700, 2970),
        PlanLine(2700, 2970, 2700, 2700), PlanLine(2700, 2700, 3240, 2970), PlanLine(3240, 2700, 2700, 2970)};
    // Stops the test on a wrong count, as the loop below indexes both lists together.
    ASSERT_EQ(lines.size(), expected.size());
    // Compares only the start of each line, which holds the coordinates; whatever the log writes
    // after them is left out.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(expected[i], 0), 0u) << lines[i];
    EXPECT_EQ(part.SymbolSheet, fixtures::kPartSymbolMissing);
}

}  // namespace
