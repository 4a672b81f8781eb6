#pragma once
// A canvas that draws nothing and logs every call as one line of text, for tests of drawing code.
// It measures like a picture box (or a printer) of the given size and resolution.
#include <QSize>

#include "platform/canvas.h"
#include "platform/canvas_device.h"

namespace platform {

class NullDevice final : public CanvasDevice {
  public:
    NullDevice(QSize size, DeviceKind kind, double dpi) : size_(size), kind_(kind), dpi_(dpi) {}

    DeviceKind Kind() const override { return kind_; }
    QSize PixelSize() const override { return size_; }
    QPointF Dpi() const override { return QPointF(dpi_, dpi_); }
    void StrokePath(const QPainterPath&, const Pen&, float, RasterOp) override {}
    void FillPath(const QPainterPath&, const Brush&, BkMode, Color, RasterOp) override {}
    void DrawText(const TextRun&, RasterOp) override {}
    void DrawImage(const ImageBlit&) override {}
    void SetClip(const std::optional<QPainterPath>&) override {}
    void Clear(Color) override {}

  private:
    QSize size_;
    DeviceKind kind_;
    double dpi_;
};

namespace detail {
struct RecordingParts {
    NullDevice device;
    CanvasLog log;
};
}  // namespace detail

class RecordingCanvas : private detail::RecordingParts, public Canvas {
  public:
    explicit RecordingCanvas(QSize pixels = QSize(800, 600), DeviceKind kind = DeviceKind::Picture,
                             double dpi = 96.0)
        : detail::RecordingParts{NullDevice(pixels, kind, dpi), CanvasLog()}, Canvas(device, &log) {}

    const std::vector<std::string>& Lines() const { return log.Lines(); }
    std::string Text() const { return log.Text(); }
    void ClearLog() { log.Clear(); }
};

}  // namespace platform
