/*
 * Applies a matrix to the sheet entities of a selection, a group or a chain, changing their
 * records in the store in place. The scale, move and rotate functions only build a matrix and pass
 * it on; the Transform functions pick the entries, and TransformEntry sends each one to the
 * routine for its kind. Deleted entries and entries flagged as references are passed over on all
 * of these paths. The scope set by the outer function decides how texts and dimensions are
 * treated.
 */
#include "sheet/engine/sheet_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/geometry/geometry.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_chains.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {
namespace {

// The selection keeps text sizes and dimensions turn with it; a whole group or chain scales its text
// sizes and leaves its dimensions.
enum class Scope { Selection, Figure };

constexpr double kDirectionLength = 100;

// Swaps x and y separately, so p1 ends up with the smaller of each even if the corners lay on the
// other diagonal.
void NormaliseBox(model::Point& p1, model::Point& p2) {
    if (p1.x > p2.x) std::swap(p1.x, p2.x);
    if (p1.y > p2.y) std::swap(p1.y, p2.y);
}

void TransformLine(model::SheetLine& r, const SheetMatrix& m) {
    model::Point p1 = r.P1, p2 = r.P2;
    TransformPoint(m, p1);
    TransformPoint(m, p2);
    r.P1 = p1;
    r.P2 = p2;
}

void TransformText(model::SheetText& r, const SheetMatrix& m, Scope scope) {
    model::Point p1 = r.P1, p2 = r.P2;
    TransformPoint(m, p1);
    TransformPoint(m, p2);
    switch (scope) {
        case Scope::Selection:
            // A matrix that folds both corners onto one point would lose the box, so the old
            // corners are kept, with only their y values put in order.
            if (model::PointsEqual(p1, p2)) {
                p1 = r.P1;
                p2 = r.P2;
                if (p1.y > p2.y) std::swap(p1.y, p2.y);
            } else {
                NormaliseBox(p1, p2);
            }
            break;
        case Scope::Figure:
            // The smaller factor decides: factors 2 and 0.5 take a size of 12 to 6, so the text
            // follows the direction that grows least.
            r.FontSize = static_cast<float>(r.FontSize * std::min(m[0][0], m[1][1]));
            NormaliseBox(p1, p2);
            break;
    }
    r.P1 = p1;
    r.P2 = p2;
}

void TransformPolygon(model::SheetPolygon& r, const SheetMatrix& m) {
    std::vector<model::Point> points = r.Points;
    // A negative PointCount counts as 0, and points stored beyond PointCount keep their
    // coordinates.
    size_t n = std::min(static_cast<size_t>(std::max<int16_t>(r.PointCount, 0)), points.size());
    for (size_t i = 0; i < n; ++i) TransformPoint(m, points[i]);
    r.Points = std::move(points);
}

void TransformArea(model::SheetArea& r, const SheetMatrix& m) {
    // With such a term even the position stays, so turning a selection by a quarter leaves its
    // areas where they were.
    if (m[0][1] != 0 || m[1][0] != 0) return;  // an area stays upright
    model::Point p1{r.X1, r.Y1}, p2{r.X2, r.Y2};
    TransformPoint(m, p1);
    TransformPoint(m, p2);
    model::BoundingBox box = GetTwoPointRect(p1, p2);
    r = {box.min.x, box.min.y, box.max.x, box.max.y};
}

int32_t Extent(int32_t a, int32_t b) {
    // Two int32 coordinates can lie almost 2^32 apart, more than Width or Height can hold:
    // -2000000000 and 2000000000 give 4000000000, which raises the overflow error.
    int64_t d = std::llabs(int64_t{a} - b);
    if (d > INT32_MAX)
        throw platform::RunTimeError(platform::RunTimeCode::Overflow, "transformed sheet box out of range");
    return static_cast<int32_t>(d);
}

// Images and objects: the box of the transformed corners.
template <typename Record>
void TransformBox(Record& r, const SheetMatrix& m) {
    model::Point a = TransformXY(m, r.Pos.x, r.Pos.y);
    // The sums are made in double because Pos plus Width or Height may exceed an int32.
    model::Point b = TransformXY(m, double(r.Pos.x) + r.Width, double(r.Pos.y) + r.Height);
    // Both extents come before any write, so an overflow leaves the record as it was. Mirroring x
    // about 0 turns Pos.x 10 and Width 30 into corners -10 and -40, hence Pos.x -40 and Width 30.
    int32_t width = Extent(a.x, b.x), height = Extent(a.y, b.y);
    r.Pos = {std::min(a.x, b.x), std::min(a.y, b.y)};
    r.Width = width;
    r.Height = height;
}

// The direction is carried by a point 100 units along it, rounded to whole units, so even a move
// derives the angle again from that point.
void TransformSunpou(model::SheetSunpou& r, const SheetMatrix& m) {
    const double a = r.Angle;
    // An angle of 0.5 gives offsets of 88 and 48 after rounding, so a move by whole units brings
    // it back as about 0.4993.
    const double dx = std::nearbyint(std::cos(a) * kDirectionLength + r.Origin.x);
    const double dy = std::nearbyint(std::sin(a) * kDirectionLength + r.Origin.y);
    model::Point origin = r.Origin;
    TransformPoint(m, origin);
    model::Point direction = TransformXY(m, dx, dy);
    const double vx = double(direction.x) - origin.x, vy = double(direction.y) - origin.y;
    const double length = std::sqrt(vx * vx + vy * vy);
    r.Origin = origin;
    if (length > 0) r.Angle = static_cast<float>(model::VectorAngle({1, 0}, {vx / length, vy / length}));
    // A matrix that collapses the direction leaves the angle as it was.
}

void TransformEntry(model::SheetStore& store, const model::SheetOp& e, const SheetMatrix& m, Scope scope) {
    switch (static_cast<model::SheetOpCode>(e.OpCode)) {
        case model::SheetOpLine:
            if (auto* r = SheetRecordAt(store.SheetLines, e.EntityIndex)) TransformLine(*r, m);
            return;
        case model::SheetOpText:
            if (auto* r = SheetRecordAt(store.SheetTexts, e.EntityIndex)) TransformText(*r, m, scope);
            return;
        case model::SheetOpPolygon:
            if (auto* r = SheetRecordAt(store.SheetPolygons, e.EntityIndex)) TransformPolygon(*r, m);
            return;
        case model::SheetOpArea:
            if (auto* r = SheetRecordAt(store.SheetAreas, e.EntityIndex)) TransformArea(*r, m);
            return;
        case model::SheetOpImage:
            if (auto* r = SheetRecordAt(store.SheetImages, e.EntityIndex)) TransformBox(*r, m);
            return;
        case model::SheetOpObject:
            if (auto* r = SheetRecordAt(store.SheetObjects, e.EntityIndex)) TransformBox(*r, m);
            return;
        case model::SheetOpSunpou:
            switch (scope) {
                case Scope::Selection:
                    if (auto* r = SheetRecordAt(store.SheetSunpous, e.EntityIndex)) TransformSunpou(*r, m);
                    return;
                case Scope::Figure:
                    return;
            }
            return;
        case model::SheetOpGroup:
            return;
    }
}

bool IsOwnEntity(const model::SheetOp& e) {
    return !e.IsDeleted() && (e.OpFlags & model::kSheetOpReference) == 0;
}

void TransformRange(model::SheetStore& store, SheetRange r, const SheetMatrix& m) {
    std::span<const model::SheetOp> entries = SheetLayerEntries(CurrentSheetLayer(store));
    // The range is cut at the layer's last entry. Entries inside it are transformed whether or not
    // they are selected.
    int32_t end = std::min<int32_t>(r.first + r.count, static_cast<int32_t>(entries.size()));
    for (int32_t i = r.first; i < end; ++i) {
        const model::SheetOp& e = entries[static_cast<size_t>(i)];
        if (IsOwnEntity(e)) TransformEntry(store, e, m, Scope::Figure);
    }
}

}  // namespace

void TransformSheetSelection(model::SheetStore& store, const SheetMatrix& m, model::SheetLayerIndex layer) {
    // kNoSheetLayer stands for the current layer; the scale, move and rotate functions for
    // selections pass it.
    if (layer == model::kNoSheetLayer) layer = store.CurSheetLayer;
    for (const model::SheetOp& e : SheetLayerEntries(SheetLayerAt(store, layer))) {
        if (IsOwnEntity(e) && IsSelectedEntry(e)) TransformEntry(store, e, m, Scope::Selection);
    }
}

void TransformSheetGroup(model::SheetStore& store, model::SheetEntryIndex entry, const SheetMatrix& m) {
    // The range is asked for only when the entry really is a group; otherwise the store stays
    // unchanged.
    if (!IsSheetGroupEntry(store, entry)) return;
    TransformRange(store, GetSheetGroupRange(store, entry), m);
}

void TransformSheetChain(model::SheetStore& store, model::SheetEntryIndex entry, const SheetMatrix& m) {
    if (!IsSheetElementChained(store, entry)) return;
    TransformRange(store, GetSheetChainRange(store, entry), m);
}

// Text boxes scale but font sizes stay, unlike in ScaleSheetGroup and ScaleSheetChain.
void ScaleSheetSelection(model::SheetStore& store, int32_t cx, int32_t cy, float sx, float sy) {
    SheetMatrix m;
    MakeScaleMatrix(m, cx, cy, sx, sy);
    TransformSheetSelection(store, m, model::kNoSheetLayer);
}

void MoveSheetSelection(model::SheetStore& store, float dx, float dy) {
    TransformSheetSelection(store, MakeMoveMatrix(dx, dy), model::kNoSheetLayer);
}

void RotateSheetSelection(model::SheetStore& store, int32_t cx, int32_t cy, double angle) {
    TransformSheetSelection(store, MakeRotateMatrix(cx, cy, angle), model::kNoSheetLayer);
}

void ScaleSheetGroup(model::SheetStore& store, model::SheetEntryIndex entry, int32_t cx, int32_t cy, float sx,
                     float sy) {
    SheetMatrix m;
    MakeScaleMatrix(m, cx, cy, sx, sy);
    TransformSheetGroup(store, entry, m);
}

// For a chain the smaller of sx and sy scales the font sizes too, while dimensions are left as
// they are.
void ScaleSheetChain(model::SheetStore& store, model::SheetEntryIndex entry, int32_t cx, int32_t cy, float sx,
                     float sy) {
    SheetMatrix m;
    MakeScaleMatrix(m, cx, cy, sx, sy);
    TransformSheetChain(store, entry, m);
}

}  // namespace sheet
