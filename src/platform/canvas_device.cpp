#include "platform/canvas_device.h"

#include <QColor>
#include <array>
#include <utility>

namespace platform {
namespace {

// The usual window colours for the system colour indices the forms use.
constexpr std::array<std::pair<int, Color>, 12> kSystemColors{{
    {0x00, 0xC8C8C8},  // scroll bar
    {0x01, 0x000000},  // desktop
    {0x05, 0xFFFFFF},  // window background
    {0x06, 0x000000},  // window frame
    {0x08, 0x000000},  // window text
    {0x0D, 0xD77800},  // highlight
    {0x0E, 0xFFFFFF},  // highlight text
    {0x0F, 0xF0F0F0},  // button face
    {0x10, 0xA0A0A0},  // button shadow
    {0x11, 0x6D6D6D},  // grey text
    {0x12, 0x000000},  // button text
    {0x14, 0xFFFFFF},  // 3-D highlight
}};

}  // namespace

void CanvasDevice::StrokeLines(std::span<const QLine> lines, const Pen& pen, float miterLimit, RasterOp op) {
    QPainterPath path;
    path.reserve(static_cast<int>(2 * lines.size()));
    for (const QLine& l : lines) {
        path.moveTo(l.p1());
        path.lineTo(l.p2());
    }
    StrokePath(path, pen, miterLimit, op);
}

void CanvasDevice::DrawTiledImage(const TiledBlit& blit) {
    if (blit.tile.isEmpty()) return;
    const QRect source = blit.image->rect();
    for (int y = blit.area.top(); y <= blit.area.bottom(); y += blit.tile.height()) {
        for (int x = blit.area.left(); x <= blit.area.right(); x += blit.tile.width()) {
            DrawImage(
                ImageBlit{blit.image, source, QRect(QPoint(x, y), blit.tile), BlitOp::SrcCopy, blit.mode});
        }
    }
}

QColor ToQColor(Color color) {
    if (color < 0) {
        int index = color & 0xFF;
        for (const auto& [i, c] : kSystemColors) {
            if (i == index) return ToQColor(c);
        }
        return QColor(0, 0, 0);
    }
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

}  // namespace platform
