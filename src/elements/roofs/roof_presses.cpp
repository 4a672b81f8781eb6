/*
 * Answers pointer presses in the four roof states. The three part presses share one path: the
 * preview is taken down, a two-point element is made from FirstPoint and SecondPoint, a kind
 * record is filled from the editor's current part choice, and the plan is redrawn. They rely on an
 * earlier step having set CurStep to 1 and both points. The verge press needs a single click at
 * step 0: it looks for an eaves edge near the pointer and toggles the verge on it.
 */
#include "elements/roofs/roof_presses.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "editor/commands/command_boundary.h"
#include "editor/editor.h"
#include "editor/redraw/preview_drawing.h"
#include "editor/selection/nearest_search.h"
#include "editor/services/fixture_inputs.h"
#include "elements/roofs/noki_base.h"
#include "elements/roofs/roof_part_choice.h"
#include "elements/roofs/yane_palette.h"
#include "model/element_store.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"
#include "model/last_input.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "platform/numbers.h"

namespace roofs {

using editor::EditorState;
using model::ElementIndex;
using model::Point;

namespace {

constexpr int16_t kDoumaSheetCode = 101;
constexpr int16_t kEntotuSheetCode = 102;
constexpr int16_t kRoofWindSheetCode = 103;

// Steps 1-4 of every part press: the preview goes; true when the left button places the part.
bool TakeYanePartPreview(editor::Editor& e, const editor::PointerEvent& event) {
    // Only a press at step 1 counts. The step and the overlay are reset before the button is
    // looked at, so another button, or two equal points, cancels the placement and leaves nothing
    // behind.
    if (e.CurStep != 1) return false;
    e.CurStep = 0;
    editor::HidePreview(e);
    e.view.Overlay().LineShape[0].Visible = false;
    return event.button == editor::MouseButton::Left && model::Distance(e.FirstPoint, e.SecondPoint) != 0;
}

// Makes the element on the current floor with its two points, but without a record: the caller
// must set KindIndex. kNoElement comes back when no element could be made, and the callers then
// stop before making a record.
ElementIndex NewYanePart(editor::Editor& e, model::ElementKind kind) {
    const ElementIndex i = model::NewElement(e.plan, model::LayerYaneParts);
    if (i == model::kNoElement) return i;
    model::PlanElement& el = e.plan.elements.At(i);
    el.Flags = model::KindCode(kind);
    el.SetSubTypeFloor(e.CurKai);
    e.plan.elements.WritePoints(i) = std::vector<Point>{e.FirstPoint, e.SecondPoint};
    el.Count = 2;
    return i;
}

void PlacedYanePart(editor::Editor& e, ElementIndex i) {
    model::RecordLastInput(e.LastInput, i);
    editor::DrawZumen(e);
}

void PressDouma(editor::Editor& e, const editor::PointerEvent& event) {
    if (!TakeYanePartPreview(e, event)) return;
    const ElementIndex i = NewYanePart(e, model::KindDouma);
    if (i == model::kNoElement) return;
    const model::RecordIndex r = model::NewDoumaRecord(e.plan);
    e.plan.elements.At(i).KindIndex = r;
    model::DoumaRecord& part = RoofPartOf(e).douma;
    // The owner goes into the shared choice first, so that the copy below carries it. The choice
    // keeps this index until the next placement overwrites it.
    part.Owner = i;
    e.plan.records.DoumaRecords[r] = part;
    // Set on the stored record after the whole-record copy, which would otherwise overwrite it.
    e.plan.records.DoumaRecords[r].Sheet = e.services.fixtures->BihinDefaultSheet(kDoumaSheetCode);
    PlacedYanePart(e, i);
}

void PressEntotu(editor::Editor& e, const editor::PointerEvent& event) {
    if (!TakeYanePartPreview(e, event)) return;
    model::EntotuRecord& part = RoofPartOf(e).entotu;
    // The palette's height is taken over at the moment of the press, before the copy into the
    // record. It stays in the shared choice for the next chimney.
    part.Height = platform::Round32(YanePaletteOf(e.windows).GetEntotuHeight());
    const ElementIndex i = NewYanePart(e, model::KindEntotu);
    if (i == model::kNoElement) return;
    const model::RecordIndex r = model::NewEntotuRecord(e.plan);
    e.plan.elements.At(i).KindIndex = r;
    part.Owner = i;
    e.plan.records.EntotuRecords[r] = part;
    e.plan.records.EntotuRecords[r].Sheet = e.services.fixtures->BihinDefaultSheet(kEntotuSheetCode);
    PlacedYanePart(e, i);
}

void PressRoofWindow(editor::Editor& e, const editor::PointerEvent& event) {
    if (!TakeYanePartPreview(e, event)) return;
    const ElementIndex i = NewYanePart(e, model::KindRoofWindow);
    if (i == model::kNoElement) return;
    const model::RecordIndex r = model::NewRoofWindowRecord(e.plan);
    e.plan.elements.At(i).KindIndex = r;
    model::RoofWindowRecord& part = RoofPartOf(e).window;
    part.Owner = i;
    e.plan.records.RoofWindowRecords[r] = part;
    e.plan.records.RoofWindowRecords[r].Sheet = e.services.fixtures->BihinDefaultSheet(kRoofWindSheetCode);
    PlacedYanePart(e, i);
}

struct KerabaEdgePick {
    Point a;
    Point b;
};

// The edge straddles the point on its longer axis, is nearer than the tolerance, and (when `inside`)
// has the point on its non-positive side.
std::optional<int32_t> KerabaEdgeDistance(Point a, Point b, Point p, int32_t tolerance, bool inside) {
    // Taken in 64 bits, since two 32-bit coordinates can lie farther apart than 32 bits hold.
    const int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
    // The product of the two offsets is zero or negative when the point lies between the ends,
    // ends included. For x from 0 to 1000, a point at 300 gives -300 * 700 and passes, while one
    // at 1200 gives -1200 * -200 and fails.
    const bool straddles = std::llabs(dy) < std::llabs(dx) ? (int64_t{a.x} - p.x) * (int64_t{b.x} - p.x) <= 0
                                                           : (int64_t{a.y} - p.y) * (int64_t{b.y} - p.y) <= 0;
    if (!straddles || (dx == 0 && dy == 0)) return std::nullopt;
    // The cross product, whose size is the distance times the edge length. With a (0,0), b
    // (1000,0) and p (300,40) it is -40000: negative, so on the inner side, and 40 from the edge.
    const double side = double(dy) * p.x - double(dx) * p.y + (double(b.x) * a.y - double(a.x) * b.y);
    if (inside && side > 0) return std::nullopt;
    const int32_t d = platform::Round32(std::fabs(side) / std::hypot(double(dx), double(dy)));
    // An equal distance is refused too, so when the caller passes its best distance so far, the
    // first of two equally near edges wins.
    if (d >= tolerance) return std::nullopt;
    return d;
}

// The edge of the first user eaves base of the floor holding the point, on its inner side.
std::optional<KerabaEdgePick> UserNokiEdgeAt(const editor::Editor& e, Point p, int32_t tolerance) {
    for (ElementIndex i = e.plan.elements.LayerHeads[model::LayerYane].Head; i != model::kNoElement;
         i = e.plan.elements.At(i).LayerNext) {
        const model::PlanElement& el = e.plan.elements.At(i);
        if (el.Kind() != model::KindNokiBase || el.SubTypeFloor() != e.CurKai || el.Generated != 0) continue;
        const auto v = model::ElementVertices(el);
        if (v.size() < 3 || !model::PointInElementPolygon(v, 0, p.x, p.y)) continue;
        std::optional<KerabaEdgePick> best;
        int32_t bestDistance = tolerance;
        for (size_t k = 0; k < v.size(); ++k) {
            // The modulo closes the polygon: the last corner is paired with the first.
            const Point a = v[k], b = v[(k + 1) % v.size()];
            const auto d = KerabaEdgeDistance(a, b, p, bestDistance, true);
            if (!d) continue;
            best = KerabaEdgePick{a, b};
            bestDistance = *d;
        }
        // The search ends with the first base that holds the point, even when none of its edges
        // was near enough. Later bases over the same point are not tried.
        return best;
    }
    return std::nullopt;
}

void DeleteKeraba(editor::Editor& e, ElementIndex verge) {
    // Only this verge goes, whatever else the layer's pick list holds.
    const platform::Status s = model::DeleteElement(e.plan, e.rows, verge);
    if (!s.ok()) editor::TellRefusal(e, "妻設定", s.error());
}

// Tries three things in turn: an edge of the user's eaves base around the point, the nearest eaves
// base edge, and last a verge itself. An edge that already has a verge loses it, one without gets
// one.
void PressKeraba(editor::Editor& e, const editor::PointerEvent& event) {
    if (e.CurStep != 0) return;
    const Point p{platform::Round32(event.x), platform::Round32(event.y)};
    e.FirstPoint = p;
    const double zoom = e.view.PlanContext().ZoomX;
    const int32_t tolerance = editor::DefaultPickTolerance(zoom);
    std::optional<KerabaEdgePick> edge = UserNokiEdgeAt(e, p, tolerance);
    if (!edge) {
        editor::Segment s;
        if (editor::PickNearestEdge(e.plan, p, model::LayerYane, model::KindNokiBase, e.CurKai.value(), s, 0,
                                    zoom) != model::kNoElement)
            edge = KerabaEdgePick{s.a, s.b};
    }
    if (!edge) {
        editor::Segment s;
        const ElementIndex verge = editor::PickNearestEdge(e.plan, p, model::LayerYane, model::KindKeraba,
                                                           e.CurKai.value(), s, 0, zoom);
        if (verge == model::kNoElement) return;
        DeleteKeraba(e, verge);
    } else if (const ElementIndex verge = FindKerabaEdge(e.plan, e.CurKai, edge->a, edge->b);
               verge != model::kNoElement) {
        DeleteKeraba(e, verge);
    } else {
        const double node = YanePaletteOf(e.windows).GetKerabanode();
        // Checked before the verge is made, so a node that is not finite leaves the plan as it was
        // and never reaches the rounding.
        if (!std::isfinite(node)) return;
        const platform::Result<ElementIndex> made = NewKerabaEdge(e.plan, e.CurKai, edge->a, edge->b, 0);
        if (made.ok())
            e.plan.records.KerabaRecords[e.plan.elements.At(made.value()).KindIndex].KerabaNode =
                platform::Round32(node);
    }
    // The returns above leave before this, so a press that finds nothing adds no undo point.
    e.view.UndoPoint();
    editor::DrawZumen(e);
}

}  // namespace

void AddRoofPresses(editor::Plugins& plugins) {
    plugins.AddPress({EditorState::StateDouma, PressDouma});
    plugins.AddPress({EditorState::StateKeraba, PressKeraba});
    plugins.AddPress({EditorState::StateEntotu, PressEntotu});
    plugins.AddPress({EditorState::StateRoofWindow, PressRoofWindow});
}

}  // namespace roofs
