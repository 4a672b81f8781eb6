// Part symbols on a picture: the fixture layer at 0, 90 degrees and mirrored, against its reference
// (pictures/symbols.png); and the turned picture of a symbol against ImageMagick's
// -distort SRT of the same picture, an outside witness of the resampling and turning.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/canvas_painter.h"
#include "support/picture_check.h"
#include "support/temp_dir.h"
#include "symbol_fixture.h"

namespace {

using planview::SymbolPlacement;

constexpr double kSymbolZoom = 27;

struct Picture {
    explicit Picture(QSize size) : canvas(size), ctx(canvas, painters) {
        canvas.SetBorderStyle(platform::BorderStyle::None);
        canvas.Scale(0, 0, float(size.width() * kSymbolZoom), float(size.height() * kSymbolZoom));
    }
    testing_support::GuiApp app;
    model::Plan plan;
    platform::ImageCanvas canvas;
    planview::NoPainters painters;
    planview::DrawContext ctx;
};

SymbolPlacement At(int x, int y, double degrees, double sy = 1) {
    SymbolPlacement at;
    at.tx = static_cast<int32_t>(x * kSymbolZoom);
    at.ty = static_cast<int32_t>(y * kSymbolZoom);
    at.cos = std::cos(degrees * M_PI / 180);
    at.sin = std::sin(degrees * M_PI / 180);
    at.sy = sy;
    return at;
}

int InkIn(const QImage& image, const QRect& box) {
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

TEST(SymbolPicture, ThreePlacementsToLookAt) {
    Picture p(QSize(560, 260));
    const model::SheetLayerIndex layer =
        planview_testing::AddSymbolLayer(p.plan.sheet, planview_testing::SymbolPicture(32, 16));
    p.canvas.Cls();
    const SymbolPlacement placements[] = {At(40, 40, 0), At(360, 40, 90), At(400, 230, 0, -1)};
    for (const SymbolPlacement& at : placements)
        planview::DrawBuhinSymbol(p.ctx, p.plan.sheet, layer, at, 0, sheet::PolygonPen::Own);
    const QImage& image = p.canvas.Image();
    EXPECT_TRUE(testing_support::MatchesPicture(image, "planview/pictures/symbols.png"));
    // Each placement inks its own part of the picture and only that: upright 100 x 150 pixels below
    // (40, 40); turned, 150 wide to the left of x 360; mirrored, rising from y 230.
    EXPECT_GT(InkIn(image, QRect(40, 40, 101, 151)), 1500);
    EXPECT_GT(InkIn(image, QRect(210, 40, 151, 101)), 1500);
    EXPECT_GT(InkIn(image, QRect(400, 80, 101, 151)), 1500);
    EXPECT_EQ(InkIn(image, QRect(0, 0, 560, 39)), 0);
    // The picture's top row is red at its left, its bottom row cyan; mirrored, the red lies below.
    EXPECT_GT(qRed(image.pixel(45, 145)), 180);
    EXPECT_LT(qRed(image.pixel(45, 185)), 100);
    EXPECT_GT(qRed(image.pixel(405, 125)), 180);
    EXPECT_LT(qRed(image.pixel(405, 85)), 100);
}

// A smooth picture, so that two good resamplers agree closely.
QImage Gradient(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, qRgb(x * 255 / size, y * 255 / size, 200 - x - y / 2));
    return image;
}

TEST(SymbolPicture, TurnedPictureMatchesImageMagick) {
    struct Case {
        const char* what;
        double degrees;
        double sy;
    } cases[] = {{"37.5 degrees", 37.5, 1}, {"90 degrees", 90, 1}, {"mirrored at 30 degrees", 30, -1}};
    const int kSize = 64;
    const QImage gradient = Gradient(kSize);
    testing_support::TempDir dir;
    const QString source = QString::fromStdString((dir / "gradient.png").string());
    ASSERT_TRUE(gradient.save(source));
    for (const Case& c : cases) {
        Picture p(QSize(300, 300));
        // Two pixels of the canvas to a pixel of the picture.
        const auto layer = model::NewSheetLayer(p.plan.sheet, ":b2");
        model::SetCurSheetLayer(p.plan.sheet, layer);
        const auto side = static_cast<int32_t>(kSize * 2 * kSymbolZoom);
        sheet::AddSheetImage(p.plan.sheet, {}, {0, 0}, side, side, "", gradient);
        model::SetCurSheetLayer(p.plan.sheet, model::kNoSheetLayer);
        p.canvas.Cls();
        planview::DrawBuhinSymbol(p.ctx, p.plan.sheet, layer, At(150, 150, c.degrees, c.sy), 0,
                                  sheet::PolygonPen::Own);

        const QString reference = QString::fromStdString((dir / "reference.png").string());
        QProcess magick;
        magick.start("convert-im6.q16",
                     {source, "-background", "white", "-virtual-pixel", "background", "-define",
                      "distort:viewport=300x300+0+0", "-distort", "SRT",
                      QString("0,0 2,%1 %2 150,150").arg(2 * c.sy).arg(c.degrees), reference});
        ASSERT_TRUE(magick.waitForFinished(60000)) << c.what;
        ASSERT_EQ(magick.exitCode(), 0) << c.what << magick.readAllStandardError().toStdString();
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(expected.size(), QSize(300, 300)) << c.what;

        // Inside the picture (two pixels clear of its edges, where the two blend differently with the
        // ground) the colours agree within a few levels.
        const QImage& ours = p.canvas.Image();
        int compared = 0;
        double total = 0;
        int worst = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) {
                bool inside = true;
                for (int dy = -2; dy <= 2 && inside; ++dy)
                    for (int dx = -2; dx <= 2 && inside; ++dx) {
                        const int u = std::clamp(x + dx, 0, 299), v = std::clamp(y + dy, 0, 299);
                        inside = expected.pixel(u, v) != qRgb(255, 255, 255) &&
                                 ours.pixel(u, v) != qRgb(255, 255, 255);
                    }
                if (!inside) continue;
                const QRgb a = ours.pixel(x, y), b = expected.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                total += d;
                worst = std::max(worst, d);
                ++compared;
            }
        EXPECT_GT(compared, 10000) << c.what;  // the picture covers 128 x 128 pixels
        EXPECT_LT(total / std::max(compared, 1), 3.0) << c.what;
        EXPECT_LT(worst, 24) << c.what;
    }
}

TEST(SymbolPicture, PreviewShownAndTakenAwayLeavesThePicture) {
    Picture p(QSize(300, 200));
    const model::SheetLayerIndex layer =
        planview_testing::AddSymbolLayer(p.plan.sheet, planview_testing::SymbolPicture(32, 16));
    p.canvas.Cls();
    // Something under the preview for the exclusive-or to meet.
    p.canvas.Line(0, 0, 300 * kSymbolZoom, 200 * kSymbolZoom, 0x3060C0);
    const QImage before = p.canvas.Image().copy();
    p.canvas.SetDrawMode(platform::RasterOp::XorPen);
    const SymbolPlacement at = At(60, 30, 37.5);
    planview::DrawBuhinSymbol(p.ctx, p.plan.sheet, layer, at, 0x0000FF, sheet::PolygonPen::Own);
    const QImage shown = p.canvas.Image().copy();
    EXPECT_GT(InkIn(shown, QRect(0, 0, 300, 200)), InkIn(before, QRect(0, 0, 300, 200)) + 3000);
    planview::DrawBuhinSymbol(p.ctx, p.plan.sheet, layer, at, 0x0000FF, sheet::PolygonPen::Own);
    EXPECT_TRUE(p.canvas.Image() == before);

    // A picture changed in place is turned anew, not taken from the last drawing.
    p.canvas.SetDrawMode(platform::RasterOp::CopyPen);
    p.canvas.Cls();
    planview::DrawBuhinSymbol(p.ctx, p.plan.sheet, layer, at, 0, sheet::PolygonPen::Own);
    model::SheetImage& image = p.plan.sheet.SheetImages.Records[0];
    for (int32_t& pixel : image.Pixels) pixel = 0x000000;
    p.canvas.Cls();
    planview::DrawBuhinSymbol(p.ctx, p.plan.sheet, layer, at, 0, sheet::PolygonPen::Own);
    const QPoint centre = QTransform().rotate(37.5).map(QPoint(50, 125)) + QPoint(60, 30);
    EXPECT_EQ(p.canvas.Image().pixel(centre), qRgb(0, 0, 0));
}

}  // namespace
