// One floor with every kind drawn here, on a picture at zoom 27: the picture matches its reference
// (pictures/floor_kinds.png), and a few of its pixels say what the reference must show.
#include <gtest/gtest.h>

#include <QImage>

#include "model/element_builders.h"
#include "model/records/kabe_types.h"
#include "planview/draw_element.h"
#include "planview/layer_passes.h"
#include "planview/plan_painters.h"
#include "planview/same_kind_passes.h"
#include "platform/canvas_painter.h"
#include "support/gui_app.h"
#include "support/picture_check.h"

namespace {

using model::Point;

struct Floor {
    Floor() {
        plan.BukkenData.Kiso = 400;  // storey 1 is 2700 high
        plan.BukkenData.Noki1 = 3100;
        canvas.SetBorderStyle(platform::BorderStyle::None);
        canvas.Scale(0, 0, 1000 * 27.0f, 700 * 27.0f);
    }
    model::ElementIndex Add(model::LayerIndex layer, model::ElementKind kind, std::vector<Point> pts,
                            int16_t sub = 0) {
        return model_testing::AddElement(plan, layer, kind, std::move(pts), sub);
    }
    // Height 0 gives a full wall, drawn black. A height below the storey's 3100 - 400 = 2700, such
    // as 2400, gives a partial wall in grey.
    void Wall(int16_t type, int32_t height, Point p, Point q, bool selected = false) {
        const auto e = Add(model::LayerGaisyu1, model::KindKabe, {p, q});
        const auto r = model::NewKabeRecord(plan);
        plan.records.KabeRecords[r].Type = type;
        plan.records.KabeRecords[r].Height = height;
        // The element reaches its type and height only through this index.
        plan.elements.At(e).KindIndex = r;
        if (selected) plan.elements.At(e).Flags |= model::FlagSelected;
    }
    // The face is 4050 mm, or 150 pixels, on each side. eaves1 is an offset from the lower left
    // corner, not a point: with x at 2700, (5000, 1000) gives a base line from (2700, 12150) to
    // (7700, 13150).
    void Roof(int32_t x, Point eaves1, int16_t generated, bool selected) {
        const auto e = Add(model::LayerYane, model::KindYaneFace,
                           {{x, 8100}, {x + 4050, 8100}, {x + 4050, 12150}, {x, 12150}}, 1);
        const auto r = model::NewYaneFaceRecord(plan);
        plan.records.YaneFaceRecords[r].BaseLine = {Point{x, 12150}, Point{x + eaves1.x, 12150 + eaves1.y}};
        model::PlanElement& el = plan.elements.At(e);
        el.KindIndex = r;
        el.Generated = generated;
        if (selected) el.Flags |= model::FlagSelected;
    }
    void DrawAll() {
        // Follows the layer's linked list from its head through LayerNext until kNoElement, so an
        // empty layer draws nothing.
        const auto walk = [&](model::LayerIndex layer) {
            for (auto e = plan.elements.LayerHeads[layer].Head; e != model::kNoElement;
                 e = plan.elements.At(e).LayerNext)
                planview::DrawElement(ctx, plan, e, planview::GroupDraw::Alone);
        };
        // What is drawn later covers what came before, so the order of these calls is part of the
        // reference picture.
        walk(model::LayerYane);
        walk(model::LayerGaisyu1);
        walk(model::LayerKiso);
        // The exterior areas come from this pass; their layer is not walked.
        planview::DrawGaikou(ctx, plan);
        // The same walls again, faint, as another floor shows them.
        canvas.SetDrawStyle(platform::LineStyle::Dot);
        walk(model::LayerGaisyu2);
        // The style stays on the canvas until changed, so without this a further draw would come
        // out faint too.
        canvas.SetDrawStyle(platform::LineStyle::Solid);
    }
    platform::Color At(int x, int y) { return canvas.Device().PixelAt(x, y); }

    testing_support::GuiApp app;
    model::Plan plan;
    platform::ImageCanvas canvas{QSize(1000, 700)};
    planview::NoPainters painters;
    // Draws through the canvas and painters above, so it must follow them in the declaration
    // order.
    planview::DrawContext ctx{canvas, painters};
};

TEST(PlanPicture, EveryKindDrawnHereAtZoom27) {
    Floor f;
    // Row of wall lines at y = 2700 mm (pixel 100), each 5400 mm (200 px) long.
    f.Wall(model::KabeTypeWall, 0, {2700, 2700}, {8100, 2700});
    f.Wall(model::KabeTypeWall, 2400, {10800, 2700}, {16200, 2700});
    f.Wall(model::KabeTypeTesuri, 0, {18900, 2700}, {24300, 2700});
    f.Wall(model::KabeTypeSiyou, 0, {2700, 5400}, {8100, 5400});
    f.Wall(model::KabeTypeSagarikabe, 400, {10800, 5400}, {16200, 5400});
    f.Wall(model::KabeTypeWall, 0, {18900, 5400}, {24300, 5400}, true);
    const auto faint = f.Add(model::LayerGaisyu2, model::KindKabe, {{18900, 6750}, {24300, 6750}});
    // Refers to record 0 instead of adding one. The faint look comes from the dotted style in
    // DrawAll, not from the record.
    f.plan.elements.At(faint).KindIndex = model::RecordIndex{0};
    // Roof faces: user (blue, vertical hatch), generated (teal, horizontal), selected.
    f.Roof(2700, {5000, 1000}, 0, false);
    // This base line runs mostly down and the first face's mostly across, so the two cover both
    // directions.
    f.Roof(9450, {1000, 5000}, 1, false);
    f.Roof(16200, {5000, 0}, 0, true);
    // Eaves base, verge, floor outline, foundations.
    f.Add(model::LayerYane, model::KindNokiBase, {{2700, 13500}, {8100, 13500}, {8100, 16200}, {2700, 16200}},
          1);
    // Lies on the upper edge of the eaves base, pixel row 500; its colour is looked for at row
    // 502, clear of that edge.
    f.Add(model::LayerYane, model::KindKeraba, {{2700, 13500}, {8100, 13500}}, 1);
    f.Add(model::LayerYane, model::KindGaisyu,
          {{10800, 13500}, {16200, 13500}, {16200, 16200}, {10800, 16200}}, 1);
    // The rows at 13500, 14850 and 16200 mm are pixel rows 500, 550 and 600, where the colours are
    // checked.
    for (int16_t type = 0; type < 3; ++type)
        f.Add(model::LayerKiso, model::KindKiso, {{18900, 13500 + 1350 * type}, {24300, 13500 + 1350 * type}},
              type);
    // Exterior areas of subtypes 0, 1, 2 and a selected one of subtype 1.
    for (int16_t sub = 0; sub < 4; ++sub) {
        // The areas start at pixel columns 100, 350, 600 and 850. The fourth repeats subtype 1, so
        // the selected look can be compared with the plain one.
        const int32_t x = 2700 + sub * 6750;
        const auto e = f.Add(model::LayerGaikou, model::KindGaikouArea,
                             {{x, 17550}, {x + 5400, 17550}, {x + 2700, 18630}}, sub == 3 ? int16_t{1} : sub);
        if (sub == 3) f.plan.elements.At(e).Flags |= model::FlagSelected;
    }
    f.DrawAll();

    const QImage& image = f.canvas.Image();
    // A mismatch does not end the test, so the pixel checks below still run and help to name the
    // kind that changed.
    EXPECT_TRUE(testing_support::MatchesPicture(image, "planview/pictures/floor_kinds.png"));

    struct Pixel {
        const char* what;
        int x, y;
        platform::Color colour;
    };
    // A band of 5 pixels centred on row 100 covers rows 98 to 102, so row 103 is white. The square
    // end adds the same 2 pixels before the wall's start at column 100, which reaches column 98.
    const Pixel pixels[] = {
        {"full wall", 200, 100, 0x000000},
        {"full wall band is 5 px", 200, 102, 0x000000},
        {"beyond the band", 200, 103, 0xFFFFFF},
        {"square end reaches past the end point", 98, 100, 0x000000},
        {"partial wall", 500, 100, 0x808080},
        {"handrail edge", 800, 102, 0x808080},
        {"handrail core", 800, 100, 0xFFFFFF},
        {"finish segment", 200, 200, 0x404040},
        {"hanging wall", 500, 200, 0xC8C8C8},
        {"selected wall", 800, 200, 0x0000FF},
        {"faint wall of another floor", 800, 250, 0xC8C8C8},
        {"roof outline", 150, 300, 0x000000},
        {"verge two pixels below the eaves line", 200, 502, 0x00FF00},
        {"eaves base", 200, 600, 0xFF0000},
        {"foundation type 0", 800, 500, 0x0000FF},
        {"foundation type 1", 800, 550, 0x00FF00},
        {"foundation type 2", 800, 600, 0x000000},
    };
    for (const Pixel& p : pixels) EXPECT_EQ(f.At(p.x, p.y), p.colour) << p.what;
}

}  // namespace
