/*
 * Paints two windows from one background picture file and reads single pixels back to see which
 * part of it each shows. Coloured gives a window a size and a colour of its own, PaintFormBack or
 * PaintPaletteBack then lays the picture over it, and TopLeftOf grabs the result. The case without
 * a picture has to run first, since the file is written into the same folder afterwards.
 */
#include "platform/forms/palette_background.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

using testing_support::WidgetApp;

QColor TopLeftOf(QWidget& w) {
    return w.grab().toImage().pixelColor(1, 1);
}

QWidget& Coloured(QWidget& w, const QColor& colour) {
    w.resize(120, 80);
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, colour);
    w.setPalette(palette);
    w.setAutoFillBackground(true);
    return w;
}

TEST(PaletteBackground, ThePictureContinuesBelowThePaletteAreaAndIsNotMissed) {
    WidgetApp gui;
    testing_support::TempDir dir;
    const QColor own(0x49, 0x66, 0xA6);
    {
        QWidget area;
        platform::PaintFormBack(Coloured(area, own), dir.path());
        EXPECT_EQ(TopLeftOf(area), own);  // no picture: the window's own colour, nothing reported
    }
    // Red above row 101, green from there on.
    QImage picture(200, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 101; y < 300; ++y)
        for (int x = 0; x < 200; ++x) picture.setPixelColor(x, y, Qt::green);
    // QImage::save makes no folders, so the one for the picture has to exist first.
    std::filesystem::create_directories(dir / "picture");
    ASSERT_TRUE(
        picture.save(QString::fromStdString(platform::PaletteBackgroundFile(dir.path()).string()), "BMP"));
    QWidget area;
    QWidget palette;
    platform::PaintFormBack(Coloured(area, own), dir.path());
    // With an offset of 101, row 1 of the palette shows picture row 102, which is green.
    platform::PaintPaletteBack(Coloured(palette, own), dir.path(), 101);
    EXPECT_EQ(TopLeftOf(area), QColor(Qt::red));
    EXPECT_EQ(TopLeftOf(palette), QColor(Qt::green));
    // Beyond the picture a window keeps its own colour.
    palette.resize(400, 80);
    EXPECT_EQ(palette.grab().toImage().pixelColor(300, 10), own);
}

}  // namespace
