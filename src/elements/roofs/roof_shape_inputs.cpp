/*
 * Handles the mouse presses that draw roof outlines, eaves bases and single roof faces, as
 * rectangles or polygons. Each state's press function hands the press to the editor's shape input
 * together with a completion function, which runs the matching finish step. Outlines and eaves
 * bases are finished as soon as their shape closes. A single face first takes two slope points,
 * and CurStep decides which handler gets the next press. The outline in InputPoints, the start
 * point in SlopeStartPoint and the end in SecondPoint must all be in place when FinishYaneFace
 * builds the face.
 */
#include "elements/roofs/roof_shape_inputs.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string_view>

#include "editor/canvas_arms.h"
#include "editor/commands/element_makers.h"
#include "editor/input/shape_presses.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/overlay_upkeep.h"
#include "editor/selection/snapping.h"
#include "editor/services/roof_inputs.h"
#include "elements/roofs/yane_palette.h"
#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/geometry/geometry_boxes.h"
#include "model/records/kind_records.h"
#include "platform/numbers.h"
#include "platform/prompt.h"
#include "platform/result.h"

namespace roofs {
namespace {

using editor::Editor;
using editor::MouseButton;
using editor::PointerEvent;
using enum editor::EditorState;

constexpr std::string_view kNokiValuesRefused = "不正な値が入力された為、軒情報は変更されません。";
constexpr platform::Color kFaceOutlineBlue = platform::Rgb(0, 0, 255);

// The clamp comes before the cast because converting a double outside the int32_t range is
// undefined behaviour. A value of 3000000000 therefore ends as 2147483647.
int32_t Rounded32(double v) {
    return static_cast<int32_t>(std::clamp(platform::RoundHalfEven(v),
                                           double{std::numeric_limits<int32_t>::min()},
                                           double{std::numeric_limits<int32_t>::max()}));
}

// The maker may yield kNoElement; FinishYaneOutline then does nothing, so no check is needed here.
void CompleteYaneOutlineBox(Editor& e) {
    FinishYaneOutline(e, editor::MakeBoxElement(e, model::LayerYane));
}

void CompleteNokiBox(Editor& e) {
    FinishNokiBase(e, editor::MakeBoxElement(e, model::LayerYane));
}

// The rectangle becomes the outline of one roof face, shown by four blue lines; the face waits for the
// two points of its slope.
void CompleteYaneFaceBox(Editor& e) {
    model::RectRecord r{e.FirstPoint.x, e.FirstPoint.y, e.SecondPoint.x, e.SecondPoint.y};
    // A rectangle that cannot be normalized leaves the step and the points untouched.
    if (!model::NormalizeRect(r)) return;
    // Step 2 makes PressYaneBox send the next press to PressBoxFirstSlopePoint instead of the
    // shape input.
    e.CurStep = 2;
    const std::array<model::Point, 4> corners{{{r.x1, r.y1}, {r.x2, r.y1}, {r.x2, r.y2}, {r.x1, r.y2}}};
    e.InputPoints.assign(corners.begin(), corners.end());
    // MakeYaneOneFaceOfInput takes this many points as the outline, and FinishYaneFace uses the
    // count as its closing step.
    e.InputPointCount = 4;
    for (int16_t i = 0; i < 4; ++i) {
        editor::LoadLineShape(e, i, 3, platform::LineStyle::Solid, platform::RasterOp::CopyPen,
                              kFaceOutlineBlue);
        editor::SetLineShape(e, i, corners[static_cast<size_t>((i + 3) % 4)],
                             corners[static_cast<size_t>(i)]);
    }
    YanePaletteOf(e.windows).YaneInputState(1);
}

void CompleteYaneOutlinePolygon(Editor& e) {
    FinishYaneOutline(e, editor::MakePolygonElement(e, model::LayerYane, e.InputPoints));
}

// Eaves bases keep their points in the order of a positive area.
void CompleteNokiPolygon(Editor& e) {
    const model::ElementIndex element = editor::MakePolygonElement(e, model::LayerYane, e.InputPoints);
    // Normalizing needs a real element, while FinishNokiBase accepts kNoElement itself. It runs
    // first so that the base is set up on the final point order.
    if (element != model::kNoElement) editor::PolygonNormalize(e.plan, element);
    FinishNokiBase(e, element);
}

// The closed outline waits for the two slope points of its face; the first vertex is kept once more
// after the last, as the closing edge's end.
void CompleteYaneFacePolygon(Editor& e) {
    // CurStep still holds an index into the outline here, so it must be read before it is replaced
    // by -1 below.
    const size_t n = static_cast<size_t>(e.CurStep);
    // Grows the list only when index n is not there yet: with n = 4 and four stored points it
    // becomes five long.
    if (e.InputPoints.size() <= n) e.InputPoints.resize(n + 1);
    e.InputPoints[n] = e.SecondPoint;
    e.CurStep = -1;
    editor::HideSizeLabels(e);
    YanePaletteOf(e.windows).YaneInputState(1);
}

// The slope points of a box face are its steps 2 and 3; a right press goes one step back.
void PressBoxFirstSlopePoint(Editor& e, const PointerEvent& event) {
    switch (event.button) {
        case MouseButton::Left:
            e.SecondPoint = editor::SnapPoint(e, event.x, event.y);
            // The start is kept apart because the second slope press overwrites SecondPoint.
            SlopeStartPoint(e) = e.SecondPoint;
            e.CurStep = 3;
            YanePaletteOf(e.windows).YaneInputState(2);
            return;
        case MouseButton::Right:
            // The outline is dropped; a new rectangle starts from where the pointer last was.
            editor::ReopenBoxShape(e, event);
            YanePaletteOf(e.windows).YaneInputState(0);
            return;
        case MouseButton::None:
        case MouseButton::Middle:
            return;
    }
}

void PressBoxSecondSlopePoint(Editor& e, const PointerEvent& event) {
    // Snapping comes before the button is looked at, so SecondPoint is updated by a right press
    // too.
    e.SecondPoint = editor::SnapPoint(e, event.x, event.y);
    switch (event.button) {
        case MouseButton::Left: {
            // Two equal points give no slope direction. The step stays at 3, so the user can
            // simply press again.
            if (e.SecondPoint == SlopeStartPoint(e)) {
                e.view.Beep();
                return;
            }
            e.view.Overlay().rectShape.Visible = false;
            return FinishYaneFace(e);
        }
        case MouseButton::Right:
            // Only the step and the palette go back; the stored start point stays until the next
            // left press replaces it.
            e.CurStep = 2;
            YanePaletteOf(e.windows).YaneInputState(1);
            return;
        case MouseButton::None:
        case MouseButton::Middle:
            return;
    }
}

// The slope points of a polygon face are its steps -1 and -2.
void PressPolygonFirstSlopePoint(Editor& e, const PointerEvent& event) {
    switch (event.button) {
        case MouseButton::Left:
            e.SecondPoint = editor::SnapPoint(e, event.x, event.y);
            SlopeStartPoint(e) = e.SecondPoint;
            // Step -2 leads the next press to PressPolygonSecondSlopePoint.
            e.CurStep = -2;
            YanePaletteOf(e.windows).YaneInputState(2);
            return;
        case MouseButton::Right:
            // The outline opens again, its closing edge following the pointer.
            editor::ReopenPolygonShape(e, event);
            YanePaletteOf(e.windows).YaneInputState(0);
            return;
        case MouseButton::None:
        case MouseButton::Middle:
            return;
    }
}

void PressPolygonSecondSlopePoint(Editor& e, const PointerEvent& event) {
    switch (event.button) {
        case MouseButton::Left:
            e.SecondPoint = editor::SnapPoint(e, event.x, event.y);
            // As for the box, a slope of no length is refused and the step stays where it is.
            if (e.SecondPoint == SlopeStartPoint(e)) {
                e.view.Beep();
                return;
            }
            return FinishYaneFace(e);
        case MouseButton::Right:
            e.CurStep = -1;
            YanePaletteOf(e.windows).YaneInputState(1);
            return;
        case MouseButton::None:
        case MouseButton::Middle:
            return;
    }
}

void PressYaneOutlineBox(Editor& e, const PointerEvent& event) {
    editor::PressBoxShape(e, event, CompleteYaneOutlineBox);
}

void PressNokiBox(Editor& e, const PointerEvent& event) {
    editor::PressBoxShape(e, event, CompleteNokiBox);
}

// Steps 2 and 3 belong to the slope points and must be caught before the shape input sees them. At
// any other step the rectangle itself is still being drawn.
void PressYaneBox(Editor& e, const PointerEvent& event) {
    switch (e.CurStep) {
        case 2:
            return PressBoxFirstSlopePoint(e, event);
        case 3:
            return PressBoxSecondSlopePoint(e, event);
        default:
            return editor::PressBoxShape(e, event, CompleteYaneFaceBox);
    }
}

void PressYaneOutlinePolygon(Editor& e, const PointerEvent& event) {
    editor::PressPolygonShape(e, event, CompleteYaneOutlinePolygon);
}

void PressNokiPolygon(Editor& e, const PointerEvent& event) {
    editor::PressPolygonShape(e, event, CompleteNokiPolygon);
}

// The slope steps are negative because CurStep doubles as the point index while the polygon is
// drawn. A positive value such as 2 would be mistaken for an outline still in progress.
void PressYanePolygon(Editor& e, const PointerEvent& event) {
    if (e.CurStep == -1) return PressPolygonFirstSlopePoint(e, event);
    if (e.CurStep == -2) return PressPolygonSecondSlopePoint(e, event);
    editor::PressPolygonShape(e, event, CompleteYaneFacePolygon);
}

// Pairs each editor state with its press function; a state left out of this table gets no press
// handling from here.
constexpr std::array kRoofShapePresses{
    editor::PressArm{StateYaneOutlineBox, PressYaneOutlineBox},
    editor::PressArm{StateNokiBox, PressNokiBox},
    editor::PressArm{StateYaneBox, PressYaneBox},
    editor::PressArm{StateYaneOutlinePolygon, PressYaneOutlinePolygon},
    editor::PressArm{StateNokiPolygon, PressNokiPolygon},
    editor::PressArm{StateYanePolygon, PressYanePolygon},
};

}  // namespace

void AddRoofShapeInputs(editor::Plugins& plugins) {
    for (const editor::PressArm& arm : kRoofShapePresses) plugins.AddPress(arm);
}

void FinishYaneOutline(Editor& e, model::ElementIndex element) {
    if (element == model::kNoElement) return;
    // The whole Flags value is replaced, so anything the maker had put there is gone.
    model::ElementAt(e.plan, element).Flags = model::KindCode(model::KindYaneOutline);
    editor::DrawZumen(e);
}

void FinishNokiBase(Editor& e, model::ElementIndex element) {
    if (element == model::kNoElement) return;
    // The result is dropped because the plan is redrawn either way, to show the new base or to
    // clear the deleted outline.
    static_cast<void>(SetupNokiBase(e, element));
    editor::DrawZumen(e);
}

// The palette is checked before a record is created, so a refused outline leaves no eaves record
// behind. On success the element and its record point at each other through KindIndex and Owner,
// and both links have to be kept in step.
bool SetupNokiBase(Editor& e, model::ElementIndex element) {
    const YanePalette& palette = YanePaletteOf(e.windows);
    if (!palette.IsAcceptable()) {
        // The outline drawn with values the roof window refuses makes no eaves base.
        e.app.prompt.Message(kNokiValuesRefused, platform::PromptIcon::Warning);
        platform::Discard(model::DeleteElement(e.plan, e.rows, element),
                          "a new outline keeps no estimation rows");
        return false;
    }
    const model::RecordIndex index = model::NewNokiBaseRecord(e.plan);
    model::PlanElement& el = model::ElementAt(e.plan, element);
    el.Flags = model::KindCode(model::KindNokiBase);
    el.SetSubTypeFloor(e.CurKai);
    el.KindIndex = index;
    model::NokiBaseRecord& r = e.plan.records.NokiBaseRecords[index];
    r.Owner = element;
    r.NokiHeight = Rounded32(palette.GetNokiHeight());
    r.NokiKoubai = static_cast<float>(palette.GetNokiKoubai());
    // A negative overhang marks an eaves base that makes no roof.
    const int32_t overhang = Rounded32(palette.GetNokinode());
    // An overhang of 600 is stored as 600 when the palette asks for a roof and as -600 when it
    // does not.
    r.NokiNode = palette.GetMakeYaneFlag() ? overhang : -overhang;
    r.SuiheiNokiUra = palette.GetSuiheiNokiUra();
    return true;
}

// The face is made through the editor's roof slot, which the roofs fill (a test may fill it with a
// double that keeps the face).
void MakeYaneOneFaceOfInput(Editor& e) {
    const YanePalette& palette = YanePaletteOf(e.windows);
    // Takes the smaller of the announced count and the stored points, with a negative count read
    // as zero, so the span cannot run past the list. A count of 4 with 5 stored points gives 4,
    // which leaves out a closing copy.
    const size_t n =
        std::min(static_cast<size_t>(std::max<int16_t>(e.InputPointCount, 0)), e.InputPoints.size());
    editor::YaneOneFace face;
    face.floor = e.CurKai;
    // The span only borrows InputPoints, so the list must not change until MakeYaneOneFace has
    // returned.
    face.outline = std::span<const model::Point>(e.InputPoints.data(), n);
    face.eavesHeight = Rounded32(palette.GetNokiHeight());
    face.slope = static_cast<float>(palette.GetKoubai());
    face.levelSoffit = palette.GetSuiheiNokiUra();
    face.slopeStart = SlopeStartPoint(e);
    face.slopeEnd = e.SecondPoint;
    e.services.roofs->MakeYaneOneFace(e, face);
}

// The face is made first, while the outline and both slope points are still as the user entered
// them.
void FinishYaneFace(Editor& e) {
    MakeYaneOneFaceOfInput(e);
    // The slope step (3 for a box, -2 for a polygon) gives way to the point count while the rubber
    // band is cleared and the plan redrawn. Only after that does the input become idle.
    e.CurStep = e.InputPointCount;
    editor::ClearRubberBand(e);
    editor::DrawZumen(e);
    e.CurStep = editor::StepIdle;
    YanePaletteOf(e.windows).YaneInputState(0);
}

}  // namespace roofs
