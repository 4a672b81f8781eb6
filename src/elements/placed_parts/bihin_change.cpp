/*
 * Shows a selected fixture in the side palette and ends an interactive change of a placed one.
 * EndBihinChange leaves the step, palette and preview, then either restores the element or has
 * ReplaceBihin delete it and build a new one. The replacement takes its base line from FirstPoint
 * and SecondPoint and its code and size from FixturesRun, so these must be set before the change
 * ends.
 */
#include "elements/placed_parts/bihin_change.h"

#include <string>

#include "editor/command_keys.h"
#include "editor/input/select_replace.h"
#include "editor/redraw/preview_drawing.h"
#include "editor/services/fixture_inputs.h"
#include "elements/placed_parts/bihin_palette.h"
#include "elements/placed_parts/fixtures_run.h"
#include "model/element_chain.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"

namespace fixtures {
namespace {

// Decides whether the chosen size is stored with the fixture: either the 汎用 name prefix or a
// nonzero BihinSizeModify is enough. Otherwise the place record gets 0 by 0.
bool IsGeneralBihin(const editor::Editor& e, int16_t code) {
    return model::GetBihinName(e.plan, code).starts_with("汎用") || e.app.heimen.BihinSizeModify != 0;
}

void ReplaceBihin(editor::Editor& e) {
    if (!model::IsElementSlot(e.plan, e.EditElement)) return;
    // Copied before the delete, since the new element must go on the same layer.
    const model::LayerIndex layer = model::ElementAt(e.plan, e.EditElement).Layer;
    editor::DeleteEditElement(e);
    const model::ElementIndex element = model::NewElement(e.plan, layer);
    if (element == model::kNoElement) return;
    const FixturesRun& run = RunOf(e);
    const int16_t code = run.CurBihinCode;
    model::PlanElement& el = model::ElementAt(e.plan, element);
    el.Flags = model::KindCode(model::KindBihin);
    el.SubType = code;
    el.Count = 2;
    e.plan.elements.WritePoints(element) = {e.FirstPoint, e.SecondPoint};
    const model::RecordIndex index = model::NewBihinPlaceRecord(e.plan);
    model::ElementAt(e.plan, element).KindIndex = index;
    model::BihinPlaceRecord& r = e.plan.records.BihinPlaceRecords[index];
    r.Owner = element;
    r.SheetId = e.services.fixtures->BihinDefaultSheet(code);
    const bool sized = IsGeneralBihin(e, code);
    r.Width = sized ? run.CurBihinWidth : 0;
    r.Depth = sized ? run.CurBihinDepth : 0;
    model::ChangeBihinUseCount(e.plan, code, model::BihinUse::Add);
    e.view.UndoPoint();
    editor::DrawZumen(e);
}

void ShowSidePalette(editor::Editor& e, editor::SideWindow window) {
    // A palette already on screen is not docked again.
    if (e.windows.Palette(window).IsVisible()) return;
    e.windows.Dock(window);
    e.windows.Palette(window).Show();
}

}  // namespace

void ShowSelectedBihin(editor::Editor& e, model::ElementIndex fixture) {
    BihinPalette& palette = BihinPaletteOf(e.windows);
    ShowSidePalette(e, editor::SideWindow::BihinSelectForm);
    const int16_t code = model::ElementAt(e.plan, fixture).SubType;
    palette.SetBihin(code);
    FixturesRun& run = RunOf(e);
    run.CurBihinCode = code;
    palette.SetMode(std::string(editor::keys::kSelect));
    palette.SetBihin(run.CurBihinCode);
    palette.SetBihinSize({run.CurBihinWidth, run.CurBihinDepth, run.CurBihinHeight});
}

void EndBihinChange(editor::Editor& e, bool kept) {
    e.CurStep = editor::StepIdle;
    e.windows.Palette(editor::SideWindow::BihinSelectForm).Hide();
    // The preview goes before either branch touches the element.
    editor::HidePreview(e);
    if (kept) return ReplaceBihin(e);
    editor::RestoreEditElement(e);
}

}  // namespace fixtures
