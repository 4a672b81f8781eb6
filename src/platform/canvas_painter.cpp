/*
 * Carries out canvas drawing with a QPainter on a device's surface, and supplies a device and a
 * canvas that draw into an image. Drawing methods fetch the painter through Painter(), which
 * starts it on demand, and then set the composition mode through ApplyOp. The members mode_ and
 * clip_ mirror the painter's state to spare repeated settings, so that state must be changed only
 * along with them. ImageDevice ends painting before it hands out or replaces its image; the next
 * drawing call starts again with the clip put back.
 */
#include "platform/canvas_painter.h"

#include <QFont>
#include <QPaintEngine>
#include <algorithm>
#include <array>
#include <cstring>

namespace platform {
namespace {

// Dash patterns: pixels for one-pixel pens, multiples of the width for geometric pens.
QList<qreal> DashPattern(PenStyle style, PenType type) {
    // Entries pair a dash with the gap after it, so each list has an even count, as QPen requires.
    // A geometric dash of width 4 is 12 pixels on and 4 off. An empty list stands for an unbroken
    // line.
    switch (style) {
        case PenStyle::Dash:
            return type == PenType::Cosmetic ? QList<qreal>{18, 6} : QList<qreal>{3, 1};
        case PenStyle::Dot:
            return type == PenType::Cosmetic ? QList<qreal>{3, 3} : QList<qreal>{1, 1};
        case PenStyle::DashDot:
            return type == PenType::Cosmetic ? QList<qreal>{9, 6, 3, 6} : QList<qreal>{3, 1, 1, 1};
        case PenStyle::DashDotDot:
            return type == PenType::Cosmetic ? QList<qreal>{9, 3, 3, 3, 3, 3}
                                             : QList<qreal>{3, 1, 1, 1, 1, 1};
        case PenStyle::Alternate:
            return QList<qreal>{1, 1};
        case PenStyle::Solid:
        case PenStyle::Null:
        case PenStyle::InsideFrame:
            return {};
    }
    return {};
}

QPen ToQPen(const Pen& pen, float miterLimit) {
    QPen q(ToQColor(pen.color));
    switch (pen.type) {
        case PenType::Cosmetic:
            // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
            q.setWidth(0);
            // A one-pixel line leaves out its last pixel.
            q.setCapStyle(Qt::FlatCap);
            q.setJoinStyle(Qt::MiterJoin);
            break;
        case PenType::Geometric:
            // Raised to at least 1, because width 0 would turn the pen into a cosmetic one.
            q.setWidth(std::max(1, pen.width));
            switch (pen.cap) {
                case PenEndCap::Round:
                    q.setCapStyle(Qt::RoundCap);
                    break;
                case PenEndCap::Square:
                    q.setCapStyle(Qt::SquareCap);
                    break;
                case PenEndCap::Flat:
                    q.setCapStyle(Qt::FlatCap);
                    break;
            }
            switch (pen.join) {
                case PenJoin::Round:
                    q.setJoinStyle(Qt::RoundJoin);
                    break;
                case PenJoin::Bevel:
                    q.setJoinStyle(Qt::BevelJoin);
                    break;
                case PenJoin::Miter:
                    // Bevelled beyond the limit, the limit being miter length over width.
                    q.setJoinStyle(Qt::SvgMiterJoin);
                    q.setMiterLimit(miterLimit);
                    break;
            }
            break;
    }
    QList<qreal> dashes = DashPattern(pen.style, pen.type);
    // Setting a pattern switches the pen to a custom dash line, so it is done for broken styles
    // alone.
    if (!dashes.isEmpty()) q.setDashPattern(dashes);
    return q;
}

Qt::BrushStyle PatternOf(HatchStyle h) {
    switch (h) {
        case HatchStyle::Horizontal:
            return Qt::HorPattern;
        case HatchStyle::Vertical:
            return Qt::VerPattern;
        case HatchStyle::FDiagonal:
            return Qt::FDiagPattern;
        case HatchStyle::BDiagonal:
            return Qt::BDiagPattern;
        case HatchStyle::Cross:
            return Qt::CrossPattern;
        case HatchStyle::DiagCross:
            return Qt::DiagCrossPattern;
    }
    return Qt::HorPattern;
}

// The same clip element for element, point for point (QPainterPath's == allows a tolerance).
bool SameClip(const std::optional<QPainterPath>& a, const std::optional<QPainterPath>& b) {
    if (a.has_value() != b.has_value()) return false;
    // Here both are present or both absent, and two absent clips are the same.
    if (!a) return true;
    if (a->elementCount() != b->elementCount() || a->fillRule() != b->fillRule()) return false;
    for (int i = 0; i < a->elementCount(); ++i) {
        const QPainterPath::Element x = a->elementAt(i), y = b->elementAt(i);
        if (x.type != y.type || x.x != y.x || x.y != y.y) return false;
    }
    return true;
}

}  // namespace

// ---- PainterDevice -------------------------------------------------------------------------------

// A derived device ends painting before its surface goes.
PainterDevice::~PainterDevice() = default;

QPainter& PainterDevice::Painter() {
    if (!painter_.isActive()) {
        // Beginning resets the painter, so hints, mode and clip all have to be set again here and
        // not once in a constructor.
        painter_.begin(&Surface());
        // Device drawing is aliased, so that raster ops meet every pixel exactly once.
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
        // Not every paint engine can combine pixels with what lies below; the answer is kept for
        // ModeOf.
        rasterOps_ =
            painter_.paintEngine() && painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
        // A fresh painter composes with SourceOver. If mode_ kept an older value, ApplyOp could
        // skip a change that is needed.
        mode_ = QPainter::CompositionMode_SourceOver;
        // Puts in force a clip that was set while no painting was under way.
        if (clip_) painter_.setClipPath(*clip_);
    }
    return painter_;
}

// Does nothing when no painting is under way, so it may be called at any time before the surface
// is read or replaced.
void PainterDevice::EndPainting() {
    if (painter_.isActive()) painter_.end();
}

QPainter::CompositionMode PainterDevice::ModeOf(RasterOp op) const {
    // Without raster ops each operation falls back to plain drawing. The flag is set in Painter(),
    // so callers fetch the painter before they ask for a mode.
    if (!rasterOps_) return QPainter::CompositionMode_SourceOver;
    // In the names, Not applies to the word after it, and a leading Not before Mask, Merge or Xor
    // to the whole result. For pen bits 1100 on destination 1010, MaskNotPen gives 0010 and
    // MaskPenNot gives 0100.
    switch (op) {
        case RasterOp::Blackness:
            return QPainter::RasterOp_ClearDestination;
        case RasterOp::NotMergePen:
            return QPainter::RasterOp_NotSourceAndNotDestination;
        case RasterOp::MaskNotPen:
            return QPainter::RasterOp_NotSourceAndDestination;
        case RasterOp::NotCopyPen:
            return QPainter::RasterOp_NotSource;
        case RasterOp::MaskPenNot:
            return QPainter::RasterOp_SourceAndNotDestination;
        case RasterOp::Invert:
            return QPainter::RasterOp_NotDestination;
        case RasterOp::XorPen:
            return QPainter::RasterOp_SourceXorDestination;
        case RasterOp::NotMaskPen:
            return QPainter::RasterOp_NotSourceOrNotDestination;
        case RasterOp::MaskPen:
            return QPainter::RasterOp_SourceAndDestination;
        case RasterOp::NotXorPen:
            return QPainter::RasterOp_NotSourceXorDestination;
        case RasterOp::Nop:
            return QPainter::CompositionMode_Destination;
        case RasterOp::MergeNotPen:
            return QPainter::RasterOp_NotSourceOrDestination;
        // Ordinary blending and not a bitwise copy, so the smoothed edges of text mix with the
        // ground.
        case RasterOp::CopyPen:
            return QPainter::CompositionMode_SourceOver;
        case RasterOp::MergePenNot:
            return QPainter::RasterOp_SourceOrNotDestination;
        case RasterOp::MergePen:
            return QPainter::RasterOp_SourceOrDestination;
        case RasterOp::Whiteness:
            return QPainter::RasterOp_SetDestination;
    }
    return QPainter::CompositionMode_SourceOver;
}

// The composition mode is changed only here, which keeps mode_ equal to the painter's own.
void PainterDevice::ApplyOp(QPainter& painter, QPainter::CompositionMode mode) {
    if (mode == mode_) return;
    painter.setCompositionMode(mode);
    mode_ = mode;
}

// Remembers one pen, as calls in a row often share it. The flag made keeps the empty first entry
// from matching. The reference points into lastPen_ and changes its content at the next call with
// another pen or limit.
const QPen& PainterDevice::QPenOf(const Pen& pen, float miterLimit) {
    if (!lastPen_.made || !(lastPen_.pen == pen) || lastPen_.miterLimit != miterLimit) {
        lastPen_ = {pen, miterLimit, ToQPen(pen, miterLimit), true};
    }
    return lastPen_.qpen;
}

void PainterDevice::StrokePath(const QPainterPath& path, const Pen& pen, float miterLimit, RasterOp op) {
    QPainter& p = Painter();
    ApplyOp(p, ModeOf(op));
    p.strokePath(path, QPenOf(pen, miterLimit));
}

void PainterDevice::StrokeLines(std::span<const QLine> lines, const Pen& pen, float miterLimit, RasterOp op) {
    // Wider pens join what overlaps into one outline, as the path does; a one-pixel line has none.
    if (pen.type == PenType::Geometric && pen.width > 1) {
        CanvasDevice::StrokeLines(lines, pen, miterLimit, op);
        return;
    }
    QPainter& p = Painter();
    ApplyOp(p, ModeOf(op));
    // drawLines takes the painter's current pen, whereas strokePath in StrokePath is given its
    // own.
    p.setPen(QPenOf(pen, miterLimit));
    p.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void PainterDevice::FillPath(const QPainterPath& path, const Brush& brush, BkMode bkMode, Color bkColor,
                             RasterOp op) {
    QPainter& p = Painter();
    ApplyOp(p, ModeOf(op));
    switch (brush.style) {
        case BrushStyle::Null:
            return;
        case BrushStyle::Solid:
            p.fillPath(path, ToQColor(brush.color));
            return;
        case BrushStyle::Hatched:
            // The ground goes first so that it shows between the hatch lines; in the other mode
            // those gaps keep what was there.
            if (bkMode == BkMode::Opaque) p.fillPath(path, ToQColor(bkColor));
            p.fillPath(path, QBrush(ToQColor(brush.color), PatternOf(brush.hatch)));
            return;
    }
}

void PainterDevice::DrawText(const TextRun& run, RasterOp op) {
    QPainter& p = Painter();
    ApplyOp(p, ModeOf(op));
    // The ground is filled before the glyphs and before any piece sets its transform, so the
    // polygon is in surface coordinates.
    if (run.background) {
        QPainterPath cell;
        cell.addPolygon(*run.background);
        p.fillPath(cell, ToQColor(run.backgroundColor));
    }
    if (Kind() == DeviceKind::Printer) {
        // Shaping may pick a glyph that no character of the font maps to (a digit after Latin
        // letters in the CJK faces), and a PDF reader then reads nothing for it: the printer takes
        // each character's own glyph, as device text does.
        QFont font = run.qfont;
        // The strategy is a set of flags, so the new one is added to those the font already has.
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
        p.setFont(font);
    } else {
        p.setFont(run.qfont);
    }
    p.setPen(ToQColor(run.color));
    for (const TextPiece& piece : run.pieces) {
        // Replaces the transform instead of adding to it, so each placement must lead from glyph
        // space straight to the surface, whatever the piece before it used.
        p.setTransform(piece.placement);
        p.drawText(QPointF(0, 0), piece.text);
    }
    // The other drawing methods set no transform and count on finding none.
    p.resetTransform();
}

void PainterDevice::DrawImage(const ImageBlit& blit) {
    QPainter& p = Painter();
    // The copy ops match pen ops on the same bits: invert is XOR, and is AND, paint is OR. On an
    // engine without raster ops ModeOf turns them into plain drawing.
    switch (blit.op) {
        case BlitOp::SrcCopy:
            ApplyOp(p, QPainter::CompositionMode_SourceOver);
            break;
        case BlitOp::SrcInvert:
            ApplyOp(p, ModeOf(RasterOp::XorPen));
            break;
        case BlitOp::SrcAnd:
            ApplyOp(p, ModeOf(RasterOp::MaskPen));
            break;
        case BlitOp::SrcPaint:
            ApplyOp(p, ModeOf(RasterOp::MergePen));
            break;
    }
    QRect target = blit.target;
    // Smoothing is switched on for HalfTone only and off again at the end, the state Painter()
    // sets up.
    p.setRenderHint(QPainter::SmoothPixmapTransform, blit.mode == StretchMode::HalfTone);
    bool mirrorX = target.width() < 0;
    bool mirrorY = target.height() < 0;
    if (mirrorX || mirrorY) {
        // Only a mirrored picture pays for a copy: the source part is cut out first, then flipped
        // along each axis whose target size is negative.
        QImage source = blit.image->copy(blit.source).mirrored(mirrorX, mirrorY);
        // A negative size reaches back from the starting edge: left 50 with width -20 covers 30 to
        // 50, so the upright target has left 30 and width 20.
        target = QRect(QPoint(std::min(target.left(), target.left() + target.width()),
                              std::min(target.top(), target.top() + target.height())),
                       QSize(std::abs(target.width()), std::abs(target.height())));
        p.drawImage(target, source);
    } else if (!target.isEmpty()) {
        p.drawImage(target, *blit.image, blit.source);
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void PainterDevice::DrawTiledImage(const TiledBlit& blit) {
    if (blit.tile.isEmpty() || blit.area.isEmpty()) return;
    // Nothing is drawn outside the clip: the tiles beyond it need not be laid.
    const QRect area = clip_ ? blit.area & clip_->boundingRect().toAlignedRect() : blit.area;
    // The area may have become empty by the cut with the clip, even though the one passed in was
    // not.
    if (area.isEmpty()) return;
    QPainter& p = Painter();
    ApplyOp(p, QPainter::CompositionMode_SourceOver);
    const Qt::TransformationMode how =
        blit.mode == StretchMode::HalfTone ? Qt::SmoothTransformation : Qt::FastTransformation;
    // Floors of one texture follow each other: the tile stretched for the last one serves again.
    const QImage& source = *blit.image;
    // The sizes are compared before the bytes, because memcmp reads source.sizeInBytes() from both
    // images.
    const bool same = tile_.size == blit.tile && tile_.how == how && tile_.source.size() == source.size() &&
                      tile_.source.sizeInBytes() == source.sizeInBytes() &&
                      std::memcmp(tile_.source.constBits(), source.constBits(),
                                  static_cast<size_t>(source.sizeInBytes())) == 0;
    if (!same) {
        // A deep copy holds the pixels as they were, so a later change to the caller's image is
        // noticed by the comparison.
        tile_.source = source.copy();
        tile_.size = blit.tile;
        tile_.how = how;
        // The tile is stretched once here, and the brush then repeats it without further scaling.
        tile_.pattern = QBrush(source.scaled(blit.tile, Qt::IgnoreAspectRatio, how));
    }
    // The hatch brushes take their phase from the brush origin too: put it back.
    const QPointF origin = p.brushOrigin();
    // The pattern is counted from the origin and not from the filled area, so cutting the area to
    // the clip does not shift it. With origin 5 and a tile 20 wide, edges fall at 5, 25, 45 and
    // also at -15.
    p.setBrushOrigin(blit.origin);
    p.fillRect(area, tile_.pattern);
    p.setBrushOrigin(origin);
}

void PainterDevice::SetClip(const std::optional<QPainterPath>& clip) {
    // The canvas hands the clip down again on every restore of its state; a PDF page takes each
    // setting as a clip of its own, with the state around it written out again.
    if (SameClip(clip_, clip)) return;
    clip_ = clip;
    // With no painting under way, storing the clip is enough: Painter() applies it at the next
    // start.
    if (!painter_.isActive()) return;
    if (clip_) {
        painter_.setClipPath(*clip_);
    } else {
        painter_.setClipping(false);
    }
}

void PainterDevice::Clear(Color color) {
    QPainter& p = Painter();
    // Source mode writes the colour over whatever is there, without blending, and going through
    // ApplyOp keeps mode_ right for the next call.
    ApplyOp(p, QPainter::CompositionMode_Source);
    // Clearing covers the whole surface, so the clip is lifted for the fill. clip_ itself stays
    // unchanged, and setting its path afterwards turns clipping on again.
    p.setClipping(false);
    p.fillRect(QRect(QPoint(0, 0), PixelSize()), ToQColor(color));
    if (clip_) p.setClipPath(*clip_);
}

// ---- ImageDevice ---------------------------------------------------------------------------------

ImageDevice::ImageDevice(QSize size, Color background, double dpi)
    : image_(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32), dpi_(dpi > 0 ? dpi : 96.0) {
    // The pixels of a new QImage are undefined until they are filled.
    image_.fill(ToQColor(background));
    // An inch is 0.0254 metres: 96 dpi gives 3779.53, and adding 0.5 before the cast rounds that
    // to 3780.
    int dotsPerMeter = static_cast<int>(dpi_ / 0.0254 + 0.5);
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
}

Color ImageDevice::PixelAt(int32_t x, int32_t y) {
    // A point outside the image gives -1, which the log writes as 0xFFFFFFFF.
    if (!image_.rect().contains(x, y)) return -1;
    QRgb rgb = image_.pixel(x, y);
    return Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void ImageDevice::Refresh() {
    // The callback is optional; without one a refresh does nothing.
    if (onRefresh_) onRefresh_();
}

// Painting ends first, so no painter is at work on the image the caller receives. The reference is
// to the live image, which later drawing changes.
const QImage& ImageDevice::Image() {
    EndPainting();
    return image_;
}

void ImageDevice::Resize(QSize size, Color background) {
    // The painter works on the old image, so it must finish before image_ is replaced.
    EndPainting();
    // At least one pixel each way, as in the constructor, so that the painter always has a surface
    // to begin on.
    QImage resized(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    resized.fill(ToQColor(background));
    resized.setDotsPerMeterX(image_.dotsPerMeterX());
    resized.setDotsPerMeterY(image_.dotsPerMeterY());
    {
        // The old picture stays at the top left: a smaller size cuts it, a larger one shows the
        // background around it. The inner block ends this painter before the new image is
        // assigned.
        QPainter p(&resized);
        p.drawImage(0, 0, image_);
    }
    image_ = resized;
}

// ---- ImageCanvas ---------------------------------------------------------------------------------

ImageCanvas::ImageCanvas(QSize size, Color background, double dpi, CanvasLog* log)
    : detail::ImageCanvasDevice{ImageDevice(size, background, dpi)}, Canvas(device) {
    // Gives the canvas the colour the image was filled with, since Cls and Resize both use the
    // canvas's own. The log is attached afterwards, so this setting leaves no line in it.
    SetBackColor(background);
    AttachLog(log);
}

void ImageCanvas::Resize(QSize size) {
    device.Resize(size, BackColor());
    // Told last, when the device already has its new size.
    DeviceResized();
}

}  // namespace platform
