// The screen and printer backends of the canvas.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <memory>

#include "platform/canvas_gdi.h"
#include "platform/forms/canvas_printer.h"
#include "platform/forms/canvas_widget.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

using namespace platform;

using testing_support::WidgetApp;

TEST(CanvasWidget, ShowsItsPictureInsideTheBorderAndKeepsItOnResize) {
    WidgetApp gui;
    CanvasWidget widget;
    int resized = 0;
    QObject::connect(&widget, &CanvasWidget::Resized, [&] { ++resized; });
    // The canvas gets what the border leaves: 104 - 2 * 2 = 100 by 84 - 2 * 2 = 80 pixels.
    widget.resize(104, 84);
    widget.show();
    QApplication::processEvents();
    ImageCanvas& c = widget.Canvas();
    EXPECT_EQ(c.PixelWidth(), 100);  // a three-dimensional border of two pixels a side
    EXPECT_EQ(c.PixelHeight(), 80);
    EXPECT_GE(resized, 1);
    c.SetScaleMode(ScaleUnits::Pixels);
    c.Box(0, 0, 9, 9, 0x0000FF, BoxFill::Filled);
    c.SetDrawMode(RasterOp::XorPen);
    // A white pen in XOR mode inverts what lies under it, so on the white ground this line comes
    // out black.
    c.Line(0, 40, 100, 40, 0xFFFFFF);
    c.Refresh();
    QImage shown = widget.grab().toImage();
    // Widget positions count the border: widget (2, 2) is canvas (0, 0), a corner of the box, and
    // widget (52, 42) is canvas (50, 40), on the XOR line.
    EXPECT_EQ(shown.pixel(2, 2) & 0xFFFFFF, 0xFF0000u);  // 0x0000FF is red
    EXPECT_EQ(shown.pixel(52, 42) & 0xFFFFFF, 0x000000u);
    widget.resize(204, 84);
    QApplication::processEvents();
    EXPECT_EQ(c.PixelWidth(), 200);
    // The point lies inside the box drawn before the resize, so a canvas started afresh at the new
    // width would fail here.
    EXPECT_EQ(c.Point(5, 5), 0x0000FF);
    widget.SetBorder(BorderStyle::None, Appearance::Flat);
    EXPECT_EQ(c.PixelWidth(), 204);
}

TEST(PrinterCanvas, PrintsPagesInTwipsOnThePaper) {
    WidgetApp gui;
    testing_support::TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir / "page.pdf").string()));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(600);
    {
        PrinterCanvas c(printer);
        EXPECT_EQ(c.Kind(), DeviceKind::Printer);
        // Paper sizes in millimetres become twips at 1440 to the inch: 210 / 25.4 * 1440 is about
        // 11905.5.
        EXPECT_NEAR(c.Width(), 210 / 25.4 * 1440, 1);
        EXPECT_NEAR(c.Height(), 297 / 25.4 * 1440, 1);
        EXPECT_EQ(c.ScaleMode(), ScaleUnits::Twips);
        EXPECT_NEAR(c.ScaleX(0.1, ScaleUnits::Millimeters, ScaleUnits::Pixels), 2.36, 0.01);
        // Half a millimetre at 600 dots per inch is 11.8 pixels, which the cast cuts to 11.
        c.SetDrawWidth(static_cast<int16_t>(c.ScaleX(0.5, ScaleUnits::Millimeters, ScaleUnits::Pixels)));
        c.Line(1440, 1440, 5760, 1440);
        c.SetFont(CanvasFont{"ＭＳ 明朝", 12});
        // 12 points at 600 dots per inch are 12 * 600 / 72 = 100 pixels, held as a negative
        // height.
        EXPECT_EQ(c.CurrentFont().height, -100);
        c.SetCurrentX(1440);
        c.SetCurrentY(2000);
        c.Print("平面図 1/100");
        c.NewPage();
        c.SetDrawMode(RasterOp::XorPen);  // no raster ops on paper: drawn as a copy
        c.Circle(3000, 3000, 1000);
        c.EndDoc();
    }
    std::string pdf = testing_support::ReadFile(dir / "page.pdf");
    ASSERT_GT(pdf.size(), 1000u);
    EXPECT_EQ(pdf.substr(0, 4), "%PDF");
    // The page tree of a PDF holds its page count; the single NewPage makes it two.
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
}

}  // namespace
