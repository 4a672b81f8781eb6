#pragma once
// Toolbar and palette pictures drawn in code on a transparent 24 x 24 square, antialiased, with the
// pen given; the windows' own images need no picture files.
#include <QColor>
#include <QIcon>
#include <QPainter>
#include <functional>

namespace platform {

inline constexpr int kDrawnIconSize = 24;

inline QIcon DrawnIcon(const std::function<void(QPainter&)>& paint, const QPen& pen) {
    QPixmap pixmap(kDrawnIconSize, kDrawnIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    paint(p);
    p.end();
    return QIcon(pixmap);
}

}  // namespace platform
