/*
 * Paints the launcher's icons and banner in code, with no image files. The helpers draw a house, a
 * folder or a sheet in fractions of a given box, so one drawing serves several sizes. They take
 * the outline from the pen the caller has set and leave their own brush behind, and DrawSheet its
 * pen too, so callers set these again before drawing more. QPixmap needs a running GUI
 * application, so none of this may be called before there is one.
 */
#include "launcher/forms/launcher_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace launcher {

namespace {

// A small house: the launcher's sign for a plan.
void DrawHouse(QPainter& p, QRectF box, const QColor& wall) {
    // In a box 100 by 100 the roof runs from its tip at the top down to 45, the wall stands from
    // 45 to 100 between x 15 and 85, and the door is 16 wide and 30 high.
    const QPointF roofTop(box.center().x(), box.top());
    QPolygonF roof({QPointF(box.left(), box.top() + box.height() * 0.45), roofTop,
                    QPointF(box.right(), box.top() + box.height() * 0.45)});
    p.setBrush(wall);
    p.drawRect(QRectF(box.left() + box.width() * 0.15, box.top() + box.height() * 0.45, box.width() * 0.7,
                      box.height() * 0.55));
    p.setBrush(QColor(0xC0, 0x30, 0x30));
    // Drawn after the wall, so the roof covers the edge they share.
    p.drawPolygon(roof);
    p.setBrush(QColor(0x60, 0x40, 0x20));
    p.drawRect(QRectF(box.center().x() - box.width() * 0.08, box.bottom() - box.height() * 0.3,
                      box.width() * 0.16, box.height() * 0.3));
}

void DrawFolder(QPainter& p, QRectF box) {
    p.setBrush(QColor(0xF0, 0xC8, 0x50));
    QPainterPath tab;
    tab.addRect(QRectF(box.left(), box.top() + box.height() * 0.15, box.width() * 0.45, box.height() * 0.2));
    p.drawPath(tab);
    // Begins at 0.3 while the tab reaches down to 0.35, so the body hides the tab's lower edge and
    // the two look joined.
    p.drawRect(QRectF(box.left(), box.top() + box.height() * 0.3, box.width(), box.height() * 0.65));
}

void DrawSheet(QPainter& p, QRectF box) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(box.left() + box.width() * 0.15, box.top(), box.width() * 0.7, box.height()));
    p.setPen(QPen(QColor(0x20, 0x40, 0xA0), 1));
    // The sheet is inset by 0.15 and the lines by 0.25, which leaves a margin of a tenth of the
    // box on either side.
    const double left = box.left() + box.width() * 0.25, right = box.right() - box.width() * 0.25;
    for (int i = 1; i <= 4; ++i) {
        // The four lines fall at 0.32, 0.49, 0.66 and 0.83 of the height.
        const double y = box.top() + box.height() * (0.15 + 0.17 * i);
        p.drawLine(QPointF(left, y), QPointF(right, y));
    }
}

QPixmap Blank(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap ChoiceIconPixmap(ChoiceIcon icon, int size) {
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // A tenth is left free all round: at size 64 the box is 51.2 wide and starts at 6.4.
    const QRectF box(size * 0.1, size * 0.1, size * 0.8, size * 0.8);
    switch (icon) {
        case ChoiceIcon::NewPlan:
            DrawSheet(p, box);
            p.setPen(QPen(QColor(0x00, 0x90, 0x00), size * 0.08));
            // A plus sign over the sheet's upper right, centred on 0.72, 0.25 with arms of 0.13;
            // at size 64 that is about 8 pixels each way.
            p.drawLine(QPointF(size * 0.72, size * 0.12), QPointF(size * 0.72, size * 0.38));
            p.drawLine(QPointF(size * 0.59, size * 0.25), QPointF(size * 0.85, size * 0.25));
            break;
        case ChoiceIcon::Open:
            DrawFolder(p, box);
            break;
        case ChoiceIcon::Continue:
            DrawHouse(p, box, QColor(0xF8, 0xF0, 0xD8));
            p.setPen(QPen(QColor(0x20, 0x60, 0xC0), size * 0.07));
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
            // The arc runs from 30 to 300 degrees, leaving a quarter open on the right.
            p.drawArc(QRectF(size * 0.55, size * 0.05, size * 0.35, size * 0.35), 30 * 16, 270 * 16);
            break;
        case ChoiceIcon::Quit:
            p.setBrush(QColor(0xD0, 0x20, 0x20));
            p.drawEllipse(box);
            p.setPen(QPen(Qt::white, size * 0.1));
            p.drawLine(QPointF(size * 0.35, size * 0.35), QPointF(size * 0.65, size * 0.65));
            p.drawLine(QPointF(size * 0.65, size * 0.35), QPointF(size * 0.35, size * 0.65));
            break;
        case ChoiceIcon::Update:
            p.setBrush(QColor(0x30, 0x90, 0xE0));
            p.drawEllipse(box);
            p.setBrush(Qt::white);
            // An arrow pointing up: the head widens from its tip to 0.28 and 0.72 at half height,
            // and the shaft below is 0.16 wide.
            p.drawPolygon(QPolygonF({QPointF(size * 0.5, size * 0.22), QPointF(size * 0.72, size * 0.5),
                                     QPointF(size * 0.58, size * 0.5), QPointF(size * 0.58, size * 0.78),
                                     QPointF(size * 0.42, size * 0.78), QPointF(size * 0.42, size * 0.5),
                                     QPointF(size * 0.28, size * 0.5)}));
            break;
        case ChoiceIcon::SitePlan:
            p.setBrush(QColor(0xB0, 0xE0, 0x90));
            p.drawRect(box);
            // At size 100 the box runs from 10 to 90, and the house gets x 30 to 70 and y 30 to
            // 80, so ground shows on all sides.
            DrawHouse(p, box.adjusted(size * 0.2, size * 0.2, -size * 0.2, -size * 0.1),
                      QColor(0xF8, 0xF0, 0xD8));
            break;
    }
    return pixmap;
}

QPixmap BukkenIconPixmap(int size) {
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x60, 0x10), 1));
    // One pixel is kept free at each edge so that the outline is not cut off.
    DrawFolder(p, QRectF(1, 1, size - 2, size - 2));
    // Painted over the folder, so it has to come second.
    DrawHouse(p, QRectF(size * 0.3, size * 0.38, size * 0.4, size * 0.5), QColor(0xF8, 0xF0, 0xD8));
    return pixmap;
}

QPixmap HeimenIconPixmap(int size) {
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    DrawSheet(p, QRectF(1, 1, size - 2, size - 2));
    return pixmap;
}

QPixmap BannerPixmap() {
    // Not cleared first, since the gradient fill below covers every pixel.
    QPixmap pixmap(150, 60);
    QPainter p(&pixmap);
    // The gradient ends at 60, the pixmap's height; the two must change together.
    QLinearGradient sky(0, 0, 0, 60);
    sky.setColorAt(0, QColor(0x30, 0x60, 0xC0));
    sky.setColorAt(1, QColor(0x90, 0xC0, 0xF0));
    p.fillRect(pixmap.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    DrawHouse(p, QRectF(6, 10, 40, 44), QColor(0xF8, 0xF0, 0xD8));
    QFont font = p.font();
    font.setBold(true);
    // Set in pixels, not points, so the text keeps its size against the fixed banner whatever the
    // screen's resolution.
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text box starts 4 pixels right of the house, which ends at 46, and stops 4 short of the
    // banner's edge.
    p.drawText(QRectF(50, 0, 96, 60), Qt::AlignCenter, QStringLiteral("Varnello"));
    return pixmap;
}

QIcon ProgramIcon() {
    // Shares the drawing of the Continue choice, so a change to that one changes the program's
    // icon too.
    return QIcon(ChoiceIconPixmap(ChoiceIcon::Continue, 32));
}

}  // namespace launcher
