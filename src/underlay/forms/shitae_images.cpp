/*
 * Draws the window's button pictures in code. MakeImageList4 pairs each view toolbar key with an
 * icon, and RibbonPicture gives a palette button a picture as wide as the button itself. Both take
 * small drawing functions laid out on a 24 x 24 grid: the toolbar's go through
 * platform::DrawnIcon, the ribbons' through DrawAtLeft.
 */
#include "underlay/forms/shitae_images.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <functional>
#include <string_view>

#include "editor/command_keys.h"
#include "platform/forms/drawn_icon.h"
#include "underlay/command_keys.h"
#include "underlay/shitae_state.h"

namespace underlay {

namespace {

const QColor kInk(40, 40, 40);
const QColor kBlue(0, 0, 255);
const QColor kRed(220, 0, 0);

// The drawing starts with a thin ink pen, so a lambda sets a pen just where it needs another.
QIcon Draw(const std::function<void(QPainter&)>& draw) {
    return platform::DrawnIcon(draw, QPen(kInk, 1.5));
}

// The shared lens and handle of the two zoom icons. The thin pen is put back at the end because
// the callers draw the plus or minus right after it.
void Magnifier(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(22, 22));
    p.setPen(QPen(kInk, 1.5));
}

// A picture drawn as on 24 x 24 at the left of a strip as wide as the button.
QIcon DrawAtLeft(int width, const std::function<void(QPainter&)>& draw) {
    // A ribbon not yet laid out may be narrower than the picture or have no width; the minimum
    // keeps the pixmap from being empty, which QPainter could not draw on.
    QPixmap pixmap(std::max(width, kRibbonPictureHeight), kRibbonPictureHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Moving before scaling keeps the 4 in pixels: grid point x lands at 4 + x *
    // kRibbonPictureHeight / 24, so x = 12 lies half the picture's height to the right of the
    // margin.
    p.translate(4, 0);
    p.scale(kRibbonPictureHeight / 24.0, kRibbonPictureHeight / 24.0);
    p.setPen(QPen(kInk, 1.5));
    draw(p);
    return QIcon(pixmap);
}

QString KeyText(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

// The keys are the ones BuildPalette uses as the toolbar actions' object names, so a button added
// there needs an entry here.
summary::ToolbarImageList MakeImageList4() {
    summary::ToolbarImageList images;
    images.emplace_back(KeyText(keys::kFit), Draw([](QPainter& p) {
                            p.setBrush(QColor(200, 230, 255));
                            p.drawRect(QRectF(6, 6, 12, 12));
                            p.setPen(QPen(kBlue, 2));
                            p.drawLine(QPointF(2, 2), QPointF(7, 7));
                            p.drawLine(QPointF(22, 2), QPointF(17, 7));
                            p.drawLine(QPointF(2, 22), QPointF(7, 17));
                            p.drawLine(QPointF(22, 22), QPointF(17, 17));
                        }));
    images.emplace_back(KeyText(editor::keys::kZoomUp), Draw([](QPainter& p) {
                            Magnifier(p);
                            p.drawLine(QPointF(6, 10), QPointF(14, 10));
                            p.drawLine(QPointF(10, 6), QPointF(10, 14));
                        }));
    images.emplace_back(KeyText(editor::keys::kZoomDown), Draw([](QPainter& p) {
                            Magnifier(p);
                            p.drawLine(QPointF(6, 10), QPointF(14, 10));
                        }));
    images.emplace_back(KeyText(editor::keys::kAreaZoom), Draw([](QPainter& p) {
                            p.setPen(QPen(kBlue, 1, Qt::DashLine));
                            p.drawRect(QRectF(1, 1, 14, 14));
                            p.setPen(QPen(kInk, 1.5));
                            // The white brush is set after the dashed frame, so the frame stays
                            // open while the lens covers its lower right corner.
                            p.setBrush(Qt::white);
                            p.drawEllipse(QPointF(14, 14), 5, 5);
                            p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
                            p.drawLine(QPointF(18, 18), QPointF(22, 22));
                        }));
    return images;
}

// Returns a null icon for an index without a drawing, which the window's event filter checks
// before setting the icon size. The local Draw hides the file's own function of that name and
// sends each picture through DrawAtLeft with this width.
QIcon RibbonPicture(int index, int width) {
    const auto Draw = [width](const std::function<void(QPainter&)>& draw) { return DrawAtLeft(width, draw); };
    switch (index) {
        case ButtonLoad:
            return Draw([](QPainter& p) {
                p.setBrush(QColor(255, 220, 120));
                p.drawRect(QRectF(2, 7, 20, 14));
                p.drawRect(QRectF(2, 4, 8, 3));
            });
        case ButtonScan:
            return Draw([](QPainter& p) {
                p.setBrush(QColor(210, 210, 210));
                p.drawRect(QRectF(2, 10, 20, 10));
                p.setPen(QPen(kBlue, 2));
                p.drawLine(QPointF(4, 13), QPointF(20, 13));
            });
        case ButtonCorrect:
            return Draw([](QPainter& p) {
                p.setBrush(Qt::white);
                p.drawRect(QRectF(3, 3, 18, 18));
                p.setPen(QPen(kRed, 2));
                p.drawLine(QPointF(5, 18), QPointF(19, 6));
            });
        case ButtonRotate:
            return Draw([](QPainter& p) {
                // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: this
                // one starts at 30 degrees and covers 270, leaving a gap from 300 round to 30. It
                // is drawn before the pen turns red.
                p.drawArc(QRectF(3, 3, 18, 18), 30 * 16, 270 * 16);
                p.setPen(QPen(kRed, 2));
                p.drawLine(QPointF(2, 21), QPointF(22, 21));
            });
        case ButtonResize:
            return Draw([](QPainter& p) {
                p.setPen(QPen(kBlue, 2));
                p.drawLine(QPointF(2, 12), QPointF(22, 12));
                p.drawLine(QPointF(2, 7), QPointF(2, 17));
                p.drawLine(QPointF(22, 7), QPointF(22, 17));
            });
        case ButtonBasePoint:
            return Draw([](QPainter& p) {
                p.setPen(QPen(kRed, 2));
                p.drawLine(QPointF(12, 2), QPointF(12, 22));
                p.drawLine(QPointF(2, 12), QPointF(22, 12));
                p.drawEllipse(QPointF(12, 12), 5, 5);
            });
        default:
            return {};
    }
}

}  // namespace underlay
