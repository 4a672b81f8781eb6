/*
 * Ends the change of a fitting or fixture. A press first returns to the idle step and takes the
 * preview down, then either replaces the element in EditElement or shows it again. Both outcomes
 * clear EditElement, except that a fixture replacement returns early when it names no element.
 */
#include "editor/selection/select_replace.h"

#include <string>

#include "editor/commands/element_delete.h"
#include "editor/redraw/preview_drawing.h"
#include "editor/redraw/rubber_band.h"
#include "model/element_chain.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"

namespace editor {
namespace {

bool HasEditElement(const Editor& e) {
    return model::IsElementSlot(e.plan, e.EditElement);
}

// Only the element under change goes: the rest of the selection may hold other fittings or fixtures.
void DeleteEditElement(Editor& e) {
    if (HasEditElement(e)) (void)DeleteElementOutOfGroup(e.plan, e.rows, e.EditElement);
    e.EditElement = model::kNoElement;
}

// The element under change back as it was.
void RestoreEditElement(Editor& e) {
    // Clears the hidden bit alone, so the element keeps its kind and its other flags.
    if (HasEditElement(e)) model::ElementAt(e.plan, e.EditElement).Flags &= ~model::FlagHidden;
    e.EditElement = model::kNoElement;
    DrawZumen(e);
}

void ReplaceTategu(Editor& e) {
    DeleteEditElement(e);
    e.services.fittingInputs->RemakeModified(e);
}

bool IsGeneralBihin(const Editor& e, int16_t code) {
    // Decides whether a fixture carries its own size: either its name begins with this prefix, or
    // the setting allows resizing for every fixture.
    return model::GetBihinName(e.plan, code).starts_with("汎用") || e.app.heimen.BihinSizeModify != 0;
}

// The new fixture goes where the old one was: the rooms layer or the exterior layer.
void ReplaceBihin(Editor& e) {
    if (!HasEditElement(e)) return;
    // Must be read before DeleteEditElement, which removes the element and resets EditElement.
    const model::LayerIndex layer = model::ElementAt(e.plan, e.EditElement).Layer;
    DeleteEditElement(e);
    const model::ElementIndex element = model::NewElement(e.plan, layer);
    if (element == model::kNoElement) return;
    const int16_t code = e.CurBihinCode;
    model::PlanElement& el = model::ElementAt(e.plan, element);
    el.Flags = model::KindCode(model::KindBihin);
    el.SubType = code;
    el.Count = 2;
    e.plan.elements.WritePoints(element) = {e.FirstPoint, e.SecondPoint};
    const model::RecordIndex index = model::NewBihinPlaceRecord(e.plan);
    model::ElementAt(e.plan, element).KindIndex = index;
    // Element and record point at each other: KindIndex leads to the record and Owner back to the
    // element. Both have to be set for either to be found from the other.
    model::BihinPlaceRecord& r = e.plan.records.BihinPlaceRecords[index];
    r.Owner = element;
    r.SheetId = e.services.fixtures->BihinDefaultSheet(code);
    const bool sized = IsGeneralBihin(e, code);
    // A fixture without its own size stores 0, so the current width and depth are not kept for it
    // by mistake.
    r.Width = sized ? e.CurBihinWidth : 0;
    r.Depth = sized ? e.CurBihinDepth : 0;
    model::ChangeBihinUseCount(e.plan, code, model::BihinUse::Add);
    // Set only when the element, its record and the use count agree, so the undo point holds the
    // finished replacement.
    e.view.UndoPoint();
    DrawZumen(e);
}

}  // namespace

void PressTateguModify(Editor& e, const PointerEvent& event) {
    e.view.Overlay().LineShape[0].Visible = false;
    e.CurStep = StepIdle;
    e.services.fittingInputs->CloseModifyPalette(e);
    HidePreview(e);
    // Comes after HidePreview: the preview was drawn in XOR, and normal drawing resumes once it is
    // gone.
    e.view.PlanCanvas().SetDrawMode(platform::RasterOp::CopyPen);
    if (event.button == MouseButton::Left) return ReplaceTategu(e);
    RestoreEditElement(e);
}

void PressBihinChange(Editor& e, const PointerEvent& event) {
    e.CurStep = StepIdle;
    e.windows.Palette(SideWindow::BihinSelectForm).Hide();
    HidePreview(e);
    if (event.button == MouseButton::Left) return ReplaceBihin(e);
    RestoreEditElement(e);
}

void ShowBihinChangePreview(Editor& e) {
    // The preview is tied to the bit of StepBihinChange, the step that the ending press leaves.
    ShowPreview(e, StepBit(StepBihinChange), BihinPreviewDrawing(e, e.FirstPoint, e.SecondPoint));
    e.view.Refresh();
}

}  // namespace editor
