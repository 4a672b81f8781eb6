// Part symbols on the recording canvas: which pen each run of lines gets, which entries show in each
// mode, where the placement puts them, and that a damaged or unplaceable entry costs only itself.
#include "planview/part_symbol.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas_recording.h"
#include "symbol_fixture.h"

namespace {

using planview_testing::AddSymbolLayer;
using planview_testing::AtPixel100;

struct Symbols {
    explicit Symbols(platform::DeviceKind kind = platform::DeviceKind::Picture, double dpi = 96.0)
        : canvas(QSize(800, 600), kind, dpi), ctx(canvas, painters) {
        canvas.SetBorderStyle(platform::BorderStyle::None);
        canvas.Scale(0, 0, 800 * 27.0f, 600 * 27.0f);
        layer = AddSymbolLayer(plan.sheet);
    }
    std::vector<std::string> Draw(const planview::SymbolPlacement& at, platform::Color colour) {
        // Drops what setup and earlier draws logged, so the same object can be drawn again and
        // each result shows one draw alone.
        canvas.ClearLog();
        planview::DrawBuhinSymbol(ctx, plan.sheet, layer, at, colour, sheet::PolygonPen::Own);
        return canvas.Lines();
    }
    testing_support::GuiApp app;
    model::Plan plan;
    platform::RecordingCanvas canvas;
    planview::NoPainters painters;
    // Works on the canvas and painters above, so it must be declared after both.
    planview::DrawContext ctx;
    model::SheetLayerIndex layer = model::kNoSheetLayer;
};

bool StartsWith(const std::string& line, const std::string& word) {
    return line.rfind(word, 0) == 0;
}

// Each poly-polyline with the pen it was drawn with: "<pen> | <points>".
std::vector<std::string> Runs(const std::vector<std::string>& log) {
    std::vector<std::string> runs;
    // The last pen selected, kept for every poly-polyline that follows, so two runs drawn with one
    // pen both name it.
    std::string pen;
    for (const std::string& l : log) {
        if (StartsWith(l, "SelectPen ")) pen = l.substr(10);
        // What is left is the point count of each polyline, then the points: "2 2" and four points
        // are two separate lines.
        if (StartsWith(l, "PolyPolyline ")) runs.push_back(pen + " | " + l.substr(13));
    }
    return runs;
}

std::vector<std::string> Starting(const std::vector<std::string>& log, const std::string& word) {
    std::vector<std::string> out;
    for (const std::string& l : log)
        if (StartsWith(l, word)) out.push_back(l);
    return out;
}

// Neighbouring entries with the same pen are joined in one call, but the drawing order holds: the
// first line and the pair share a pen yet stay apart, because the dashed line lies between them.
TEST(BuhinSymbol, PensTextsAndImagesByModeAndColour) {
    struct Case {
        const char* what;
        platform::RasterOp mode;
        platform::LineStyle style;
        platform::Color colour;
        std::vector<std::string> runs;
        bool texts;
        const char* outline;  // the polygon's outline pen
        int32_t imageOp;
    };
    const std::string first = "(100,100) (200,100)";
    const std::string second = "(100,110) (200,110)";
    const std::string pair = "(100,150) (200,150) (100,160) (200,160)";
    // Colours are 0xBBGGRR, so 0x0000FF is red. Under XorPen the lines take their own colour
    // inverted, not the red passed in: 0xFF0000 becomes 0x00FFFF, which on white paper shows as
    // 0xFF0000 again. The dotted style greys the lines but leaves the outline and the text as they
    // were. The dash pattern survives in each mode.
    const Case cases[] = {
        {"own colours",
         platform::RasterOp::CopyPen,
         platform::LineStyle::Solid,
         0,
         {"geometric solid round round 1 0xFF0000 | 2 " + first,
          "geometric dash round round 1 0x00FF00 | 2 " + second,
          "geometric solid round round 1 0xFF0000 | 2 2 " + pair},
         true,
         "0x000000",
         2},
        {"selected red",
         platform::RasterOp::CopyPen,
         platform::LineStyle::Solid,
         0x0000FF,
         {"geometric solid round round 1 0x0000FF | 2 " + first,
          "geometric dash round round 1 0x0000FF | 2 " + second,
          "geometric solid round round 1 0x0000FF | 2 2 " + pair},
         true,
         "0x0000FF",
         2},
        {"preview",
         platform::RasterOp::XorPen,
         platform::LineStyle::Solid,
         0x0000FF,
         {"geometric solid round round 1 0x00FFFF | 2 " + first,
          "geometric dash round round 1 0xFF00FF | 2 " + second,
          "geometric solid round round 1 0x00FFFF | 2 2 " + pair},
         false,
         "0x646464",
         1},
        {"faint",
         platform::RasterOp::CopyPen,
         platform::LineStyle::Dot,
         0,
         {"geometric solid round round 1 0xC8C8C8 | 2 " + first,
          "geometric dash round round 1 0xC8C8C8 | 2 " + second,
          "geometric solid round round 1 0xC8C8C8 | 2 2 " + pair},
         true,
         "0x000000",
         2},
    };
    for (const Case& c : cases) {
        // A new canvas for each case, because mode and style stay set on a canvas.
        Symbols s;
        s.canvas.SetDrawMode(c.mode);
        s.canvas.SetDrawStyle(c.style);
        const std::vector<std::string> log = s.Draw(AtPixel100(), c.colour);
        EXPECT_EQ(Runs(log), c.runs) << c.what;
        // The text keeps its own colour; the preview leaves it out.
        const std::vector<std::string> texts = Starting(log, "TextOut");
        EXPECT_EQ(!texts.empty(), c.texts) << c.what;
        if (c.texts) {
            EXPECT_EQ(Starting(log, "ForeColor"), std::vector<std::string>{"ForeColor 0xFF00FF"}) << c.what;
        }
        // The lines have round caps and joins, the polygon's outline flat caps and mitred joins,
        // which tells its pen apart from theirs.
        const std::vector<std::string> outline = Starting(log, "SelectPen geometric solid flat miter");
        ASSERT_EQ(outline.size(), 1u) << c.what;
        EXPECT_TRUE(outline[0].ends_with(c.outline)) << c.what << ": " << outline[0];
        EXPECT_EQ(Starting(log, "StretchDIBits"),
                  std::vector<std::string>{"StretchDIBits (100,200) (100,50) (0,0) (100,50) (100,50) " +
                                           std::to_string(c.imageOp)})
            << c.what;
    }
}

TEST(BuhinSymbol, PlacementMirrorsAndTurns) {
    struct Case {
        const char* what;
        planview::SymbolPlacement at;
        std::string firstRun;
    };
    planview::SymbolPlacement mirrored = AtPixel100();
    mirrored.sy = -1;
    mirrored.y1 = 270;  // negated with the mirror: 10 pixels down, not up
    planview::SymbolPlacement turned = AtPixel100();
    // This turn carries right to down, clockwise on the screen: the line's far end goes from
    // (200,100) to (100,200).
    turned.cos = 0;
    turned.sin = 1;
    planview::SymbolPlacement offset = AtPixel100();
    offset.y1 = 270;
    // The scale stretches the symbol but not its offset: the line grows from 100 to 200 pixels,
    // while 270 mm still lifts it by 10.
    offset.sx = offset.sy = 2;
    const Case cases[] = {
        {"plain", AtPixel100(), "2 (100,100) (200,100)"},
        {"mirrored", mirrored, "2 (100,110) (200,110)"},
        {"turned a quarter", turned, "2 (100,100) (100,200)"},
        {"scaled and offset", offset, "2 (100,90) (300,90)"},
    };
    for (const Case& c : cases) {
        Symbols s;
        const std::vector<std::string> runs = Runs(s.Draw(c.at, 0));
        ASSERT_FALSE(runs.empty()) << c.what;
        // The bar pins the whole point list, so a run of several lines that merely ends in these
        // points does not pass.
        EXPECT_TRUE(runs[0].ends_with("| " + c.firstRun)) << c.what << ": " << runs[0];
    }
    // Mirrored, the second line lies above the first.
    Symbols s;
    // Unmirrored, the second line is 10 pixels below the first. The mirror puts it 10 above the
    // anchor and the offset moves it 10 down, back to row 100.
    EXPECT_TRUE(Runs(s.Draw(mirrored, 0))[1].ends_with("| 2 (100,100) (200,100)"));
}

TEST(BuhinSymbol, ThinLinesByDevice) {
    // 0.1 mm on a 600 dpi printer is 2.4 pixels; on a 96 dpi printer it is under one, so one.
    struct Case {
        platform::DeviceKind kind;
        double dpi;
        int width;
    } cases[] = {{platform::DeviceKind::Picture, 96, 1},
                 {platform::DeviceKind::Printer, 600, 2},
                 {platform::DeviceKind::Printer, 96, 1}};
    for (const Case& c : cases) {
        Symbols s(c.kind, c.dpi);
        const std::vector<std::string> runs = Runs(s.Draw(AtPixel100(), 0));
        ASSERT_EQ(runs.size(), 3u) << c.dpi;
        // The space after the width matters: without it an expected 2 would also accept 24.
        EXPECT_TRUE(runs[0].starts_with("geometric solid round round " + std::to_string(c.width) + " "))
            << c.dpi << ": " << runs[0];
    }
}

TEST(BuhinSymbol, RestoresTheLayerAndSkipsWhatCannotBeDrawn) {
    Symbols s;
    // A known current layer, so the checks after drawing can tell that it was put back, even when
    // nothing could be drawn.
    s.plan.sheet.CurSheetLayer = model::SheetLayerIndex{0};
    // Scaled past the device's range: every entry fails alone and is passed over, nothing escapes.
    planview::SymbolPlacement far = AtPixel100();
    far.sx = far.sy = 1e9;
    const std::vector<std::string> log = s.Draw(far, 0);
    EXPECT_TRUE(Runs(log).empty());
    EXPECT_TRUE(Starting(log, "StretchDIBits").empty());
    EXPECT_EQ(s.plan.sheet.CurSheetLayer, model::SheetLayerIndex{0});
    // The pen stack must be back at its base although each entry failed, or a leftover pen would
    // stay in force for later drawing.
    EXPECT_EQ(s.ctx.pens.top, 0);

    // A picture whose pixels do not fill its size, and a layer outside the table, draw nothing.
    s.plan.sheet.SheetImages.Records[0].Pixels.resize(7);
    EXPECT_TRUE(Starting(s.Draw(AtPixel100(), 0), "StretchDIBits").empty());
    EXPECT_EQ(Runs(s.Draw(AtPixel100(), 0)).size(), 3u);
    s.layer = model::SheetLayerIndex{99};
    // An index outside the table ends the draw before any logged canvas call, so not even a pen is
    // selected.
    EXPECT_TRUE(s.Draw(AtPixel100(), 0).empty());
    EXPECT_EQ(s.plan.sheet.CurSheetLayer, model::SheetLayerIndex{0});
}

}  // namespace
