#pragma once
// Canvas devices painted through QPainter: the base for any paint device, and an image in RGB32
// that keeps the picture (screen pictures, off-screen pictures and exports draw on one).
#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>

#include "platform/canvas.h"
#include "platform/canvas_device.h"

namespace platform {

class PainterDevice : public CanvasDevice {
  public:
    PainterDevice() = default;
    PainterDevice(const PainterDevice&) = delete;
    PainterDevice& operator=(const PainterDevice&) = delete;
    ~PainterDevice() override;

    void StrokePath(const QPainterPath& path, const Pen& pen, float miterLimit, RasterOp op) override;
    // One-pixel pens draw the lines straight, without building a path of them.
    void StrokeLines(std::span<const QLine> lines, const Pen& pen, float miterLimit, RasterOp op) override;
    void FillPath(const QPainterPath& path, const Brush& brush, BkMode bkMode, Color bkColor,
                  RasterOp op) override;
    void DrawText(const TextRun& run, RasterOp op) override;
    void DrawImage(const ImageBlit& blit) override;
    // The tile is stretched once and laid as a pattern.
    void DrawTiledImage(const TiledBlit& blit) override;
    void SetClip(const std::optional<QPainterPath>& clip) override;
    void Clear(Color color) override;

  protected:
    virtual QPaintDevice& Surface() = 0;
    // The painter on the surface, begun when it is not active.
    QPainter& Painter();
    // Ends painting, so that the surface can be read or replaced.
    void EndPainting();

  private:
    void ApplyOp(QPainter& painter, QPainter::CompositionMode mode);
    QPainter::CompositionMode ModeOf(RasterOp op) const;
    // The QPen of the pen, the same object while the pen stays: the raster engine sets a pen up again
    // only for another QPen.
    const QPen& QPenOf(const Pen& pen, float miterLimit);

    // The last tile stretched and the picture it was stretched from.
    struct StretchedTile {
        QImage source;
        QSize size;
        Qt::TransformationMode how = Qt::FastTransformation;
        QBrush pattern;
    };

    struct LastPen {
        Pen pen;
        float miterLimit = 0;
        QPen qpen;
        bool made = false;
    };

    QPainter painter_;
    LastPen lastPen_;
    std::optional<QPainterPath> clip_;
    StretchedTile tile_;
    bool rasterOps_ = false;
    QPainter::CompositionMode mode_ = QPainter::CompositionMode_SourceOver;
};

class ImageDevice final : public PainterDevice {
  public:
    ImageDevice(QSize size, Color background, double dpi);
    ~ImageDevice() override { EndPainting(); }

    DeviceKind Kind() const override { return DeviceKind::Picture; }
    QSize PixelSize() const override { return image_.size(); }
    QPointF Dpi() const override { return QPointF(dpi_, dpi_); }
    Color PixelAt(int32_t x, int32_t y) override;
    void Refresh() override;

    const QImage& Image();
    void Resize(QSize size, Color background);
    void SetRefreshHandler(std::function<void()> handler) { onRefresh_ = std::move(handler); }

  protected:
    QPaintDevice& Surface() override { return image_; }

  private:
    QImage image_;
    double dpi_;
    std::function<void()> onRefresh_;
};

namespace detail {
struct ImageCanvasDevice {
    ImageDevice device;
};
}  // namespace detail

// A picture box that keeps its picture in an RGB32 image.
class ImageCanvas : private detail::ImageCanvasDevice, public Canvas {
  public:
    explicit ImageCanvas(QSize size, Color background = 0xFFFFFF, double dpi = 96.0,
                         CanvasLog* log = nullptr);

    // The picture as drawn so far.
    const QImage& Image() { return device.Image(); }
    // A new client size; the picture is kept at the top-left and the rest is BackColor.
    void Resize(QSize size);
    // Called by Refresh, e.g. to repaint the widget that shows the picture.
    void SetRefreshHandler(std::function<void()> handler) { device.SetRefreshHandler(std::move(handler)); }
};

}  // namespace platform
