// Pixels of the image canvas: raster ops, pen coverage, dashes, joins, fills, paths, clips, bitmaps.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas_gdi.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_state.h"
#include "support/gui_app.h"

namespace {

using namespace platform;

using testing_support::GuiApp;

// Compares with a white background and ignores alpha, so white drawing does not count as ink.
bool Inked(ImageCanvas& c, int x, int y) {
    return (c.Image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}

// Grows the box pixel by pixel from a null rectangle, which is also the result when there is no
// ink.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Compares alpha as well as colour. The size comes from the first image, so the second must be at
// least as large.
int DifferingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

// Lengths of the alternating runs of ink and gap along a row, from x0.
std::vector<int> Runs(ImageCanvas& c, int y, int x0, int x1) {
    // The run still open at x1 is left out, because its full length is unknown. The first entry is
    // a gap if x0 is not inked.
    std::vector<int> runs;
    bool ink = Inked(c, x0, y);
    int length = 0;
    for (int x = x0; x < x1; ++x) {
        if (Inked(c, x, y) == ink) {
            ++length;
        } else {
            runs.push_back(length);
            ink = !ink;
            length = 1;
        }
    }
    return runs;
}

// A picture with something under every pixel, so that raster ops have work to do.
void PaintGradient(ImageCanvas& c) {
    std::vector<uint32_t> pixels(static_cast<std::size_t>(c.PixelWidth() * c.PixelHeight()));
    for (int y = 0; y < c.PixelHeight(); ++y) {
        for (int x = 0; x < c.PixelWidth(); ++x) {
            // Red grows by 3 a column and wraps: column 85 has 255, column 86 has 258 & 255 = 2.
            // Green grows by 5 a row, and blue mixes both coordinates.
            pixels[static_cast<std::size_t>(y * c.PixelWidth() + x)] =
                static_cast<uint32_t>(((x * 3) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | ((x ^ y) & 0xFF));
        }
    }
    c.SetDIBitsToDevice(0, 0, DibView{pixels.data(), c.PixelWidth(), c.PixelHeight()});
}

// Rubber bands and previews: every kind of figure the drawing code makes.
void DrawScene(Canvas& c) {
    c.SetScaleMode(ScaleUnits::Pixels);
    // The scene is drawn twice on one canvas, so widths, styles, pens and brushes are set before
    // the figures that use them; the first pass leaves its own selected.
    c.SetDrawWidth(3);
    c.SetDrawStyle(LineStyle::Dash);
    c.Line(5, 5, 150, 90, 0x00FFFF);
    c.SetDrawWidth(1);
    c.SetDrawStyle(LineStyle::Dot);
    c.SetFillStyle(FillPattern::Transparent);
    c.Box(20, 100, 120, 180, 0xFF00FF);
    c.SetFillStyle(FillPattern::DiagonalCross);
    c.SetFillColor(0x00FF00);
    c.Circle(200, 60, 45, 0xFFFF00);
    c.Box(130, 120, 180, 170, 0x123456, BoxFill::Filled);
    c.PSet(7, 190, 0x0000FF);
    c.SetCurrentX(150);
    c.SetCurrentY(180);
    c.Print("仮線 rubber");
    c.SelectPen(ExtCreatePen(PS_DASHDOT | PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_JOIN_MITER, 5,
                             CreateSolidBrush(0x00FF00)));
    std::array<DevicePoint, 5> zigzag{{{10, 150}, {60, 110}, {110, 160}, {160, 100}, {240, 170}}};
    c.Polyline(zigzag);
    c.SelectBrush(CreateHatchBrush(HS_BDIAGONAL, 0xFF0000));
    c.SetPolyFillMode(PolyFillMode::Winding);
    std::array<DevicePoint, 5> star{{{200, 100}, {230, 190}, {160, 130}, {240, 130}, {170, 190}}};
    c.Polygon(star);
    c.SelectPen(CreatePen(PS_SOLID, 2, 0x808080));
    c.SelectBrush(CreateSolidBrush(0x4080C0));
    c.Pie(60, 20, 120, 80, 120, 50, 90, 20);
    c.Chord(150, 150, 200, 195, 200, 170, 150, 170);
    c.Arc(10, 10, 240, 190, 240, 100, 10, 100);
    c.Ellipse(100, 100, 140, 130);
    DeviceFont font;
    font.height = -16;
    // An escapement is in tenths of a degree, so 450 slants the text by 45 degrees. Turned text
    // takes part in the raster ops as well.
    font.escapement = 450;
    c.SelectFont(font);
    c.TextOut(30, 90, "斜めの文字");
    c.BeginPath();
    c.MoveToEx(40, 40);
    c.LineTo(90, 60);
    c.LineTo(50, 90);
    c.CloseFigure();
    c.EndPath();
    // Outline and fill of one path overlap under the pen, which an XOR mode has to undo on the
    // second pass too.
    c.StrokeAndFillPath();
}

TEST(CanvasRaster, DrawingTwiceInXorModesLeavesThePictureUnchanged) {
    GuiApp gui;
    // These three modes undo themselves: (d ^ p) ^ p is d, the two inversions of NotXorPen cancel
    // out, and inverting twice gives the picture back.
    for (RasterOp op : {RasterOp::XorPen, RasterOp::NotXorPen, RasterOp::Invert}) {
        ImageCanvas c(QSize(250, 200));
        PaintGradient(c);
        // A deep copy, so that later drawing on the canvas cannot reach the image kept for
        // comparison.
        QImage before = c.Image().copy();
        c.SetDrawMode(op);
        DrawScene(c);
        // Makes sure the first pass changed something; otherwise the comparison after the second
        // would prove nothing.
        EXPECT_NE(c.Image(), before) << static_cast<int>(op);
        c.SetDrawMode(op);
        DrawScene(c);
        EXPECT_EQ(DifferingPixels(c.Image(), before), 0) << static_cast<int>(op);
    }
}

TEST(CanvasRaster, RasterOpsCombinePenAndPictureAsTheirCodesSay) {
    GuiApp gui;
    constexpr uint32_t d = 0x5AC30F;
    constexpr uint32_t s = 0x33AA66;  // 0x00BBGGRR
    const uint32_t sRgb = 0x66AA33;   // the same colour as the image stores it
    using Op = std::function<uint32_t(uint32_t, uint32_t)>;
    // In these functions p is the pen and q the picture, both as the image stores them. XorPen,
    // for example, gives 0x66AA33 ^ 0x5AC30F = 0x3C693C. The inversions also set the top byte,
    // which is masked off before comparing.
    const std::vector<std::pair<RasterOp, Op>> cases{
        {RasterOp::Blackness, [](uint32_t, uint32_t) { return 0u; }},
        {RasterOp::NotMergePen, [](uint32_t p, uint32_t q) { return ~(p | q); }},
        {RasterOp::MaskNotPen, [](uint32_t p, uint32_t q) { return ~p & q; }},
        {RasterOp::NotCopyPen, [](uint32_t p, uint32_t) { return ~p; }},
        {RasterOp::MaskPenNot, [](uint32_t p, uint32_t q) { return p & ~q; }},
        {RasterOp::Invert, [](uint32_t, uint32_t q) { return ~q; }},
        {RasterOp::XorPen, [](uint32_t p, uint32_t q) { return p ^ q; }},
        {RasterOp::NotMaskPen, [](uint32_t p, uint32_t q) { return ~(p & q); }},
        {RasterOp::MaskPen, [](uint32_t p, uint32_t q) { return p & q; }},
        {RasterOp::NotXorPen, [](uint32_t p, uint32_t q) { return ~(p ^ q); }},
        {RasterOp::Nop, [](uint32_t, uint32_t q) { return q; }},
        {RasterOp::MergeNotPen, [](uint32_t p, uint32_t q) { return ~p | q; }},
        {RasterOp::CopyPen, [](uint32_t p, uint32_t) { return p; }},
        {RasterOp::MergePenNot, [](uint32_t p, uint32_t q) { return p | ~q; }},
        {RasterOp::MergePen, [](uint32_t p, uint32_t q) { return p | q; }},
        {RasterOp::Whiteness, [](uint32_t, uint32_t) { return 0xFFFFFFu; }},
    };
    for (const auto& [op, f] : cases) {
        // A fresh canvas for each op, so that every result starts from the same picture colour.
        ImageCanvas c(QSize(8, 8), static_cast<Color>(0x0FC35A));  // stored as 0x5AC30F
        c.SetScaleMode(ScaleUnits::Pixels);
        c.SetDrawMode(op);
        c.PSet(3, 3, static_cast<Color>(s));
        EXPECT_EQ(c.Image().pixel(3, 3) & 0xFFFFFF, f(sRgb, d) & 0xFFFFFF) << static_cast<int>(op);
        // Alpha must stay opaque in every mode, even where the colour bits are cleared or
        // inverted.
        EXPECT_EQ(c.Image().pixel(3, 3) >> 24, 0xFFu) << static_cast<int>(op);
    }
}

TEST(CanvasRaster, PensCoverThePixelsOfTheDevice) {
    GuiApp gui;
    ImageCanvas c(QSize(60, 40));
    // A one-pixel line leaves out its last pixel.
    c.MoveToEx(2, 5);
    c.LineTo(10, 5);
    EXPECT_TRUE(Inked(c, 2, 5));
    EXPECT_TRUE(Inked(c, 9, 5));
    EXPECT_FALSE(Inked(c, 10, 5));
    // A box outline covers left..right-1; without a pen the fill stops one pixel short.
    c.SelectBrush(NullBrush());
    c.Rectangle(2, 10, 10, 16);
    EXPECT_TRUE(Inked(c, 2, 12) && Inked(c, 9, 12) && Inked(c, 5, 10) && Inked(c, 5, 15));
    EXPECT_FALSE(Inked(c, 10, 12) || Inked(c, 5, 16) || Inked(c, 5, 12));
    c.SelectPen(CreatePen(PS_NULL, 1, 0));
    c.SelectBrush(CreateSolidBrush(0));
    // Without a pen, columns 20 to 26 and rows 10 to 14 are filled, although the corner given is
    // (28, 16).
    c.Rectangle(20, 10, 28, 16);
    EXPECT_TRUE(Inked(c, 20, 10) && Inked(c, 26, 14));
    EXPECT_FALSE(Inked(c, 27, 12) || Inked(c, 22, 15));
    // A wide flat pen is centred on its line.
    c.SelectPen(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 5, CreateSolidBrush(0)));
    c.MoveToEx(30, 30);
    c.LineTo(50, 30);
    // The cut-out starts at (30, 20) to leave the earlier figures out, and the box is relative to
    // it. Rows 8 to 12 are canvas rows 28 to 32, two on each side of row 30, and the flat ends
    // keep the length at 20.
    EXPECT_EQ(InkBox(c.Image().copy(QRect(30, 20, 30, 20))), QRect(0, 8, 20, 5));
}

TEST(CanvasRaster, DashStylesRepeatTheirPatterns) {
    GuiApp gui;
    // One-pixel pens have fixed patterns, such as 18 and 6 for dashes. Geometric pens scale with
    // their width: a dash is three widths and a gap one, so width 2 gives 6 and 2, width 3 gives 9
    // and 3. Flat caps keep the ends from lengthening the dashes.
    struct Case {
        int32_t style;
        int32_t width;
        std::vector<int> runs;  // the first runs: ink, gap, ink, gap...
    } cases[] = {
        {PS_DASH, 1, {18, 6, 18, 6}},
        {PS_DOT, 1, {3, 3, 3, 3}},
        {PS_DASHDOT, 1, {9, 6, 3, 6, 9}},
        {PS_DASHDOTDOT, 1, {9, 3, 3, 3, 3, 3, 9}},
        {PS_DASH | PS_GEOMETRIC | PS_ENDCAP_FLAT, 2, {6, 2, 6, 2}},
        {PS_DASHDOT | PS_GEOMETRIC | PS_ENDCAP_FLAT, 3, {9, 3, 3, 3, 9}},
    };
    for (const auto& k : cases) {
        ImageCanvas c(QSize(200, 20));
        c.SelectPen(ExtCreatePen(k.style, k.width, CreateSolidBrush(0)));
        c.MoveToEx(0, 10);
        c.LineTo(200, 10);
        std::vector<int> runs = Runs(c, 10, 0, 200);
        // The line holds many repeats; only as many runs as the case lists are compared.
        runs.resize(k.runs.size());
        EXPECT_EQ(runs, k.runs) << k.style;
    }
}

TEST(CanvasRaster, MiterJoinsBevelBeyondTheLimit) {
    GuiApp gui;
    // Gives the topmost inked row of an upturned V with its vertex at y 40. Half the pen is 5
    // pixels, so a full miter reaches 5 / sin(16°), about 18 pixels, up to row 22, while a bevel
    // ends 1 or 2 pixels above the vertex. The ratio 3.6 lies between the limits 10 and 2.
    auto tipTop = [](float limit) {
        ImageCanvas c(QSize(100, 120));
        c.SetMiterLimit(limit);
        c.SelectPen(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 10, CreateSolidBrush(0)));
        std::array<DevicePoint, 3> v{{{30, 110}, {50, 40}, {70, 110}}};  // ratio 1/sin(16°) = 3.6
        c.Polyline(v);
        return InkBox(c.Image()).top();
    };
    EXPECT_LT(tipTop(10), 25);  // full miter, about 18 pixels above the vertex
    EXPECT_GT(tipTop(2), 33);   // bevelled

    // The same pen at the two limits one after the other on one device: each stroke takes its own.
    ImageCanvas c(QSize(200, 120));
    c.SelectPen(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 10, CreateSolidBrush(0)));
    for (const float limit : {10.0f, 2.0f}) {
        c.SetMiterLimit(limit);
        // The first stroke goes into the left half and the second into the right, so the two can
        // be measured apart. A pen kept with the old limit would show in the right half.
        const int32_t x = limit > 5 ? 0 : 100;
        std::array<DevicePoint, 3> v{{{x + 30, 110}, {x + 50, 40}, {x + 70, 110}}};
        c.Polyline(v);
    }
    EXPECT_LT(InkBox(c.Image().copy(QRect(0, 0, 100, 120))).top(), 25);
    EXPECT_GT(InkBox(c.Image().copy(QRect(100, 0, 100, 120))).top(), 33);
}

TEST(CanvasRaster, PolygonsFillByTheirFillMode) {
    GuiApp gui;
    std::array<DevicePoint, 5> star{{{50, 5}, {79, 95}, {3, 38}, {97, 38}, {21, 95}}};
    for (auto [mode, centreFilled] :
         {std::pair{PolyFillMode::Alternate, false}, {PolyFillMode::Winding, true}}) {
        ImageCanvas c(QSize(100, 100));
        // No outline, so that the inked points come from the fill alone.
        c.SelectPen(CreatePen(PS_NULL, 1, 0));
        c.SelectBrush(CreateSolidBrush(0));
        c.SetPolyFillMode(mode);
        c.Polygon(star);
        // The star's lines go round its centre twice: an even count, left empty by Alternate, but
        // not zero, so Winding fills it. The upper point at (50, 20) is enclosed once and is
        // filled in both modes.
        EXPECT_EQ(Inked(c, 50, 55), centreFilled);
        EXPECT_TRUE(Inked(c, 50, 20));
    }
}

TEST(CanvasRaster, ArcsRunInTheArcDirection) {
    GuiApp gui;
    // The circle's centre is near (30, 30) and y runs down the screen. From right to left,
    // counterclockwise passes over the top at (30, 10), clockwise under the bottom at (30, 50).
    for (auto [direction, topDrawn] :
         {std::pair{ArcDirection::CounterClockwise, true}, {ArcDirection::Clockwise, false}}) {
        ImageCanvas c(QSize(60, 60));
        c.SetArcDirection(direction);
        c.Arc(10, 10, 51, 51, 60, 30, 0, 30);  // from the right radial to the left one
        EXPECT_EQ(Inked(c, 30, 10), topDrawn);
        EXPECT_EQ(Inked(c, 30, 50), !topDrawn);
    }
    ImageCanvas pie(QSize(60, 60));
    pie.SelectBrush(CreateSolidBrush(0));
    // No direction is set, so the pie runs counterclockwise from the right radial to the upward
    // one. One point inside the quarter and one in each neighbouring quarter show its limits.
    pie.Pie(10, 10, 51, 51, 60, 30, 30, 0);  // the upper right quarter
    EXPECT_TRUE(Inked(pie, 38, 22));
    EXPECT_FALSE(Inked(pie, 22, 22) || Inked(pie, 38, 38));
}

TEST(CanvasRaster, PathsFillStrokeAndClip) {
    GuiApp gui;
    ImageCanvas c(QSize(100, 100));
    c.SelectBrush(CreateSolidBrush(0));
    c.BeginPath();
    c.Rectangle(20, 20, 60, 60);
    c.Ellipse(40, 40, 80, 80);
    c.EndPath();
    std::optional<CanvasRegion> region = c.PathToRegion();
    ASSERT_TRUE(region.has_value());
    // One point lies in the rectangle only and one in the ellipse only; (50, 50) lies in both.
    EXPECT_TRUE(region->Contains(25, 25) && region->Contains(70, 60));
    EXPECT_FALSE(region->Contains(10, 10) || region->Contains(50, 50));  // alternate: the overlap is out
    EXPECT_FALSE(Inked(c, 25, 25));  // a path draws nothing until it is used
    {
        // Saves the canvas state here and restores it at the end of the block, which is why the
        // clip, pen, brush and mode are changed inside.
        CanvasState guard(c);
        c.SelectClipRgn(&*region);
        c.SelectPen(CreatePen(PS_NULL, 1, 0));
        // White XORed onto white gives black, so the pixels that the clip lets through show up as
        // ink.
        c.SelectBrush(CreateSolidBrush(0xFFFFFF));
        c.SetDrawMode(RasterOp::XorPen);
        c.Rectangle(0, 0, 100, 100);
        EXPECT_TRUE(Inked(c, 25, 25));
        EXPECT_FALSE(Inked(c, 10, 10) || Inked(c, 50, 50));
    }
    // The guard gave back the pen, the brush, the copy raster op and no clip.
    EXPECT_EQ(c.DrawMode(), RasterOp::CopyPen);
    EXPECT_FALSE(c.GetClipRgn().has_value());
    // The rectangle lies outside the former clip. Ink at (0, 0) shows the outline pen is back, ink
    // at (5, 5) the black brush, and both show that no clip is left.
    c.Rectangle(0, 0, 12, 12);
    EXPECT_TRUE(Inked(c, 0, 0) && Inked(c, 5, 5));
}

// Crossing, touching and overlapping lines over a gradient, so that a raster op meets them twice.
const std::array<DevicePoint, 12> kLines{{{5, 5},
                                          {90, 70},
                                          {5, 70},
                                          {90, 5},
                                          {20, 40},
                                          {80, 40},
                                          {50, 40},
                                          {95, 40},
                                          {40, 10},
                                          {40, 10},
                                          {-20, 60},
                                          {130, 60}}};

TEST(CanvasRaster, LinesOfOnePolyPolylinePaintAsTheSameLinesOneByOne) {
    GuiApp gui;
    struct Case {
        const char* what;
        Pen pen;
        bool onePath;  // wide pens stroke the lines as one outline, one-pixel lines each alone
    } cases[] = {
        {"cosmetic", CreatePen(PS_SOLID, 1, 0x2040C0), false},
        {"one-pixel geometric", ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 1, CreateSolidBrush(0x2040C0)), false},
        {"dotted", CreatePen(PS_DOT, 1, 0x2040C0), false},
        {"wide geometric", ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 5, CreateSolidBrush(0x2040C0)), true},
    };
    // Six lines of two points each, matching the 12 points of the list. The fifth line has no
    // length, and the last runs from x -20 to 130, past both sides of the 100-pixel canvas.
    const std::array<int32_t, 6> counts{2, 2, 2, 2, 2, 2};
    for (const Case& k : cases) {
        for (RasterOp op : {RasterOp::CopyPen, RasterOp::XorPen}) {
            ImageCanvas together(QSize(100, 80));
            ImageCanvas apart(QSize(100, 80));
            // Both canvases get the same picture, clip, pen and mode, so a differing pixel can
            // only come from the way the lines are drawn.
            for (ImageCanvas* c : {&together, &apart}) {
                PaintGradient(*c);
                c->BeginPath();
                c->MoveToEx(10, 2);
                // A triangle with slanting edges, so the lines are cut by the clip at many
                // different columns.
                std::array<DevicePoint, 3> clip{{{98, 30}, {60, 78}, {2, 50}}};
                c->PolylineTo(clip);
                c->CloseFigure();
                c->EndPath();
                c->SelectClipPath(RegionCombine::And);
                c->SelectPen(k.pen);
                c->SetDrawMode(op);
            }
            together.PolyPolyline(kLines, counts);
            // A wide pen strokes the whole set as one outline, so a crossing is painted once.
            // Stroked one by one under XorPen, the lines would cancel out where they cross, so the
            // comparison needs a path too.
            if (k.onePath) apart.BeginPath();
            for (std::size_t i = 0; i < kLines.size(); i += 2) {
                apart.MoveToEx(kLines[i].x, kLines[i].y);
                apart.LineTo(kLines[i + 1].x, kLines[i + 1].y);
            }
            if (k.onePath) {
                apart.EndPath();
                apart.StrokePath();
            }
            EXPECT_EQ(DifferingPixels(together.Image(), apart.Image()), 0)
                << k.what << " op " << static_cast<int>(op);
            EXPECT_TRUE(Inked(together, 50, 40) || op == RasterOp::XorPen) << k.what;
        }
    }
}

TEST(CanvasRaster, AClipPathIsCutAtTheEdgeOfTheDeviceOnly) {
    GuiApp gui;
    // The second triangle reaches x 120 on a canvas 60 wide. Its region must end at 60 but keep
    // its full height of 20, because its left side at x 40 still spans rows 10 to 30.
    struct Case {
        const char* what;
        std::array<DevicePoint, 3> triangle;
        QRect box;  // of the clip region
    } cases[] = {
        {"inside", {{{10, 10}, {50, 10}, {10, 30}}}, QRect(10, 10, 40, 20)},
        {"over the right edge", {{{40, 10}, {120, 10}, {40, 30}}}, QRect(40, 10, 20, 20)},
    };
    for (const Case& k : cases) {
        ImageCanvas c(QSize(60, 40));
        c.BeginPath();
        c.Polyline(k.triangle);
        c.CloseFigure();
        c.EndPath();
        ASSERT_TRUE(c.SelectClipPath(RegionCombine::And)) << k.what;
        ASSERT_TRUE(c.GetClipRgn().has_value()) << k.what;
        EXPECT_EQ(c.GetClipRgn()->BoundingRect(), k.box) << k.what;
        c.SelectPen(CreatePen(PS_NULL, 1, 0));
        c.SelectBrush(CreateSolidBrush(0));
        // Fills the whole canvas, so the ink that appears is the shape of the clip.
        c.Rectangle(0, 0, 60, 40);
        EXPECT_TRUE(Inked(c, k.triangle[0].x + 2, 12)) << k.what;
        // One point is below the triangle and one just left of it, and neither may be painted.
        EXPECT_FALSE(Inked(c, k.triangle[0].x + 2, 35) || Inked(c, k.triangle[0].x - 2, 12)) << k.what;
        // A clip that is already there is met by the path (a box's figure ends a pixel short).
        c.BeginPath();
        // The box runs from 0 to 5 past the triangle's left side and ends a pixel short, so 4
        // columns are shared. The height of 20 still comes from the triangle, which shows that the
        // old clip was narrowed and not replaced.
        c.Rectangle(0, 0, k.triangle[0].x + 5, 40);
        c.EndPath();
        c.SelectClipPath(RegionCombine::And);
        EXPECT_EQ(c.GetClipRgn()->BoundingRect(), QRect(k.box.left(), 10, 4, 20)) << k.what;
    }
}

TEST(CanvasRaster, BitmapsStretchAndMirror) {
    GuiApp gui;
    // Red and green in the upper row, blue and black in the lower: four different colours, so a
    // flip either way would show.
    const uint32_t pixels[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000};  // rows from the top
    DibView dib{pixels, 2, 2};
    ImageCanvas c(QSize(20, 10));
    c.StretchDIBits(0, 0, 4, 4, 0, 0, 2, 2, dib);
    // A negative width draws leftwards from x 9, covering columns 5 to 8 with the source's left
    // side at the right.
    c.StretchDIBits(9, 0, -4, 4, 0, 0, 2, 2, dib);
    auto at = [&](int x, int y) { return c.Image().pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(0, 0), 0xFF0000u);
    // Each source pixel becomes a block of 2 x 2, so (3, 1) is still in the green block at the
    // upper right.
    EXPECT_EQ(at(3, 1), 0x00FF00u);
    EXPECT_EQ(at(1, 3), 0x0000FFu);
    EXPECT_EQ(at(3, 3), 0x000000u);
    EXPECT_EQ(at(5, 0), 0x00FF00u);  // mirrored left to right
    EXPECT_EQ(at(8, 0), 0xFF0000u);
    // A source outside the bitmap draws nothing.
    c.StretchDIBits(12, 0, 4, 4, 1, 1, 2, 2, dib);
    EXPECT_EQ(at(13, 1), 0xFFFFFFu);
}

}  // namespace
