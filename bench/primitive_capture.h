#pragma once
// A canvas device that keeps each stroke, fill and clear as the canvas hands it down, turned into
// QPainter's terms once, and replays them straight with QPainter: the peer of a drawing benchmark.
#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <optional>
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

// The same path element for element, point for point: no tolerance, unlike QPainterPath's ==.
inline bool SamePath(const QPainterPath& a, const QPainterPath& b) {
    if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule()) return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i), y = b.elementAt(i);
        if (x.type != y.type || x.x != y.x || x.y != y.y) return false;
    }
    return true;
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
        // A text as laid out, when texts are kept.
        std::optional<platform::TextRun> text;
        // A change of clip, when clips are kept: to the path, or none.
        bool clip = false;
        bool unclip = false;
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
        calls.push_back({path, true, q, {}, false, {}});
    }
    void FillPath(const QPainterPath& path, const platform::Brush& brush, platform::BkMode, platform::Color,
                  platform::RasterOp) override {
        switch (brush.style) {
            case platform::BrushStyle::Null:
                return;
            case platform::BrushStyle::Solid:
                calls.push_back({path, false, {}, QBrush(platform::ToQColor(brush.color)), false, {}});
                return;
            case platform::BrushStyle::Hatched:
                calls.push_back(
                    {path, false, {}, QBrush(platform::ToQColor(brush.color), Qt::BDiagPattern), false, {}});
                return;
        }
    }
    void DrawText(const platform::TextRun& run, platform::RasterOp) override {
        if (keepTexts) calls.push_back({{}, false, {}, {}, false, run});
    }
    void DrawImage(const platform::ImageBlit&) override {}
    // Only a clip other than the one in force is kept: what a painter is asked to do when clips change.
    void SetClip(const std::optional<QPainterPath>& clip) override {
        ++clipsHanded;
        if (!keepClips) return;
        if (clip.has_value() == clip_.has_value() && (!clip || SamePath(*clip, *clip_))) return;
        clip_ = clip;
        Call call;
        call.clip = clip.has_value();
        call.unclip = !clip.has_value();
        if (clip) call.path = *clip;
        calls.push_back(std::move(call));
    }
    void Clear(platform::Color colour) override {
        calls.push_back({{}, false, {}, QBrush(platform::ToQColor(colour)), true, {}});
    }

    // Draws every kept call on the image.
    void Replay(QImage& image) const {
        QPainter p(&image);
        Replay(p, image.rect());
    }
    // Draws every kept call with the painter; a clear fills the area, whatever the clip.
    void Replay(QPainter& p, QRect area) const {
        for (const Call& call : calls) {
            if (call.text) {
                ReplayText(p, *call.text);
            } else if (call.clip) {
                p.setClipPath(call.path);
            } else if (call.unclip) {
                p.setClipping(false);
            } else if (call.clear) {
                const bool clipped = p.hasClipping();
                if (clipped) p.setClipping(false);
                p.fillRect(area, call.brush);
                if (clipped) p.setClipping(true);
            } else if (call.stroke) {
                p.strokePath(call.path, call.pen);
            } else {
                p.fillPath(call.path, call.brush);
            }
        }
    }

    std::vector<Call> calls;
    // Texts are kept and drawn too (their glyphs placed as the canvas laid them out); off, a text is
    // dropped.
    bool keepTexts = false;
    // Clips are kept and set again on replay when they change; off, every call is drawn unclipped.
    bool keepClips = false;
    // Clips the canvas handed down, the changes among them kept or not.
    size_t clipsHanded = 0;

  private:
    static void ReplayText(QPainter& p, const platform::TextRun& run) {
        if (run.background) {
            QPainterPath cell;
            cell.addPolygon(*run.background);
            p.fillPath(cell, platform::ToQColor(run.backgroundColor));
        }
        p.setFont(run.qfont);
        p.setPen(platform::ToQColor(run.color));
        const QTransform before = p.transform();
        for (const platform::TextPiece& piece : run.pieces) {
            p.setTransform(piece.placement);
            p.drawText(QPointF(0, 0), piece.text);
        }
        p.setTransform(before);
    }

    QSize size_;
    double dpi_;
    platform::DeviceKind kind_;
    std::optional<QPainterPath> clip_;
};

}  // namespace bench_support
