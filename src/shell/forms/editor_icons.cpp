/*
 * Draws the editor's icons with QPainter at run time, so no picture files are loaded. The toolbar
 * path walks the design's key list, asks ImageOf for the picture of each key and stores key and
 * icon as a pair. The ribbon path picks its picture by index. Both pass a painting function to
 * Draw, which supplies the starting pen, while the program icon sets up its own pixmaps and
 * painter because it is needed in several sizes. The drawing helpers share nothing but the
 * painter, so a pen or brush set by one step stays in force for the next steps of the same
 * picture.
 */
#include "shell/forms/editor_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "editor/command_keys.h"
#include "platform/forms/drawn_icon.h"
#include "shell/command_keys.h"
#include "shell/toolbar_design.h"

namespace shell {
namespace {

// Used only for mirroring and for the letter's box. The shapes use literal coordinates, so they
// would not follow a change of this value.
constexpr int kSize = platform::kDrawnIconSize;

// The ink is also the starting pen of the pictures made through Draw, so changing it recolours
// their outlines as well as the shapes filled with it.
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(40, 90, 170);
const QColor kRed(200, 40, 40);
const QColor kGreen(40, 140, 60);
const QColor kWood(180, 130, 70);

// Sets only the starting pen. A picture that needs a filled shape sets its own brush before
// drawing it.
QIcon Draw(const std::function<void(QPainter&)>& paint) {
    return platform::DrawnIcon(paint, QPen(kInk, 1.5));
}

void Page(QPainter& p) {
    QPolygonF sheet({{5, 2}, {15, 2}, {20, 7}, {20, 22}, {5, 22}});
    p.setBrush(kPaper);
    p.drawPolygon(sheet);
    // The fold is an open line whose two ends, (15, 2) and (20, 7), are the ends of the sheet's
    // slanted edge, so together they close the turned corner.
    p.drawPolyline(QPolygonF({{15, 2}, {15, 7}, {20, 7}}));
}

// The handle starts at (15, 15) because the rim crosses the diagonal there: 10 + 7 × 0.707 is
// about 14.95. The last step puts the thin ink pen back, and the zoom pictures rely on it for
// their plus and minus strokes.
void Magnifier(QPainter& p) {
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(QPen(kInk, 1.5));
}

// The shape is drawn once, pointing left, and mirrored for the other direction. The move must come
// before the flip: x then becomes kSize - x, so the tip at x = 2 lands at kSize - 2. In the other
// order the arrow would fall outside the picture.
void CurvedArrow(QPainter& p, bool backward) {
    p.save();
    if (!backward) {
        p.translate(kSize, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc;
    arc.moveTo(19, 19);
    arc.cubicTo(21, 8, 12, 5, 6, 10);
    // Without this the open curve would be filled with whatever brush was set before, since
    // drawPath fills a path as if it were closed.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    // The head has no outline, so it keeps its exact size. It covers the curve's end at (6, 10),
    // which hides the round cap.
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF({{2, 8}, {10, 5}, {8, 14}}));
    p.restore();
}

// Compares the key with the known ones in turn and returns the picture of the first match. A key
// that matches none gets a null icon, so a new toolbar key needs a branch here to show a picture.
QIcon ImageOf(std::string_view key) {
    if (key == keys::kNewFile) return Draw(Page);
    if (key == keys::kOpenFile)
        return Draw([](QPainter& p) {
            p.setBrush(QColor(240, 200, 90));
            p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 20}, {2, 20}}));
            p.setBrush(QColor(250, 225, 130));
            p.drawPolygon(QPolygonF({{5, 11}, {23, 11}, {20, 20}, {2, 20}}));
        });
    if (key == keys::kSaveFile)
        return Draw([](QPainter& p) {
            p.setBrush(kBlue);
            p.drawRect(QRectF(3, 3, 18, 18));
            p.setBrush(kPaper);
            p.drawRect(QRectF(7, 3, 10, 7));
            p.drawRect(QRectF(6, 13, 12, 8));
        });
    if (key == editor::keys::kPreview)
        return Draw([](QPainter& p) {
            // The painting order gives the depth: the body starts at y = 9 and covers the foot of
            // the upper sheet, and the lower sheet at y = 15 is laid over the body.
            p.setBrush(kPaper);
            p.drawRect(QRectF(7, 2, 10, 8));
            p.setBrush(QColor(170, 170, 170));
            p.drawRect(QRectF(2, 9, 20, 9));
            p.setBrush(kPaper);
            p.drawRect(QRectF(7, 15, 10, 7));
        });
    if (key == editor::keys::kBitmap)
        return Draw([](QPainter& p) {
            p.setBrush(QColor(200, 230, 255));
            p.drawRect(QRectF(2, 4, 20, 16));
            p.setBrush(kGreen);
            p.drawPolygon(QPolygonF({{3, 19}, {10, 10}, {15, 16}, {17, 13}, {21, 19}}));
            p.setBrush(kRed);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(17, 8), 2.2, 2.2);
        });
    if (key == editor::keys::kSelect)
        return Draw([](QPainter& p) {
            p.setBrush(kPaper);
            p.drawPolygon(QPolygonF({{6, 2}, {6, 19}, {10, 15}, {13, 22}, {16, 21}, {13, 14}, {19, 14}}));
        });
    if (key == editor::keys::kInputKabe)
        return Draw([](QPainter& p) {
            p.setBrush(QColor(150, 150, 150));
            p.drawRect(QRectF(2, 10, 20, 5));
            p.setBrush(kInk);
            p.drawRect(QRectF(2, 8, 5, 9));
            p.drawRect(QRectF(17, 8, 5, 9));
        });
    if (key == editor::keys::kInputKaidan)
        return Draw([](QPainter& p) {
            p.setBrush(kWood);
            // Four treads of 5 units each, climbing from x = 2 to x = 22. The last two points
            // close the shape along the right side and the base.
            p.drawPolygon(QPolygonF({{2, 21},
                                     {2, 17},
                                     {7, 17},
                                     {7, 12},
                                     {12, 12},
                                     {12, 7},
                                     {17, 7},
                                     {17, 2},
                                     {22, 2},
                                     {22, 21}}));
        });
    if (key == editor::keys::kLine)
        return Draw([](QPainter& p) {
            p.setPen(QPen(kInk, 2));
            // The shaft stops at (18, 6), inside the head, so its thick end does not blunt the tip
            // at (21, 3).
            p.drawLine(QPointF(3, 21), QPointF(18, 6));
            p.setBrush(kInk);
            p.drawPolygon(QPolygonF({{21, 3}, {13, 7}, {17, 11}}));
        });
    if (key == editor::keys::kSunpou)
        return Draw([](QPainter& p) {
            p.drawLine(QPointF(3, 6), QPointF(3, 20));
            p.drawLine(QPointF(21, 6), QPointF(21, 20));
            p.drawLine(QPointF(3, 14), QPointF(21, 14));
            p.drawLine(QPointF(1, 16), QPointF(5, 12));
            p.drawLine(QPointF(19, 16), QPointF(23, 12));
            p.setPen(QPen(kBlue, 1.5));
            p.drawLine(QPointF(9, 9), QPointF(15, 9));
        });
    if (key == editor::keys::kUndo) return Draw([](QPainter& p) { CurvedArrow(p, true); });
    if (key == editor::keys::kRedo) return Draw([](QPainter& p) { CurvedArrow(p, false); });
    if (key == editor::keys::kDelete)
        return Draw([](QPainter& p) {
            p.setPen(QPen(kRed, 3.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5, 5), QPointF(19, 19));
            p.drawLine(QPointF(19, 5), QPointF(5, 19));
        });
    if (key == keys::kDispFit)
        return Draw([](QPainter& p) {
            p.setBrush(QColor(200, 230, 255));
            p.drawRect(QRectF(7, 7, 10, 10));
            p.setPen(QPen(kBlue, 2));
            for (QPointF c : {QPointF(2, 2), QPointF(22, 2), QPointF(2, 22), QPointF(22, 22)}) {
                // Steps 4 units towards the middle on both axes, so one loop serves all four
                // corners. For (22, 2) this gives (18, 6), and the strokes run from the corner to
                // (18, 6), (18, 2) and (22, 6): a shaft and the two barbs of an arrow pointing
                // outwards.
                const QPointF in(c.x() < 12 ? c.x() + 4 : c.x() - 4, c.y() < 12 ? c.y() + 4 : c.y() - 4);
                p.drawLine(c, in);
                p.drawLine(c, QPointF(in.x(), c.y()));
                p.drawLine(c, QPointF(c.x(), in.y()));
            }
        });
    if (key == editor::keys::kZoomUp)
        return Draw([](QPainter& p) {
            Magnifier(p);
            p.drawLine(QPointF(6, 10), QPointF(14, 10));
            p.drawLine(QPointF(10, 6), QPointF(10, 14));
        });
    if (key == editor::keys::kZoomDown)
        return Draw([](QPainter& p) {
            Magnifier(p);
            p.drawLine(QPointF(6, 10), QPointF(14, 10));
        });
    if (key == editor::keys::kAreaZoom)
        return Draw([](QPainter& p) {
            // The dashed frame comes first, because the paper-filled lens has to cover its corner
            // at (15, 15).
            p.setPen(QPen(kBlue, 1, Qt::DashLine));
            p.drawRect(QRectF(1, 1, 14, 14));
            p.setPen(QPen(kInk, 1.5));
            p.setBrush(kPaper);
            p.drawEllipse(QPointF(14, 14), 5, 5);
            p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(18, 18), QPointF(22, 22));
        });
    return {};
}

}  // namespace

// The entries keep the order of the key list. Each key is converted with its explicit length,
// because a string_view need not end in a zero.
summary::ToolbarImageList MakeToolbarImages() {
    summary::ToolbarImageList images;
    // The design's image list; a key without a picture of its own ("lt") takes an empty one.
    for (std::string_view key : ToolbarImageKeys())
        images.emplace_back(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())), ImageOf(key));
    return images;
}

// Accepts 0 to 4; another index gives a null icon.
QIcon ModeRibbonIcon(int ribbon) {
    switch (ribbon) {
        case 0:  // rooms: a plan of two rooms
            return Draw([](QPainter& p) {
                p.setBrush(QColor(255, 240, 200));
                p.drawRect(QRectF(2, 3, 20, 18));
                p.drawLine(QPointF(12, 3), QPointF(12, 21));
                p.setBrush(QColor(210, 230, 200));
                // Painted over the right half of the first rectangle, so its left edge falls on
                // the dividing line at x = 12.
                p.drawRect(QRectF(12, 3, 10, 18));
            });
        case 1:  // fittings: a door and its swing
            return Draw([](QPainter& p) {
                p.setPen(QPen(kInk, 2.5));
                p.drawLine(QPointF(2, 20), QPointF(6, 20));
                p.drawLine(QPointF(20, 20), QPointF(23, 20));
                p.setPen(QPen(kInk, 1.5));
                p.drawLine(QPointF(6, 20), QPointF(6, 6));
                p.setPen(QPen(kBlue, 1, Qt::DashLine));
                // Qt counts arc angles in sixteenths of a degree, anticlockwise from three
                // o'clock. The box is centred on the hinge at (6, 20) with radius 14, so the
                // quarter turn runs from (20, 20), the far side of the opening, to (6, 6), the end
                // of the leaf.
                p.drawArc(QRectF(-8, 6, 28, 28), 0, 90 * 16);
            });
        case 2:  // fixtures: a bathtub
            return Draw([](QPainter& p) {
                p.setBrush(kPaper);
                p.drawRoundedRect(QRectF(2, 5, 20, 14), 3, 3);
                p.setBrush(QColor(170, 210, 240));
                p.drawRoundedRect(QRectF(5, 8, 14, 8), 4, 4);
            });
        case 3:  // exterior: a tree
            return Draw([](QPainter& p) {
                p.setBrush(kWood);
                p.drawRect(QRectF(10, 15, 4, 7));
                p.setBrush(kGreen);
                p.drawEllipse(QPointF(12, 10), 8, 7);
            });
        case 4:  // texts
            return Draw([](QPainter& p) {
                QFont font = p.font();
                // A size in pixels keeps the letter in proportion to the picture whatever the
                // screen's resolution; a point size would vary with it.
                font.setPixelSize(18);
                font.setBold(true);
                p.setFont(font);
                p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("A"));
            });
        default:
            return {};
    }
}

// Paints the same house at three sizes, so that Qt can choose the nearest one instead of scaling a
// single picture. QPixmap needs the application object to exist before this is called.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        // A new pixmap's contents are undefined, so it has to be cleared before painting.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The house is laid out on a 24-unit square. At 16 pixels the factor is 0.67 and the 1.2
        // pen becomes 0.8 pixels wide; at 48 the factor is 2 and the pen 2.4.
        p.scale(size / 24.0, size / 24.0);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(200, 60, 50));
        p.drawPolygon(QPolygonF({{1, 11}, {12, 2}, {23, 11}}));
        p.setBrush(QColor(250, 245, 230));
        p.drawRect(QRectF(4, 11, 16, 11));
        p.setBrush(kBlue);
        p.drawRect(QRectF(7, 14, 4, 4));
        p.setBrush(kWood);
        p.drawRect(QRectF(14, 14, 4, 8));
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace shell
