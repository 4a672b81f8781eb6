#pragma once
// A canvas device that keeps each stroke, fill and clear as the canvas hands it down, turned into
// QPainter's terms once, and replays them straight with QPainter: the peer of a drawing benchmark.
#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <algorithm>
#include <vector>

#include "platform/canvas_device.h"
#include "platform/canvas_painter.h"

namespace bench_support {

// A canvas pen in QPainter's terms, as the canvas's own device turns it.
inline QPen CapturedPen(const platform::Pen& pen) {
    QPen q(platform::ToQColor(pen.color));
    q.setWidth(pen.type == platform::PenType::Geometric ? std::max(1, pen.width) : 0);
    q.setCapStyle(pen.type == platform::PenType::Cosmetic  ? Qt::FlatCap
                  : pen.cap == platform::PenEndCap::Square ? Qt::SquareCap
                  : pen.cap == platform::PenEndCap::Flat   ? Qt::FlatCap
                                                           : Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
    if (pen.style == platform::PenStyle::Dot) q.setDashPattern({3, 3});
    return q;
}

// Keeps each stroke and fill as the canvas hands it to its device, turned into QPainter's terms once.
class CaptureDevice final : public platform::CanvasDevice {
  public:
    struct Call {
        QPainterPath path;
        bool stroke = false;
        QPen pen;
        QBrush brush;
        bool clear = false;
    };
    // A picture of the size at 96 dpi, or a device of the kind and resolution being stood for.
    explicit CaptureDevice(QSize size, double dpi = 96,
                           platform::DeviceKind kind = platform::DeviceKind::Picture)
        : size_(size), dpi_(dpi), kind_(kind) {}
    platform::DeviceKind Kind() const override { return kind_; }
    QSize PixelSize() const override { return size_; }
    QPointF Dpi() const override { return {dpi_, dpi_}; }
    void StrokePath(const QPainterPath& path, const platform::Pen& pen, float, platform::RasterOp) override {
        const QPen q = CapturedPen(pen);
        calls.push_back({path, true, q, {}});
    }
    void FillPath(const QPainterPath& path, const platform::Brush& brush, platform::BkMode, platform::Color,
                  platform::RasterOp) override {
        switch (brush.style) {
            case platform::BrushStyle::Null:
                return;
            case platform::BrushStyle::Solid:
                calls.push_back({path, false, {}, QBrush(platform::ToQColor(brush.color))});
                return;
            case platform::BrushStyle::Hatched:
                calls.push_back({path, false, {}, QBrush(platform::ToQColor(brush.color), Qt::BDiagPattern)});
                return;
        }
    }
    void DrawText(const platform::TextRun&, platform::RasterOp) override {}
    void DrawImage(const platform::ImageBlit&) override {}
    void SetClip(const std::optional<QPainterPath>&) override {}
    void Clear(platform::Color colour) override {
        calls.push_back({{}, false, {}, QBrush(platform::ToQColor(colour)), true});
    }

    // Draws every kept call on the image.
    void Replay(QImage& image) const {
        QPainter p(&image);
        Replay(p, image.rect());
    }
    // Draws every kept call with the painter; a clear fills the area.
    void Replay(QPainter& p, QRect area) const {
        for (const Call& call : calls) {
            if (call.clear)
                p.fillRect(area, call.brush);
            else if (call.stroke)
                p.strokePath(call.path, call.pen);
            else
                p.fillPath(call.path, call.brush);
        }
    }

    std::vector<Call> calls;

  private:
    QSize size_;
    double dpi_;
    platform::DeviceKind kind_;
};

}  // namespace bench_support
