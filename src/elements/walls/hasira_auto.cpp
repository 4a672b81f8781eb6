/*
 * Fills a floor with columns where its room corners and fitting ends have none. Standing columns
 * go into a position table first, then room corners and fitting ends are looked up in it: a point
 * near an entry shares that entry, and another opens a new one. Entries still free are marked and
 * linked into a list, which is walked at the end to make the columns. The standing columns must
 * come first, since their marks are what keeps a new column off.
 */
#include "elements/walls/hasira_auto.h"

#include <cmath>
#include <cstdlib>

#include "editor/element_access.h"
#include "editor/gaisyu_refresh.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/pick_lists.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"
#include "platform/numbers.h"

namespace walls {
namespace {

constexpr int16_t kRoomNoKabe = 0x80;
constexpr int32_t kDirectionStep = 10;

// The list of chosen positions links by index, so it stays valid when the table grows and moves in
// memory.
struct Positions {
    std::vector<HasiraPosition> table;
    int16_t head = -1;  // the position chosen last for a new column
    int32_t half = 0;   // half a module: the reach of a position
};

// The reach is a square, tested strictly on each axis, and the first entry that fits wins. With a
// module of 910, half is 455: an entry at X 1000 takes a point at 1454 but not one at 1455. The
// entry keeps its own coordinates.
int16_t FindOrAddHasiraPosition(Positions& ps, model::Point p) {
    for (std::size_t i = 0; i < ps.table.size(); ++i) {
        const HasiraPosition& h = ps.table[i];
        if (std::abs(h.X - p.x) < ps.half && std::abs(h.Y - p.y) < ps.half) return static_cast<int16_t>(i);
    }
    ps.table.push_back({p.x, p.y});
    return static_cast<int16_t>(ps.table.size() - 1);
}

// Only a free entry is taken, so a corner shared by two rooms yields one column. New entries go to
// the head, which makes the list run from last to first.
void Choose(Positions& ps, model::Point p) {
    const int16_t i = FindOrAddHasiraPosition(ps, p);
    HasiraPosition& h = ps.table[static_cast<std::size_t>(i)];
    if (h.Element != HasiraPosition::kFreePosition) return;
    h.Element = HasiraPosition::kChosenPosition;
    h.Next = ps.head;
    ps.head = i;
}

bool IsColumnOf(const model::Plan& plan, const model::PlanElement& el, bool (*kind)(int16_t)) {
    if (el.Kind() != model::KindKabe || el.SubType != 0) return false;
    const model::KabeRecord* r = editor::KindRecordOf(plan.records.KabeRecords, el);
    return r != nullptr && kind(r->Type);
}

// The range test depends on the numbering of the kinds: whatever is numbered between these two
// limits counts as a column.
bool AnyColumn(int16_t t) {
    return t == model::KabeTypePorchHasira ||
           (t >= model::KabeTypeToosiHasira2 && t <= model::KabeTypeToosiHasira);
}
bool TwoFloorColumn(int16_t t) {
    return t == model::KabeTypeToosiHasira2;
}
bool ThreeFloorColumn(int16_t t) {
    return t == model::KabeTypeToosiHasira3;
}

void RegisterLayer(Positions& ps, const model::Plan& plan, model::LayerIndex layer, bool (*kind)(int16_t)) {
    for (model::ElementIndex i : model::LayerElements(plan, layer)) {
        const model::PlanElement& el = model::ElementAt(plan, i);
        const auto v = model::ElementVertices(el);
        if (v.empty() || !IsColumnOf(plan, el, kind)) continue;
        HasiraPosition& h = ps.table[static_cast<std::size_t>(FindOrAddHasiraPosition(ps, v[0]))];
        h.Element = i;
        h.Flags = 1;
    }
}

// Through columns are stored on the floor where they start, so lower layers are searched too. A
// two-floor column from floor 1 counts on floor 2 but not on floor 3, while a three-floor one
// counts on both.
void RegisterHasiraPositions(Positions& ps, const model::Plan& plan, model::FloorIndex floor) {
    RegisterLayer(ps, plan, model::KaiToGaisyuLayer(floor), AnyColumn);
    if (floor == model::kFloor2) {
        RegisterLayer(ps, plan, model::LayerGaisyu1, TwoFloorColumn);
        RegisterLayer(ps, plan, model::LayerGaisyu1, ThreeFloorColumn);
    } else if (floor == model::kFloor3) {
        RegisterLayer(ps, plan, model::LayerGaisyu1, ThreeFloorColumn);
        RegisterLayer(ps, plan, model::LayerGaisyu2, TwoFloorColumn);
    }
}

// The lower end moves down and the upper end up to a multiple of f along the fitting's axis.
void Widen(int32_t& low, int32_t& high, float f) {
    // With f = 250, an end at 300 goes to 250 and one at 1100 to 250 * trunc(1349 / 250) = 1250.
    // An upper end already at 1000 stays, as 1249 / 250 truncates to 4.
    if (low > high) std::swap(low, high);
    low = platform::Round32(f * std::trunc(low / f));
    high = platform::Round32(f * std::trunc((high + f - 1) / f));
}

// The references pick the lower and upper end without exchanging a and b. A slanted fitting is
// left as it is.
void WidenFitting(model::Point& a, model::Point& b, float f) {
    if (a.y == b.y) {
        int32_t& low = a.x <= b.x ? a.x : b.x;
        int32_t& high = a.x <= b.x ? b.x : a.x;
        Widen(low, high, f);
    } else if (a.x == b.x) {
        int32_t& low = a.y <= b.y ? a.y : b.y;
        int32_t& high = a.y <= b.y ? b.y : a.y;
        Widen(low, high, f);
    }
}

bool MakeColumn(model::Plan& plan, model::FloorIndex floor, model::Point p) {
    const model::ElementIndex w = model::NewElement(plan, model::KaiToGaisyuLayer(floor));
    if (w == model::kNoElement) return false;
    model::PlanElement& el = plan.elements.At(w);
    el.Flags = model::KindCode(model::KindKabe);
    el.SubType = 0;
    el.Count = 2;
    // The second point only gives a direction; DrawHasiraSymbol draws nothing when both points
    // coincide.
    plan.elements.WritePoints(w) = {p, {p.x + kDirectionStep, p.y}};
    el.KindIndex = model::NewKabeRecord(plan);
    model::KabeRecord& r = plan.records.KabeRecords[el.KindIndex];
    r.Owner = w;
    r.Type = model::KabeTypeKudaHasira;
    r.Height = 0;
    r.Sheet = 0;
    r.HasSheet = 0;
    return true;
}

}  // namespace

int32_t AutoPlaceHasira(editor::Editor& e, model::FloorIndex floor) {
    if (!model::IsStorey(floor)) return 0;
    model::Plan& plan = e.plan;
    const float f = static_cast<float>(plan.grid.GridModule) / 4.0f;
    Positions ps;
    ps.half = plan.grid.GridModule / 2;
    RegisterHasiraPositions(ps, plan, floor);
    (void)editor::UpdateGaisyuIfChanged(plan, e.rows, e.gaisyuStamps);
    for (model::LayerIndex layer : {model::LayerGaisyu1, model::LayerGaisyu2, model::LayerGaisyu3})
        (void)model::ClearPickList(plan, layer);

    // Rooms come before fittings, so a fitting end near a corner joins the corner's entry and the
    // column stands on the corner.
    for (model::ElementIndex i : model::LayerElements(plan, model::KaiToRoomLayer(floor))) {
        const model::PlanElement& el = model::ElementAt(plan, i);
        if (el.Kind() != model::KindRoom || (el.SubType & kRoomNoKabe) != 0) continue;
        for (const model::Point& v : model::ElementVertices(el)) Choose(ps, v);
    }
    // Widen divides by f, so a zero module skips the fittings.
    if (f > 0) {
        for (model::ElementIndex i : model::LayerElements(plan, model::KaiToTateguLayer(floor))) {
            const model::PlanElement& el = model::ElementAt(plan, i);
            const auto v = model::ElementVertices(el);
            if (el.Kind() != model::KindTategu || v.size() < 2) continue;
            model::Point a = v[0];
            model::Point b = v[1];
            WidenFitting(a, b, f);
            Choose(ps, a);
            Choose(ps, b);
        }
    }
    int32_t made = 0;
    for (int16_t i = ps.head; i != -1; i = ps.table[static_cast<std::size_t>(i)].Next) {
        const HasiraPosition& h = ps.table[static_cast<std::size_t>(i)];
        // A column that finds no free element is left out of the count.
        if (MakeColumn(plan, floor, {h.X, h.Y})) ++made;
    }
    e.view.UndoPoint();
    return made;
}

}  // namespace walls
