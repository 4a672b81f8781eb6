/*
 * Turns left-button presses into signals and still passes every event on to QFrame. A double click
 * emits Clicked first, then DoubleClicked, since Qt delivers its first press as an ordinary one.
 */
#include "elements/rooms/forms/click_frame.h"

#include <QMouseEvent>

namespace rooms {

void ClickFrame::SetBackground(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    // Without this the palette colour would not be painted.
    setAutoFillBackground(true);
}

void ClickFrame::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Clicked();
    QFrame::mousePressEvent(event);
}

void ClickFrame::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit DoubleClicked();
    QFrame::mouseDoubleClickEvent(event);
}

}  // namespace rooms
