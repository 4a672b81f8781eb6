#include "editor/selection/select_replace.h"

#include <string>

#include "editor/commands/element_delete.h"
#include "editor/input/tategu_maker.h"
#include "editor/palettes/tategu_palette.h"
#include "editor/redraw/preview_drawing.h"
#include "model/element_chain.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "planview/draw_element.h"

namespace editor {
namespace {

bool HasEditElement(const Editor& e) {
    return model::IsElementSlot(e.plan, e.EditElement);
}

int16_t ReplacedTateguFlag(const TateguChoice& c, const model::Plan& plan) {
    const bool bukkenOption = plan.BukkenData.TateguOption[1] != 0;
    return static_cast<int16_t>((c.amido ? 1 : 0) | (c.amado ? 2 : 0) | (c.hisashi ? 4 : 0) |
                                (bukkenOption ? 8 : 0) | (c.amadoType ? 16 : 0) | (c.kousi ? 32 : 0));
}

void ReplaceTategu(Editor& e) {
    DeleteEditElement(e);
    const TateguChoice choice = TateguPaletteOf(e.windows).GetChoice();
    model::TateguRecord& cur = e.CurTategu;
    cur.Kinzoku = choice.kinzoku;
    cur.Flags = ReplacedTateguFlag(choice, e.plan);
    cur.Height = choice.height;
    cur.Uwaba = choice.uwaba;
    const model::ElementIndex element = MakeTategu(e);
    if (element == model::kNoElement) return;
    planview::DrawElement(e.view.PlanContext(), e.plan, element, planview::GroupDraw::WholeGroup);
    e.view.UndoPoint();
    e.view.Refresh();
}

}  // namespace

void DeleteEditElement(Editor& e) {
    if (HasEditElement(e)) (void)DeleteElementOutOfGroup(e.plan, e.rows, e.EditElement);
    e.EditElement = model::kNoElement;
}

void RestoreEditElement(Editor& e) {
    if (HasEditElement(e)) model::ElementAt(e.plan, e.EditElement).Flags &= ~model::FlagHidden;
    e.EditElement = model::kNoElement;
    DrawZumen(e);
}

void PressTateguModify(Editor& e, const PointerEvent& event) {
    e.view.Overlay().LineShape[0].Visible = false;
    e.CurStep = StepIdle;
    TateguPalette& palette = TateguPaletteOf(e.windows);
    palette.Hide();
    HidePreview(e);
    e.view.PlanCanvas().SetDrawMode(platform::RasterOp::CopyPen);
    palette.LockSize(false);
    palette.LockPanel(false);
    if (event.button == MouseButton::Left) return ReplaceTategu(e);
    RestoreEditElement(e);
}

}  // namespace editor
