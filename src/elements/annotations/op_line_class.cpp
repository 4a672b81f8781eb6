/*
 * Turns presses and moves of the pointer into line elements through a state machine: each even
 * state waits for a first point, and the odd state after it drags a band. The first press seeds
 * RubberPoints with the snapped point; moves replace the second entry, read the look again and
 * redraw band and labels. A second left press takes the band down and hands the stored points to
 * MakeLine, which fills element and record before it sets the undo point. InputState must be set
 * before ShowBand or ShowLabels runs, because both choose their shape from it.
 */
#include "elements/annotations/op_line_class.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "editor/redraw/preview_drawing.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/selection.h"
#include "editor/selection/snapping.h"
#include "elements/annotations/line_draw.h"
#include "elements/annotations/line_palette.h"
#include "model/geometry/geometry.h"
#include "model/geometry/geometry_boxes.h"
#include "model/last_input.h"
#include "model/records/kind_records.h"
#include "model/records/line_records.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"

namespace annotations {
namespace {

constexpr uint32_t kLineToolEveryStep = 0xFFFFFFFFu;
constexpr platform::Color kLineToolBandWhite = platform::Rgb(255, 255, 255);
constexpr float kLineToolLabelAbove = 45;
constexpr float kLineToolLabelBeside = 90;

// A dash outside 0 to 4 is drawn solid, so 5 or -1 never reaches the cast to the enum.
platform::LineStyle LineToolDash(int16_t dash) {
    return dash >= 0 && dash <= 4 ? static_cast<platform::LineStyle>(dash) : platform::LineStyle::Solid;
}

// The width in points is taken as a pixel count for the band, at least one.
int16_t LineToolBandWidth(int32_t width) {
    // Clamping comes before the cast, so the narrowing cannot wrap: 0 becomes 1 and 40000 becomes
    // 32767.
    return static_cast<int16_t>(std::clamp<int32_t>(width, 1, 32767));
}

// The caption is set and fitted before the label is handed back, because the callers place it from
// its Width and Height.
planview::OverlayLabel& LineToolLabel(editor::Editor& e, int index, int64_t value) {
    planview::OverlayLabel& label = e.view.Overlay().SizeLabel[static_cast<size_t>(index)];
    label.Caption = std::to_string(value);
    e.view.FitLabelToCaption(label);
    return label;
}

}  // namespace

OpLineClass::OpLineClass(editor::Editor& e) : e_(e) {
    LinePalette& palette = LinePaletteOf(e_.windows);
    palette.Hide();
    e_.windows.Dock(editor::SideWindow::LineSelectForm);
    palette.Show();
}

OpLineClass::~OpLineClass() {
    LinePaletteOf(e_.windows).Unload();
}

// The button is pressed once: a button that does not take the press leaves the mode the palette had.
void OpLineClass::InitCommand(std::optional<int16_t> mode) {
    LinePalette& palette = LinePaletteOf(e_.windows);
    // No mode, or one outside 0 to 2, counts as 0. The state below follows what the palette
    // reports and not this value: if 2 is asked for but 1 stays pressed, the tool waits for a box.
    const int16_t wanted = mode.value_or(0);
    palette.PressModeButton(wanted >= 0 && wanted <= 2 ? wanted : int16_t{0});
    switch (palette.GetMode()) {
        case 1:
            InputState = LineStateWaitBox;
            return;
        case 2:
            InputState = LineStateWaitPoly;
            return;
        default:
            InputState = LineStateWaitLine;
            return;
    }
}

model::Point OpLineClass::Snapped(const editor::PointerEvent& event) {
    float x = event.x;
    float y = event.y;
    editor::ConvOnGrid(e_, event.x, event.y, x, y);
    return editor::RoundedPoint(x, y);
}

void OpLineClass::ReadStyle() {
    // Seeded with the present look because GetStyle leaves the arrowheads alone when no arrow
    // option is marked; an empty choice would reset them to 0 at every read.
    LineStyleChoice style{LineWidth, DashStyle, StartArrow, EndArrow};
    LinePaletteOf(e_.windows).GetStyle(style);
    LineWidth = style.LineWidth;
    DashStyle = style.DashStyle;
    StartArrow = style.StartArrow;
    EndArrow = style.EndArrow;
}

// The band is inverted on the picture in white: drawn again it is gone.
void OpLineClass::ShowBand() {
    // The band is copied into locals and captured by value, so a later repaint of the preview
    // draws it as it was here even if the members have changed since.
    const model::Point p = RubberPoints[0], q = RubberPoints[1];
    const int16_t dash = DashStyle;
    const int16_t width = LineToolBandWidth(LineWidth);
    const int16_t start = StartArrow, end = EndArrow;
    const bool box = InputState == LineStateBoxCorner;
    editor::ShowPreview(
        e_, kLineToolEveryStep, [p, q, dash, width, start, end, box](planview::DrawContext& ctx) {
            platform::Canvas& c = ctx.target;
            platform::CanvasState kept(c);
            c.SetForeColor(kLineToolBandWhite);
            c.SetDrawMode(platform::RasterOp::XorPen);
            c.SetDrawStyle(LineToolDash(dash));
            c.SetDrawWidth(width);
            if (box) {
                // The outline only, whatever fill the last drawing left.
                c.SetFillStyle(platform::FillPattern::Transparent);
                c.Box(p.x, p.y, q.x, q.y);
                return;
            }
            platform::SelectedPen pen(c, platform::CreatePen(dash, width, kLineToolBandWhite));
            DrawArrowLine(c, p, q, start, end);
        });
    e_.view.Refresh();
}

// The length centred on the line; the box's width above it and its depth left of it.
void OpLineClass::ShowLabels() {
    const model::Point p0 = RubberPoints[0], p1 = RubberPoints[1];
    const double runX = static_cast<double>(p1.x) - p0.x;
    const double runY = static_cast<double>(p1.y) - p0.y;
    if (InputState == LineStateLineEnd || InputState == LineStatePolyNext) {
        planview::OverlayLabel& length = LineToolLabel(e_, 0, model::Distance(p0, p1));
        // Start plus half of run minus label size centres the label in either direction. From 1000
        // to 3000 with a width of 400 it is 1000 + 1600 / 2 = 1800; from 3000 to 1000 it is 3000 -
        // 2400 / 2 = 1800 again.
        length.Left = static_cast<float>(p0.x) + editor::HalfOfRounded(runX - length.Width);
        length.Top = static_cast<float>(p0.y) + editor::HalfOfRounded(runY - length.Height);
        length.Visible = true;
        return;
    }
    if (InputState != LineStateBoxCorner) return;
    // Widened to 64 bits before subtracting, so corners far apart cannot overflow. Both box labels
    // are placed from the first corner, whichever way the box is dragged.
    planview::OverlayLabel& width = LineToolLabel(e_, 0, std::llabs(int64_t{p1.x} - p0.x));
    width.Left = static_cast<float>(p0.x) + editor::HalfOfRounded(runX - width.Width);
    width.Top = static_cast<float>(p0.y) - (width.Height + kLineToolLabelAbove);
    width.Visible = true;
    planview::OverlayLabel& depth = LineToolLabel(e_, 1, std::llabs(int64_t{p1.y} - p0.y));
    depth.Left = static_cast<float>(p0.x) - (depth.Width + kLineToolLabelBeside);
    depth.Top = static_cast<float>(p0.y) + editor::HalfOfRounded(runY - depth.Height);
    depth.Visible = true;
}

void OpLineClass::MouseMove(const editor::PointerEvent& event) {
    const model::Point s = Snapped(event);
    switch (InputState) {
        case LineStateWaitLine:
        case LineStateWaitBox:
        case LineStateWaitPoly:
            editor::MovePointMark(e_, s.x, s.y, true);
            return;
        case LineStateLineEnd:
        case LineStateBoxCorner:
        case LineStatePolyNext:
            // A move that snaps to the same point ends here, before the palette is read; a changed
            // look therefore shows only once the snapped point changes.
            if (s == LastRubberPoint) return;
            RubberPoints[1] = s;
            ReadStyle();
            ShowBand();
            LastRubberPoint = s;
            ShowLabels();
            return;
        default:
            return;
    }
}

// Both ends start at p, so the band has no length until the pointer reaches another snapped point.
// p is taken by value because NextSegment passes RubberPoints[1], which the first statement
// overwrites.
void OpLineClass::FirstPoint(model::Point p) {
    RubberPoints = {p, p};
    editor::MovePointMark(e_, p.x, p.y, false);
    ReadStyle();
    ShowBand();
    // Makes MouseMove ignore moves that still snap to the starting point.
    LastRubberPoint = p;
}

void OpLineClass::MouseDown(const editor::PointerEvent& event) {
    const model::Point s = Snapped(event);
    switch (InputState) {
        case LineStateWaitLine:
        case LineStateWaitBox:
        case LineStateWaitPoly:
            if (event.button != editor::MouseButton::Left) return;
            // The next state follows the band's kind, so it is set before the band is drawn.
            InputState = static_cast<int16_t>(InputState + 1);
            FirstPoint(s);
            return;
        case LineStateLineEnd:
            return EndLine(event);
        case LineStateBoxCorner:
            return EndBox(event);
        case LineStatePolyNext:
            return NextSegment(event);
        default:
            return;
    }
}

// The line ends at the last point of the band, wherever the press snapped to.
void OpLineClass::EndLine(const editor::PointerEvent& event) {
    e_.view.Overlay().SizeLabel[0].Visible = false;
    // The preview goes first because MakeLine redraws the plan, and a band still registered would
    // come back with the picture. A button other than left or right leaves the state as it is, so
    // the next move to a new point shows the band again.
    editor::HidePreview(e_);
    if (event.button == editor::MouseButton::Left) {
        InputState = LineStateWaitLine;
        MakeLine({RubberPoints[0], RubberPoints[1]}, LineShapeSegments);
    } else if (event.button == editor::MouseButton::Right) {
        InputState = LineStateWaitLine;
    }
    e_.view.Refresh();
}

// The labels stay until the pointer next moves.
void OpLineClass::EndBox(const editor::PointerEvent& event) {
    editor::HidePreview(e_);
    if (event.button == editor::MouseButton::Left) {
        InputState = LineStateWaitBox;
        model::RectRecord r{RubberPoints[0].x, RubberPoints[0].y, RubberPoints[1].x, RubberPoints[1].y};
        // Nothing is made when NormalizeRect returns false. The corners run round the box without
        // repeating the first: (0,0) and (300,200) give (0,0), (300,0), (300,200), (0,200), so the
        // element's Count is 4.
        if (model::NormalizeRect(r))
            MakeLine({{r.x1, r.y1}, {r.x2, r.y1}, {r.x2, r.y2}, {r.x1, r.y2}}, LineShapeBox);
    } else if (event.button == editor::MouseButton::Right) {
        InputState = LineStateWaitBox;
    }
    e_.view.Refresh();
}

// A press on the last point ends the chain; a left press elsewhere makes the segment and goes on from
// its end; a right press ends the chain and keeps what was made.
void OpLineClass::NextSegment(const editor::PointerEvent& event) {
    e_.view.Overlay().SizeLabel[0].Visible = false;
    // Tested before the button, so any button ends the chain here and no segment without length is
    // made.
    if (model::PointsEqual(RubberPoints[0], RubberPoints[1])) {
        // The band has no length: nothing of it shows, and it must not come back in the next state.
        editor::HidePreview(e_);
        InputState = LineStateWaitPoly;
        e_.view.Refresh();
        return;
    }
    editor::HidePreview(e_);
    if (event.button == editor::MouseButton::Left) {
        // Without a new element the chain stops, since the next segment would otherwise start from
        // the end of one that does not exist.
        if (!MakeLine({RubberPoints[0], RubberPoints[1]}, LineShapeSegments)) {
            InputState = LineStateWaitPoly;
            e_.view.Refresh();
            return;
        }
        InputState = LineStatePolyNext;
        // The end of this segment becomes the start of the next: after (0,0) to (500,0) both band
        // points are (500,0), and another press without moving ends the chain.
        FirstPoint(RubberPoints[1]);
    } else if (event.button == editor::MouseButton::Right) {
        InputState = LineStateWaitPoly;
    }
    e_.view.Refresh();
}

bool OpLineClass::MakeLine(std::initializer_list<model::Point> points, int16_t shape) {
    const model::ElementIndex made = model::NewElement(e_.plan, editor::GetRoomType(e_));
    // Returns before an element, record or undo step is touched; NextSegment relies on the false
    // to leave its chain.
    if (made == model::kNoElement) return false;
    model::PlanElement& el = e_.plan.elements.At(made);
    e_.plan.elements.WritePoints(made).assign(points.begin(), points.end());
    el.Count = static_cast<int16_t>(points.size());
    el.Flags = model::KindCode(model::KindLine);
    el.SubType = shape;
    el.KindIndex = model::AllocLineRecord(e_.plan, made);
    // The record can be looked up only now, because KindIndex is its position and comes from the
    // allocation above.
    model::LineRecord& r = e_.plan.records.LineRecords[el.KindIndex];
    r.LineWidth = LineWidth;
    r.DashStyle = DashStyle;
    r.StartArrow = StartArrow;
    r.EndArrow = EndArrow;
    r.LineColor = 0;
    // Set once points, kind and record are all filled in, so that the step covers the finished
    // element.
    e_.view.UndoPoint();
    model::RecordLastInput(e_.LastInput, made);
    DrawZumen(e_);
    return true;
}

void OpLineClass::Redraw() {
    // Does nothing in the waiting states, since ShowLabels lays out labels only while a band is
    // being dragged.
    ShowLabels();
}

void OpLineClass::CancelCommand() {
    // Only these three states have a band on show; the waiting states have no preview to take
    // down.
    if (InputState == LineStateLineEnd || InputState == LineStateBoxCorner || InputState == LineStatePolyNext)
        editor::HidePreview(e_);
    e_.view.PlanCanvas().SetFillStyle(platform::FillPattern::Transparent);
    e_.view.PlanCanvas().SetDrawMode(platform::RasterOp::CopyPen);
}

}  // namespace annotations
