/*
 * Answers the editor's requests about fixtures, mostly by passing them to the free functions of
 * this namespace or to the palettes found through the editor's windows. Two answers do more: the
 * preview draws the run's current exterior part on the plan canvas, and the default sheet is
 * looked up in an engine database lent by the plugins. Both depend on pointers that start null,
 * and give up quietly while these are unset.
 */
#include "elements/placed_parts/plan_fixture_inputs.h"

#include <optional>

#include "editor/editor.h"
#include "editor/redraw/rubber_band.h"
#include "elements/placed_parts/bihin_change.h"
#include "elements/placed_parts/bihin_draw.h"
#include "elements/placed_parts/bihin_palette.h"
#include "elements/placed_parts/fixtures_log.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/gaikou_commands.h"
#include "elements/placed_parts/gaikou_palette.h"
#include "elements/placed_parts/room_bihin.h"
#include "platform/canvas_state.h"
#include "platform/log.h"
#include "summary/catalogue_lookups.h"
#include "summary/engine_db.h"

namespace fixtures {

constexpr int32_t kPartPreviewLength = 100;

model::Point PartPreviewEnd(model::Point p, model::Point q) {
    // A zero-length base line gives the symbol no direction, so p = q = (500, 200) yields (600,
    // 200).
    return p == q ? model::Point{p.x + kPartPreviewLength, p.y} : q;
}

void PlanFixtureInputs::DrawGaikouPreview(editor::Editor& e, model::Point p, model::Point q, bool noRefresh) {
    model::GaikouPartRecord& part = RunOf(e).CurGaikouPart;
    if (part.ModelFile.empty() || state == nullptr) return;
    std::optional<FixtureEnv> env = state->EnvFor(e.plan, e.app);
    if (!env) return;
    planview::DrawContext& ctx = e.view.PlanContext();
    platform::CanvasState keep(ctx.target);
    // With an XOR pen, drawing the same preview a second time takes it off again. The points and
    // the part must therefore be the same in both calls.
    ctx.target.SetDrawMode(platform::RasterOp::XorPen);
    DrawGaikouPart(ctx, *env, p, PartPreviewEnd(p, q), part, editor::kPreviewBlue);
    if (!noRefresh) e.view.Refresh();
}

int16_t PlanFixtureInputs::BihinDefaultSheet(int16_t code) {
    summary::EngineDatabase* engine = plugins != nullptr ? plugins->Lent<summary::EngineDatabase>() : nullptr;
    // Having no plugins or no lent database is answered with -1 without a log entry; a lookup that
    // fails is logged first.
    if (engine == nullptr) return -1;
    int16_t sheet = -1;
    if (const platform::Status found = summary::GetBihinDefaultSheet(*engine, code, sheet); !found) {
        platform::LogRefusal(LogCategory(), "fixture default sheet", found.error());
        return -1;
    }
    return sheet;
}

// The index of the new element is dropped, so a room that gets no fixture goes unreported. A
// default sheet of -1 is passed on like any other.
void PlanFixtureInputs::AddRoomBihin(editor::Editor& e, int16_t code, model::ElementIndex room) {
    (void)fixtures::AddRoomBihin(e.plan, e.CurKai, code, room, BihinDefaultSheet(code));
}

void PlanFixtureInputs::ChangeGaikouInfo(editor::Editor& e) {
    // The namespace must be spelled out: inside the class the bare name finds this method, which
    // would call itself without end. The same holds for the other forwarders of equal name.
    fixtures::ChangeGaikouInfo(e);
}

void PlanFixtureInputs::CmdChangeGaikou(editor::Editor& e) {
    fixtures::CmdChangeGaikou(e);
}

void PlanFixtureInputs::ShowSelectedBihin(editor::Editor& e, model::ElementIndex fixture) {
    fixtures::ShowSelectedBihin(e, fixture);
}

void PlanFixtureInputs::ShowExteriorBihin(editor::Editor& e, int16_t code) {
    BihinPaletteOf(e.windows).SetBihin(code);
}

editor::GaikouHeights PlanFixtureInputs::NewGaikouAreaHeights(editor::Editor& e) {
    const GaikouPalette& palette = GaikouPaletteOf(e.windows);
    return {palette.GetHeight(), palette.GetGLHeight()};
}

void PlanFixtureInputs::CompactGaikouPalette(editor::Editor& e) {
    GaikouPaletteOf(e.windows).SetMode(0);
}

void PlanFixtureInputs::EndBihinChange(editor::Editor& e, bool kept) {
    fixtures::EndBihinChange(e, kept);
}

}  // namespace fixtures
