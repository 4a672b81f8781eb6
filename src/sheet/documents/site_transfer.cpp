/*
 * Turns the site outline drawn as triangles on the sheet into one exterior area of the plan. The
 * outline sides are collected into a set, chained into a polygon, shifted so that the middle of
 * its bounding box is the origin, and converted from paper twips to plan millimetres. The plan
 * element is made after that, so the NoSite exits leave the plan without a half-filled element.
 */
#include "sheet/documents/site_transfer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/element_chain.h"
#include "model/element_kind.h"
#include "model/element_store.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_helpers.h"
#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/records/kind_records.h"
#include "sheet/documents/site_figures.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet {

SiteTransferResult TransferShikichiToPlan(model::Plan& plan, int16_t gaikouType) {
    model::SheetStore& store = plan.sheet;
    model::GaisyuSet set;
    CollectShikichiOutline(store, set);
    std::vector<model::Point> points;
    int16_t n = 0;
    // One call yields one polygon; whatever else the set still holds is dropped with EraseGaisyu.
    model::ChainGaisyuPolygon(set, points, n);
    model::EraseGaisyu(set);
    if (n <= 1) return {SiteTransfer::NoSite, model::kNoElement};
    points.resize(static_cast<size_t>(n));
    // The page's scale, so that a site drawn at 1/200 keeps its size in the plan.
    const model::SheetLayerIndex site = FindShikichiLayer(store);
    const float scale = store.LayerTable.At(site).Scale;
    // Written as a negation so that NaN is turned away along with zero and negative scales before
    // the division below.
    if (!(scale > 0)) return {SiteTransfer::NoSite, model::kNoElement};
    int32_t minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const model::Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int32_t cx = (minX + maxX) / 2;
    const int32_t cy = (minY + maxY) / 2;
    // Paper twips to plan millimetres: at scale 0.01, 5670 twips / 56.7 = 100 mm of paper, and 100
    // / 0.01 = 10000 mm.
    const double perTwip = 1.0 / (static_cast<double>(scale) * kFigureTwipsPerMm);
    for (model::Point& p : points)
        p = {static_cast<int32_t>(std::nearbyint((p.x - cx) * perTwip)),
             static_cast<int32_t>(std::nearbyint((p.y - cy) * perTwip))};
    const model::ElementIndex element = model::NewElement(plan, model::LayerGaikou);
    if (element == model::kNoElement) return {SiteTransfer::PoolFull, model::kNoElement};
    model::PlanElement& el = model::ElementAt(plan, element);
    plan.elements.WritePoints(element).assign(points.begin(), points.end());
    el.Count = n;
    el.Flags = model::KindCode(model::KindGaikouArea);
    // A negative signed area means the chain ran the other way round; reversing the vertices gives
    // the stored area a consistent orientation.
    if (model::TwicePolygonArea(model::ElementVertices(el)) < 0)
        model::ReversePoints(plan.elements.WriteVertices(element));
    model::ElementAt(plan, element).SubType = gaikouType;
    const model::RecordIndex record = model::NewGaikouAreaRecord(plan, element);
    model::ElementAt(plan, element).KindIndex = record;
    model::GaikouAreaRecord& r = plan.records.GaikouAreaRecords[record];
    // The slab of the 3-D view: Atumi (its thickness) 100, its underside on the ground.
    r.Height = 100;
    r.GLHeight = 0;
    SaveSheetUndoPoint(store);
    return {SiteTransfer::Done, element};
}

}  // namespace sheet
