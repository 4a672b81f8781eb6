#pragma once
// Placing controls at the twips positions of the dialogs' layouts: 15 twips to the pixel.
#include <QWidget>
#include <cstdint>

namespace shell {

inline int Twips(int twips) {
    return twips / 15;
}

inline void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

// A colour of the form 0x00BBGGRR as the window's background.
inline void SetBackColor(QWidget* w, uint32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace shell
