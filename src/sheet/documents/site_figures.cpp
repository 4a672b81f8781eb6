/*
 * Turns the triangles on the site page into closed outlines with setback lines, draws the outer
 * walls with their offset lines, and measures the site. A site figure is made in steps: the site
 * layer is found through its book, outline sides are collected into a segment set, the set is
 * chained into polygons, and each polygon becomes a locked group on the target layer. The group
 * and scale calls work on the store's current layer, so most entry points switch it through a
 * scope object; MakeShikichiFigure and UpdateShikichiSetback leave that to their caller.
 */
#include "sheet/documents/site_figures.h"

#include <algorithm>
#include <cmath>

#include "model/element_chain.h"
#include "model/element_kind.h"
#include "model/element_store.h"
#include "model/geometry/polygon_offset.h"
#include "model/indices.h"
#include "model/outline/floor_outline.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/outline/gaisyu_set_steps.h"
#include "model/pick_lists.h"
#include "model/sheet_layer_slots.h"
#include "sheet/documents/current_layer_scope.h"
#include "sheet/documents/site_triangles.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_options.h"
#include "sheet/engine/sheet_range.h"

namespace sheet {
namespace {

int32_t FigureRounded(double v) {
    return static_cast<int32_t>(std::nearbyint(v));
}

// Equal corners round to equal results, so lines that share a corner still meet after scaling.
model::Point Scaled(model::Point p, double k) {
    return {FigureRounded(p.x * k), FigureRounded(p.y * k)};
}

model::SheetEntryIndex FigureLine(model::SheetStore& store, model::Point a, model::Point b, int16_t sensyu) {
    return AddSheetLine(store, a, b, 0, 0, sensyu);
}

// Leaves the group open: what is added next falls inside it until the caller ends it with
// EndSheetGroup.
model::SheetEntryIndex LockedGroup(model::SheetStore& store, int16_t code) {
    const model::SheetEntryIndex header = BeginSheetGroup(store);
    SetSheetElementAttr(store, header, code);
    SetSheetElementLocked(store, header, OnOff::On);
    return header;
}

// The closed polygon's edges, the closing one first.
void Edges(model::SheetStore& store, std::span<const model::Point> p, double k, int16_t sensyu) {
    const size_t n = p.size();
    // For corners 0, 1, 2 the lines are 2-0, 0-1 and 1-2. UpdateShikichiSetback reads the corners
    // back from this layout, one per line.
    for (size_t i = 0; i < n; ++i) FigureLine(store, Scaled(p[(i + n - 1) % n], k), Scaled(p[i], k), sensyu);
}

// The entry's line record, or null when the entry is no line or its index lies outside the table.
// attr is filled in either case. The pointer leads into the record table, so use it before lines
// are added.
const model::SheetLine* LineAt(const model::SheetStore& store, model::SheetEntryIndex e, int16_t* attr) {
    SheetElementInfo info;
    const int16_t code = GetSheetElement(store, e, info);
    if (attr != nullptr) *attr = code;
    if (info.OpCode != model::SheetOpLine || info.EntityIndex < 0 ||
        static_cast<size_t>(info.EntityIndex) >= store.SheetLines.Records.size())
        return nullptr;
    return &store.SheetLines.Records[static_cast<size_t>(info.EntityIndex)];
}

}  // namespace

// The layer behind the first page of the site book; none when the book, that page or the layer is
// missing. Callers treat none as a sheet without a site.
model::SheetLayerIndex FindShikichiLayer(const model::SheetStore& store) {
    const model::SheetBookIndex book = FindSheetBook(store, kShikichiBook);
    if (book == model::kNoSheetBook) return model::kNoSheetLayer;
    const model::SheetBook& b = store.BookTable.At(book);
    if (!b.HoldsPage(model::SheetPageIndex{0})) return model::kNoSheetLayer;
    return model::FindSheetLayer(store, b.PageAt(model::SheetPageIndex{0}).LayerName);
}

// The set is emptied first, so it comes back empty when there is no site layer. Each segment
// carries its triangle's header index as the tag.
void CollectShikichiOutline(model::SheetStore& store, model::GaisyuSet& set) {
    model::InitGaisyu(set);
    const model::SheetLayerIndex site = FindShikichiLayer(store);
    if (site == model::kNoSheetLayer) return;
    const CurrentLayerScope current(store, site);
    const int16_t n = GetSheetElementCount(store, site);
    model::SheetEntryIndex header =
        FindSheetGroupByAttr(store, SiteAttrTriangle, 0, 0, model::SheetEntryIndex{0});
    while (header != model::kNoSheetEntry && header.value() < n) {
        int16_t levels = 1;
        const SheetRange range = GetSheetGroupRangeEx(store, header, levels);
        // Starts one past the range's first entry, which is the group header itself.
        for (int32_t e = range.first + 1; e < range.first + range.count && e < n; ++e) {
            int16_t attr = 0;
            const model::SheetLine* line =
                LineAt(store, model::SheetEntryIndex{static_cast<int16_t>(e)}, &attr);
            // Sides with another attribute, such as SiteAttrInner, stay out, leaving the segments
            // that bound the site.
            if (line != nullptr && attr == SiteAttrOutline)
                model::AddGaisyuSegment(set, line->P1, line->P2, header.value());
        }
        // Goes on behind the whole group. The minimum of 1 keeps the search moving if a range
        // comes back empty, and the test against n keeps the index within int16_t.
        const int32_t next = range.first + std::max<int32_t>(range.count, 1);
        if (next >= n) break;
        header = FindSheetGroupByAttr(store, SiteAttrTriangle, 0, 0,
                                      model::SheetEntryIndex{static_cast<int16_t>(next)});
    }
}

void PlaceShikichiFigure(model::SheetStore& store, model::SheetLayerIndex target) {
    const model::SheetLayerIndex site = FindShikichiLayer(store);
    if (site == model::kNoSheetLayer) return;
    model::GaisyuSet set;
    CollectShikichiOutline(store, set);
    // The site's own scale is handed over because the target becomes the current layer in the
    // call, and its scale may differ.
    MakeShikichiFigures(store, set, target, store.LayerTable.At(site).Scale);
    model::EraseGaisyu(set);
}

// Uses the set up: every chained polygon takes its segments out, so a site of two separate plots
// gives two figures. Chains of fewer than three corners are dropped. With an empty set or a
// missing target it returns without touching either.
void MakeShikichiFigures(model::SheetStore& store, model::GaisyuSet& set, model::SheetLayerIndex target,
                         float siteScale) {
    if (model::GetGaisyuCount(set) == 0 || !store.LayerTable.Holds(target)) return;
    const CurrentLayerScope current(store, target);
    while (model::GetGaisyuCount(set) > 0) {
        std::vector<model::Point> polygon;
        int16_t n = 0;
        const int16_t before = model::GetGaisyuCount(set);
        model::ChainGaisyuPolygon(set, polygon, n);
        if (n >= 3) {
            const std::vector<int32_t> distances(static_cast<size_t>(n), kDefaultSetback);
            MakeShikichiFigure(store, std::span(polygon).first(static_cast<size_t>(n)), distances, siteScale);
        }
        // A walk that takes nothing out would never end.
        if (model::GetGaisyuCount(set) >= before) break;
    }
    model::EraseGaisyu(set);
    model::InitGaisyu(set);
}

// distances[j] belongs to the edge that leaves corner j. The polygon is in site units, and the
// current layer must be the target, as its scale is read here. The negated test on siteScale also
// refuses a NaN.
void MakeShikichiFigure(model::SheetStore& store, std::span<const model::Point> polygon,
                        std::span<const int32_t> distances, float siteScale) {
    const size_t n = polygon.size();
    if (n < 3 || distances.size() < n || !(siteScale > 0)) return;
    // A target at twice the site's scale gives k = 2, so (300, 150) lands on (600, 300).
    const double k = static_cast<double>(GetCurSheetScale(store)) / siteScale;
    LockedGroup(store, SiteFigure);
    const model::SheetEntryIndex outline = BeginSheetGroup(store);
    SetSheetElementAttr(store, outline, SiteFigureOutline);
    Edges(store, polygon, k, 0);
    EndSheetGroup(store);
    // The offset is worked out in site units, hence siteScale in the distances; k then brings the
    // corners to the target's scale along with the outline's.
    std::vector<model::Point> offset(polygon.begin(), polygon.end());
    std::vector<int32_t> a(n);
    for (size_t i = 0; i < n; ++i)
        a[i] = FigureRounded(distances[i] * static_cast<double>(kFigureTwipsPerMm) * siteScale);
    model::OffsetPolygonEdges(offset, a);
    const model::SheetEntryIndex setback = BeginSheetGroup(store);
    SetSheetElementAttr(store, setback, SiteFigureSetback);
    for (size_t i = 0; i < n; ++i) {
        const size_t prev = (i + n - 1) % n;
        const model::SheetEntryIndex e = FigureLine(store, Scaled(offset[prev], k), Scaled(offset[i], k), 2);
        // Each setback line keeps its own distance as its attribute. Line i runs from corner prev
        // to corner i, hence distances[prev].
        SetSheetElementAttr(store, e, static_cast<int16_t>(distances[prev]));
    }
    EndSheetGroup(store);
    EndSheetGroup(store);
}

// Moves the existing setback lines instead of rebuilding the group. Here distances follow the
// order of the group's lines, closing edge first, unlike in MakeShikichiFigure: there {5, 6, 7}
// gives lines marked 7, 5, 6, here 5, 6, 7. Nothing is changed when it returns false.
bool UpdateShikichiSetback(model::SheetStore& store, model::SheetEntryIndex outline,
                           model::SheetEntryIndex setback, std::span<const int32_t> distances) {
    int16_t levels = 1;
    const SheetRange o = GetSheetGroupRangeEx(store, outline, levels);
    levels = 1;
    const SheetRange s = GetSheetGroupRangeEx(store, setback, levels);
    if (o.count != s.count || o.count < 2) return false;
    // One entry of the range is the header; the others are the edges.
    const size_t n = static_cast<size_t>(o.count - 1);
    if (distances.size() < n) return false;
    std::vector<model::Point> polygon(n);
    for (size_t i = 0; i < n; ++i) {
        const model::SheetLine* line =
            LineAt(store, model::SheetEntryIndex{static_cast<int16_t>(o.first + 1 + static_cast<int32_t>(i))},
                   nullptr);
        if (line == nullptr) return false;
        polygon[i] = line->P1;
    }
    // The corners come from lines already at the sheet's scale, so the distances are converted
    // with the current layer's scale alone.
    const float factor = GetCurSheetScale(store) * kFigureTwipsPerMm;
    std::vector<int32_t> a(n);
    for (size_t i = 0; i < n; ++i) a[i] = FigureRounded(static_cast<double>(factor) * distances[i]);
    model::OffsetPolygonEdges(polygon, a);
    for (size_t i = 1; i <= n; ++i) {
        const model::SheetEntryIndex e{static_cast<int16_t>(s.first + static_cast<int32_t>(i))};
        SheetElementInfo info;
        GetSheetElement(store, e, info);
        if (info.OpCode != model::SheetOpLine || info.EntityIndex < 0 ||
            static_cast<size_t>(info.EntityIndex) >= store.SheetLines.Records.size())
            break;
        model::SheetLine& line = store.SheetLines.Records[static_cast<size_t>(info.EntityIndex)];
        line.P1 = polygon[i - 1];
        line.P2 = polygon[i % n];
        SetSheetElementAttr(store, e, static_cast<int16_t>(distances[i - 1]));
    }
    return true;
}

platform::Status MakeGaihekiFigure(model::Plan& plan, model::SheetRowStore& rows,
                                   model::SheetLayerIndex target) {
    model::SheetStore& store = plan.sheet;
    if (!store.LayerTable.Holds(target)) return {};
    const CurrentLayerScope current(store, target);
    const model::LayerIndex walls = model::LayerGaisyu1;
    const model::LayerIndex rooms = model::LayerRoom1;
    // Without an outline element on floor 1, the generated entries of the wall layer are deleted
    // and the outline is made anew from the rooms. This changes the plan itself, and a failure
    // leaves before anything is drawn.
    if (model::FindGaisyuElement(plan, model::FloorIndex{1}) == model::kNoElement) {
        KEST_TRY(model::PickGenerated(plan, walls));
        KEST_TRY(model::DeletePickList(plan, rows, walls));
        KEST_TRY(model::UpdateGaisyuElement(plan, rows, rooms, walls));
    }
    const double m = static_cast<double>(GetCurSheetScale(store)) * kFigureTwipsPerMm;
    LockedGroup(store, GaihekiFigure);
    model::GaisyuSet set;
    model::InitGaisyu(set);
    std::vector<model::Point> last;
    for (const model::ElementIndex i : model::LayerElements(plan, walls)) {
        const model::PlanElement& el = model::ElementAt(plan, i);
        if (el.Kind() != model::KindGaisyu) continue;
        const std::span<const model::Point> outline = model::ElementVertices(el);
        if (outline.size() < 3) continue;
        LockedGroup(store, GaihekiOutline);
        Edges(store, outline, m, 3);
        EndSheetGroup(store);
        LockedGroup(store, GaihekiOffset);
        std::vector<model::Point> offset;
        model::OffsetPolygon(outline, offset, -60);
        // Holds the result to the outline's corner count, so that Edges draws as many lines for
        // the offset as for the outline.
        offset.resize(outline.size());
        Edges(store, offset, m, 0);
        EndSheetGroup(store);
        model::AddGaisyuPolygon(set, offset, 0);
        last = offset;
    }
    // Rooms flagged as outside the outline join the offset outlines in the set, so what is left of
    // their sides gets drawn too.
    for (const model::ElementIndex i : model::LayerElements(plan, rooms)) {
        const model::PlanElement& el = model::ElementAt(plan, i);
        if (el.Kind() != model::KindRoom || (el.SubType & model::kRoomNotInOutline) == 0) continue;
        model::AddGaisyuPolygon(set, model::ElementVertices(el), 0);
    }
    // Splitting comes before the removal, so that a side lying partly inside can lose that part
    // alone. Short pieces go last, since splitting can produce them.
    model::SplitGaisyuSegments(set);
    if (!last.empty()) model::RemoveGaisyuInside(set, last, 0);
    model::RemoveShortGaisyuSegments(set, 3);
    model::Point p1;
    model::Point p2;
    while (model::PopGaisyuSegment(set, p1, p2)) FigureLine(store, Scaled(p1, m), Scaled(p2, m), 0);
    // Closes the GaihekiFigure group; the leftover lines above lie directly in it, beside the
    // outline and offset groups.
    EndSheetGroup(store);
    model::EraseGaisyu(set);
    return {};
}

// Sums base times height in single precision and halves once at the end: triangles of 10 × 6 and
// 10 × 4 give 100, hence 50. The site layer must be current before its scale is read. Without a
// site layer the area is 0.
double GetShikichiMenseki(model::SheetStore& store) {
    const model::SheetLayerIndex site = FindShikichiLayer(store);
    if (site == model::kNoSheetLayer) return 0;
    const CurrentLayerScope current(store, site);
    float sum = 0;
    for (const SiteTriangleSize& t : SiteTriangleSizes(store, GetCurSheetScale(store)))
        sum += t.base * t.height;
    return sum / 2;
}

// Reads the layer's entries directly instead of through the current layer, which is why a const
// store is enough. One line that is not deleted, inner or outline, settles the answer.
bool HasShikichiOutline(const model::SheetStore& store) {
    const model::SheetLayerIndex site = FindShikichiLayer(store);
    if (site == model::kNoSheetLayer) return false;
    const model::SheetLayer& layer = store.LayerTable.At(site);
    for (int32_t e = 0; e < layer.Count && static_cast<size_t>(e) < layer.Ops.size(); ++e) {
        const model::SheetOp& op = layer.Ops[static_cast<size_t>(e)];
        if (op.IsDeleted() || op.OpCode != model::SheetOpLine) continue;
        if (op.AttrCode == SiteAttrInner || op.AttrCode == SiteAttrOutline) return true;
    }
    return false;
}

}  // namespace sheet
