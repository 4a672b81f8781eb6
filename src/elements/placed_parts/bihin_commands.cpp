/*
 * Starts the placing of fixtures, takes the palette's choice and changes a fixture already placed.
 * The choice lives in FixturesRun, where SetCurBihinType stores it and from where the preview is
 * refreshed. A change has two routes: CmdChangeBihin hides the selected element and previews the
 * choice along its base line at StepBihinChange, while ChangeBihin writes the palette's choice
 * straight into the element.
 */
#include "elements/placed_parts/bihin_commands.h"

#include <string>

#include "editor/command_keys.h"
#include "editor/commands/command_entry.h"
#include "editor/redraw/preview_drawing.h"
#include "editor/selection/overlay_upkeep.h"
#include "elements/placed_parts/bihin_palette.h"
#include "elements/placed_parts/bihin_preview.h"
#include "elements/placed_parts/fixtures_run.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_record_types.h"

namespace fixtures {
namespace {

using editor::Editor;
using editor::SideWindow;
using editor::StepBit;
using enum editor::EditorState;
using enum editor::EditStep;

constexpr int16_t kBihinSnapButton = 4;

// The one selected fixture of the layer; none when the layer holds another selection.
model::ElementIndex SoleSelectedBihin(const Editor& e, model::LayerIndex layer) {
    // Exactly one pick counts: with two fixtures selected the result is none.
    const model::ElementLayerHead& picks = e.plan.elements.PickHeads[layer];
    if (picks.Count != 1 || !model::IsElementSlot(e.plan, picks.Head)) return model::kNoElement;
    return e.plan.elements.At(picks.Head).Kind() == model::KindBihin ? picks.Head : model::kNoElement;
}

// Null when the element's KindIndex names no held record; CmdChangeBihin then shows a size of 0 by
// 0 and ChangeBihin leaves the size out.
model::BihinPlaceRecord* PlaceRecordOf(Editor& e, model::ElementIndex element) {
    const model::RecordIndex r = e.plan.elements.At(element).KindIndex;
    auto& records = e.plan.records.BihinPlaceRecords;
    return records.Holds(r) ? &records[r] : nullptr;
}

// Where the fixture preview belongs: placing one before or along its base line, or changing one.
uint32_t BihinPreviewSteps(const Editor& e) {
    if (e.CurState == StateBihinInput) return StepBit(StepIdle) | StepBit(1);
    if (e.CurState == StateSelect) return StepBit(StepBihinChange);
    // An empty mask matches no step, so in other states SetCurBihinType stores the choice without
    // drawing.
    return 0;
}

}  // namespace

void cmdInputBihin(Editor& e) {
    if (e.CurState != StateBihinInput) {
        editor::EnterState(e, {StateBihinInput, editor::keys::kInputBihin});
        // No fixture is chosen yet. Calling the command again while already placing skips this and
        // keeps the current choice.
        RunOf(e).CurBihinCode = -1;
    } else {
        e.view.ResetPalette(editor::keys::kInputBihin);
    }
    BihinPalette& palette = BihinPaletteOf(e.windows);
    palette.Hide();
    e.windows.Dock(SideWindow::BihinSelectForm);
    BihinPaletteOf(e.windows).Show();
    e.view.SelectSnapButton(kBihinSnapButton);
    editor::DrawZumen(e);
}

void SetCurBihinType(Editor& e, int16_t type, int32_t width, int32_t depth, int32_t height) {
    FixturesRun& run = RunOf(e);
    run.CurBihinCode = type;
    run.CurBihinWidth = width;
    run.CurBihinDepth = depth;
    run.CurBihinHeight = height;
    const uint32_t steps = BihinPreviewSteps(e);
    // The mask has one bit per step. While selecting, only StepBihinChange passes; while placing,
    // only the idle step and step 1 do.
    if ((steps & StepBit(e.CurStep)) == 0) return;
    editor::ShowPreview(e, steps, BihinPreviewDrawing(e, e.FirstPoint, e.SecondPoint));
    e.view.Refresh();
}

void CmdChangeBihin(Editor& e) {
    model::ElementIndex element = model::kNoElement;
    const model::LayerIndex rooms = model::KaiToRoomLayer(e.CurKai);
    // Any selection on the current floor's room layer rules out the exterior layer. Two picks
    // there and one fixture on LayerGaikou give no change at all.
    if (e.plan.elements.PickHeads[rooms].Count > 0)
        element = SoleSelectedBihin(e, rooms);
    else
        element = SoleSelectedBihin(e, model::LayerGaikou);
    if (element == model::kNoElement) return;
    const model::PlanElement& el = e.plan.elements.At(element);
    // The base line needs both end points; the count and the stored points are each checked before
    // they are indexed.
    if (el.Count < 2 || el.Points.size() < 2) return;

    e.windows.Dock(SideWindow::BihinSelectForm);
    BihinPalette& palette = BihinPaletteOf(e.windows);
    palette.Show();
    FixturesRun& run = RunOf(e);
    run.CurBihinCode = el.SubType;
    e.FirstPoint = el.Points[0];
    e.SecondPoint = el.Points[1];
    palette.SetMode(std::string(editor::keys::kSelect));
    palette.SetBihin(run.CurBihinCode);
    const model::BihinPlaceRecord* placed = PlaceRecordOf(e, element);
    run.CurBihinWidth = placed != nullptr ? placed->Width : 0;
    run.CurBihinDepth = placed != nullptr ? placed->Depth : 0;
    palette.SetBihinSize({run.CurBihinWidth, run.CurBihinDepth, run.CurBihinHeight});
    palette.LockPanel(false);

    e.EditElement = element;
    // Hidden before the redraw, so the old fixture does not show beneath the preview.
    // EndBihinChange finds the element again through EditElement.
    e.plan.elements.At(element).Flags |= model::FlagHidden;
    editor::DisposeHandleMark(e.view.Overlay());
    editor::DrawZumen(e);
    // From this step on, a palette choice refreshes the preview, because SetCurBihinType tests for
    // it.
    e.CurStep = StepBihinChange;
    ShowBihinChangePreview(e);
}

// Edits the element in place, so its points and its slot stay. Only the current floor's room layer
// is looked at.
void ChangeBihin(Editor& e) {
    const model::LayerIndex rooms = model::KaiToRoomLayer(e.CurKai);
    if (const model::ElementIndex element = SoleSelectedBihin(e, rooms); element != model::kNoElement) {
        BihinPalette& palette = BihinPaletteOf(e.windows);
        model::PlanElement& el = e.plan.elements.At(element);
        const int16_t code = palette.GetBihinType();
        // The codes' uses follow the element, as a delete and a new placement would count them.
        model::ChangeBihinUseCount(e.plan, el.SubType, model::BihinUse::Remove);
        // The old code must be counted off before this line overwrites it. A change from 5 to 8
        // takes a use from 5 and gives one to 8.
        el.SubType = code;
        model::ChangeBihinUseCount(e.plan, code, model::BihinUse::Add);
        if (model::BihinPlaceRecord* placed = PlaceRecordOf(e, element)) {
            const BihinSize size = palette.GetBihinSize();
            placed->Width = size.width;
            placed->Depth = size.depth;
        }
        // The fields were written directly, so the layer's change has to be stamped here.
        model::BumpLayerStamps(e.plan, rooms);
    }
    e.view.UndoPoint();
    editor::DrawZumen(e);
}

}  // namespace fixtures
