#pragma once
// A device that records an enhanced metafile from the device-level description of each call: pens,
// brushes, raster op, fill mode, clip paths, background, text and pictures become the matching
// records, in memory. It measures like the reference device it was made for (size and resolution),
// and one unit of the recording is one pixel of that device. Finish closes the recording: the header
// then holds the bounds of what was drawn and the frame in hundredths of a millimetre.
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas_device.h"
#include "platform/emf_records.h"
#include "platform/result.h"

namespace platform {

class EmfDevice final : public CanvasDevice {
  public:
    // description: the two-part description, NULs included, as the header carries it.
    EmfDevice(QSize referencePixels, QPointF dpi, std::u16string description);

    DeviceKind Kind() const override { return DeviceKind::Metafile; }
    QSize PixelSize() const override { return size_; }
    QPointF Dpi() const override { return dpi_; }

    void StrokePath(const QPainterPath& path, const Pen& pen, float miterLimit, RasterOp op) override;
    void FillPath(const QPainterPath& path, const Brush& brush, BkMode bkMode, Color bkColor,
                  RasterOp op) override;
    void DrawText(const TextRun& run, RasterOp op) override;
    void DrawImage(const ImageBlit& blit) override;
    void SetClip(const std::optional<QPainterPath>& clip) override;
    void Clear(Color color) override;

    // Text colour of later text, also when no text follows (the canvas's ForeColor).
    void SetTextColor(Color color);
    // Background mode of later calls, recorded now.
    void SetBackgroundMode(BkMode mode);
    // The picture the header gives from Finish on, the region of the recording that everything
    // drawn is added to: a device of `pixels` at the device's resolution, the region scaled to fit
    // it and centred, or without pixels the region at one unit a pixel. The region starts at the
    // device's corner through a mapping set before the first record drawn, so that a reader's picture
    // holds everything drawn and nothing lies at negative coordinates. Without it the header has the
    // recording's own bounds and device.
    void ShowAs(const QRectF& region, std::optional<QSize> pixels);
    // Closes the recording once and returns the metafile; later calls return the same bytes and
    // drawing after it records nothing.
    const std::string& Finish();

  private:
    struct Bounds {
        int32_t left = 0, top = 0, right = -1, bottom = -1;
        bool empty = true;
    };
    size_t Begin(emf::Rec type);
    void End(size_t start, emf::Rec type, size_t fixedEnd);
    void Simple(emf::Rec type, uint32_t value);
    void Put32(uint32_t v);
    void Put16(uint16_t v);
    void PutRect(const Bounds& b);
    void Pad();
    void Grow(const QRectF& r);
    void Grow(const Bounds& b);
    Bounds BoundsOf(const QRectF& r) const;
    void SelectPen(const Pen& pen);
    void SelectBrush(const Brush& brush);
    void SelectFont(const DeviceFont& font);
    void SetRop(RasterOp op);
    void SetFillMode(Qt::FillRule rule);
    void SetBk(BkMode mode, Color color);
    // The subpaths as one poly-poly record: lines or polygons.
    void Polys(emf::Rec type, const QPainterPath& path, const Bounds& bounds);
    void PathFill(const QPainterPath& path);

    QSize size_;
    QPointF dpi_;
    std::u16string description_;
    std::string bytes_;
    uint32_t records_ = 1;  // the header
    Bounds bounds_;
    bool finished_ = false;
    // Two handle slots for each object kind, so that the new object is selected before the old is
    // deleted; 0 means the stock object is selected.
    uint32_t penSlot_ = 0, brushSlot_ = 0, fontSlot_ = 0;
    std::optional<Pen> pen_;
    std::optional<Brush> brush_;
    std::optional<DeviceFont> font_;
    std::optional<RasterOp> rop_;
    std::optional<Qt::FillRule> fill_;
    std::optional<BkMode> bkMode_;
    std::optional<Color> bkColor_;
    std::optional<Color> textColor_;
    std::optional<TextAlign> align_;
    bool clipped_ = false;
    // The points of the record being written, kept between records.
    std::vector<QPoint> points_;
    std::vector<uint32_t> counts_;
    struct Picture {
        QRectF region;
        std::optional<QSize> pixels;
    };
    std::optional<Picture> picture_;
};

// The file of a finished recording, written beside the target and renamed over it.
Status SaveEmf(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
