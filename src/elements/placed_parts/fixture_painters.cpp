/*
 * Draws fixtures and parts through the free functions of the same names, after FixtureState has
 * supplied an environment. That exists only for the plan currently lent by the plan window,
 * because drawing may write symbols into it. For another plan nothing is drawn, and the call is
 * not passed to the layer below.
 */
#include "elements/placed_parts/fixture_painters.h"

#include "elements/placed_parts/bihin_draw.h"
#include "elements/placed_parts/bihin_placement.h"

namespace fixtures {

void FixturePainters::DrawBihin(planview::DrawContext& ctx, const model::Plan& plan, int16_t code,
                                model::Point p, model::Point q, platform::Color colour,
                                model::BihinPlacedSize size) {
    if (std::optional<FixtureEnv> env = state_.EnvFor(plan, app_))
        fixtures::DrawBihin(ctx, *env, code, p, q, colour, size);
}

void FixturePainters::DrawGaikouPart(planview::DrawContext& ctx, const model::Plan& plan, model::Point p,
                                     model::Point q, const model::GaikouPartRecord& record,
                                     platform::Color colour) {
    std::optional<FixtureEnv> env = state_.EnvFor(plan, app_);
    if (!env) return;
    // The record is the lent plan's own: its symbol is remembered in it.
    for (model::GaikouPartRecord& r : env->plan.records.GaikouPartRecords.Records)
        if (&r == &record) {
            // Matching by address turns the caller's const record into the plan's writable one; a
            // copy with equal contents matches nothing and is not drawn.
            fixtures::DrawGaikouPart(ctx, *env, p, q, r, colour);
            return;
        }
}

std::array<model::Point, 4> FixturePainters::MakeBihinOutline(const model::Plan& plan, int16_t code,
                                                              model::Point p, model::Point q,
                                                              model::BihinPlacedSize size) {
    std::optional<FixtureEnv> env = state_.EnvFor(plan, app_);
    // Without an environment all four corners fall on p, so the caller gets an outline of no area.
    if (!env) return {p, p, p, p};
    return fixtures::MakeBihinOutline(*env, code, p, q, size);
}

}  // namespace fixtures
