/*
 * Colours a checkable button through a style sheet that Restyle rebuilds whenever the pressed
 * colour, the highlight or the enabled state changes. The button only reports the pointer with
 * Hovered; its owner must switch the highlight on and off.
 */
#include "elements/rooms/forms/ribbon_button.h"

#include <QMouseEvent>

namespace rooms {

RibbonButton::RibbonButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setCheckable(true);
    // Without tracking, move events arrive only while a mouse button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    Restyle();
}

void RibbonButton::ShowPressed(bool pressed) {
    pressedColour_ = pressed;
    Restyle();
}

void RibbonButton::SetHighlighted(bool highlighted) {
    // Saves setting the style sheet again when a caller repeats the same state on every pointer
    // move.
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    Restyle();
}

void RibbonButton::mouseMoveEvent(QMouseEvent* event) {
    emit Hovered();
    QPushButton::mouseMoveEvent(event);
}

void RibbonButton::enterEvent(QEnterEvent* event) {
    emit Hovered();
    QPushButton::enterEvent(event);
}

void RibbonButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) Restyle();
    QPushButton::changeEvent(event);
}

void RibbonButton::Restyle() {
    // 0x00FFFFC0 and 0x00FFC0C0 are blue-green-red words.
    QString back = pressedColour_ ? "rgb(192, 255, 255)" : "rgb(192, 192, 255)";
    // The highlight wins over the disabled grey.
    QString fore = highlighted_ ? "rgb(255, 0, 0)" : (isEnabled() ? "rgb(0, 0, 0)" : "rgb(128, 128, 128)");
    setStyleSheet(QString("QPushButton { background-color: %1; color: %2; border: 1px solid rgb(96, 96, 96); "
                          "padding: 0px; }")
                      .arg(back, fore));
}

}  // namespace rooms
