/*
 * Paints the overlay items with a QPainter that works in canvas pixels. PaintOverlay walks the
 * items and passes them to a painter for lines, shapes or labels, which skips hidden items and
 * turns plan units into pixels through At and RectOf. Colours, raster operations and line styles
 * are translated to Qt's on the way. The painter is shared, so each helper sets the composition
 * mode, pen and brush it depends on.
 */
#include "editor/forms/overlay_paint.h"

#include <algorithm>

namespace editor {
namespace {

// The lowest byte is red, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255.
QColor QtColour(platform::Color c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The raster ops the overlay items use; any other paints plainly.
QPainter::CompositionMode ModeOf(platform::RasterOp op) {
    // Invert ignores the pen colour. Like the two XOR modes below, it restores the picture when
    // the same pixels are painted twice.
    if (op == platform::RasterOp::Invert) return QPainter::RasterOp_NotDestination;
    if (op == platform::RasterOp::XorPen) return QPainter::RasterOp_SourceXorDestination;
    if (op == platform::RasterOp::NotXorPen) return QPainter::RasterOp_NotSourceXorDestination;
    if (op == platform::RasterOp::NotMaskPen) return QPainter::RasterOp_NotSourceOrNotDestination;
    return QPainter::CompositionMode_SourceOver;
}

Qt::PenStyle StyleOf(platform::LineStyle s, int16_t width) {
    // A line wider than one pixel draws solid whatever its style.
    if (width > 1) return Qt::SolidLine;
    switch (s) {
        case platform::LineStyle::Solid:
            return Qt::SolidLine;
        case platform::LineStyle::Dash:
            return Qt::DashLine;
        case platform::LineStyle::Dot:
            return Qt::DotLine;
        case platform::LineStyle::DashDot:
            return Qt::DashDotLine;
        case platform::LineStyle::DashDotDot:
            return Qt::DashDotDotLine;
        case platform::LineStyle::Transparent:
            return Qt::NoPen;
        case platform::LineStyle::InsideSolid:
            return Qt::SolidLine;
    }
    // Reached by a value outside the enumerators.
    return Qt::SolidLine;
}

QPointF At(const platform::Canvas& c, double x, double y) {
    return {c.PixelX(x), c.PixelY(y)};
}

QRectF RectOf(const platform::Canvas& c, float left, float top, float width, float height) {
    // Normalized because a width or height may be negative: left 100 with width -40 covers 60 to
    // 100.
    return QRectF(At(c, left, top), At(c, left + width, top + height)).normalized();
}

void PaintLine(QPainter& p, const planview::OverlayLine& line, const platform::Canvas& c) {
    if (!line.Visible) return;
    // A width of 0 or less still draws one pixel wide, and the style is chosen from this corrected
    // width.
    const int16_t width = std::max<int16_t>(line.BorderWidth, 1);
    p.setCompositionMode(ModeOf(line.DrawMode));
    p.setPen(QPen(QtColour(line.BorderColor), width, StyleOf(line.BorderStyle, width), Qt::RoundCap));
    p.drawLine(At(c, line.X1, line.Y1), At(c, line.X2, line.Y2));
}

void PaintShape(QPainter& p, const planview::OverlayShape& shape, const platform::Canvas& c) {
    if (!shape.Visible) return;
    const int16_t width = std::max<int16_t>(shape.BorderWidth, 1);
    p.setCompositionMode(ModeOf(shape.DrawMode));
    p.setPen(QPen(QtColour(shape.BorderColor), width, StyleOf(shape.BorderStyle, width)));
    // Any pattern other than Solid leaves the inside open, and the brush is cleared so that an
    // earlier shape's fill isn't used again.
    if (shape.FillStyle == platform::FillPattern::Solid)
        p.setBrush(QtColour(shape.FillColor));
    else
        p.setBrush(Qt::NoBrush);
    p.drawRect(RectOf(c, shape.Left, shape.Top, shape.Width, shape.Height));
}

void PaintLabel(QPainter& p, const planview::OverlayLabel& label, const platform::Canvas& c) {
    if (!label.Visible) return;
    const QRectF r = RectOf(c, label.Left, label.Top, label.Width, label.Height);
    // A shape painted before may have left a raster operation set, which would mix the label with
    // the picture.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!label.Transparent) p.fillRect(r, QtColour(label.BackColor));
    if (label.Bordered) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom edges just past the rectangle, so it is drawn
        // one pixel smaller to keep the frame inside the filled area.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (!label.Caption.empty()) {
        p.setPen(Qt::black);
        p.drawText(r, label.Centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(label.Caption));
    }
}

}  // namespace

void PaintOverlay(QPainter& p, const planview::OverlayItems& items, const platform::Canvas& canvas) {
    // Saved and restored so that the caller's pen, brush and composition mode survive.
    p.save();
    // The order decides what covers what: lines lie lowest, then the two shapes, the size labels
    // and the name label on top.
    for (const planview::OverlayLine& line : items.LineShape) PaintLine(p, line, canvas);
    PaintShape(p, items.rectShape, canvas);
    PaintShape(p, items.ZoomShape, canvas);
    for (const planview::OverlayLabel& label : items.SizeLabel) PaintLabel(p, label, canvas);
    PaintLabel(p, items.NameLabel, canvas);
    p.restore();
}

}  // namespace editor
