/*
 * Turns selected elements into grab handles: it works out where the handles sit, draws each as an
 * XOR square and lays a tagged label over it. MakeHandleMark chooses between box handles and
 * outline handles, MakePointHandles takes bare points, and all of them end in MakeOneHandle, which
 * takes the next label of the overlay's pool. MarkLoaded counts the labels that exist and
 * MarkCount those in use, so FirstUse has to run before the first handle is made. Makers append to
 * what is there; HideHandleMarks sets the count back to zero so that the pool is filled again from
 * its start.
 */
#include "editor/selection/handle_marks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "editor/element_access.h"
#include "editor/kind_behaviour.h"
#include "editor/plugins.h"
#include "editor/selection/name_label.h"
#include "editor/selection/selection_lists.h"
#include "editor/view_scale.h"
#include "model/element_chain.h"
#include "model/records/bihin_table.h"
#include "model/records/kabe_types.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"

namespace editor {
namespace {

// XOR mixes these with the background: on white, (128, 255, 128) shows as (127, 0, 127) and the
// edge colour as (0, 127, 0).
constexpr platform::Color kVertexColour = platform::Rgb(128, 255, 128);
constexpr platform::Color kEdgeColour = platform::Rgb(255, 128, 255);

struct HandleLook {
    int16_t side;
    platform::Color colour;
};

// The zoom is plan units per pixel, so the square keeps its screen size: at a zoom of 12.5, ten
// pixels give 125 units. A side too large for 16 bits becomes INT16_MAX.
int16_t SideAt(const Editor& e, double pixels) {
    return platform::ToInt16(platform::RoundHalfEven(ViewZoomX(e) * pixels)).value_or(INT16_MAX);
}

void PlaceHandleMark(Editor& e, planview::OverlayLabel& label, model::Point p, int16_t side, int16_t element,
                     int16_t vertex, char letter) {
    if (e.view.gDrawLevel() < 0) return;
    // Integer halving: a side of 25 puts the corner 12 units left of and above the point, and the
    // label still spans the full 25.
    const int16_t half = side / 2;
    label.Left = static_cast<float>(p.x - half);
    label.Top = static_cast<float>(p.y - half);
    label.Width = side;
    label.Height = side;
    label.Visible = true;
    label.Enabled = true;
    label.Tag = HandleTag(letter, element, vertex);
}

// One handle: its square, and unless display only the next label of the pool.
void MakeOneHandle(Editor& e, HandleLabels labels, model::Point p, HandleLook look, int16_t element,
                   int16_t vertex, char letter) {
    DrawHandleSquare(e, p, look.side, look.colour);
    if (labels == HandleLabels::DisplayOnly) return;
    planview::OverlayItems& overlay = e.view.Overlay();
    // Labels are counted in 16 bits: past the last one a handle is shown but cannot be grabbed.
    if (overlay.MarkCount == INT16_MAX) return;
    // Grows the pool only when every loaded label is in use: with 3 loaded and 3 used, a fourth is
    // added as a copy of label 0 and taken at index 3. After a hide the count is below MarkLoaded,
    // and existing labels are reused instead.
    if (overlay.MarkLoaded == overlay.MarkCount) {
        overlay.MarkObj.resize(static_cast<size_t>(overlay.MarkLoaded) + 1, overlay.MarkObj[0]);
        ++overlay.MarkLoaded;
    }
    PlaceHandleMark(e, overlay.MarkObj[static_cast<size_t>(overlay.MarkCount)], p, look.side, element, vertex,
                    letter);
    ++overlay.MarkCount;
}

// Registers label 0, which has to exist in MarkObj already, as the first loaded one. MakeOneHandle
// copies it for each label it adds, so its caption is emptied before any copy is made.
void FirstUse(Editor& e) {
    planview::OverlayItems& overlay = e.view.Overlay();
    if (overlay.MarkLoaded != 0) return;
    overlay.MarkObj[0].Caption.clear();
    overlay.MarkLoaded = 1;
}

// True for a wall element of subtype 0 whose record type counts as a column; a missing record
// means no. MakeHandleMark uses it to cut the outline to one vertex.
bool IsColumn(const model::Plan& plan, const model::PlanElement& el) {
    if (el.Kind() != model::KindKabe || el.SubType != 0) return false;
    const model::KabeRecord* r = KindRecordOf(plan.records.KabeRecords, el);
    return r != nullptr && model::IsHasiraKind(r->Type, model::HasiraQuery::AllColumns);
}

// Handles for a kind that has a box: 'W' on the middle of the side between corners 1 and 2, 'H' on
// the one between corners 2 and 3, then up to two vertex handles. HandleBox and DragElement hold a
// single element, so with several box elements selected the last one handled stays in them.
// Without a box both keep their values and only the vertex handles are made.
void MakeBoxHandles(Editor& e, model::ElementIndex element, HandleLabels labels, HandleLook vertex,
                    HandleLook edge) {
    if (const auto box = KindBox(e, element)) {
        e.HandleBox = *box;
        e.DragElement = element;
        MakeOneHandle(e, labels, HandleMidpoint((*box)[1], (*box)[2]), edge, element.value(), 1, 'W');
        MakeOneHandle(e, labels, HandleMidpoint((*box)[2], (*box)[3]), edge, element.value(), 2, 'H');
    }
    // Text parts get the 'W' and 'H' handles only.
    if (model::IsTextBihin(e.plan, element)) return;
    const std::span<const model::Point> p = ElementVertices(model::ElementAt(e.plan, element));
    for (int16_t i = 0; i < 2 && static_cast<size_t>(i) < p.size(); ++i)
        MakeOneHandle(e, labels, p[static_cast<size_t>(i)], vertex, element.value(), i, 'P');
}

// Makes a 'P' handle per vertex and an 'L' handle per edge, the edge carrying the index of its
// first vertex. A closed outline of 4 vertices gets 4 of each; an open line of 4 gets 4 and 3.
void MakeOutlineHandles(Editor& e, model::ElementIndex element, int16_t n, bool open, HandleLabels labels,
                        HandleLook vertex, HandleLook edge) {
    const std::span<const model::Point> p = ElementVertices(model::ElementAt(e.plan, element));
    // The count n and the stored vertices are separate values, so an index beyond the stored ones
    // yields no point, and a handle that needs it is left out.
    const auto at = [&](int16_t i) -> std::optional<model::Point> {
        if (i < 0 || static_cast<size_t>(i) >= p.size()) return std::nullopt;
        return p[static_cast<size_t>(i)];
    };
    for (int16_t i = 0; i < n; ++i) {
        if (const auto v = at(i)) MakeOneHandle(e, labels, *v, vertex, element.value(), i, 'P');
        if (open && i >= n - 1) continue;
        const auto a = at(i);
        // The remainder closes the outline: of 4 vertices, number 3 pairs with number 0.
        const auto b = at(static_cast<int16_t>((i + 1) % n));
        if (a && b) MakeOneHandle(e, labels, HandleMidpoint(*a, *b), edge, element.value(), i, 'L');
    }
}

}  // namespace

// ParseHandleTag reads by column, so the widths here and there must change together. Element 12,
// vertex 3 under 'P' gives "P0001200003"; element -7 gives "P-000700003", its minus sign taking
// one of the element's five columns.
std::string HandleTag(char letter, int16_t element, int16_t vertex) {
    char text[16];
    if (element >= 0)
        std::snprintf(text, sizeof text, "%c%05d%05d", letter, element, vertex);
    else
        std::snprintf(text, sizeof text, "%c-%04d%05d", letter, -element, vertex);
    return text;
}

// Cuts the element from columns 1 to 5 and the vertex from 6 to 10: "P-000700003" gives -7 and 3.
// A field that is absent, or too large for 16 bits, reads as 0, not as the struct's default of -1.
std::optional<ParsedHandleTag> ParseHandleTag(const std::string& tag) {
    if (tag.empty()) return std::nullopt;
    ParsedHandleTag t;
    t.letter = tag[0];
    const auto field = [&](size_t from) {
        // The length is tested first because substr throws when the start lies past the end of the
        // string.
        const std::string part = tag.size() > from ? tag.substr(from, 5) : std::string();
        return platform::ToInt16(platform::RoundHalfEven(platform::ParseNumberOr(part.c_str(), 0)))
            .value_or(0);
    };
    t.element = field(1);
    t.vertex = field(6);
    return t;
}

int16_t VertexHandleSide(const Editor& e) {
    return SideAt(e, 10);
}

int16_t EdgeHandleSide(const Editor& e) {
    return SideAt(e, 8);
}

// Erasing takes the same centre, side and colour as the drawing did. The side follows the zoom, so
// squares have to be erased at the zoom they were drawn at.
void DrawHandleSquare(Editor& e, model::Point centre, int16_t side, platform::Color colour) {
    if (e.view.gDrawLevel() < 0) return;
    platform::Canvas& c = e.view.PlanCanvas();
    platform::CanvasState state(c);
    platform::DrawWidthOf width(c, 1);
    c.SetDrawMode(platform::RasterOp::XorPen);
    const int16_t half = side / 2;
    c.Box(centre.x - half, centre.y - half, centre.x + half, centre.y + half, colour,
          platform::BoxFill::Filled);
}

void MakeHandleMark(Editor& e, model::ElementIndex element, HandleLabels labels) {
    if (!model::IsElementSlot(e.plan, element)) return;
    FirstUse(e);
    const HandleLook vertex{VertexHandleSide(e), kVertexColour};
    const HandleLook edge{EdgeHandleSide(e), kEdgeColour};
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    // A column shows one vertex whatever its Count. In a closed outline its only edge wraps back
    // to the same vertex, so the 'L' handle sits on the 'P' handle's point.
    const int16_t n = IsColumn(e.plan, el) ? int16_t{1} : el.Count;
    const model::ElementKind kind = el.Kind();
    if (e.plugins->BehaviourOf(kind).box != nullptr)
        MakeBoxHandles(e, element, labels, vertex, edge);
    else
        // Stairs are an open walking line; every other kind a closed outline.
        MakeOutlineHandles(e, element, n, kind == model::KindKaidan, labels, vertex, edge);
}

// Makes no edge handles and leaves HandleBox and DragElement alone.
void MakePointHandles(Editor& e, std::span<const model::Point> points, int16_t owner, HandleLabels labels) {
    FirstUse(e);
    const HandleLook vertex{VertexHandleSide(e), kVertexColour};
    for (size_t i = 0; i < points.size(); ++i)
        MakeOneHandle(e, labels, points[i], vertex, owner, static_cast<int16_t>(i), 'P');
}

// Goes through the whole pool, not just the first MarkCount labels. The squares on the canvas are
// not touched here. The name label is hidden too, so a later RemakeHandleMarks finds it invisible
// and does not rebuild it.
void HideHandleMarks(Editor& e) {
    planview::OverlayItems& overlay = e.view.Overlay();
    for (planview::OverlayLabel& label : overlay.MarkObj) label.Visible = false;
    overlay.MarkCount = 0;
    overlay.NameLabel.Visible = false;
}

void RemakeHandleMarks(Editor& e) {
    // An arm for the current state replaces the walk over the selection entirely; the name handle
    // below is treated the same in both cases.
    if (const HandleArm* arm = e.plugins->FindHandleArm(e.CurState)) {
        arm->remake(e);
    } else {
        for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer) {
            if (e.plan.elements.PickHeads[layer].Count < 1) continue;
            for (model::ElementIndex element : model::PickedElements(e.plan, layer))
                MakeHandleMark(e, element);
        }
    }
    const planview::OverlayLabel& name = e.view.Overlay().NameLabel;
    // The label's own tag tells which room to measure again; MakeRoomNameMark hides the label if
    // that room no longer shows a name.
    if (name.Visible)
        MakeRoomNameMark(e, model::ElementIndex{static_cast<int16_t>(std::atoi(name.Tag.c_str()))});
}

// The sum is taken in 64 bits, since two coordinates of 2,000,000,000 would overflow 32.
// Truncation gives 3 for 3 and 4, and -1 for -3 and 0.
model::Point HandleMidpoint(model::Point p, model::Point q) {
    return {static_cast<int32_t>((int64_t{p.x} + q.x) / 2), static_cast<int32_t>((int64_t{p.y} + q.y) / 2)};
}

}  // namespace editor
