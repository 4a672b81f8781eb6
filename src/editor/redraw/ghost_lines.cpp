/*
 * Draws the outline that follows an element during a drag, as lines in the overlay's LineShape.
 * The Make functions append lines and raise GhostLineCount; the Move functions rewrite the ends of
 * lines already there and leave the count alone. A caller that moves several ghosts therefore has
 * to know the index at which the element's run of lines starts.
 */
#include "editor/redraw/ghost_lines.h"

#include <span>

#include "editor/element_access.h"
#include "editor/kind_behaviour.h"
#include "model/element_chain.h"

namespace editor {
namespace {

constexpr platform::Color kGhostColour = platform::Rgb(0, 0, 255);
constexpr int16_t kGhostWidth = 3;

struct GhostSegment {
    model::Point p;
    model::Point q;
};

// GhostSegment k of the element's outline, when its points are there; a file may give a Count beyond them.
std::optional<GhostSegment> SegmentOf(const model::Plan& plan, model::ElementIndex element, int16_t k) {
    const model::PlanElement& el = model::ElementAt(plan, element);
    const std::span<const model::Point> p = ElementVertices(el);
    const int16_t n = el.Count;
    if (n <= 0) return std::nullopt;
    // Two points or a KindKaidan element form an open line, so the next point is k + 1; other
    // outlines close, and with Count 4 segment 3 runs from point 3 back to point 0.
    const int16_t next = n == 2 || el.Kind() == model::KindKaidan ? int16_t(k + 1) : int16_t((k + 1) % n);
    if (k < 0 || static_cast<size_t>(k) >= p.size() || next < 0 || static_cast<size_t>(next) >= p.size())
        return std::nullopt;
    return GhostSegment{p[static_cast<size_t>(k)], p[static_cast<size_t>(next)]};
}

void SetEnds(planview::OverlayLine& line, GhostSegment s) {
    line.X1 = static_cast<float>(s.p.x);
    line.Y1 = static_cast<float>(s.p.y);
    line.X2 = static_cast<float>(s.q.x);
    line.Y2 = static_cast<float>(s.q.y);
}

// The next ghost line, loaded when every loaded one is in use, in the ghost look.
planview::OverlayLine& NextGhostLine(planview::OverlayItems& overlay) {
    if (overlay.GhostLineLoaded == 0) overlay.GhostLineLoaded = 1;
    // With one line loaded and in use, LineShape grows to two entries and index 1 is handed out.
    // New entries copy entry 0, so LineShape must not be empty. The resize may move the lines, so
    // a returned reference holds only until the next call.
    if (overlay.GhostLineCount == overlay.GhostLineLoaded) {
        if (overlay.LineShape.size() <= static_cast<size_t>(overlay.GhostLineLoaded))
            overlay.LineShape.resize(static_cast<size_t>(overlay.GhostLineLoaded) + 1, overlay.LineShape[0]);
        ++overlay.GhostLineLoaded;
    }
    if (overlay.LineShape.size() <= static_cast<size_t>(overlay.GhostLineCount))
        overlay.LineShape.resize(static_cast<size_t>(overlay.GhostLineCount) + 1, overlay.LineShape[0]);
    planview::OverlayLine& line = overlay.LineShape[static_cast<size_t>(overlay.GhostLineCount)];
    ++overlay.GhostLineCount;
    return line;
}

void Dress(planview::OverlayLine& line) {
    line.BorderWidth = kGhostWidth;
    line.BorderColor = kGhostColour;
    line.DrawMode = platform::RasterOp::Invert;
    line.Visible = true;
}

// The box at the size the drag has written so far.
std::optional<std::array<model::Point, 4>> BoxNow(const Editor& e, model::ElementIndex element) {
    return KindBox(e, element);
}

}  // namespace

// The count must agree with SegmentOf: five points give four lines for KindKaidan and five for a
// closed outline. A box has four sides whatever the element is.
int16_t GhostLinesOf(const model::Plan& plan, model::ElementIndex element, GhostOutline outline) {
    if (outline == GhostOutline::Box) return 4;
    if (!model::IsElementSlot(plan, element)) return 0;
    const model::PlanElement& el = model::ElementAt(plan, element);
    const int16_t n = el.Count;
    if (n == 2) return 1;
    if (el.Kind() == model::KindKaidan) return n > 1 ? int16_t(n - 1) : int16_t{0};
    return n > 0 ? n : int16_t{0};
}

// For a box the corners come from e.HandleBox, which must be filled before the call.
void MakeGhostLines(Editor& e, model::ElementIndex element, GhostOutline outline) {
    planview::OverlayItems& overlay = e.view.Overlay();
    const int16_t lines = GhostLinesOf(e.plan, element, outline);
    for (int16_t k = 0; k < lines; ++k) {
        planview::OverlayLine& line = NextGhostLine(overlay);
        if (outline == GhostOutline::Box)
            SetEnds(line,
                    {e.HandleBox[static_cast<size_t>(k)], e.HandleBox[static_cast<size_t>((k + 1) % 4)]});
        else if (const auto s = SegmentOf(e.plan, element, k))
            SetEnds(line, *s);
        // A segment without its points still takes a line, so that line firstLine + k stays the
        // k-th segment when MoveGhostLines runs.
        Dress(line);
    }
}

void MakeGhostSegment(Editor& e, std::optional<std::array<model::Point, 2>> ends) {
    planview::OverlayLine& ghost = NextGhostLine(e.view.Overlay());
    if (ends) SetEnds(ghost, {(*ends)[0], (*ends)[1]});
    Dress(ghost);
}

void MoveGhostLines(Editor& e, int16_t firstLine, model::ElementIndex element) {
    if (!model::IsElementSlot(e.plan, element) || firstLine < 0) return;
    std::vector<planview::OverlayLine>& shapes = e.view.Overlay().LineShape;
    const auto lineAt = [&](int16_t k) -> planview::OverlayLine* {
        const size_t i = static_cast<size_t>(firstLine) + static_cast<size_t>(k);
        return i < shapes.size() ? &shapes[i] : nullptr;
    };
    // The box is worked out again from the element; when it has none, the last HandleBox stays in
    // use.
    if (e.handleDrag.sizeHandle == 1) {
        if (const auto box = BoxNow(e, element)) e.HandleBox = *box;
        if (shapes.size() < 4) shapes.resize(4, shapes[0]);
        for (int16_t k = 0; k < 4; ++k)
            if (planview::OverlayLine* line = lineAt(k))
                SetEnds(*line,
                        {e.HandleBox[static_cast<size_t>(k)], e.HandleBox[static_cast<size_t>((k + 1) % 4)]});
        return;
    }
    // The ends are read from the plan again, so the element's points must be updated before this
    // call.
    const int16_t lines = GhostLinesOf(e.plan, element);
    for (int16_t k = 0; k < lines; ++k) {
        planview::OverlayLine* line = lineAt(k);
        const auto s = SegmentOf(e.plan, element, k);
        if (line != nullptr && s) SetEnds(*line, *s);
    }
}

// Writes entry 0 directly, which is the ghost's line only if it was made while GhostLineCount was
// 0.
void MoveFirstGhostSegment(Editor& e, std::array<model::Point, 2> ends) {
    SetEnds(e.view.Overlay().LineShape[0], {ends[0], ends[1]});
}

}  // namespace editor
