// The drawing primitives on the recording canvas: polygon fills, pens and arrowheads, images and their
// placeholder, texts placed in boxes.
#include "sheet/engine/sheet_draw_primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "platform/canvas_recording.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_pixel_matrix.h"
#include "sheet/engine/sheet_tables.h"
#include "sheet_draw_fixture.h"

namespace {

using model::Point;
using platform::RecordingCanvas;
using sheet::PolygonOutput;
using sheet::PolygonPen;

// The lines of the log that begin with one of the words, in order.
std::vector<std::string> LinesOf(const RecordingCanvas& c, std::vector<std::string> words) {
    // A word must match whole, followed by a space or as the entire line. "Line" therefore does
    // not pick up "LineTo", and "FillPath", which is logged without arguments, is still found. A
    // word given twice would list its lines twice.
    std::vector<std::string> out;
    for (const std::string& line : c.Lines())
        for (const std::string& w : words)
            if (line.rfind(w + " ", 0) == 0 || line == w) out.push_back(line);
    return out;
}

bool Contains(const std::vector<std::string>& lines, const std::string& wanted) {
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// A store with one current page, so that the add functions have a page to append to and the
// polygon can be looked up through it. With the identity matrix and a page scale of 1, stored
// coordinates appear unchanged in the log as pixels.
struct PolygonHarness {
    PolygonHarness() {
        model::SetCurSheetLayer(store, model::NewSheetLayer(store, "p"));
        sheet::SetIdentityMatrix(identity);
    }
    // An open two-point polygon from (100,100) to (300,100).
    int32_t Segment(int16_t width, int32_t startArrow, int32_t endArrow, int32_t ratio = 500) {
        model::SheetEntryIndex entry =
            sheet::AddSheetSegment(store, {100, 100}, {300, 100}, width, 0x112233, 0);
        // The add returns a position on the page; the polygon's own index must be read from the op
        // at that position.
        int32_t index = store.LayerTable.At(store.CurSheetLayer).Ops[entry.slot()].EntityIndex;
        model::SheetPolygonExtra& x = store.SheetPolygonExtras[static_cast<size_t>(index)];
        x.StartArrow = startArrow;
        x.EndArrow = endArrow;
        // The ratio is the head's width in thousandths of its length: at 500 a head 20 long is 10
        // wide.
        x.StartArrowRatio = ratio;
        x.EndArrowRatio = ratio;
        return index;
    }
    int32_t Square(int16_t flags) {
        const Point pts[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        // Outline and fill get different colours, 0x0000FF and 0x00FF00, so the log tells which of
        // them was used.
        model::SheetEntryIndex entry = sheet::AddSheetPolygon(store, pts, 4, 0x0000FF, 0x00FF00, 1, flags);
        return store.LayerTable.At(store.CurSheetLayer).Ops[entry.slot()].EntityIndex;
    }
    void Draw(RecordingCanvas& c, int32_t polygon, PolygonPen pen = PolygonPen::Own,
              platform::Color override = 0, PolygonOutput output = PolygonOutput::Screen) {
        sheet::DrawSheetPolygon(c, env, store, polygon, identity, 1.0f, pen, override, output);
    }

    model::SheetStore store;
    model::PenStack pens;
    sheet::SheetDrawEnv env{pens};
    sheet::SheetMatrix identity{};
};

TEST(SheetDrawPolygon, ArrowheadsOfEachKindSizedFromThePen) {
    // 3 points at 96 dpi make a 4-pixel pen; base 4/3: heads 20 pixels long, dots of radius 5.33.
    struct Case {
        const char* what;
        int32_t kind;
        std::vector<std::string> wanted;
    };
    // The line ends at (300,100). An open or filled head is 15 bases long, 15 * 4/3 = 20, and 10
    // wide at ratio 500, so its back corners are (280,95) and (280,105). Under a filled head the
    // line stops halfway along it, at 290. The dot runs from 300 - 5.33, rounded to 295, to 300 +
    // 5.33, rounded to 305; the far corner passed to Ellipse is one more, 306.
    const Case cases[] = {
        {"open head: two strokes to the tip in the outline pen",
         sheet::kArrowOpen,
         {"SelectPen geometric solid round round 4 0x112233", "MoveToEx (280,95)", "LineTo (300,100)",
          "MoveToEx (280,105)", "LineTo (300,100)", "Polyline (100,100) (300,100)"}},
        {"filled head: the line ends inside it",
         sheet::kArrowFilled,
         {"SelectPen geometric solid round round 1 0x112233", "Polyline (300,100) (280,95) (280,105)",
          "SelectBrush solid 0x112233", "FillPath", "Polyline (100,100) (290,100)"}},
        {"dot: radius four bases",
         sheet::kArrowDot,
         {"Ellipse (295,95) (306,106)", "Polyline (100,100) (300,100)"}},
    };
    for (const Case& c : cases) {
        PolygonHarness h;
        RecordingCanvas canvas;
        h.Draw(canvas, h.Segment(3, 0, c.kind));
        std::vector<std::string> got = LinesOf(
            canvas, {"SelectPen", "MoveToEx", "LineTo", "Polyline", "SelectBrush", "FillPath", "Ellipse"});
        // Only the presence of each line is checked, not the order or what else was logged.
        for (const std::string& w : c.wanted) EXPECT_TRUE(Contains(got, w)) << c.what << ": " << w;
        // Each pen pushed while drawing must have been popped again.
        EXPECT_EQ(h.pens.top, 0) << c.what;
    }
}

TEST(SheetDrawPolygon, StartHeadPointsIntoTheLineAndThinKeepsHeadSize) {
    PolygonHarness h;
    RecordingCanvas canvas;
    // Thin narrows the strokes only. The head is still measured from the 3-point width of the
    // polygon, as if the 4-pixel pen were in use.
    h.Draw(canvas, h.Segment(3, sheet::kArrowOpen, 0), PolygonPen::Thin);
    std::vector<std::string> got = LinesOf(canvas, {"SelectPen", "MoveToEx", "LineTo", "Polyline"});
    // The head keeps its 20 pixels; its strokes and the outline are one pixel.
    EXPECT_TRUE(Contains(got, "SelectPen geometric solid round round 0 0x112233"));
    // The tip is at the start, (100,100), so the back corners lie 20 pixels into the line at x =
    // 120, 5 to either side of it.
    EXPECT_TRUE(Contains(got, "MoveToEx (120,105)"));
    EXPECT_TRUE(Contains(got, "MoveToEx (120,95)"));
    EXPECT_TRUE(Contains(got, "SelectPen geometric solid round round 1 0x112233"));
}

TEST(SheetDrawPolygon, WidthZeroHasOnePixelOutlineAndHeadsOfOnePoint) {
    PolygonHarness h;
    RecordingCanvas canvas;
    // Ratio 1000 makes the head as wide as it is long. The stored width is 0, so one point takes
    // its place when the head is measured.
    h.Draw(canvas, h.Segment(0, 0, sheet::kArrowOpen, 1000));
    std::vector<std::string> got = LinesOf(canvas, {"SelectPen", "MoveToEx"});
    // Base = one point (4/3 pixel) / 3; 15 bases = 6.67, rounded 7; width 6.67, half 3.33 rounded 3.
    EXPECT_TRUE(Contains(got, "MoveToEx (293,97)"));
    EXPECT_TRUE(Contains(got, "SelectPen geometric solid round round 1 0x112233"));
}

TEST(SheetDrawPolygon, CoincidentEndsCollapseHeadsButKeepTheDot) {
    PolygonHarness h;
    int32_t p = h.Segment(3, sheet::kArrowDot, sheet::kArrowOpen);
    // Set after creation because AddSheetSegment refuses a segment whose ends coincide.
    h.store.SheetPolygons.Records[static_cast<size_t>(p)].Points[1] = {100, 100};
    RecordingCanvas canvas;
    h.Draw(canvas, p);
    std::vector<std::string> got = LinesOf(canvas, {"MoveToEx", "Ellipse"});
    // A dot needs no direction, so it keeps its radius of 5.33 around (100,100): 94.67 rounds to
    // 95, and 105.33 to 105, plus one.
    EXPECT_TRUE(Contains(got, "Ellipse (95,95) (106,106)"));
    // With no direction to follow, the back corners of the open head fall onto its tip.
    EXPECT_TRUE(Contains(got, "MoveToEx (100,100)"));
}

TEST(SheetDrawPolygon, FillAndOutlineColoursBySetting) {
    struct Case {
        const char* what;
        // 0 keeps the polygon's own colours. Another value colours the outline and suppresses the
        // fill.
        platform::Color override;
        platform::RasterOp mode;
        PolygonOutput output;
        // Decides the printer cases: when set, the fill turns white and the outline keeps its
        // colour; when not, the fill keeps its colour and the outline turns black.
        bool figWhite;
        // Whitens the fill on the screen. The last case sets it for the printer, where the fill
        // stays 0x00FF00.
        bool envWhite;
        const char* fill;     // "" no fill
        const char* outline;  // the outline pen's colour
    };
    const Case cases[] = {
        {"own colours", 0, platform::RasterOp::CopyPen, PolygonOutput::Screen, false, false, "0x00FF00",
         "0x0000FF"},
        {"override: no fill", 0x123456, platform::RasterOp::CopyPen, PolygonOutput::Screen, false, false, "",
         "0x123456"},
        {"raster op other than copy: grey", 0, platform::RasterOp::XorPen, PolygonOutput::Screen, false,
         false, "0x00FF00", "0x646464"},
        {"plan setting: white floors", 0, platform::RasterOp::CopyPen, PolygonOutput::Screen, false, true,
         "0xFFFFFF", "0x0000FF"},
        {"printer, figures white: white fill, own outline", 0, platform::RasterOp::CopyPen,
         PolygonOutput::Printer, true, false, "0xFFFFFF", "0x0000FF"},
        {"printer, figures not white: own fill, black outline", 0, platform::RasterOp::CopyPen,
         PolygonOutput::Printer, false, true, "0x00FF00", "0x000000"},
    };
    for (const Case& c : cases) {
        PolygonHarness h;
        h.env.FigYokaWhite = c.figWhite;
        h.env.EnvDispYokaWhite = c.envWhite;
        RecordingCanvas canvas;
        // Must come before the draw, which takes the outline colour from the canvas's current
        // mode: under XorPen it is 0x646464 instead of the polygon's own.
        canvas.SetDrawMode(c.mode);
        h.Draw(canvas, h.Square(model::kSheetPolyClosed | model::kSheetPolyFilled), PolygonPen::Own,
               c.override, c.output);
        std::vector<std::string> got =
            LinesOf(canvas, {"SelectBrush", "SelectPen", "FillPath", "StrokePath"});
        if (*c.fill) {
            // The fill comes before the outline, so its brush and FillPath are the first two lines
            // kept. at() throws if they are missing instead of reading past the end.
            EXPECT_EQ(got.at(0), std::string("SelectBrush solid ") + c.fill) << c.what;
            EXPECT_EQ(got.at(1), "FillPath") << c.what;
        } else {
            EXPECT_FALSE(Contains(got, "FillPath")) << c.what;
        }
        // A closed outline uses flat ends and mitred corners, where the open segments above have
        // round ones. Width 1 is one point, 4/3 pixel, and gives a 1-pixel pen.
        EXPECT_TRUE(Contains(got, std::string("SelectPen geometric solid flat miter 1 ") + c.outline))
            << c.what;
    }
}

TEST(SheetDrawPolygon, ClosedPolygonStrokesItsPathAndNeverGetsHeads) {
    PolygonHarness h;
    int32_t p = h.Square(model::kSheetPolyClosed);
    // Both arrows are stored although the polygon is closed, so it is the drawing that has to
    // ignore them.
    h.store.SheetPolygonExtras[static_cast<size_t>(p)].StartArrow = sheet::kArrowDot;
    h.store.SheetPolygonExtras[static_cast<size_t>(p)].EndArrow = sheet::kArrowOpen;
    RecordingCanvas canvas;
    h.Draw(canvas, p);
    std::vector<std::string> got =
        LinesOf(canvas, {"Ellipse", "MoveToEx", "BeginPath", "StrokePath", "FillPath"});
    // Compared as a whole: no Ellipse, no MoveToEx except the one to the first corner, and no
    // FillPath, since the square lacks the filled flag.
    EXPECT_EQ(got, (std::vector<std::string>{"BeginPath", "MoveToEx (0,0)", "BeginPath", "StrokePath"}));
}

TEST(SheetDrawPolygon, DamagedPointCountIsAFailure) {
    PolygonHarness h;
    int32_t p = h.Square(model::kSheetPolyClosed);
    // The square stores only five points, so a count of 40 would lead the drawing past their end.
    // A polygon index outside the table, 99, has to fail in the same way.
    h.store.SheetPolygons.Records[static_cast<size_t>(p)].PointCount = 40;
    RecordingCanvas canvas;
    EXPECT_THROW(h.Draw(canvas, p), platform::RunTimeError);
    EXPECT_THROW(h.Draw(canvas, 99), platform::RunTimeError);
}

struct ImageHarness {
    ImageHarness() {
        model::SetCurSheetLayer(store, model::NewSheetLayer(store, "p"));
        // The record is allocated and appended by hand, which leaves it without pixels; each test
        // then sets the pixel state it needs.
        index = sheet::AllocSheetImage(store);
        sheet::AppendSheetOp(store, model::SheetOpImage, index);
        model::SheetImage& r = Image();
        r.Pos = {1500, 3000};
        // With the position (1500,3000) and a height of 750, the lower right corner is
        // (3000,3750).
        r.Width = 1500;
        r.Height = 750;
        r.Path = "gone/missing.bmp";
    }
    model::SheetImage& Image() { return store.SheetImages.Records[static_cast<size_t>(index)]; }
    model::SheetStore store;
    int32_t index = -1;
};

TEST(SheetDrawImage, WithoutPixelsShowsARedDottedCross) {
    ImageHarness h;
    struct Case {
        const char* what;
        std::vector<int32_t> pixels;
        int32_t width;
        int32_t height;
    };
    const Case cases[] = {
        {"no pixels, no file", {}, 0, 0},
        // Sizes that promise more pixels than the record holds are not read.
        {"sizes beyond the pixels", std::vector<int32_t>(4, 0xFF), 10, 10},
    };
    for (const Case& c : cases) {
        h.Image().Pixels = c.pixels;
        h.Image().PixelWidth = c.width;
        h.Image().PixelHeight = c.height;
        RecordingCanvas canvas;
        canvas.Scale(0, 0, 12000, 9000);  // 15 twips a pixel
        // Drops what setting the scale logged, so that the comparison sees the image drawing
        // alone.
        canvas.ClearLog();
        sheet::DrawSheetImage(canvas, h.store, sheet::DataFolderOnly("/nonexistent-data"), h.index);
        // A frame and its two diagonals, in the canvas's own units and not in pixels. 0x0000FF is
        // red because the low byte holds red. The second case holds 4 pixels but claims 10 * 10 =
        // 100, and ends in the same cross.
        EXPECT_EQ(canvas.Lines(),
                  (std::vector<std::string>{
                      "DrawStyle 2", "DrawWidth 1", "Line (1500,3000) (3000,3750) 0x0000FF B",
                      "Line (1500,3000) (3000,3750) 0x0000FF", "Line (3000,3000) (1500,3750) 0x0000FF"}))
            << c.what;
    }
}

TEST(SheetDrawImage, PixelsStretchOverTheRectangleInDevicePixels) {
    ImageHarness h;
    // Exactly 3 * 2 values, as many as the sizes below promise; with fewer the cross would be
    // drawn instead.
    h.Image().Pixels.assign(6, 0x00FF0000);
    h.Image().PixelWidth = 3;
    h.Image().PixelHeight = 2;
    RecordingCanvas canvas;
    // Still 15 units a pixel, but the left edge is at 750. The image therefore starts at (1500 -
    // 750) / 15 = 50 and 3000 / 15 = 200, and measures 1500 / 15 = 100 by 750 / 15 = 50 pixels.
    canvas.Scale(750, 0, 12750, 9000);
    canvas.ClearLog();
    sheet::DrawSheetImage(canvas, h.store, {}, h.index);
    EXPECT_EQ(canvas.Lines(),
              (std::vector<std::string>{"SetStretchBltMode 3",
                                        "StretchDIBits (50,200) (100,50) (0,0) (3,2) (3,2) 0"}));
    sheet::DrawSheetImage(canvas, h.store, {}, 7);  // an index outside the table draws nothing
    // The log was not cleared after the first draw, so two lines mean that the second added none.
    EXPECT_EQ(canvas.Lines().size(), 2u);
}

TEST(SheetDrawText, PlacesLinesInTheBoxByAlignment) {
    // Must exist before the text is measured, since Qt's fonts need a QGuiApplication.
    sheet_testing::GuiApp gui;
    struct Case {
        const char* what;
        const char* font;
        int16_t align;
        Point p;
        Point q;
        // Reference points of the two lines and the alignment, from t (the text's height) and f (the
        // line pitch).
        std::function<std::vector<std::string>(int32_t t, int32_t f)> wanted;
    };
    auto at = [](int32_t x, int32_t y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; };
    const Case cases[] = {
        {"centred at a point",
         "ＭＳ ゴシック",
         2,
         {100, 100},
         {100, 100},
         [&](int32_t t, int32_t f) {
             // Half the height of the whole text lies above the point, and the second line follows
             // one pitch below. The division drops the fraction: a height of 33 puts the first
             // line at 100 - 16 = 84.
             return std::vector<std::string>{"SetTextAlign 6",
                                             "TextOut " + at(100, 100 - t / 2) + " \"上の行\"",
                                             "TextOut " + at(100, 100 - t / 2 + f) + " \"下\""};
         }},
        {"vertical, centred at a point",
         "@ＭＳ ゴシック",
         2,
         {100, 100},
         {100, 100},
         [&](int32_t t, int32_t f) {
             // For a font whose name starts with @, lines advance to the left, so the first stands
             // half the text's height to the right of the centre. 200 is the sum of both x values.
             // A half rounds to even: a height of 33 gives 116.5 and so 116.
             int32_t x = static_cast<int32_t>(platform::RoundHalfEven((200.0 + t) / 2));
             return std::vector<std::string>{"SetTextAlign 6", "TextOut " + at(x, 100) + " \"上の行\"",
                                             "TextOut " + at(x - f, 100) + " \"下\""};
         }},
        {"right, bottom",
         "ＭＳ ゴシック",
         1 + 16,
         {10, 20},
         {200, 80},
         [&](int32_t, int32_t f) {
             // The first line is anchored at the second corner, (200,80), and the next one pitch
             // lower.
             return std::vector<std::string>{"SetTextAlign 10", "TextOut " + at(200, 80) + " \"上の行\"",
                                             "TextOut " + at(200, 80 + f) + " \"下\""};
         }},
        {"left, top",
         "ＭＳ ゴシック",
         8,
         {10, 20},
         {200, 80},
         [&](int32_t, int32_t f) {
             // Anchored at the first corner. The list is compared whole, so this case also demands
             // that no SetTextAlign is logged.
             return std::vector<std::string>{"TextOut " + at(10, 20) + " \"上の行\"",
                                             "TextOut " + at(10, 20 + f) + " \"下\""};
         }},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        // In pixel units the measured heights can be added directly to the expected positions.
        canvas.SetScaleMode(platform::ScaleUnits::Pixels);
        platform::CanvasFont font;
        font.name = c.font;
        // 12 points at 96 dpi are 16 pixels, seen as -16 in the SelectFont line; the vertical font
        // is also turned by -900 tenths of a degree.
        font.size = 12;
        canvas.SetFont(font);
        // t spans both lines and f only one, since centring needs the whole block and the step
        // between lines a single height.
        const int32_t t = static_cast<int32_t>(platform::RoundHalfEven(canvas.TextHeight("上の行\r\n下")));
        const int32_t f = static_cast<int32_t>(platform::RoundHalfEven(canvas.TextHeight("上の行")));
        canvas.ClearLog();
        sheet::DrawTextInBox(canvas, "上の行\r\n下", c.p, c.q, c.align);
        EXPECT_EQ(LinesOf(canvas, {"SetTextAlign", "TextOut"}), c.wanted(t, f)) << c.what;
        const bool vertical = c.font[0] == '@';
        EXPECT_TRUE(
            Contains(LinesOf(canvas, {"SelectFont"}),
                     std::string("SelectFont \"") + c.font + "\" -16 " + (vertical ? "-900" : "0") + " 400"))
            << c.what;
    }
}

TEST(SheetDrawText, EmptyTextDrawsNothing) {
    sheet_testing::GuiApp gui;
    RecordingCanvas canvas;
    canvas.ClearLog();
    sheet::DrawTextInBox(canvas, "", {0, 0}, {10, 10}, 0);
    // The whole log must be empty, so not even a font or an alignment may be set.
    EXPECT_TRUE(canvas.Lines().empty());
}

}  // namespace
