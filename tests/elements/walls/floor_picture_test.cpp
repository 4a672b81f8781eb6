// A floor of thick walls at zoom 27 as the redraw draws it: the marks, their joints, the openings
// where a fitting sits in a mark, and columns of several kinds; held against its reference picture.
#include <gtest/gtest.h>

#include <QImage>

#include "elements/walls/hasira_draw.h"
#include "elements/walls/kabeatu_draw.h"
#include "elements/walls/wall_painters.h"
#include "model/element_builders.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"
#include "planview/draw_element.h"
#include "platform/canvas_painter.h"
#include "support/picture_check.h"

namespace {

TEST(FloorPicture, MarksJointsOpeningsAndColumns) {
    model::Plan plan;
    platform::ImageCanvas canvas(QSize(400, 300));
    planview::NoPainters none;
    walls::WallsRun run;
    walls::WallPainters painters(none, run);
    planview::DrawContext ctx(canvas, painters);
    auto mark = [&](model::Point a, model::Point b, int16_t t) {
        return model_testing::AddElement(plan, model::LayerRoom1, model::KindKabeatu, {a, b}, t);
    };
    // An L of 240 marks, a 360 run meeting its end, and a 120 mark closing the box.
    mark({1350, 1350}, {8100, 1350}, 240);
    mark({1350, 1350}, {1350, 6750}, 240);
    mark({8100, 1350}, {8100, 6750}, 360);
    mark({1350, 6750}, {8100, 6750}, 120);
    // A window in the top mark, a door starting on the 360 mark.
    for (const auto& [a, b] : {std::pair{model::Point{3000, 1350}, model::Point{5400, 1350}},
                               std::pair{model::Point{8100, 3000}, model::Point{8100, 4800}}}) {
        const model::ElementIndex f =
            model_testing::AddElement(plan, model::LayerTategu1, model::KindTategu, {a, b});
        plan.elements.At(f).KindIndex = model::NewTateguRecord(plan);
    }
    auto column = [&](model::Point p, int16_t type) {
        const model::ElementIndex e =
            model_testing::AddElement(plan, model::LayerGaisyu1, model::KindKabe, {p, {p.x + 10, p.y}});
        plan.elements.At(e).KindIndex = model::NewKabeRecord(plan);
        plan.records.KabeRecords[plan.elements.At(e).KindIndex].Owner = e;
        plan.records.KabeRecords[plan.elements.At(e).KindIndex].Type = type;
    };
    column({1350, 1350}, model::KabeTypeToosiHasira);
    column({8100, 1350}, model::KabeTypeKudaHasira);
    column({1350, 6750}, model::KabeTypePorchHasira);
    column({8100, 6750}, model::KabeTypeKaidanHasira);
    column({4725, 4050}, model::KabeTypeTokoHasira);

    for (model::ElementIndex e = plan.elements.LayerHeads[model::LayerRoom1].Head; e != model::kNoElement;
         e = plan.elements.At(e).LayerNext)
        planview::DrawElement(ctx, plan, e, planview::GroupDraw::Alone);
    walls::MakeKabeatuJoints(run, ctx, plan, model::kFloor1);
    walls::DrawKabeatuJoints(run, ctx, 0);
    walls::DrawKabeatuOpenings(run, ctx, plan, model::kFloor1);
    walls::DrawHasiraOfKai(ctx, plan, model::kFloor1, false);
    EXPECT_TRUE(testing_support::MatchesPicture(canvas.Image(), "elements/walls/pictures/floor_walls.png"));
}

}  // namespace
