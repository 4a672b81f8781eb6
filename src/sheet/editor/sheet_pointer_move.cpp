/*
 * Turns pointer movement over the drawing box into the rubber figures, labels and highlights of
 * the current tool, and finishes a dragged selection on release. Picture1_MouseMove sets the
 * pointer shape, snaps the point, leaves early if it is unchanged, and hands it to Feedback, which
 * switches on PointerState. The rubber figures are overlay items, except the polygon's, which is
 * drawn straight on the picture. RubberPoints[0] is read as the fixed start, and movements write
 * only the later points. Shape1 is shared by the snap marker, the selection window, the box and
 * the moved selection.
 */
#include "sheet/editor/sheet_pointer_move.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "model/geometry/geometry.h"
#include "model/geometry/geometry_boxes.h"
#include "platform/number_text.h"
#include "sheet/documents/form_objects.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_object_tool.h"
#include "sheet/editor/sheet_pointer_steps.h"
#include "sheet/editor/sheet_polygon_tool.h"
#include "sheet/editor/sheet_snap.h"
#include "sheet/engine/sheet_draw_sunpou.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_hit_test.h"
#include "sheet/engine/sheet_text_codes.h"
#include "sheet/engine/sheet_transform.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

constexpr double kLabelTwipsPerMm = 1440.0 / 25.4;

// Converts screen pixels to sheet units, so that markers and tolerances keep their size on screen
// at any zoom. At 15 twips per pixel and a ViewZoom of 2, 3 pixels become 90 units.
double ScreenPixelsX(SheetPointerWindow& pw, double pixels) {
    return pixels * pw.window.view.TwipsPerPixelX() * pw.state().zoom.ViewZoom;
}
double ScreenPixelsY(SheetPointerWindow& pw, double pixels) {
    return pixels * pw.window.view.TwipsPerPixelY() * pw.state().zoom.ViewZoom;
}

bool Differs(model::Point stored, float x, float y) {
    return static_cast<float>(stored.x) != x || static_cast<float>(stored.y) != y;
}

// Only grows the table, so points set by an earlier press keep their values.
void EnsureRubber(SheetWindowState& s, size_t points) {
    if (s.pointer.RubberPoints.size() < points) s.pointer.RubberPoints.resize(points);
}

// A box over R with one screen pixel more each way; the marker place follows its corner.
void SpanShape1(SheetPointerWindow& pw, const std::array<model::Point, 2>& r) {
    SheetOverlayBox& shape = pw.view.Overlay().Shape1;
    shape.min = r[0];
    shape.max = {r[1].x + static_cast<int32_t>(std::nearbyint(ScreenPixelsX(pw, 1))),
                 r[1].y + static_cast<int32_t>(std::nearbyint(ScreenPixelsY(pw, 1)))};
    pw.state().zoom.HighlightPos = r[0];
    shape.visible = true;
}

// Centres a marker about three screen pixels wide on the point. With sx 45 the corner lies 22
// units to the left, by integer division, and the far side 46 units from the corner. Visibility is
// left alone.
void PlaceMarker(SheetPointerWindow& pw, float x, float y) {
    SheetOverlayBox& shape = pw.view.Overlay().Shape1;
    const auto sx = static_cast<int32_t>(std::nearbyint(ScreenPixelsX(pw, 3)));
    const auto sy = static_cast<int32_t>(std::nearbyint(ScreenPixelsY(pw, 3)));
    const model::Point corner = RoundedPoint(x - static_cast<float>(sx / 2), y - static_cast<float>(sy / 2));
    shape.min = corner;
    shape.max = {corner.x + sx + 1, corner.y + sy + 1};
    pw.state().zoom.HighlightPos = corner;
}

void ShowLabel(SheetOverlayLabel& label, std::string text, model::Point at) {
    label.text = std::move(text);
    label.at = at;
    label.visible = true;
}

void LineLabel(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    const model::Point p0 = s.pointer.RubberPoints[0];
    const model::Point p1 = s.pointer.RubberPoints[1];
    const double length = std::nearbyint(model::DistanceDouble(p1, p0));
    ShowLabel(pw.view.Overlay().Label2[0], SizeCaption(length, s.job.SheetScale, SizeLabel::Line),
              {(p0.x + p1.x) / 2, (p0.y + p1.y) / 2});
}

void BoxLabels(SheetPointerWindow& pw, const std::array<model::Point, 2>& r) {
    SheetWindowState& s = pw.state();
    const model::Point p0 = s.pointer.RubberPoints[0];
    const model::Point p1 = s.pointer.RubberPoints[1];
    SheetOverlayItems& o = pw.view.Overlay();
    const std::string width = SizeCaption(r[1].x - r[0].x, s.job.SheetScale, SizeLabel::Box);
    const std::string height = SizeCaption(r[1].y - r[0].y, s.job.SheetScale, SizeLabel::Box);
    // Half the label's own size is taken off, so the text is centred on the side rather than
    // starting at its middle.
    ShowLabel(o.Label2[0], width, {(p0.x + p1.x - pw.view.LabelSize(width).x) / 2, r[0].y});
    ShowLabel(o.Label2[1], height, {r[0].x, (p0.y + p1.y - pw.view.LabelSize(height).y) / 2});
}

void Hover(SheetPointerWindow& pw, float x, float y) {
    SheetWindowState& s = pw.state();
    model::SheetStore& store = pw.store();
    model::SheetEntryIndex start = model::kNoSheetEntry;
    auto tolerance = static_cast<float>(ScreenPixelsX(pw, 5));
    const model::SheetEntryIndex e = sheet::HitTestSheet(store, x, y, start, tolerance);
    sheet::SheetElementInfo info;
    if (e != model::kNoSheetEntry) sheet::GetSheetElement(store, e, info);
    // The tip is set on every pass in debug mode, so the mark of a text does not linger once the
    // pointer has left it.
    if (pw.window.run.DebugMode) {
        std::string tip;
        if (e != model::kNoSheetEntry && info.OpCode == model::SheetOpText && info.EntityIndex >= 0 &&
            static_cast<size_t>(info.EntityIndex) < store.SheetTexts.Records.size()) {
            sheet::SheetTextCodes codes(pw.window.plan, pw.window.services.company,
                                        &pw.window.services.formulas);
            codes.ExpandSheetText(store.SheetTexts.Records[static_cast<size_t>(info.EntityIndex)].Text);
            tip = codes.GetSheetTextMark();
        }
        pw.view.SetPictureTip(tip);
    }
    if (e != model::kNoSheetEntry && info.OpCode == model::SheetOpSunpou &&
        (sheet::GetSheetElementFlags(store, e) & model::kSheetOpReference) != 0) {
        // The entry is remembered as the complement of its index, which is never 0 for a real
        // index: index 0 is stored as -1. That leaves 0 to mean no highlight, as the redraw branch
        // below expects, and keeps the same dimension from being painted again at each movement.
        if (s.pointer.LastHoverEntry != ~info.EntityIndex) {
            platform::Canvas& box = pw.window.view.Picture();
            const auto ratio = static_cast<float>(box.ScaleWidth() / box.Width());
            sheet::DrawSheetSunpou(box, store, info.EntityIndex, ratio, sheet::SunpouHighlight::On);
            pw.view.RefreshPicture();
            s.pointer.LastHoverEntry = ~info.EntityIndex;
        }
    } else if (e == model::kNoSheetEntry && s.pointer.LastHoverEntry != 0) {
        RedrawPointerWindow(pw);
    }
}

void SiteBase(SheetPointerWindow& pw, SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    SheetOverlayLine& line = pw.view.Overlay().Line1[0];
    EnsureRubber(s, 3);
    const model::Point p0 = s.pointer.RubberPoints[0];
    if (event.keys.shift) Flating(s, pw.store(), p0.x, p0.y, event.x, event.y, event.keys);
    const float length = s.pointer.SiteLengths[0];
    // A length that is zero, negative or not a number hides the line and leaves RubberPoints[1] as
    // it was.
    if (!(length > 0)) {
        line.visible = false;
        return;
    }
    const float dx = event.x - static_cast<float>(p0.x);
    const float dy = event.y - static_cast<float>(p0.y);
    const float d = std::sqrt(dx * dx + dy * dy);
    // With the pointer on the start there is no direction to divide by, so the base goes to the
    // right. Otherwise the pointer only sets the direction: from (0, 0) with the pointer at (30,
    // 40) and length 100, the end is (60, 80).
    if (d <= 0.0001f) {
        s.pointer.RubberPoints[1] = {p0.x + static_cast<int32_t>(std::nearbyint(length)), p0.y};
    } else {
        s.pointer.RubberPoints[1] = RoundedPoint(static_cast<float>(p0.x) + dx / d * length,
                                                 static_cast<float>(p0.y) + dy / d * length);
    }
    line.a = p0;
    line.b = s.pointer.RubberPoints[1];
    line.visible = true;
}

void Feedback(SheetPointerWindow& pw, SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    SheetOverlayItems& o = pw.view.Overlay();
    model::SheetStore& store = pw.store();
    switch (s.pointer.PointerState) {
        case SheetStateLineEnd:
        case SheetStateSegmentEnd:
            EnsureRubber(s, 3);
            // Flating runs before the comparison, so any change it makes to the event's point
            // reaches the rubber line and its label.
            if (event.keys.shift)
                Flating(s, store, s.pointer.RubberPoints[0].x, s.pointer.RubberPoints[0].y, event.x, event.y,
                        event.keys);
            if (Differs(s.pointer.RubberPoints[1], event.x, event.y)) {
                s.pointer.RubberPoints[1] = RoundedPoint(event.x, event.y);
                o.Line1[0].b = s.pointer.RubberPoints[1];
                o.Line1[0].visible = true;
                LineLabel(pw);
            }
            break;
        case SheetStatePolyNext: {
            // The moving point is kept at index PolyPointCount, just after the placed vertices, so
            // at least one vertex and a free slot are needed.
            if (s.pointer.PolyPointCount < 1 ||
                static_cast<size_t>(s.pointer.PolyPointCount) >= s.pointer.PolyPoints.size())
                break;
            const model::Point last = s.pointer.PolyPoints[static_cast<size_t>(s.pointer.PolyPointCount - 1)];
            if (event.keys.shift) Flating(s, store, last.x, last.y, event.x, event.y, event.keys);
            // The picture is in XOR mode here, so this first call wipes the outline at its old
            // place and the second draws it at the new one. Changing the moving point before the
            // first call would leave a trace behind.
            DrawPolygonRubber(pw);
            s.pointer.PolyPoints[static_cast<size_t>(s.pointer.PolyPointCount)] =
                RoundedPoint(event.x, event.y);
            DrawPolygonRubber(pw);
            pw.view.RefreshPicture();
            break;
        }
        case SheetStateSelect:
            if (s.pointer.SelectStep == SelectIdle) {
                Hover(pw, event.x, event.y);
            } else if (s.pointer.SelectStep == SelectWindowPending) {
                EnsureRubber(s, 3);
                if (Differs(s.pointer.RubberPoints[1], event.x, event.y)) {
                    s.pointer.RubberPoints[1] = RoundedPoint(event.x, event.y);
                    SpanShape1(pw,
                               model::RectFromPoints(s.pointer.RubberPoints[0], s.pointer.RubberPoints[1]));
                }
            } else if (s.pointer.SelectStep == SelectMoving && event.button == SheetButton::Left) {
                SheetOverlayBox& shape = o.Shape1;
                const model::Point corner = RoundedPoint(event.x, event.y);
                // The far corner must be set while min still holds the old one. A box from 100 to
                // 300 taken to 150 gets max 150 + 300 - 100 = 350 and keeps its width of 200.
                shape.max = {corner.x + shape.max.x - shape.min.x, corner.y + shape.max.y - shape.min.y};
                shape.min = corner;
                shape.visible = true;
            }
            break;
        case SheetStateAreaZoom:
            if (s.zoom.AreaZoomActive) {
                const model::Point c = s.zoom.ZoomCorner;
                const model::Point p = RoundedPoint(event.x, event.y);
                const model::Point left{event.x > static_cast<float>(c.x) ? c.x : p.x,
                                        event.y > static_cast<float>(c.y) ? c.y : p.y};
                o.Shape2.min = left;
                o.Shape2.max = {left.x + std::abs(c.x - p.x + 1), left.y + std::abs(c.y - p.y + 1)};
                o.Shape2.visible = true;
            } else {
                o.Shape2.visible = false;
            }
            break;
        case SheetStateBoxEnd:
            EnsureRubber(s, 3);
            if (Differs(s.pointer.RubberPoints[1], event.x, event.y)) {
                s.pointer.RubberPoints[1] = RoundedPoint(event.x, event.y);
                const std::array<model::Point, 2> r =
                    model::RectFromPoints(s.pointer.RubberPoints[0], s.pointer.RubberPoints[1]);
                SpanShape1(pw, r);
                BoxLabels(pw, r);
            }
            break;
        case SheetStateSiteBaseEnd:
            SiteBase(pw, event);
            break;
        case SheetStateSiteApex:
        case SheetStateTriangleApex:
            EnsureRubber(s, 3);
            if (o.Line1.size() < 3) o.Line1.resize(3);
            s.pointer.RubberPoints[2] = RoundedPoint(event.x, event.y);
            for (size_t i = 1; i < 3; ++i) {
                o.Line1[i].b = s.pointer.RubberPoints[2];
                o.Line1[i].visible = true;
            }
            break;
        case SheetStateOperateObjects: {
            const model::SheetEntryIndex i = sheet::SearchObject(store, event.x, event.y);
            if (i.value() != s.objects.FocusedObject) {
                s.objects.FocusedObject = i.value();
                SetObjFocus(pw, i);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

std::string SizeCaption(double sheetUnits, float sheetScale, SizeLabel kind) {
    // 1440 units at scale 1 are 25.4 mm: a line gives 25.40 and loses one zero, a box side gives
    // 25.4. At scale 0.01 the same 1440 units are 2540 mm and read 2.54m. The scale is a divisor,
    // so it must not be 0.
    const double mm = sheetUnits / static_cast<double>(sheetScale) / kLabelTwipsPerMm;
    if (sheetScale == 1.0f) {
        std::string text = platform::FixedText(mm, kind == SizeLabel::Line ? 2 : 1);
        if (kind == SizeLabel::Line && text.back() == '0') text.pop_back();
        return text + "mm";
    }
    return platform::FixedText(mm / 1000.0, 2) + "m";
}

void Picture1_MouseMove(SheetPointerWindow& pw, SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    const SheetPointerShape shape = ChangingCursor(s.pointer.PointerState);
    if (shape != SheetPointerShape::Kept) pw.view.SetPointerShape(shape);
    // Comes after the tool's own shape so that the move pointer wins over a selected element.
    if (s.pointer.Selecting() && IsSelectedAtPoint(pw, event.x, event.y))
        pw.view.SetPointerShape(SheetPointerShape::SizeAll);
    // Without snapping there is no early return either, so every such movement reaches Feedback,
    // and the marker is hidden because there is no snapped point to mark.
    if (s.pointer.PointerState == SheetStateAreaZoom || s.pointer.NoSnap) {
        pw.view.Overlay().Shape1.visible = false;
    } else {
        SnapPointer(s, pw.store(), event.keys, event.x, event.y, false);
        // Movements within one snapped point cost nothing.
        if (event.x == s.pointer.LastPointer.x && event.y == s.pointer.LastPointer.y) return;
        // Shape1 shows the selection window, the box or the moved selection in these states, so
        // the marker must not overwrite it.
        if (s.pointer.PointerState != SheetStateSelect && s.pointer.PointerState != SheetStateBoxEnd &&
            s.pointer.SelectStep != SelectMoving)
            PlaceMarker(pw, event.x, event.y);
        s.pointer.LastPointer = {event.x, event.y};
    }
    Feedback(pw, event);
}

void Picture1_MouseUp(SheetPointerWindow& pw, SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    model::SheetStore& store = pw.store();
    SnapPointer(s, store, event.keys, event.x, event.y, false);
    if (!s.pointer.Selecting() || s.pointer.SelectStep != SelectMoving) return;
    // The offset runs from the selection box's first corner to the pointer, matching the preview,
    // which held its corner on the pointer. With the corner at (1000, 500) and a release at (1200,
    // 450), dx is 200 and dy is -50.
    const float dx = event.x - static_cast<float>(s.handles.BoxPts[0].x);
    const float dy = event.y - static_cast<float>(s.handles.BoxPts[0].y);
    pw.view.Overlay().Shape1.visible = false;
    // A move by nothing changes nothing and keeps the undo of the edit before.
    if (dx != 0 || dy != 0) {
        sheet::SaveSheetUndoPoint(store);
        sheet::MoveSheetSelection(store, dx, dy);
        pw.window.view.MoveAllGuide(static_cast<int32_t>(std::nearbyint(dx)),
                                    static_cast<int32_t>(std::nearbyint(dy)));
    }
    AllHandleClear(pw);
    MakePickHandle(pw);
    RedrawPointerWindow(pw);
    // Until NoSnap is cleared, movements skip the snapping and hide Shape1.
    s.pointer.NoSnap = true;
    s.pointer.SelectStep = SelectIdle;
}

}  // namespace sheet_editor
