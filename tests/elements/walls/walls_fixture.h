/*
 * Gives the thick-wall tests a plan to fill, a drawing context that records to a canvas, and the
 * run state that the walls' code keeps while drawing. A test places marks, rooms and fittings
 * first, runs the drawing on ctx and run, and then reads the results from the pairs and the canvas
 * log. The context is built from the canvas and the painters, so both must stay declared before
 * it.
 */
#pragma once
// A plan and a drawing context at zoom 27 on a canvas that logs every call, with the walls' run state,
// and the marks, rooms and fittings the thick-wall tests place.
#include <QSize>
#include <algorithm>
#include <string>
#include <vector>

#include "elements/walls/walls_run.h"
#include "model/element_builders.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "platform/canvas_recording.h"

namespace walls_testing {

struct WallsFixture {
    model::Plan plan;
    platform::RecordingCanvas canvas{QSize(400, 300)};
    planview::NoPainters none;
    planview::DrawContext ctx{canvas, none};
    walls::WallsRun run;

    // The thickness is stored in the same argument that Room uses for its subtype.
    model::ElementIndex Mark(model::Point a, model::Point b, int16_t thickness,
                             model::FloorIndex floor = model::kFloor1) {
        return model_testing::AddElement(plan, model::KaiToRoomLayer(floor), model::KindKabeatu, {a, b},
                                         thickness);
    }
    model::ElementIndex Fitting(model::Point a, model::Point b, model::FloorIndex floor = model::kFloor1) {
        const model::ElementIndex e =
            model_testing::AddElement(plan, model::KaiToTateguLayer(floor), model::KindTategu, {a, b});
        plan.elements.At(e).KindIndex = model::NewTateguRecord(plan);
        return e;
    }
    model::ElementIndex Room(std::vector<model::Point> points, int16_t subType = 0,
                             model::FloorIndex floor = model::kFloor1) {
        return model_testing::AddElement(plan, model::KaiToRoomLayer(floor), model::KindRoom,
                                         std::move(points), subType);
    }
    // Pairs are indexed by the slot of the fitting's record, not by its element, so they must have
    // been built for that slot before this is called.
    const planview::KabeatuPair& PairOf(model::ElementIndex fitting) const {
        return run.KabeatuPairs.pairs.at(plan.elements.At(fitting).KindIndex.slot());
    }
    int Count(const char* word) const {
        const auto& lines = canvas.Lines();
        // rfind with position 0 matches only at the start of a line, so a word that begins a
        // longer call name counts those lines too.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.rfind(word, 0) == 0; }));
    }
};

}  // namespace walls_testing
