/*
 * Fills entity records in their tables and appends entries that refer to them, each record being
 * complete before a list points at it. Texts, polygons, segments and areas that give nothing to
 * draw are turned away before a slot is taken. AppendSheetOp picks the destination: the given
 * layer, else the store's current layer, else the loose list. While GroupBuilding is set, entries
 * that go to a layer are flagged as members and counted in OpenCount.
 */
#include "sheet/engine/sheet_create.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "model/geometry/geometry.h"
#include "platform/check.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_boolean.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_tables.h"

namespace sheet {
namespace {

constexpr int32_t kOpListGrowth = 20;
constexpr int32_t kFontPoolGrowth = 5;

// Returns 0 wherever the entry lands, since a loose entry has no layer index to report. The sum is
// made in 32 bits so that growth past int16_t is noticed: a full list at capacity 32760 would need
// 32780, above 32767, and throws before anything is changed.
int16_t AppendToOpList(model::SheetStore& store, model::SheetOp entry) {
    model::SheetOpList& list = store.OpList;
    if (list.Count >= list.Capacity) {
        int32_t capacity = list.Capacity + kOpListGrowth;
        if (capacity > INT16_MAX) platform::ThrowTableFull("loose sheet entry list is full");
        list.Capacity = static_cast<int16_t>(capacity);
        list.Ops.resize(static_cast<size_t>(capacity) + 1);
    }
    list.Ops[static_cast<size_t>(list.Count)] = entry;
    ++list.Count;
    return 0;
}

}  // namespace

// On return the layer variable names the layer used, or is still kNoSheetLayer when the entry went
// to the loose list; this tells a loose 0 from entry 0 of a layer. Loose entries return before the
// group step, so they are neither flagged nor counted.
model::SheetEntryIndex AppendSheetOp(model::SheetStore& store, int16_t opCode, int32_t entityIndex,
                                     model::SheetLayerIndex& layer) {
    if (layer == model::kNoSheetLayer) layer = store.CurSheetLayer;
    model::SheetOp entry{opCode, entityIndex, 0, 0};
    if (layer == model::kNoSheetLayer) return model::SheetEntryIndex{AppendToOpList(store, entry)};
    model::SheetLayer& l = SheetLayerAt(store, layer);
    if (l.Count >= l.Capacity) ResizeSheetLayer(l, l.Capacity + kSheetTableGrowth);
    // Capacity can promise room that the vector no longer has, so the same capacity is applied
    // again to bring the storage back before the write.
    if (l.Ops.size() <= static_cast<size_t>(l.Count)) ResizeSheetLayer(l, l.Capacity);  // a released list
    if (store.GroupBuilding) {
        entry.OpFlags = model::kSheetOpMember;
        ++store.OpenCount;
    }
    l.Ops[static_cast<size_t>(l.Count)] = entry;
    return model::SheetEntryIndex{l.Count++};
}

model::SheetEntryIndex AppendSheetOp(model::SheetStore& store, int16_t opCode, int32_t entityIndex) {
    model::SheetLayerIndex layer = model::kNoSheetLayer;
    return AppendSheetOp(store, opCode, entityIndex, layer);
}

model::SheetEntryIndex AddSheetLine(model::SheetStore& store, model::Point p1, model::Point p2, int16_t width,
                                    int32_t color, int16_t sensyu) {
    int32_t slot = AllocSheetLine(store);
    model::SheetLine& r = store.SheetLines.Records[static_cast<size_t>(slot)];
    r.P1 = p1;
    r.P2 = p2;
    r.Width = width;
    r.Sensyu = sensyu;
    r.Color = color;
    return AppendSheetOp(store, model::SheetOpLine, slot);
}

// The font is looked up before the slot is taken, so a full font pool throws without leaving a
// text record that no entry refers to. The 0 for an empty text can also be a real entry index.
model::SheetEntryIndex AddSheetText(model::SheetStore& store, model::Point p1, model::Point p2,
                                    std::string_view text, const SheetFont& font, int32_t color,
                                    int16_t align) {
    if (text.empty()) return model::SheetEntryIndex{0};
    int16_t fontIndex = GetSheetFontIndex(store, font.Name);
    int16_t slot = AllocSheetText(store);
    model::SheetText& r = store.SheetTexts.Records[static_cast<size_t>(slot)];
    r.P1 = p1;
    r.P2 = p2;
    r.Text = std::string(text);
    r.Bold = BooleanField(font.Bold);
    r.Italic = BooleanField(font.Italic);
    r.Strikethrough = BooleanField(font.Strikethrough);
    r.Underline = BooleanField(font.Underline);
    r.FontIndex = fontIndex;
    // Sizes pass through a four-decimal fixed-point value.
    r.FontSize = static_cast<float>(platform::RoundHalfEven(font.Size * 10000.0) / 10000.0);
    r.Color = color;
    r.Align = align;
    return AppendSheetOp(store, model::SheetOpText, slot);
}

// The count is tested first, so a negative one is refused before it is cast to size_t. The limit
// applies to twice the area, without its sign, so either winding passes: (0,0), (10,0), (0,10)
// gives 100, while three points on one line give 0 and are refused.
bool IsSheetPolygonAccepted(std::span<const model::Point> points, int16_t pointCount) {
    if (pointCount <= 2) return false;
    KEST_CHECK(static_cast<size_t>(pointCount) <= points.size());
    return std::abs(model::TwicePolygonArea(points.first(static_cast<size_t>(pointCount)))) >= 0.0001;
}

model::SheetEntryIndex AddSheetPolygon(model::SheetStore& store, std::span<const model::Point> points,
                                       int16_t pointCount, int32_t lineColor, int32_t fillColor,
                                       int16_t width, int16_t polyFlags) {
    if (!IsSheetPolygonAccepted(points, pointCount)) return model::kNoSheetEntry;
    std::span<const model::Point> used = points.first(static_cast<size_t>(pointCount));
    int32_t slot = AllocSheetPolygon(store);
    model::SheetPolygon& r = store.SheetPolygons.Records[static_cast<size_t>(slot)];
    // One element more than the points is kept, and VertexFlags below has the same length;
    // PointCount holds the true number. Four points make five elements, the last a default point.
    r.Points.assign(static_cast<size_t>(pointCount) + 1, model::Point{});
    std::copy(used.begin(), used.end(), r.Points.begin());
    r.PointCount = pointCount;
    r.LineColor = lineColor;
    r.FillColor = fillColor;
    r.Width = width;
    r.PolyFlags = polyFlags;
    model::SheetPolygonExtra& x = store.SheetPolygonExtras[static_cast<size_t>(slot)];
    x.VertexFlags.assign(static_cast<size_t>(pointCount) + 1, 0);
    x.DashStyle = 0;
    return AppendSheetOp(store, model::SheetOpPolygon, slot);
}

// Two points have no area, so AddSheetPolygon would refuse them; the record is filled here
// instead. With PolyFlags 0 it is drawn as an open, unfilled line, and sensyu becomes the dash
// style of its outline pen.
model::SheetEntryIndex AddSheetSegment(model::SheetStore& store, model::Point p1, model::Point p2,
                                       int16_t width, int32_t color, int16_t sensyu) {
    if (model::PointsEqual(p1, p2)) return model::kNoSheetEntry;
    int32_t slot = AllocSheetPolygon(store);
    model::SheetPolygon& r = store.SheetPolygons.Records[static_cast<size_t>(slot)];
    r.Points.assign(3, model::Point{});
    r.Points[0] = p1;
    r.Points[1] = p2;
    r.PointCount = 2;
    r.Width = width;
    r.LineColor = color;
    r.PolyFlags = 0;
    model::SheetPolygonExtra& x = store.SheetPolygonExtras[static_cast<size_t>(slot)];
    x.VertexFlags.assign(3, 0);
    x.DashStyle = sensyu;
    return AppendSheetOp(store, model::SheetOpPolygon, slot);
}

model::SheetEntryIndex AddSheetArea(model::SheetStore& store, model::Point p1, model::Point p2) {
    if (model::PointsEqual(p1, p2)) return model::kNoSheetEntry;
    int32_t slot = AllocSheetArea(store);
    model::SheetArea& r = store.SheetAreas.Records[static_cast<size_t>(slot)];
    std::array<model::Point, 2> corners = model::RectFromPoints(p1, p2);
    r.X1 = corners[0].x;
    r.Y1 = corners[0].y;
    r.X2 = corners[1].x;
    r.Y2 = corners[1].y;
    return AppendSheetOp(store, model::SheetOpArea, slot);
}

model::SheetEntryIndex AddSheetObject(model::SheetStore& store, model::Point pos, int32_t width,
                                      int32_t height, std::string_view kind) {
    int32_t slot = AllocSheetObject(store);
    model::SheetObject& r = store.SheetObjects.Records[static_cast<size_t>(slot)];
    // The slot may be one that compaction returned to the free list, so the texts are emptied
    // explicitly.
    r.Text1.clear();
    r.Text3.clear();
    r.Kind = std::string(kind);
    r.Pos = pos;
    r.Width = width;
    r.Height = height;
    return AppendSheetOp(store, model::SheetOpObject, slot);
}

// The source entry is copied because the append may resize the list it lives in. Only the op code
// and entity index carry over, so both entries share one record. The flag is added with |= to keep
// a member flag just set, and is left out for a loose entry, whose 0 is no layer index.
model::SheetEntryIndex AddSheetReference(model::SheetStore& store, model::SheetEntryIndex entry) {
    model::SheetOp source = SheetEntryAt(store, entry);
    model::SheetLayerIndex layer = model::kNoSheetLayer;
    const model::SheetEntryIndex added = AppendSheetOp(store, source.OpCode, source.EntityIndex, layer);
    if (layer != model::kNoSheetLayer)
        SheetLayerAt(store, layer).Ops[added.slot()].OpFlags |= model::kSheetOpReference;
    return added;
}

int16_t GetSheetFontIndex(model::SheetStore& store, std::string_view name) {
    model::SheetFontPool& pool = store.FontPool;
    for (int16_t i = 0; i < pool.Count; ++i) {
        if (pool.Names[static_cast<size_t>(i)] == name) return i;
    }
    if (pool.Count >= pool.Capacity) {
        int32_t capacity = pool.Capacity + kFontPoolGrowth;
        if (capacity > INT16_MAX) platform::ThrowTableFull("sheet font pool is full");
        pool.Capacity = static_cast<int16_t>(capacity);
        pool.Names.resize(static_cast<size_t>(capacity) + 1);
    }
    pool.Names[static_cast<size_t>(pool.Count)] = std::string(name);
    return pool.Count++;
}

}  // namespace sheet
