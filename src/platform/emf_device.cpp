/*
 * Turns drawing calls into the bytes of an enhanced metafile. A drawing method first writes the
 * state records it needs, skipping those that match the state last written, then its own record
 * between Begin and End, and widens bounds_ by the area it covers. Space for the header is kept at
 * the front of bytes_, because its sizes, counts and bounds are known only in Finish, which closes
 * the record list, may put a scaling before it and writes the header. After Finish the drawing
 * methods do nothing and the bytes stay as they are.
 */
#include "platform/emf_device.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/check.h"

namespace platform {
namespace {

using emf::Rec;

constexpr uint32_t kPenGeometric = 0x10000;
constexpr uint32_t kRgnCopy = 5;
constexpr uint32_t kSrcCopy = 0x00CC0020;
constexpr uint32_t kNoHandle = 0;
// A floor's records fill some tens of kilobytes: the first growth steps are skipped.
constexpr size_t kFirstReserve = 64 * 1024;
// Two slots per kind: pens use 1 and 2, brushes 3 and 4, fonts 5 and 6. The seventh handle is
// entry 0, which the format reserves for the metafile itself.
constexpr uint32_t kFirstPen = 1, kFirstBrush = 3, kFirstFont = 5, kHandles = 7;

uint32_t CapBits(PenEndCap cap) {
    switch (cap) {
        case PenEndCap::Round:
            return 0x000;
        case PenEndCap::Square:
            return 0x100;
        case PenEndCap::Flat:
            return 0x200;
    }
    return 0;
}

uint32_t JoinBits(PenJoin join) {
    switch (join) {
        case PenJoin::Round:
            return 0x0000;
        case PenJoin::Bevel:
            return 0x1000;
        case PenJoin::Miter:
            return 0x2000;
    }
    return 0;
}

uint32_t RopOf(BlitOp op) {
    switch (op) {
        case BlitOp::SrcCopy:
            return kSrcCopy;
        case BlitOp::SrcInvert:
            return 0x00660046;
        case BlitOp::SrcAnd:
            return 0x008800C6;
        case BlitOp::SrcPaint:
            return 0x00EE0086;
    }
    return kSrcCopy;
}

uint32_t ColorRef(Color c) {
    QColor q = ToQColor(c);
    return static_cast<uint32_t>(Rgb(q.red(), q.green(), q.blue()));
}

// Alternates between a kind's two slots: for pens kNoHandle gives 1, then 2, then 1 again. The new
// object thus has a slot while the old one is still selected.
uint32_t NextSlot(uint32_t slot, uint32_t first) {
    return slot == first ? first + 1 : first;
}

// Clamped before the cast, since converting a double outside the range of int32_t is undefined.
int32_t Floor(double v) {
    return static_cast<int32_t>(std::clamp(std::floor(v), -2147483648.0, 2147483647.0));
}

}  // namespace

EmfDevice::EmfDevice(QSize referencePixels, QPointF dpi, std::u16string description)
    : size_(referencePixels), dpi_(dpi), description_(std::move(description)) {
    // The header is written at Finish; its place is kept.
    bytes_.assign(emf::FixedSize(emf::LayoutOf(Rec::Header)) + ((description_.size() * 2 + 3) & ~size_t{3}),
                  '\0');
    bytes_.reserve(kFirstReserve);
    // The state saved here is what RestoreDc in Finish returns to, so this must stay ahead of the
    // records that change state.
    size_t s = Begin(Rec::SaveDc);
    End(s, Rec::SaveDc, bytes_.size());
}

void EmfDevice::Put32(uint32_t v) {
    const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    bytes_.append(b, 4);
}

void EmfDevice::Put16(uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    bytes_.append(b, 2);
}

void EmfDevice::PutRect(const Bounds& b) {
    Put32(static_cast<uint32_t>(b.left));
    Put32(static_cast<uint32_t>(b.top));
    Put32(static_cast<uint32_t>(b.right));
    Put32(static_cast<uint32_t>(b.bottom));
}

void EmfDevice::Pad() {
    while (bytes_.size() % 4 != 0) bytes_.push_back('\0');
}

size_t EmfDevice::Begin(Rec type) {
    // An offset, not a pointer, because bytes_ may move as it grows. The zero written as the size
    // is replaced by End, so one record must be ended before the next begins.
    size_t start = bytes_.size();
    Put32(static_cast<uint32_t>(type));
    Put32(0);
    return start;
}

// fixedEnd: where the writer finished the fixed part, which must be the layout's size.
void EmfDevice::End(size_t start, Rec type, size_t fixedEnd) {
    // Counts the type and size words as well as the fixed fields, so a field added or dropped in a
    // writer stops here instead of shifting what a reader sees.
    KEST_CHECK(fixedEnd - start == emf::FixedSizeOf(type));
    Pad();
    // Taken after Pad, because the size must lead to the next record: a Simple record has 4 + 4 +
    // 4 = 12 bytes.
    const uint32_t size = static_cast<uint32_t>(bytes_.size() - start);
    for (int i = 0; i < 4; ++i) bytes_[start + 4 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    ++records_;
}

void EmfDevice::Simple(Rec type, uint32_t value) {
    size_t s = Begin(type);
    Put32(value);
    End(s, type, bytes_.size());
}

EmfDevice::Bounds EmfDevice::BoundsOf(const QRectF& r) const {
    Bounds b;
    b.left = Floor(r.left());
    b.top = Floor(r.top());
    // The right and bottom edges become the last pixel covered: 2.3 to 5.2 gives 2 to 5, and 0 to
    // 10 gives 0 to 9. An area of no width at 4 would give 4 to 3, which max turns into one pixel.
    b.right = std::max(b.left, Floor(std::ceil(r.right()) - 1));
    b.bottom = std::max(b.top, Floor(std::ceil(r.bottom()) - 1));
    b.empty = false;
    return b;
}

void EmfDevice::Grow(const QRectF& r) {
    // An area without width or height is not counted here. StrokePath, whose straight lines can
    // have such rectangles, therefore builds its Bounds itself.
    if (finished_ || !r.isValid()) return;
    Grow(BoundsOf(r));
}

void EmfDevice::Grow(const Bounds& b) {
    if (finished_) return;
    if (bounds_.empty) {
        bounds_ = b;
        return;
    }
    bounds_.left = std::min(bounds_.left, b.left);
    bounds_.top = std::min(bounds_.top, b.top);
    bounds_.right = std::max(bounds_.right, b.right);
    bounds_.bottom = std::max(bounds_.bottom, b.bottom);
}

// The order matters: create, select, then delete the old pen, because an object must not be
// deleted while it is selected. SelectBrush and SelectFont work the same way.
void EmfDevice::SelectPen(const Pen& pen) {
    if (pen_ == pen) return;
    const uint32_t slot = NextSlot(penSlot_, kFirstPen);
    size_t s = Begin(Rec::ExtCreatePen);
    Put32(slot);
    for (int i = 0; i < 4; ++i) Put32(0);  // no pattern bitmap
    uint32_t style = static_cast<uint32_t>(pen.style);
    // A flat, mitred geometric pen adds 0x10000 + 0x200 + 0x2000 = 0x12200 to its style. Caps and
    // joins have no meaning for a cosmetic pen, whose width is also fixed at 1.
    if (pen.type == PenType::Geometric) style |= kPenGeometric | CapBits(pen.cap) | JoinBits(pen.join);
    Put32(style);
    Put32(static_cast<uint32_t>(pen.type == PenType::Geometric ? pen.width : 1));
    Put32(0);  // solid brush
    Put32(ColorRef(pen.color));
    Put32(0);
    Put32(0);
    Put32(0);  // the unused style entry
    End(s, Rec::ExtCreatePen, bytes_.size());
    Simple(Rec::SelectObject, slot);
    if (penSlot_ != kNoHandle) Simple(Rec::DeleteObject, penSlot_);
    penSlot_ = slot;
    pen_ = pen;
}

void EmfDevice::SelectBrush(const Brush& brush) {
    if (brush_ == brush) return;
    const uint32_t slot = NextSlot(brushSlot_, kFirstBrush);
    size_t s = Begin(Rec::CreateBrushIndirect);
    Put32(slot);
    Put32(static_cast<uint32_t>(brush.style == BrushStyle::Solid  ? 0
                                : brush.style == BrushStyle::Null ? 1
                                                                  : 2));
    Put32(ColorRef(brush.color));
    Put32(static_cast<uint32_t>(brush.hatch));
    End(s, Rec::CreateBrushIndirect, bytes_.size());
    Simple(Rec::SelectObject, slot);
    if (brushSlot_ != kNoHandle) Simple(Rec::DeleteObject, brushSlot_);
    brushSlot_ = slot;
    brush_ = brush;
}

void EmfDevice::SelectFont(const DeviceFont& font) {
    if (font_ == font) return;
    const uint32_t slot = NextSlot(fontSlot_, kFirstFont);
    size_t s = Begin(Rec::ExtCreateFontIndirectW);
    Put32(slot);
    Put32(static_cast<uint32_t>(font.height));
    Put32(0);
    Put32(static_cast<uint32_t>(font.escapement));
    Put32(static_cast<uint32_t>(font.escapement));
    Put32(static_cast<uint32_t>(font.weight));
    bytes_.push_back(font.italic ? 1 : 0);
    bytes_.push_back(font.underline ? 1 : 0);
    bytes_.push_back(font.strikeOut ? 1 : 0);
    bytes_.push_back(static_cast<char>(1));  // default character set
    for (int i = 0; i < 4; ++i) bytes_.push_back('\0');
    std::u16string face = QString::fromStdString(font.face).toStdU16String();
    // The face field is 32 units with a closing zero: shorter names are filled with zeros, longer
    // ones cut to 31 units.
    face.resize(32, u'\0');
    face[31] = u'\0';
    for (char16_t c : face) Put16(c);
    End(s, Rec::ExtCreateFontIndirectW, bytes_.size());
    Simple(Rec::SelectObject, slot);
    if (fontSlot_ != kNoHandle) Simple(Rec::DeleteObject, fontSlot_);
    fontSlot_ = slot;
    font_ = font;
}

void EmfDevice::SetRop(RasterOp op) {
    if (rop_ == op) return;
    Simple(Rec::SetRop2, static_cast<uint32_t>(op));
    rop_ = op;
}

void EmfDevice::SetFillMode(Qt::FillRule rule) {
    if (fill_ == rule) return;
    Simple(Rec::SetPolyFillMode, rule == Qt::WindingFill ? 2 : 1);
    fill_ = rule;
}

void EmfDevice::SetBk(BkMode mode, Color color) {
    if (bkMode_ != mode) {
        Simple(Rec::SetBkMode, static_cast<uint32_t>(mode));
        bkMode_ = mode;
    }
    // The colour counts only for opaque backgrounds; the 0 that DrawText passes with Transparent
    // is not written.
    if (mode == BkMode::Opaque && bkColor_ != color) {
        Simple(Rec::SetBkColor, ColorRef(color));
        bkColor_ = color;
    }
}

void EmfDevice::SetTextColor(Color color) {
    if (finished_ || textColor_ == color) return;
    Simple(Rec::SetTextColor, ColorRef(color));
    textColor_ = color;
}

void EmfDevice::SetBackgroundMode(BkMode mode) {
    if (!finished_) SetBk(mode, bkColor_.value_or(0xFFFFFF));
}

// Writes the subpaths of a path as one record. The caller names the 16-bit type, and a single
// rounded coordinate outside the 16-bit range switches the record to its 32-bit form. points_ and
// counts_ are members so that their storage is reused from call to call.
void EmfDevice::Polys(Rec type, const QPainterPath& path, const Bounds& bounds) {
    std::vector<QPoint>& points = points_;
    std::vector<uint32_t>& counts = counts_;
    points.clear();
    counts.clear();
    bool small = true;
    auto add = [&](const QPointF& q) {
        QPoint r(Floor(q.x() + 0.5), Floor(q.y() + 0.5));
        small = small && r.x() >= std::numeric_limits<int16_t>::min() &&
                r.x() <= std::numeric_limits<int16_t>::max() &&
                r.y() >= std::numeric_limits<int16_t>::min() && r.y() <= std::numeric_limits<int16_t>::max();
        points.push_back(r);
    };
    // A subpath of fewer than two points draws nothing and is left out.
    auto close = [&](size_t start) {
        const size_t n = points.size() - start;
        if (n >= 2)
            counts.push_back(static_cast<uint32_t>(n));
        else
            points.resize(start);
    };
    bool curved = false;
    for (int i = 0; i < path.elementCount() && !curved; ++i) curved = path.elementAt(i).isCurveTo();
    if (curved) {
        for (const QPolygonF& p : path.toSubpathPolygons()) {
            const size_t start = points.size();
            for (const QPointF& q : p) add(q);
            close(start);
        }
    } else {
        // Lines alone: the elements are the points, read without the flattening's copies.
        size_t start = 0;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element& e = path.elementAt(i);
            if (e.isMoveTo() && i > 0) {
                close(start);
                start = points.size();
            }
            add(QPointF(e.x, e.y));
        }
        if (path.elementCount() > 0) close(start);
    }
    if (counts.empty()) return;
    if (!small) type = type == Rec::PolyPolyline16 ? Rec::PolyPolyline : Rec::PolyPolygon;
    size_t s = Begin(type);
    PutRect(bounds);
    Put32(static_cast<uint32_t>(counts.size()));
    Put32(static_cast<uint32_t>(points.size()));
    const size_t fixedEnd = bytes_.size();
    // The counts and points written in place, little-endian.
    const size_t width = small ? 2 : 4;
    size_t at = bytes_.size();
    // A closed triangle has four points: one count of 4 bytes and 4 * 2 * 2 = 16 bytes of 16-bit
    // coordinates, 20 in all.
    bytes_.resize(at + counts.size() * 4 + points.size() * 2 * width);
    auto put = [this, &at](uint32_t v, size_t n) {
        for (size_t i = 0; i < n; ++i) bytes_[at++] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    for (uint32_t c : counts) put(c, 4);
    for (const QPoint& p : points) {
        put(static_cast<uint32_t>(p.x()), width);
        put(static_cast<uint32_t>(p.y()), width);
    }
    End(s, type, fixedEnd);
}

// Leaves the outline as the current path without painting it; the caller's next record, FillPath
// or SelectClipPath, uses it up.
void EmfDevice::PathFill(const QPainterPath& path) {
    const Bounds b = BoundsOf(path.boundingRect());
    SetFillMode(path.fillRule());
    size_t s = Begin(Rec::BeginPath);
    End(s, Rec::BeginPath, bytes_.size());
    Polys(Rec::PolyPolygon16, path, b);
    s = Begin(Rec::EndPath);
    End(s, Rec::EndPath, bytes_.size());
}

void EmfDevice::StrokePath(const QPainterPath& path, const Pen& pen, float miterLimit, RasterOp op) {
    if (finished_ || path.isEmpty() || pen.style == PenStyle::Null) return;
    SetRop(op);
    SelectPen(pen);
    // A line covers the pixels of its rounded points, the last one included, and a wide pen half its
    // width beyond them (a mitred corner up to the miter limit's share).
    const double half = pen.type == PenType::Geometric ? pen.width / 2.0 : 0.0;
    // A geometric pen of width 5 reaches 2.5 units, so e is 3; with mitred corners and a limit of
    // 4 it is 2.5 * 4 = 10. A point at x 10.4 rounds to 10 and with e 3 covers 7 to 13.
    const double reach =
        half *
        (pen.type == PenType::Geometric && pen.join == PenJoin::Miter ? std::max(1.0f, miterLimit) : 1.0);
    const auto e = static_cast<int32_t>(std::ceil(reach));
    const QRectF r = path.boundingRect();
    Bounds b;
    b.left = Floor(r.left() + 0.5) - e;
    b.top = Floor(r.top() + 0.5) - e;
    b.right = Floor(r.right() + 0.5) + e;
    b.bottom = Floor(r.bottom() + 0.5) + e;
    b.empty = false;
    Grow(b);
    Polys(Rec::PolyPolyline16, path, b);
}

void EmfDevice::FillPath(const QPainterPath& path, const Brush& brush, BkMode bkMode, Color bkColor,
                         RasterOp op) {
    if (finished_ || path.isEmpty() || brush.style == BrushStyle::Null) return;
    SetRop(op);
    SelectBrush(brush);
    if (brush.style == BrushStyle::Hatched) SetBk(bkMode, bkColor);
    Grow(path.boundingRect());
    PathFill(path);
    size_t s = Begin(Rec::FillPath);
    PutRect(BoundsOf(path.boundingRect()));
    End(s, Rec::FillPath, bytes_.size());
}

void EmfDevice::DrawText(const TextRun& run, RasterOp op) {
    if (finished_ || run.pieces.empty()) return;
    // The background is filled as a polygon of its own, which can be turned with the text, and the
    // text itself is then drawn transparent.
    if (run.background) {
        QPainterPath cell;
        cell.addPolygon(*run.background);
        FillPath(cell, Brush{BrushStyle::Solid, HatchStyle::Horizontal, run.backgroundColor},
                 BkMode::Transparent, 0, op);
    }
    SetRop(op);
    SelectFont(run.font);
    SetTextColor(run.color);
    SetBk(BkMode::Transparent, 0);
    if (align_ != run.align) {
        Simple(Rec::SetTextAlign, run.align);
        align_ = run.align;
    }
    QString text;
    QRectF area;
    const QFontMetricsF metrics(run.qfont);
    for (const TextPiece& piece : run.pieces) {
        // The pieces are joined into one string drawn from run.reference; their placements serve
        // just for the area.
        text += piece.text;
        area |= piece.placement.mapRect(metrics.boundingRect(piece.text));
    }
    Grow(area);
    const Bounds b = BoundsOf(area);
    const std::u16string utf16 = text.toStdU16String();
    const uint32_t fixed = emf::FixedSize(emf::LayoutOf(Rec::ExtTextOutW));
    // The string's bytes rounded up to four: five units take 10 bytes, kept as 12, so the advances
    // start at fixed + 12. Pad below must add the same bytes that are counted here.
    const uint32_t stringBytes = static_cast<uint32_t>((utf16.size() * 2 + 3) & ~size_t{3});
    size_t s = Begin(Rec::ExtTextOutW);
    PutRect(b);
    Put32(1);  // compatible graphics mode
    Put32(0);
    Put32(0);
    Put32(static_cast<uint32_t>(run.reference.x));
    Put32(static_cast<uint32_t>(run.reference.y));
    Put32(static_cast<uint32_t>(utf16.size()));
    Put32(fixed);
    Put32(0);  // no options: no opaque cell, no clipping rectangle
    PutRect(Bounds{0, 0, -1, -1, true});
    Put32(fixed + stringBytes);
    const size_t fixedEnd = bytes_.size();
    for (char16_t c : utf16) Put16(c);
    Pad();
    // One whole-number advance per UTF-16 unit, so the text keeps the widths measured here rather
    // than those of the reader's font.
    for (char16_t c : utf16) Put32(static_cast<uint32_t>(std::lround(metrics.horizontalAdvance(QChar(c)))));
    End(s, Rec::ExtTextOutW, fixedEnd);
}

void EmfDevice::DrawImage(const ImageBlit& blit) {
    if (finished_ || blit.image == nullptr || blit.source.isEmpty()) return;
    // Cutting out the source first lets the record name 0, 0 as its origin, and the 32-bit format
    // lets each row be read as QRgb values.
    const QImage part = blit.image->copy(blit.source).convertToFormat(QImage::Format_RGB32);
    const uint32_t w = static_cast<uint32_t>(part.width()), h = static_cast<uint32_t>(part.height());
    // Rows fill up to a multiple of four bytes: five pixels take 15 bytes and a stride of 16.
    const uint32_t stride = (w * 3 + 3) & ~3u;
    const uint32_t fixed = emf::FixedSize(emf::LayoutOf(Rec::StretchDiBits));
    // A target of negative width or height mirrors the picture; the area needs it normalized,
    // while the record below keeps the signs.
    const QRectF area = QRectF(blit.target).normalized();
    Grow(area);
    SetRop(RasterOp::CopyPen);
    size_t s = Begin(Rec::StretchDiBits);
    PutRect(BoundsOf(area));
    Put32(static_cast<uint32_t>(blit.target.x()));
    Put32(static_cast<uint32_t>(blit.target.y()));
    Put32(0);
    Put32(0);
    Put32(w);
    Put32(h);
    Put32(fixed);
    Put32(40);
    Put32(fixed + 40);
    Put32(stride * h);
    Put32(0);  // colours are RGB values
    Put32(RopOf(blit.op));
    Put32(static_cast<uint32_t>(blit.target.width()));
    Put32(static_cast<uint32_t>(blit.target.height()));
    const size_t fixedEnd = bytes_.size();
    // BITMAPINFOHEADER of a 24-bit picture with rows from the bottom.
    Put32(40);
    Put32(w);
    Put32(h);
    Put16(1);
    Put16(24);
    for (int i = 0; i < 6; ++i) Put32(0);
    for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (uint32_t x = 0; x < w; ++x) {
            bytes_.push_back(static_cast<char>(qBlue(row[x])));
            bytes_.push_back(static_cast<char>(qGreen(row[x])));
            bytes_.push_back(static_cast<char>(qRed(row[x])));
        }
        Pad();
    }
    End(s, Rec::StretchDiBits, fixedEnd);
}

void EmfDevice::SetClip(const std::optional<QPainterPath>& clip) {
    if (finished_) return;
    if (clipped_) {
        size_t s = Begin(Rec::ExtSelectClipRgn);
        Put32(0);  // no region: the clip is removed
        Put32(kRgnCopy);
        End(s, Rec::ExtSelectClipRgn, bytes_.size());
        clipped_ = false;
    }
    if (!clip) return;
    // A clip leaves bounds_ alone: it draws nothing, and later drawing is counted in full even
    // where the clip hides it.
    PathFill(*clip);
    Simple(Rec::SelectClipPath, kRgnCopy);
    clipped_ = true;
}

void EmfDevice::Clear(Color color) {
    QPainterPath all;
    all.addRect(QRectF(0, 0, size_.width(), size_.height()));
    FillPath(all, Brush{BrushStyle::Solid, HatchStyle::Horizontal, color}, BkMode::Transparent, 0,
             RasterOp::CopyPen);
}

void EmfDevice::ShowAs(const QRectF& region, std::optional<QSize> pixels) {
    // Just kept until Finish, so it may come before or after the drawing, and the last call wins.
    if (!finished_) picture_ = Picture{region, pixels};
}

const std::string& EmfDevice::Finish() {
    if (finished_) return bytes_;
    // Back to the state of the start, which selects the stock objects again, then the recording's
    // own objects are deleted: every object made is deleted once.
    Simple(Rec::RestoreDc, static_cast<uint32_t>(-1));
    for (uint32_t slot : {penSlot_, brushSlot_, fontSlot_})
        if (slot != kNoHandle) Simple(Rec::DeleteObject, slot);
    size_t s = Begin(Rec::Eof);
    // No palette entries, the offset 16 where they would begin, and the record's own size again: 8
    // + 12 = 20 bytes.
    Put32(0);
    Put32(16);
    Put32(20);
    End(s, Rec::Eof, bytes_.size());
    finished_ = true;

    // Must equal the space the constructor set aside, or the tail would not begin at the first
    // record.
    const size_t kept = static_cast<size_t>(emf::FixedSize(emf::LayoutOf(Rec::Header))) +
                        ((description_.size() * 2 + 3) & ~size_t{3});
    std::string tail = bytes_.substr(kept);
    bytes_.clear();

    // The picture: the mapping that puts it at the device's corner goes first, before the first
    // record, and the header describes the device of the picture's size.
    Bounds b = bounds_.empty ? Bounds{0, 0, -1, -1, true} : bounds_;
    QSize device = size_;
    std::string mapping;
    if (picture_) {
        QRectF region = picture_->region.normalized();
        if (!bounds_.empty) {
            // Bounds name the last pixel, so one is added to get the edge. Uniting keeps drawing
            // outside the requested region in the picture.
            const QRectF drawn(QPointF(bounds_.left, bounds_.top),
                               QPointF(bounds_.right + 1, bounds_.bottom + 1));
            region = region.isEmpty() ? drawn : region.united(drawn);
        }
        if (!region.isEmpty()) {
            const QSize pixels = picture_->pixels.value_or(QSize(
                static_cast<int>(std::ceil(region.width())), static_cast<int>(std::ceil(region.height()))));
            // The smaller ratio fits the whole region and keeps its proportions; the origin then
            // centres it. A region of 200 by 100 from 0, 0 shown in 100 by 100 pixels gets scale
            // 0.5, origin 0, -50 and extent 500, so y 0 lands on row 25 and y 100 on row 75.
            const double scale = std::min(pixels.width() / region.width(), pixels.height() / region.height());
            const QPointF origin =
                region.center() - QPointF(pixels.width() / scale / 2, pixels.height() / scale / 2);
            constexpr int32_t kUnits = 1000;
            const auto extent = static_cast<int32_t>(std::lround(scale * kUnits));
            std::swap(bytes_, mapping);
            // The mode comes first because extents are ignored in the fixed modes. Being ahead of
            // SaveDc, the mapping also survives the RestoreDc at the end.
            Simple(Rec::SetMapMode, emf::kMapAnisotropic);
            for (const auto& [type, x, y] :
                 {std::tuple{Rec::SetWindowOrgEx, Floor(origin.x() + 0.5), Floor(origin.y() + 0.5)},
                  std::tuple{Rec::SetWindowExtEx, kUnits, kUnits},
                  std::tuple{Rec::SetViewportExtEx, extent, extent}}) {
                const size_t at = Begin(type);
                Put32(static_cast<uint32_t>(x));
                Put32(static_cast<uint32_t>(y));
                End(at, type, bytes_.size());
            }
            // Begin and End write into bytes_, so the mapping is built there and moved out,
            // leaving bytes_ empty for the header, which has to count the mapping's length.
            std::swap(bytes_, mapping);
            b = Bounds{0, 0, pixels.width() - 1, pixels.height() - 1, false};
            device = pixels;
        }
    }

    // The header, over the place kept for it.
    const double mmX = device.width() * 25.4 / dpi_.x(), mmY = device.height() * 25.4 / dpi_.y();
    const double hundredthsX = 2540.0 / dpi_.x(), hundredthsY = 2540.0 / dpi_.y();
    size_t h = Begin(Rec::Header);
    PutRect(b);
    // The same rectangle in hundredths of a millimetre: at 254 dpi a pixel is 10 units, so 0 to 99
    // becomes 0 to 999. Empty bounds stay empty, since a right edge of -1 gives -1 again.
    PutRect(Bounds{Floor(b.left * hundredthsX), Floor(b.top * hundredthsY),
                   Floor(std::ceil((b.right + 1) * hundredthsX)) - 1,
                   Floor(std::ceil((b.bottom + 1) * hundredthsY)) - 1, false});
    Put32(emf::kSignature);
    Put32(0x10000);
    const uint32_t headerSize = static_cast<uint32_t>(kept);
    Put32(static_cast<uint32_t>(headerSize + mapping.size() + tail.size()));
    Put32(records_);
    Put16(kHandles);
    Put16(0);
    Put32(static_cast<uint32_t>(description_.size()));
    Put32(emf::FixedSize(emf::LayoutOf(Rec::Header)));
    Put32(0);
    Put32(static_cast<uint32_t>(device.width()));
    Put32(static_cast<uint32_t>(device.height()));
    Put32(static_cast<uint32_t>(std::lround(mmX)));
    Put32(static_cast<uint32_t>(std::lround(mmY)));
    Put32(0);
    Put32(0);
    Put32(0);
    // The device size again in micrometres, which keeps what whole millimetres lose: 100 pixels at
    // 96 dpi are 26 above and 26458 here.
    Put32(static_cast<uint32_t>(std::lround(mmX * 1000)));
    Put32(static_cast<uint32_t>(std::lround(mmY * 1000)));
    const size_t fixedEnd = bytes_.size();
    for (char16_t c : description_) Put16(c);
    --records_;  // End counts the header, which was counted from the start
    End(h, Rec::Header, fixedEnd);
    bytes_ += mapping;
    bytes_ += tail;
    return bytes_;
}

Status SaveEmf(const std::filesystem::path& path, std::string_view bytes) {
    // Empty bytes are refused before AtomicSaveBytes is called, so a file already at the path is
    // left as it is.
    if (bytes.empty()) return Error("no metafile: " + path.string());
    return AtomicSaveBytes(path, bytes);
}

}  // namespace platform
