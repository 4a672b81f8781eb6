/*
 * Draws a checkable button by hand from its checked and enabled states, and signals when the
 * pointer enters or moves over it. Toggling itself is left to QAbstractButton.
 */
#include "platform/forms/ribbon_button.h"

#include <QPainter>

namespace platform {

const QColor RibbonButton::kPressedColor = QColor(0xC0, 0xFF, 0xFF);
const QColor RibbonButton::kReleasedColor = QColor(0xC0, 0xC0, 0xFF);

RibbonButton::RibbonButton(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    // Without tracking, Qt sends move events only while a mouse button is held, and hovering would
    // go unnoticed.
    setMouseTracking(true);
    setIconSize(QSize(24, 24));
}

void RibbonButton::SetForeColor(const QColor& colour) {
    // The palettes set the colour of every ribbon at each highlight; only those that change are
    // repainted.
    if (colour == foreColor_) return;
    foreColor_ = colour;
    update();
}

QSize RibbonButton::sizeHint() const {
    return QSize(85, 28);
}

void RibbonButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, isChecked() ? kPressedColor : kReleasedColor);
    // A raised edge when up, a sunken one when down.
    const QColor light = isChecked() ? QColor(0x80, 0x80, 0x80) : Qt::white;
    const QColor dark = isChecked() ? Qt::white : QColor(0x80, 0x80, 0x80);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const int shift = isChecked() ? 1 : 0;
    if (!icon().isNull()) {
        const QPixmap pixmap = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // At the hinted size of 85 by 28 the centre is (42, 13), so a 24 by 24 picture starts at
        // (30, 1), or at (31, 2) when down.
        const QPoint at = r.center() - QPoint(pixmap.width() / 2, pixmap.height() / 2) + QPoint(shift, shift);
        p.drawPixmap(at, pixmap);
    }
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? foreColor_ : QColor(0x80, 0x80, 0x80));
        p.drawText(r.translated(shift, shift), Qt::AlignCenter, text());
    }
}

void RibbonButton::mouseMoveEvent(QMouseEvent* event) {
    emit PointerMoved();
    QAbstractButton::mouseMoveEvent(event);
}

void RibbonButton::enterEvent(QEnterEvent* event) {
    // Signalled on entry as well, so the mark need not wait for the first move.
    emit PointerMoved();
    QAbstractButton::enterEvent(event);
}

}  // namespace platform
