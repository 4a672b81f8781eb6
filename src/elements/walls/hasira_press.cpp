// The press of the column input: a column of the palette's kind at the snapped point, replacing the
// column within a wall thickness of it.
#include "elements/walls/hasira_press.h"

#include <array>

#include "editor/selection/column_search.h"
#include "editor/selection/element_delete.h"
#include "editor/selection/snapping.h"
#include "editor/services/wall_inputs.h"
#include "elements/walls/wall_presses.h"
#include "model/floor_levels.h"
#include "model/last_input.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"

namespace walls {

using editor::Editor;

namespace {
namespace column_press {  // apart from the namesakes of the columns placed automatically

using editor::DeleteElementOutOfGroup;
using editor::MouseButton;
using editor::PickHasiraWithin;
using editor::PointerEvent;
using editor::PressArm;
using editor::WallInputs;
using enum editor::EditorState;

// Distance to the second point, which lies to the right of the column; the drawing uses only its
// direction.
constexpr int32_t kDirectionStep = 10;
constexpr int16_t kPorchSheetItem = 6;

// Removes at most one column, and only from the walls layer of the given floor.
void DeleteColumnNear(Editor& e, model::Point p, model::FloorIndex floor, int32_t tolerance) {
    if (!model::IsStorey(floor)) return;
    const model::ElementIndex found = PickHasiraWithin(e.plan, p, model::KaiToGaisyuLayer(floor), tolerance);
    if (found != model::kNoElement) (void)DeleteElementOutOfGroup(e.plan, e.rows, found);
}

// Order matters here: the free slot is checked before anything is deleted, and the points are set
// before both the search and MakeHasiraData, which takes them from the editor and not as
// arguments.
void PressHasira(Editor& e, const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    // Hidden before the slot check, so the line goes away even when no column can be made.
    e.view.Overlay().LineShape[0].Visible = false;
    // With no slot for the new column the old one stays where it is.
    if (model::FreeElementSlots(e.plan, 1) < 1) return;
    e.FirstPoint = SnapPoint(e, event.x, event.y);
    e.SecondPoint = {e.FirstPoint.x + kDirectionStep, e.FirstPoint.y};
    DeleteColumnNear(e, e.FirstPoint, e.CurKai, e.app.heimen.KabeWidth);
    WallInputs& inputs = WallInputsOf(e);
    MakeHasiraData(e, inputs.GetHasiraType(), inputs.GetHasiraKai(e.CurKai));
    DrawZumen(e);
}

constexpr std::array kPresses{PressArm{StateHasira, PressHasira}};

}  // namespace column_press
}  // namespace

// A failed allocation returns before the record, the undo snapshot and the last input are touched.
model::ElementIndex MakeHasiraData(Editor& e, int16_t kind, model::FloorIndex floor) {
    const model::ElementIndex w = model::NewElement(e.plan, model::KaiToGaisyuLayer(floor));
    if (w == model::kNoElement) return w;
    model::PlanElement& el = e.plan.elements.At(w);
    el.Flags = model::KindCode(model::KindKabe);
    el.SubType = 0;
    el.Count = 2;
    e.plan.elements.WritePoints(w) = {e.FirstPoint, e.SecondPoint};
    el.KindIndex = model::NewKabeRecord(e.plan);
    model::KabeRecord& r = e.plan.records.KabeRecords[el.KindIndex];
    r.Owner = w;
    r.Type = kind;
    r.Height = 0;
    r.HasSheet = 0;
    // Only a porch column looks up a default sheet; the other kinds store 0.
    r.Sheet = kind == model::KabeTypePorchHasira
                  ? WallInputsOf(e).OtherDefaultSheet(column_press::kPorchSheetItem)
                  : 0;
    // Taken once the element and its record are complete. PressHasira takes no snapshot of its
    // own, so this one also follows the removal of the replaced column.
    e.view.UndoPoint();
    model::RecordLastInput(e.LastInput, w);
    return w;
}

// The span points into a constant with static storage, so it stays valid after the return.
std::span<const editor::PressArm> HasiraPresses() {
    return column_press::kPresses;
}

}  // namespace walls
