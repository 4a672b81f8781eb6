// A bitmap laid in tiles by one call: the same pixels as one stretched transfer per tile, and only
// the tiles over the device are asked of it.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/canvas_painter.h"
#include "platform/canvas_recording.h"
#include "support/gui_app.h"

namespace {

using namespace platform;

// The pixel at (x, y) holds x*4 in red, y*4 in green and x^y in blue, so (3, 5) is 0x0C1406. With
// sides of at most 64 no two pixels are alike, and a sample taken from the wrong row or column
// changes the picture. A longer side would carry into the next byte.
std::vector<uint32_t> Numbered(int w, int h) {
    std::vector<uint32_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.push_back(static_cast<uint32_t>((x * 4) << 16 | (y * 4) << 8 | (x ^ y)));
    return px;
}

struct TileCase {
    const char* what;
    // right and bottom are inclusive, and tw and th are the size of one tile. From 3 to 150 in
    // steps of 12 the columns start at 3, 15 and so on to 147, and that last tile runs whole to
    // 158.
    int left, top, right, bottom, tw, th;
};

TEST(TileDIBits, LaysThePixelsOfOneStretchPerTile) {
    testing_support::GuiApp app;
    const std::vector<uint32_t> pixels = Numbered(64, 48);
    const DibView dib{pixels.data(), 64, 48};
    const TileCase cases[] = {
        {"shrunk tiles", 3, 5, 150, 120, 12, 9},
        {"stretched tiles", -30, -20, 180, 130, 80, 60},
        {"one-pixel tiles", 10, 10, 40, 30, 1, 1},
        {"tiles starting left of and above the device", -1000, -999, 100, 100, 13, 17},
    };
    for (const TileCase& c : cases) {
        ImageCanvas tiled(QSize(200, 160));
        ImageCanvas each(QSize(200, 160));
        // Both canvases need the same stretch mode and clip, so that a difference between them can
        // only come from the tiling. The clip lies inside the 200 x 160 device and cuts through
        // tiles.
        for (ImageCanvas* canvas : {&tiled, &each}) {
            canvas->SetStretchBltMode(StretchMode::ColorOnColor);
            canvas->IntersectClipRect(2, 4, 190, 150);
        }
        tiled.TileDIBits(c.left, c.top, c.right, c.bottom, c.tw, c.th, dib);
        for (int y = c.top; y <= c.bottom; y += c.th)
            for (int x = c.left; x <= c.right; x += c.tw)
                each.StretchDIBits(x, y, c.tw, c.th, 0, 0, 64, 48, dib);
        EXPECT_TRUE(tiled.Image() == each.Image()) << c.what;
        // Two canvases left white would also compare equal. The point (20, 20) lies in the area
        // and the clip of every case, so it must have been painted.
        EXPECT_NE(tiled.Image().pixel(20, 20), qRgb(255, 255, 255)) << c.what;
    }
}

TEST(TileDIBits, APictureChangedInPlaceIsStretchedAnew) {
    testing_support::GuiApp app;
    std::vector<uint32_t> pixels = Numbered(16, 16);
    const DibView dib{pixels.data(), 16, 16};
    ImageCanvas kept(QSize(100, 80));
    kept.TileDIBits(0, 0, 99, 79, 24, 24, dib);
    // The buffer keeps its address and size while the green byte of each pixel flips. A stretched
    // copy recognised by address and size alone would now be stale.
    for (uint32_t& p : pixels) p ^= 0x00FF00;
    // Tiles of 24 starting at 0 cover the whole 100 x 80 canvas, so nothing of the first picture
    // should show through.
    kept.TileDIBits(0, 0, 99, 79, 24, 24, dib);
    ImageCanvas fresh(QSize(100, 80));
    fresh.TileDIBits(0, 0, 99, 79, 24, 24, dib);
    EXPECT_TRUE(kept.Image() == fresh.Image());
}

// A device that counts the pictures it is asked for.
class CountingDevice final : public CanvasDevice {
  public:
    DeviceKind Kind() const override { return DeviceKind::Picture; }
    QSize PixelSize() const override { return QSize(300, 200); }
    QPointF Dpi() const override { return QPointF(96, 96); }
    void StrokePath(const QPainterPath&, const Pen&, float, RasterOp) override {}
    void FillPath(const QPainterPath&, const Brush&, BkMode, Color, RasterOp) override {}
    void DrawText(const TextRun&, RasterOp) override {}
    // Only the target rectangle is kept, in the order of the calls.
    void DrawImage(const ImageBlit& blit) override { targets.push_back(blit.target); }
    void SetClip(const std::optional<QPainterPath>&) override {}
    void Clear(Color) override {}
    std::vector<QRect> targets;
};

TEST(TileDIBits, OnlyTheTilesOverTheDeviceAreDrawn) {
    const std::vector<uint32_t> pixels = Numbered(8, 8);
    CountingDevice device;
    CanvasLog log;
    Canvas canvas(device, &log);
    // Walking each tile of this area would take 1011 columns by 1011 rows. Tile edges fall on
    // multiples of 100, so the 300 x 200 device meets three columns and two rows.
    canvas.TileDIBits(-1000, -1000, 100000, 100000, 100, 100, DibView{pixels.data(), 8, 8});
    EXPECT_EQ(device.targets, (std::vector<QRect>{QRect(0, 0, 100, 100), QRect(100, 0, 100, 100),
                                                  QRect(200, 0, 100, 100), QRect(0, 100, 100, 100),
                                                  QRect(100, 100, 100, 100), QRect(200, 100, 100, 100)}));
    // The call is logged once with its own arguments, however many pictures reach the device.
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"TileDIBits (-1000,-1000) (100000,100000) (100,100) (8,8)"});

    // The six targets from above must go first, or the final check for none would fail. Column 300
    // is the first one past a device 300 wide.
    device.targets.clear();
    canvas.TileDIBits(300, 0, 400, 100, 10, 10, DibView{pixels.data(), 8, 8});  // right of the device
    canvas.TileDIBits(0, 0, -5, 100, 10, 10, DibView{pixels.data(), 8, 8});     // no width
    canvas.TileDIBits(0, 0, 100, 100, 0, 10, DibView{pixels.data(), 8, 8});     // no tile
    canvas.TileDIBits(0, 0, 100, 100, 10, 10, DibView{nullptr, 8, 8});          // no pixels
    EXPECT_TRUE(device.targets.empty());
}

}  // namespace
