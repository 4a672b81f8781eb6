// The metafile device's records, read back by an independent reader written from the public layout.
#include "platform/emf_device.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/canvas_font.h"
#include "platform/canvas_gdi.h"
#include "support/emf_check.h"
#include "support/gui_app.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using namespace std::string_literals;

const std::u16string kDescription = u"Varnello\0Varnello MetaFile\0\0"s;

// Every kind of call the device records: pens of both kinds and all caps and joins, solid and
// hatched brushes, XOR, both fill modes, a clip path, opaque and rotated text, a picture.
void DrawAll(Canvas& c) {
    c.SelectPen(Pen{PenType::Cosmetic, PenStyle::Dash, PenEndCap::Round, PenJoin::Round, 1, Rgb(255, 0, 0)});
    c.MoveToEx(10, 10);
    c.LineTo(90, 10);
    c.SelectPen(Pen{PenType::Geometric, PenStyle::Solid, PenEndCap::Flat, PenJoin::Miter, 5, Rgb(0, 0, 255)});
    const std::vector<DevicePoint> zig{{10, 20}, {50, 40}, {90, 20}};
    c.Polyline(zig);
    c.SetDrawMode(RasterOp::XorPen);
    c.SelectPen(Pen{PenType::Geometric, PenStyle::Solid, PenEndCap::Square, PenJoin::Bevel, 3, 0});
    c.LineTo(20, 60);
    c.SetDrawMode(RasterOp::CopyPen);
    c.SelectBrush(Brush{BrushStyle::Hatched, HatchStyle::DiagCross, Rgb(0, 128, 0)});
    c.SetBkMode(BkMode::Opaque);
    c.Rectangle(100, 10, 150, 60);
    c.SetPolyFillMode(PolyFillMode::Winding);
    c.SelectBrush(Brush{BrushStyle::Solid, HatchStyle::Horizontal, Rgb(200, 200, 0)});
    c.IntersectClipRect(100, 70, 140, 110);
    c.Ellipse(90, 60, 150, 120);
    c.SelectClipRgn(nullptr);
    DeviceFont font;
    font.escapement = 900;
    c.SelectFont(font);
    c.SetForeColor(Rgb(0, 0, 255));
    c.TextOut(30, 150, "和室 6帖");
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    c.PaintPicture(picture, 0, 0);
}

TEST(EmfDevice, RecordsEveryKindOfCallInBalancedWellFormedRecords) {
    testing_support::GuiApp gui;
    testing_support::TempDir dir;
    EmfDevice device(QSize(200, 200), QPointF(96, 96), kDescription);
    Canvas canvas(device);
    canvas.SetScaleMode(ScaleUnits::Pixels);
    DrawAll(canvas);
    ASSERT_TRUE(SaveEmf(dir / "all.emf", device.Finish()));
    EXPECT_EQ(testing_support::CheckEmf(
                  dir / "all.emf",
                  "'description=Varnello|Varnello MetaFile||' "
                  "has=EXTCREATEPEN,CREATEBRUSHINDIRECT,SETROP2,SETPOLYFILLMODE,SETBKMODE,SETBKCOLOR,"
                  "FILLPATH,SELECTCLIPPATH,EXTSELECTCLIPRGN,EXTCREATEFONTINDIRECTW,EXTTEXTOUTW,"
                  "STRETCHDIBITS,SAVEDC,RESTOREDC,POLYPOLYLINE16 'text=和室 6帖' textcolor=ff0000"),
              0);
}

TEST(EmfDevice, BoundsAndFrameHoldExactlyWhatWasDrawn) {
    testing_support::TempDir dir;
    // 254 dpi: one pixel is 0.1 mm, ten hundredths of a millimetre.
    EmfDevice device(QSize(400, 300), QPointF(254, 254), kDescription);
    QPainterPath box;
    box.addRect(QRectF(20, 30, 100, 50));
    device.FillPath(box, Brush{}, BkMode::Transparent, 0, RasterOp::CopyPen);
    ASSERT_TRUE(SaveEmf(dir / "box.emf", device.Finish()));
    EXPECT_EQ(testing_support::CheckEmf(dir / "box.emf",
                                        "bounds=20,30,119,79 frame=200,300,1199,799 lacks=EXTTEXTOUTW"),
              0);

    // Nothing drawn: the empty rectangle of a metafile.
    EmfDevice empty(QSize(400, 300), QPointF(96, 96), kDescription);
    ASSERT_TRUE(SaveEmf(dir / "empty.emf", empty.Finish()));
    EXPECT_EQ(testing_support::CheckEmf(dir / "empty.emf", "bounds=0,0,-1,-1"), 0);
}

// A line's bounds hold its last point; a picture asked for is what the header says, the region
// magnified into it from the device's corner, or what was drawn at one unit a pixel.
TEST(EmfDevice, ThePictureAskedForIsWhatTheHeaderSays) {
    testing_support::TempDir dir;
    QPainterPath line;
    line.moveTo(-40, -20);
    line.lineTo(60, 30);
    EmfDevice plain(QSize(400, 300), QPointF(96, 96), kDescription);
    plain.StrokePath(line, Pen{}, 10, RasterOp::CopyPen);
    ASSERT_TRUE(SaveEmf(dir / "plain.emf", plain.Finish()));
    EXPECT_EQ(testing_support::CheckEmf(dir / "plain.emf", "bounds=-40,-20,60,30 inside=1 lacks=SETMAPMODE"),
              0);

    EmfDevice drawn(QSize(400, 300), QPointF(96, 96), kDescription);
    drawn.StrokePath(line, Pen{}, 10, RasterOp::CopyPen);
    drawn.ShowAs(QRectF(), std::nullopt);
    ASSERT_TRUE(SaveEmf(dir / "drawn.emf", drawn.Finish()));
    EXPECT_EQ(testing_support::CheckEmf(dir / "drawn.emf",
                                        "bounds=0,0,100,50 device=101,51 inside=1 has=SETMAPMODE"),
              0);

    // A tenth of 1000 x 800 about the line, shown at 1000 x 800: 26458 hundredths of a millimetre wide.
    EmfDevice typed(QSize(1000, 800), QPointF(96, 96), kDescription);
    typed.StrokePath(line, Pen{}, 10, RasterOp::CopyPen);
    typed.ShowAs(QRectF(-40, -35, 100, 80), QSize(1000, 800));
    ASSERT_TRUE(SaveEmf(dir / "typed.emf", typed.Finish()));
    EXPECT_EQ(testing_support::CheckEmf(dir / "typed.emf",
                                        "bounds=0,0,999,799 frame=0,0,26458,21166 device=1000,800 inside=1"),
              0);
}

TEST(EmfDevice, FinishClosesOnceAndLaterDrawingRecordsNothing) {
    EmfDevice device(QSize(100, 100), QPointF(96, 96), kDescription);
    QPainterPath line;
    line.moveTo(1, 1);
    line.lineTo(50, 50);
    device.StrokePath(line, Pen{}, 10, RasterOp::CopyPen);
    const std::string first = device.Finish();
    device.StrokePath(line, Pen{}, 10, RasterOp::CopyPen);
    EXPECT_EQ(device.Finish(), first);
}

TEST(EmfDevice, CoordinatesBeyondSixteenBitsTakeTheWideRecords) {
    testing_support::TempDir dir;
    EmfDevice device(QSize(100, 100), QPointF(96, 96), kDescription);
    QPainterPath far;
    far.moveTo(0, 0);
    far.lineTo(70000, 10);
    device.StrokePath(far, Pen{}, 10, RasterOp::CopyPen);
    ASSERT_TRUE(SaveEmf(dir / "far.emf", device.Finish()));
    EXPECT_EQ(testing_support::CheckEmf(dir / "far.emf", "has=POLYPOLYLINE lacks=POLYPOLYLINE16"), 0);
}

TEST(EmfDevice, SavingReplacesTheFileAndAFailedSaveLeavesItAlone) {
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "old.emf", "old");
    EmfDevice device(QSize(10, 10), QPointF(96, 96), kDescription);
    ASSERT_TRUE(SaveEmf(dir / "old.emf", device.Finish()));
    EXPECT_EQ(testing_support::CheckEmf(dir / "old.emf", ""), 0);
    // A folder that is a regular file cannot hold the new file.
    EXPECT_FALSE(SaveEmf(dir / "old.emf" / "x.emf", device.Finish()));
}

// A positive font height is the cell height (the dimension texts ask so), a negative one the character
// height (room names): both are recorded as given, and the device takes the cell's share of the em.
// emf2svg sizes its font by the height's magnitude alone, so it draws the cell-height texts larger by
// the cell's ratio to the em; that is its reading, not the record.
TEST(EmfDevice, FontHeightsKeepTheirSignAndEmf2SvgReadsACellHeightAsTheEm) {
    testing_support::GuiApp gui;
    testing_support::TempDir dir;
    EmfDevice device(QSize(200, 200), QPointF(96, 96), kDescription);
    Canvas canvas(device);
    canvas.SetScaleMode(ScaleUnits::Pixels);
    DeviceFont character;
    character.height = -20;
    canvas.SelectFont(character);
    canvas.TextOut(10, 40, "和室");
    DeviceFont cell = character;
    cell.height = 20;
    canvas.SelectFont(cell);
    canvas.TextOut(10, 100, "3640");
    const auto emf = dir / "fonts.emf";
    ASSERT_TRUE(SaveEmf(emf, device.Finish()));
    EXPECT_EQ(testing_support::CheckEmf(emf, "fonts=-20,20"), 0);
    FontCache fonts;
    EXPECT_EQ(fonts.Resolve(character).emPixels, 20);
    EXPECT_LT(fonts.Resolve(cell).emPixels, 17);
    const auto svg = dir / "fonts.svg";
    testing_support::RunProgram({"emf2svg-conv", "-i", emf.string(), "-o", svg.string()});
    const std::string text = testing_support::ReadFile(svg);
    size_t sized = 0;
    for (size_t at = text.find("font-size=\"20"); at != std::string::npos;
         at = text.find("font-size=\"20", at + 1))
        ++sized;
    EXPECT_EQ(sized, 2u) << text;
}

}  // namespace
