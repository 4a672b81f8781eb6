// The matrices onto device pixels: the half-open rectangle, composition in place, a picture box's
// pixel transform with its border, the placement of a symbol, and the pixel rounding of negatives.
#include "sheet/engine/sheet_pixel_matrix.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/canvas_recording.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_extents.h"

namespace {

using model::Point;
using sheet::SheetMatrix;

SheetMatrix Identity() {
    SheetMatrix m{};
    sheet::SetIdentityMatrix(m);
    return m;
}

SheetMatrix Scale(double sx, double sy) {
    SheetMatrix m = Identity();
    m[0][0] = sx;
    m[1][1] = sy;
    return m;
}

TEST(PointInRect, HalfOpenAndEmptyRectangles) {
    struct Case {
        sheet::SheetRect rect;
        Point p;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {0, 0}, true},                                       // left and top edges are inside
        {{0, 0, 10, 10}, {9, 9}, true},    {{0, 0, 10, 10}, {10, 5}, false},  // right edge outside
        {{0, 0, 10, 10}, {5, 10}, false},                                     // bottom edge outside
        {{0, 0, 0, 10}, {0, 5}, false},                                       // no width
        {{10, 0, 0, 10}, {5, 5}, false},                                      // right before left
        {{0, 10, 10, 10}, {5, 10}, false},                                    // no height
    };
    for (const Case& c : cases)
        EXPECT_EQ(sheet::IsPointInRect(c.rect, c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(MultMatrix, IdentityEitherSideAndTheResultInPlaceOfAnOperand) {
    SheetMatrix x = sheet::MakeRotateMatrix(100, 50, 0.3);
    x[2][0] += 7;
    SheetMatrix m = Identity();
    sheet::MultMatrix(m, x, m);
    EXPECT_EQ(m, x);
    sheet::MultMatrix(x, Identity(), m);
    EXPECT_EQ(m, x);
    // Appending in place must read each row of the old m before writing it: scale, then move.
    m = Scale(2, 3);
    sheet::MultMatrix(m, sheet::MakeMoveMatrix(10, 20), m);
    EXPECT_EQ(sheet::PixelPoint(m, 1, 1), (Point{12, 23}));
}

TEST(MultPixelMatrix, PictureBoxClientPixelsOverTheTruncatedScale) {
    struct Case {
        platform::BorderStyle border;
        platform::Appearance look;
        int32_t outerWidth;  // pixels, border included
    };
    // Each box has an 800-pixel client area whatever its border takes from the outer size.
    const Case cases[] = {
        {platform::BorderStyle::None, platform::Appearance::ThreeD, 800},
        {platform::BorderStyle::FixedSingle, platform::Appearance::ThreeD, 804},
        {platform::BorderStyle::FixedSingle, platform::Appearance::Flat, 802},
    };
    for (const Case& c : cases) {
        platform::RecordingCanvas box(QSize(800, 600));
        box.SetBorderStyle(c.border);
        box.SetAppearance(c.look);
        box.SetContainerScaleMode(platform::ScaleUnits::Pixels);
        ASSERT_NEAR(box.Width(), c.outerWidth, 1e-9);
        box.Scale(1000, -500, 1000 + 21600.7f, -500 + 16200);
        SheetMatrix m = Identity();
        sheet::MultPixelMatrix(box, m);
        EXPECT_DOUBLE_EQ(m[0][0], static_cast<float>(800.0 / 21600)) << c.outerWidth;
        EXPECT_DOUBLE_EQ(m[1][1], static_cast<float>(600.0 / 16200));
        EXPECT_EQ(sheet::PixelPoint(m, 1000, -500), (Point{0, 0}));
        EXPECT_EQ(sheet::PixelPoint(m, 1000 + 21600, -500 + 16200), (Point{800, 600}));
    }
    // A box measured in twips by its container converts its outer size first.
    platform::RecordingCanvas twips(QSize(800, 600));
    twips.SetBorderStyle(platform::BorderStyle::None);
    twips.Scale(0, 0, 21600, 16200);
    SheetMatrix t = Identity();
    sheet::MultPixelMatrix(twips, t);
    EXPECT_DOUBLE_EQ(t[0][0], static_cast<float>(800.0 / 21600));
}

TEST(MultPixelMatrix, PrinterTakesPixelsPerScaleUnit) {
    platform::RecordingCanvas printer(QSize(4800, 6600), platform::DeviceKind::Printer, 600.0);
    printer.SetScaleMode(platform::ScaleUnits::Millimeters);
    SheetMatrix m = Identity();
    sheet::MultPixelMatrix(printer, m);
    EXPECT_DOUBLE_EQ(m[0][0], static_cast<float>(600 / 25.4));
    EXPECT_EQ(sheet::PixelPoint(m, 25.4, 50.8), (Point{600, 1200}));
}

TEST(MakePlacementMatrix, TurnsScalesMirrorsAndMoves) {
    struct Case {
        const char* what;
        int32_t x0, y0, x1, y1;
        double sx, sy, cos, sin;
        int32_t tx, ty;
        Point in, out;
    };
    const Case cases[] = {
        {"pure move", 0, 0, 0, 0, 1, 1, 1, 0, 500, -300, {10, 20}, {510, -280}},
        {"x axis turned down the screen", 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, {1, 0}, {0, 1}},
        {"y axis turned to the left", 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, {0, 1}, {-1, 0}},
        {"mirrored offset is (-x1, +y1)", 0, 0, 30, 100, 1, -1, 1, 0, 0, 0, {0, 0}, {-30, 100}},
        {"base point to the origin, scaled", 100, 200, 0, 0, 2, 2, 1, 0, 0, 0, {110, 205}, {20, 10}},
    };
    for (const Case& c : cases) {
        SheetMatrix m = Identity();
        sheet::MakePlacementMatrix(c.x0, c.y0, c.x1, c.y1, c.sx, c.sy, c.cos, c.sin, c.tx, c.ty, m);
        EXPECT_EQ(sheet::PixelPoint(m, c.in.x, c.in.y), c.out) << c.what;
    }
}

TEST(TransformPoints, RoundToTheNearestPixelAlikeOnBothSidesOfZero) {
    struct Case {
        double sx;
        Point in, out;
    };
    const Case cases[] = {
        {0.5, {1, 1}, {1, 1}},      // 0.5 goes up
        {-0.5, {1, 1}, {0, 0}},     // -0.5 goes up too
        {1.1, {-2, 5}, {-2, 6}},    // -2.2 -> -2, 5.5 -> 6
        {1.35, {-2, 2}, {-3, 3}},   // -2.7 -> -3: no pixel shift on the negative side
        {1.0, {-2, -7}, {-2, -7}},  // whole numbers stay
    };
    for (const Case& c : cases) {
        const std::vector<Point> in{c.in};
        EXPECT_EQ(sheet::TransformPoints(Scale(c.sx, c.sx), in, 1).front(), c.out) << c.sx;
    }
    std::vector<Point> pts{{1, 2}, {3, 4}, {5, 6}};
    sheet::TransformPointsInPlace(sheet::MakeMoveMatrix(10, -10), pts, 2);
    EXPECT_EQ(pts, (std::vector<Point>{{11, -8}, {13, -6}, {5, 6}}));
    EXPECT_THROW(sheet::TransformPointsInPlace(Identity(), pts, 4), platform::RunTimeError);
    EXPECT_THROW(sheet::PixelPoint(Scale(1e10, 1), 1, 0), platform::RunTimeError);
}

}  // namespace
