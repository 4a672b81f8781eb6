/*
 * Puts a picture behind a widget by drawing it on a large canvas that becomes the brush of the
 * widget's background role; the two public painters differ only in vertical offset. The ribbon
 * highlight is independent of this and works on the window's child buttons.
 */
#include "platform/forms/palette_background.h"

#include <QPainter>
#include <QPixmap>

#include "platform/forms/ribbon_button.h"

namespace platform {
namespace {

void PaintPicture(QWidget& target, const std::filesystem::path& programFolder, int top) {
    const QPixmap picture(QString::fromStdString(PaletteBackgroundFile(programFolder).string()));
    if (picture.isNull()) return;
    // One picture, not a tiling: the brush is as large as the window can sensibly grow.
    const QSize size = target.size().expandedTo(picture.size()).expandedTo(QSize(1024, 1024));
    QPixmap canvas(size);
    // The area the picture does not cover keeps the widget's own background colour.
    canvas.fill(target.palette().color(target.backgroundRole()));
    {
        // The block ends the painter before the canvas is copied into the brush.
        QPainter p(&canvas);
        p.drawPixmap(0, top, picture);
    }
    QPalette palette = target.palette();
    palette.setBrush(target.backgroundRole(), QBrush(canvas));
    target.setPalette(palette);
    target.setAutoFillBackground(true);
}

}  // namespace

std::filesystem::path PaletteBackgroundFile(const std::filesystem::path& programFolder) {
    return programFolder / "picture" / "背景.bmp";
}

void PaintFormBack(QWidget& target, const std::filesystem::path& programFolder) {
    PaintPicture(target, programFolder, 0);
}

void PaintPaletteBack(QWidget& palette, const std::filesystem::path& programFolder, int modePaletteHeight) {
    // With a height of 101, row 101 of the picture lands on row 0 of the palette.
    PaintPicture(palette, programFolder, -modePaletteHeight);
}

void HighlightPaletteButton(QWidget& window, const QWidget* underPointer) {
    bool matched = false;
    for (RibbonButton* ribbon : window.findChildren<RibbonButton*>()) {
        // A null pointer matches no ribbon, so all turn black and the focus stays.
        const bool hit = ribbon == underPointer;
        ribbon->SetForeColor(hit ? kHighlightTextColor : QColor(Qt::black));
        matched = matched || hit;
    }
    if (matched) window.setFocus();
}

}  // namespace platform
