/*
 * Handles the presses that build site triangles, by two paths that meet at the side lengths. One
 * draws a base and then an apex; the other picks an outline edge as base and proposes the apex
 * itself. Both keep base ends in RubberPoints 0 and 1 and the apex in 2, and PointerState chooses
 * the handler. A button other than the left mostly steps back one stage. MakeSiteTriangle then
 * turns the points and SiteLengths into a triangle on the sheet.
 */
#include "sheet/editor/sheet_site_tool.h"

#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "model/geometry/geometry.h"
#include "sheet/documents/site_triangles.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_pointer_steps.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_hit_test.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

constexpr double kPickPixels = 10;

// Only grows the lists and keeps what they hold. It must run before ShowSiteSides, which indexes
// without checks: BaseEnd, for one, cuts Line1 down to a single line when the base is abandoned.
void EnsureSiteRubber(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    if (s.pointer.RubberPoints.size() < 4) s.pointer.RubberPoints.resize(4);
    if (s.pointer.RubberLinks.size() < 3) s.pointer.RubberLinks.resize(3);
    SheetOverlayItems& o = pw.view.Overlay();
    if (o.Line1.size() < 3) o.Line1.resize(3);
}

void HideSiteSides(SheetPointerWindow& pw) {
    SheetOverlayItems& o = pw.view.Overlay();
    for (size_t i = 1; i < o.Line1.size() && i < 3; ++i) o.Line1[i].visible = false;
}

void HideSiteBoxes(SheetPointerWindow& pw) {
    pw.view.HideSiteBox(0);
    pw.view.HideSiteBox(1);
}

// The two sides from the base ends to the apex, both followed by the pointer.
void ShowSiteSides(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    SheetOverlayItems& o = pw.view.Overlay();
    s.pointer.RubberLinks[1] = {0, 2};
    s.pointer.RubberLinks[2] = {1, 2};
    o.Line1[1] = {s.pointer.RubberPoints[0], s.pointer.RubberPoints[2], true};
    o.Line1[2] = {s.pointer.RubberPoints[1], s.pointer.RubberPoints[2], true};
}

// Starts a new base: points and links are cleared, so nothing of an earlier triangle remains in
// them. Both ends lie on the press and the base length is 0 until one is known. PointerState is
// not changed here.
AfterPress BaseStart(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    if (event.button != SheetButton::Left) {
        pw.view.HideSiteBox(0);
        return AfterPress::Cursor;
    }
    s.pointer.RubberPoints.assign(4, model::Point{});
    s.pointer.RubberLinks.assign(3, {0, 0});
    const model::Point p = RoundedPoint(event.x, event.y);
    s.pointer.RubberPoints[0] = p;
    s.pointer.RubberPoints[1] = p;
    s.pointer.SitePointCount = 1;
    s.pointer.RubberLinks[0] = {0, 1};
    SheetOverlayItems& o = pw.view.Overlay();
    if (o.Line1.size() < 3) o.Line1.resize(3);
    o.Line1[0].a = p;
    o.Line1[0].b = p;
    s.pointer.SiteLengths[0] = 0;
    s.zoom.SiteBoxPos[0] = p;
    pw.view.ShowSiteBox(0, p);
    pw.view.FocusSiteBox(0);
    return AfterPress::Cursor;
}

// Fixes the base. The end is taken from RubberPoints[1] as it stands, not from the event, so the
// base keeps the end already set there.
AfterPress BaseEnd(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    EnsureSiteRubber(pw);
    SheetOverlayItems& o = pw.view.Overlay();
    if (event.button != SheetButton::Left) {
        o.Line1.resize(1);
        o.Line1[0].visible = false;
        s.pointer.PointerState = SheetStateSiteStart;
        return AfterPress::Cursor;
    }
    s.pointer.SitePointCount = 2;
    o.Line1[0] = {s.pointer.RubberPoints[0], s.pointer.RubberPoints[1], true};
    // The apex starts on the base's end: side 0-2 first lies on the base and side 1-2 has no
    // length.
    s.pointer.RubberPoints[2] = s.pointer.RubberPoints[1];
    ShowSiteSides(pw);
    s.pointer.PointerState = SheetStateSiteApex;
    return AfterPress::Cursor;
}

// Serves the drawn and the picked base alike; the state on entry tells which, and so where to go.
// Left goes on to that path's lengths, another button back to SiteBaseEnd for a drawn base or to
// Triangle for a picked one.
AfterPress ApexSide(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    EnsureSiteRubber(pw);
    const bool picked = s.pointer.PointerState == SheetStateTriangleApex;
    if (event.button != SheetButton::Left) {
        HideSiteSides(pw);
        s.pointer.PointerState = picked ? SheetStateTriangle : SheetStateSiteBaseEnd;
        return AfterPress::Cursor;
    }
    s.pointer.RubberPoints[2] = RoundedPoint(event.x, event.y);
    s.pointer.SitePointCount = 3;
    ShowSiteSides(pw);
    OpenSideBoxes(pw);
    s.pointer.PointerState = picked ? SheetStateTriangleLengths : SheetStateSiteLengths;
    return AfterPress::Cursor;
}

// A left press is ignored while the lengths are being entered. Another button hides the boxes and
// returns to the apex step of the same path, with the points kept.
AfterPress SideLengths(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    if (event.button == SheetButton::Left) return AfterPress::Cursor;
    HideSiteBoxes(pw);
    s.pointer.PointerState =
        s.pointer.PointerState == SheetStateTriangleLengths ? SheetStateTriangleApex : SheetStateSiteApex;
    return AfterPress::Cursor;
}

// The outline edge under the pointer, passing over the other lines on top of it; -1 none.
model::SheetEntryIndex PickOutlineEdge(SheetPointerWindow& pw, float x, float y) {
    model::SheetStore& store = pw.store();
    // Ten pixels in page units, growing with the zoom factor: at 15 twips per pixel and a ViewZoom
    // of 2 the reach is 300.
    const auto tolerance =
        static_cast<float>(kPickPixels * pw.window.view.TwipsPerPixelX() * pw.state().zoom.ViewZoom);
    model::SheetEntryIndex start = model::kNoSheetEntry;
    int32_t last = INT32_MAX;
    for (;;) {
        // A fresh copy for each round, so a value the hit test may leave in t does not carry over
        // to the next search.
        float t = tolerance;
        const model::SheetEntryIndex e = sheet::HitTestSheetOp(store, model::SheetOpLine, x, y, start, t);
        // Each hit lies below the one before; anything else ends the walk.
        if (e == model::kNoSheetEntry || e.value() >= last) return model::kNoSheetEntry;
        // The low two bits of the attribute tell an outline edge from other lines. If entry 9 is
        // another line lying over outline edge 4, the first round passes 9 and the second returns
        // 4.
        if ((sheet::GetSheetElementAttr(store, e) & 3) == sheet::SiteAttrOutline) return e;
        last = e.value();
        start = e;
    }
}

AfterPress PickBase(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    if (event.button != SheetButton::Left) return AfterPress::Cursor;
    SheetWindowState& s = pw.state();
    model::SheetStore& store = pw.store();
    // The undo point waits for the triangle itself: a miss or an abandoned pick keeps the last undo.
    sheet::ClearSheetSelection(store);
    AllHandleClear(pw);
    const model::SheetEntryIndex e = PickOutlineEdge(pw, event.x, event.y);
    if (e == model::kNoSheetEntry) return AfterPress::Cursor;
    const int32_t record = sheet::GetSheetElementIndex(store, e);
    if (record < 0 || static_cast<size_t>(record) >= store.SheetLines.Records.size())
        return AfterPress::Cursor;
    const model::SheetLine& line = store.SheetLines.Records[static_cast<size_t>(record)];
    EnsureSiteRubber(pw);
    // The base runs from P2 to P1, against the line's own direction. The apex is set off to one
    // side of that direction, so swapping the two would put it on the other side of the edge.
    const model::Point p0 = line.P2;
    const model::Point p1 = line.P1;
    s.pointer.RubberPoints[0] = p0;
    s.pointer.RubberPoints[1] = p1;
    // The length is rounded to a whole unit and can become 0 for an edge with coinciding ends. The
    // direction is then 0 too, which avoids the division and leaves the apex on p0.
    const double length = std::nearbyint(model::DistanceDouble(p0, p1));
    s.pointer.SiteLengths[0] = static_cast<float>(length);
    const double ux = length > 0 ? (p1.x - p0.x) / length : 0;
    const double uy = length > 0 ? (p1.y - p0.y) / length : 0;
    // Half the length along the base and 0.87 of it at right angles, close to an equilateral
    // triangle, whose height is 0.866 of its side. From p0 (0, 0) to p1 (1000, 0) the apex is
    // (500, 870).
    s.pointer.RubberPoints[2] = {
        static_cast<int32_t>(std::nearbyint(length / 2 * ux - 0.87 * length * uy + p0.x)),
        static_cast<int32_t>(std::nearbyint(length / 2 * uy + 0.87 * length * ux + p0.y))};
    s.pointer.SitePointCount = 3;
    ShowSiteSides(pw);
    OpenSideBoxes(pw);
    // The apex is already proposed, so the pick goes straight to the lengths; TriangleApex is
    // entered from there by stepping back.
    s.pointer.PointerState = SheetStateTriangleLengths;
    return AfterPress::Cursor;
}

constexpr SheetPressArm kSitePresses[] = {
    {SheetStateSiteStart, BaseStart},         {SheetStateSiteBaseEnd, BaseEnd},
    {SheetStateSiteApex, ApexSide},           {SheetStateSiteLengths, SideLengths},
    {SheetStateTriangle, PickBase},           {SheetStateTriangleApex, ApexSide},
    {SheetStateTriangleLengths, SideLengths},
};

}  // namespace

// Needs three rubber points. Clears both side lengths, so values typed for an earlier apex are not
// reused, and puts one box on each side: box 0 on side 0-2, box 1 on side 1-2.
void OpenSideBoxes(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    const model::Point size = pw.view.SiteBoxSize();
    s.pointer.SiteLengths[1] = 0;
    s.pointer.SiteLengths[2] = 0;
    for (int16_t k = 0; k < 2; ++k) {
        const model::Point a = s.pointer.RubberPoints[static_cast<size_t>(k)];
        const model::Point b = s.pointer.RubberPoints[2];
        // Centres the box on the side's middle. For ends (0, 0) and (1000, 400) and a box of 200
        // by 100 the corner is (400, 150), which puts its centre at (500, 200).
        const model::Point at{static_cast<int32_t>(std::nearbyint((a.x + b.x - size.x) / 2.0)),
                              static_cast<int32_t>(std::nearbyint((a.y + b.y - size.y) / 2.0))};
        s.zoom.SiteBoxPos[static_cast<size_t>(k)] = at;
        pw.view.ShowSiteBox(k, at);
    }
    pw.view.FocusSiteBox(0);
}

// Returns false when the lengths give no triangle; the rubber points then stay as they were, so
// other lengths can be tried.
bool MakeSiteTriangle(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    model::SheetStore& store = pw.store();
    EnsureSiteRubber(pw);
    std::vector<model::Point> points(s.pointer.RubberPoints.begin(), s.pointer.RubberPoints.begin() + 3);
    // The undo point only when a triangle will be added, so that a refused one keeps the last undo.
    std::vector<model::Point> trial = points;
    std::array<float, 3> lengths = s.pointer.SiteLengths;
    // The trial works on copies of points and lengths, so the real call below starts from the same
    // input whatever the trial did to them.
    if (!sheet::PlaceTriangleApex(trial, lengths)) return false;
    sheet::SaveSheetUndoPoint(store);
    if (!sheet::MakeTriangle(store, points, s.pointer.SiteLengths)) return false;
    // The placed corners go back into the rubber points, so they match the triangle now on the
    // sheet.
    for (size_t i = 0; i < 3; ++i) s.pointer.RubberPoints[i] = points[i];
    RedrawPointerWindow(pw);
    return true;
}

// The span refers to a constant table that lives as long as the program, so callers may keep it.
std::span<const SheetPressArm> SheetSitePresses() {
    return kSitePresses;
}

}  // namespace sheet_editor
