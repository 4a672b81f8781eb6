#pragma once
// Placed fixtures (texts among them) and placed parts drawn on a plan canvas, a printer or a metafile
// in the colour given and the target's current draw mode.
#include <cstdint>

#include "elements/placed_parts/fixture_env.h"
#include "model/point.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_record_types.h"
#include "planview/draw_context.h"
#include "platform/canvas_types.h"

namespace fixtures {

// A built-in outline or, from code 200 on, a catalogue symbol; an unknown code draws nothing.
void DrawBihin(planview::DrawContext& ctx, FixtureEnv& env, int16_t code, model::Point p0, model::Point p1,
               platform::Color colour, model::BihinPlacedSize size);
void DrawBihinSymbol(planview::DrawContext& ctx, FixtureEnv& env, int16_t code, model::Point p0,
                     model::Point p1, platform::Color colour, model::BihinPlacedSize size);
// The part's symbol, or a box with both diagonals when it has none.
void DrawGaikouPart(planview::DrawContext& ctx, FixtureEnv& env, model::Point p0, model::Point p1,
                    model::GaikouPartRecord& record, platform::Color colour);

}  // namespace fixtures
