// Pictures of the auxiliary lines and the line heads, drawn on an image canvas and compared with the
// references: pictures/hojyo_axes.png (three labelled vertical axes, two labelled horizontal ones and an
// ordinary oblique line) and pictures/line_arrows.png (each head kind at both ends of a segment, a
// four-point open line and a box).
#include <gtest/gtest.h>

#include <QImage>

#include "elements/annotations/hojyo_draw.h"
#include "elements/annotations/line_draw.h"
#include "model/element_builders.h"
#include "model/records/hojyo_line_ops.h"
#include "model/records/kind_records.h"
#include "model/records/line_records.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"
#include "support/gui_app.h"
#include "support/picture_check.h"

namespace {

// Plan units per pixel: the image of 400 by 300 pixels covers 8000 by 6000 units.
constexpr double kHojyoPictureZoom = 20;

// The order of the members matters. The application has to exist before the canvas draws text, and
// ctx comes last because it is built from canvas and none.
struct PictureCanvas {
    explicit PictureCanvas(float left, float top) {
        canvas.SetBorderStyle(platform::BorderStyle::None);
        canvas.Scale(left, top, left + 400 * float(kHojyoPictureZoom), top + 300 * float(kHojyoPictureZoom));
        ctx.ZoomX = kHojyoPictureZoom;
        ctx.ZoomY = kHojyoPictureZoom;
    }
    testing_support::GuiApp app;
    model::Plan plan;
    platform::ImageCanvas canvas{QSize(400, 300)};
    planview::NoPainters none;
    planview::DrawContext ctx{canvas, none};
};

// The view spans -1000 to 7000 across and -1000 to 5000 down, which leaves a margin of 1000 for
// the labels before the axes.
TEST(HojyoPicture, LabelledAxesAndAnOrdinaryLine) {
    PictureCanvas p(-1000, -1000);
    model::HojyoTable& t = p.plan.hojyo;
    for (int32_t x : {0, 1820, 3640})
        ASSERT_TRUE(model::AddHojyoLine(t, {x, 0}, {x, 3640}, model::kFloor1, model::LineTypeTouri).ok());
    for (int32_t y : {0, 2730})
        ASSERT_TRUE(model::AddHojyoLine(t, {0, y}, {3640, y}, model::kFloor1, model::LineTypeTouri).ok());
    ASSERT_TRUE(model::AddHojyoLine(t, {0, 0}, {3640, 3640}, model::kFloor1, model::LineTypeHojyo).ok());
    // Indices follow the order of adding: 0 to 2 are the vertical axes, 3 and 4 the horizontal
    // ones, so 5 is the oblique line. It is drawn grey first and then again by DrawSelectedHojyo,
    // so the second call has to come last for the red to show.
    model::SelectHojyoLine(t, model::HojyoLineIndex{5});
    annotations::DrawHojyoLines(p.ctx, p.plan, model::kFloor1, 0);
    annotations::DrawSelectedHojyo(p.ctx, p.plan, model::kFloor1);
    EXPECT_TRUE(
        testing_support::MatchesPicture(p.canvas.Image(), "elements/annotations/pictures/hojyo_axes.png"));
}

TEST(HojyoPicture, EveryHeadKindAnOpenLineAndABox) {
    PictureCanvas p(-500, -500);
    // Builds a line element in two parts: the element with its points and shape, then a line
    // record for the heads and the width. KindIndex has to receive the new record's index before
    // the record is looked up through it.
    auto add = [&](std::vector<model::Point> points, int16_t shape, int16_t start, int16_t end) {
        const model::ElementIndex e =
            model_testing::AddElement(p.plan, model::LayerRoom1, model::KindLine, std::move(points), shape);
        model::PlanElement& el = p.plan.elements.At(e);
        el.KindIndex = model::AllocLineRecord(p.plan, e);
        model::LineRecord& r = p.plan.records.LineRecords[el.KindIndex];
        r.StartArrow = start;
        r.EndArrow = end;
        r.LineWidth = 1;
        return e;
    };
    // The first three segments carry one head kind each, the same at both ends. The open line has
    // 0 at its start and 3 at its end, so the two ends are told apart. All points lie within the
    // view, which reaches from -500 to 7500 and to 5500.
    std::vector<model::ElementIndex> lines{
        add({{0, 0}, {3000, 0}}, annotations::LineShapeSegments, 1, 1),
        add({{0, 800}, {3000, 800}}, annotations::LineShapeSegments, 2, 2),
        add({{0, 1600}, {3000, 1600}}, annotations::LineShapeSegments, 3, 3),
        add({{3800, 0}, {6000, 0}, {6000, 2000}, {4400, 2800}}, annotations::LineShapeSegments, 0, 3),
        add({{0, 2400}, {3000, 2400}, {3000, 4000}, {0, 4000}}, annotations::LineShapeBox, 3, 3),
    };
    for (model::ElementIndex e : lines) annotations::DrawLineElement(p.ctx, p.plan, e);
    EXPECT_TRUE(
        testing_support::MatchesPicture(p.canvas.Image(), "elements/annotations/pictures/line_arrows.png"));
}

}  // namespace
