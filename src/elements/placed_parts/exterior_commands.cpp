/*
 * Starts the placing of the compass mark and of plan symbols, and swaps the exterior part that is
 * being placed. CmdHoui and CmdInputSymbol first settle a fixture code, then store it and its
 * footprint in the FixturesRun, and only then enter the placing state and show the preview, so a
 * failed lookup returns before the state changes. Set3DBihinChange replaces the current part
 * record and its preview without entering a state.
 */
#include "elements/placed_parts/exterior_commands.h"

#include <optional>
#include <string>

#include "editor/commands/command_entry.h"
#include "editor/redraw/preview_drawing.h"
#include "editor/services/fixture_inputs.h"
#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/bihin_placement.h"
#include "elements/placed_parts/bihin_preview.h"
#include "elements/placed_parts/bihin_symbols.h"
#include "elements/placed_parts/fixtures_run.h"

namespace fixtures {
namespace {

using enum editor::EditorState;

// The base-line steps of the placing states, where their previews belong.
constexpr uint32_t kBaseLineSteps = editor::StepBit(editor::StepIdle) | editor::StepBit(1);

// The code's footprint as the size of what is placed; a code without one keeps the size it had.
void TakeFootprint(editor::Editor& e, FixtureState& state, int16_t code) {
    std::optional<FixtureEnv> env = state.EnvFor(e.plan, e.app);
    if (!env) return;
    const std::optional<BihinRect> rect = GetBihinRect(*env, code);
    if (!rect) return;
    FixturesRun& run = RunOf(e);
    // Edge differences, so where the footprint lies around its base point drops out: left -300 and
    // right 300 give a width of 600.
    run.CurBihinWidth = rect->right - rect->left;
    run.CurBihinDepth = rect->bottom - rect->top;
}

// The new state with the fixture's preview standing at FirstPoint.
void EnterBihinState(editor::Editor& e, editor::EditorState state) {
    editor::EnterState(e, {state});
    e.SecondPoint = e.FirstPoint;
    editor::ShowPreview(e, kBaseLineSteps, BihinPreviewDrawing(e, e.FirstPoint, e.FirstPoint));
    editor::DrawZumen(e);
}

editor::PreviewDrawing PartPreview(editor::Editor& e, model::Point p, model::Point q) {
    // The points are captured by value and the editor by reference, so the drawing keeps its
    // points but must not outlive the editor.
    return [&e, p, q](planview::DrawContext&) { e.services.fixtures->DrawGaikouPreview(e, p, q, true); };
}

}  // namespace

void CmdHoui(editor::Editor& e, FixtureState& state) {
    const int16_t code = GetHouiMarkCode(e.plan, e.app);
    if (code == -1) return;
    RunOf(e).CurBihinCode = code;
    TakeFootprint(e, state, code);
    EnterBihinState(e, StateHoui);
}

void CmdInputSymbol(editor::Editor& e, FixtureState& state, std::string_view fileName) {
    if (fileName.empty()) {
        RunOf(e).CurBihinCode = -1;
        return;
    }
    // Checked before the symbol is added, so a name that does not resolve never takes a code in
    // the fixture table.
    if (!ResolveDataFile(e.app, fileName)) return;
    const int16_t code = AddSymbolBihin(e.plan, e.app, fileName, fileName, "");
    if (code == -1) return;
    FixturesRun& run = RunOf(e);
    run.CurBihinCode = code;
    // TakeFootprint sets only width and depth, so the height is reset here; otherwise the previous
    // fixture's would stay.
    run.CurBihinHeight = 0;
    TakeFootprint(e, state, code);
    EnterBihinState(e, StateSymbol);
}

void Set3DBihinChange(editor::Editor& e, FixtureState&, std::string_view fileName, int32_t, int32_t) {
    // The old part's preview goes while the old part is still the one to draw.
    editor::HidePreview(e);
    model::GaikouPartRecord& part = RunOf(e).CurGaikouPart;
    if (fileName.empty()) {
        part.ModelFile.clear();
        e.view.Refresh();
        return;
    }
    // A fresh record, so no size or bounds of the previous part carry over.
    part = model::GaikouPartRecord{};
    part.ModelFile = std::string(fileName);
    part.ModelBounds = {};
    // A negative layer or a missing extent leaves the bounds empty. Building the part then finds
    // an extent of 0 and scales by 1.
    if (const model::SheetLayerIndex layer = GetGaikouPartSymbol(e.plan, e.app, part); layer.value() >= 0)
        if (const std::optional<SymbolExtent> extent = SymbolLayerExtent(e.plan.sheet, layer))
            part.ModelBounds = {extent->min, extent->max};
    editor::ShowPreview(e, kBaseLineSteps, PartPreview(e, e.FirstPoint, e.SecondPoint));
    e.view.Refresh();
}

}  // namespace fixtures
