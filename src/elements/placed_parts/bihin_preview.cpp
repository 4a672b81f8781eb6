/*
 * Builds the drawings that show a fixture or part before it is placed, as callables the redraw
 * runs later. The fixture preview fixes its code, points and size when it is built, so a new
 * choice needs a new preview.
 */
#include "elements/placed_parts/bihin_preview.h"

#include <string_view>

#include "editor/redraw/rubber_band.h"
#include "editor/services/fixture_inputs.h"
#include "elements/placed_parts/fixtures_run.h"
#include "model/geometry/geometry.h"
#include "model/records/bihin_table.h"
#include "planview/plan_painters.h"
#include "platform/canvas_state.h"

namespace fixtures {
namespace {

// Fixtures whose name begins so may take any size; others keep the catalogue's unless every fixture may.
constexpr std::string_view kGeneralBihinPrefix = "汎用";

model::BihinPlacedSize PreviewSize(editor::Editor& e) {
    const FixturesRun& run = RunOf(e);
    const bool resizable = model::GetBihinName(e.plan, run.CurBihinCode).starts_with(kGeneralBihinPrefix) ||
                           e.app.heimen.BihinSizeModify != 0;
    if (!resizable) return {};
    return {run.CurBihinWidth, run.CurBihinDepth};
}

// The footprint's width; the anchor shift of the footprint does not change it.
int32_t FootprintWidth(editor::Editor& e) {
    const int16_t i = model::FindBihinByCode(e.plan, RunOf(e).CurBihinCode);
    if (i < 0) return 0;
    const model::BihinRecord& r = e.plan.bihin.BihinTable[static_cast<size_t>(i)];
    return r.Right - r.Left;
}

}  // namespace

editor::PreviewDrawing BihinPreviewDrawing(editor::Editor& e, model::Point p, model::Point q) {
    const int16_t code = RunOf(e).CurBihinCode;
    if (code == -1) return {};
    // While the two points coincide the preview still needs a direction, so it runs along +x: from
    // (100, 200) with a footprint 600 wide and a KabeWidth of 120 the end is (820, 200).
    const model::Point end = model::DistanceDouble(p, q) >= 0.01
                                 ? q
                                 : model::Point{p.x + FootprintWidth(e) + e.app.heimen.KabeWidth, p.y};
    // The plan is held by reference and must outlive the drawing; the other values are copies.
    return [&plan = e.plan, code, p, end, size = PreviewSize(e)](planview::DrawContext& ctx) {
        platform::CanvasState keep(ctx.target);
        // XOR drawing lets the same preview drawn a second time over itself restore the pixels
        // beneath.
        ctx.target.SetDrawMode(platform::RasterOp::XorPen);
        ctx.painters->DrawBihin(ctx, plan, code, p, end, editor::kPreviewBlue, size);
    };
}

editor::PreviewDrawing GaikouPreviewDrawing(editor::Editor& e, model::Point p, model::Point q) {
    // Holds the editor by reference and ignores the context it is given; the fixture service does
    // the drawing.
    return [&e, p, q](planview::DrawContext&) { e.services.fixtures->DrawGaikouPreview(e, p, q, false); };
}

void ShowBihinChangePreview(editor::Editor& e) {
    editor::ShowPreview(e, editor::StepBit(editor::StepBihinChange),
                        BihinPreviewDrawing(e, e.FirstPoint, e.SecondPoint));
    e.view.Refresh();
}

}  // namespace fixtures
