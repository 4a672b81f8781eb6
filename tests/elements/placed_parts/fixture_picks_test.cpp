// The fixtures' picks of placed fixtures and parts by their corners, and the footprint width a
// mirrored fixture keeps, on an editor whose plan is lent to the fixtures as the plan window lends it.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_fixture.h"
#include "editor/services/fixture_inputs.h"
#include "editor/transform_matrix.h"
#include "editor/transforms/transform_points.h"
#include "elements/placed_parts/fixture_kind_rows.h"
#include "elements/placed_parts/fixture_transforms.h"
#include "elements/placed_parts/plan_fixture_inputs.h"
#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"
#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_text_file.h"

namespace {

using model::ElementIndex;
using model::Point;

constexpr double kPickTestTwipsPerMm = 56.7;
// The built-in outline 0: a 600 x 400 box, drawn half a wall (60) inside its base line.
constexpr std::string_view kPickTestOutlines = "sink\n1\n0 0 600 400\n0 0 600 400\n";

struct FixtureEditor : editor_testing::EditorFixture {
    FixtureEditor() {
        state.outlines = fixtures::ParseBihinOutlines(kPickTestOutlines).value();
        state.plan = &plan;
        state.floor = &editor.CurKai;
        state.app = &app;
        inputs.state = &state;
        editor.services.fixtures = &inputs;
        editor.transformServices = &transforms;
        fixtures::AddFixtureKindRows(plugins);
    }

    // A width x depth millimetre rectangle saved as 備品/<name> at scale 1, and a catalogue record
    // for it; its code.
    int16_t AddSymbolFixture(const std::string& name, int32_t width, int32_t depth, int16_t kabeFlag) {
        model::SheetStore store;
        const model::SheetLayerIndex layer = model::NewSheetLayer(store, "t");
        model::SetCurSheetLayer(store, layer);
        const Point a{0, 0};
        const Point b{static_cast<int32_t>(width * kPickTestTwipsPerMm), 0};
        const Point c{b.x, static_cast<int32_t>(depth * kPickTestTwipsPerMm)};
        const Point d{0, c.y};
        for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}, std::pair{d, a}})
            sheet::AddSheetLine(store, p, q, 1, 0, 0);
        const std::filesystem::path file = app.dataFolder / "備品" / name;
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(sheet::SaveBuhinFile(store, file, layer, 0, kabeFlag).ok());
        const int16_t code = model::NextBihinCode(plan).value();
        model::BihinRecord& rec = plan.bihin.BihinTable[static_cast<size_t>(model::AllocBihin(plan))];
        rec.Name = name;
        rec.Symbol = name;
        rec.Code = code;
        return code;
    }

    // A fixture placed along p -> q at the size, with its place record.
    ElementIndex PlaceFixture(model::LayerIndex layer, int16_t code, Point p, Point q,
                              model::BihinPlacedSize size = {}) {
        const ElementIndex e = model::NewElement(plan, layer);
        const model::RecordIndex r = model::NewBihinPlaceRecord(plan);
        model::PlanElement& el = plan.elements.At(e);
        el.Flags = model::KindCode(model::KindBihin);
        el.SubType = code;
        el.KindIndex = r;
        el.Count = 2;
        plan.elements.WritePoints(e) = model::PointList{p, q};
        model::BihinPlaceRecord& place = plan.records.BihinPlaceRecords[r];
        place.Owner = e;
        place.Width = size.width;
        place.Depth = size.depth;
        return e;
    }

    // A part of the exterior layer along p -> q whose model footprint is (0, 0)-(w0, d0), at the
    // placed size.
    ElementIndex PlacePart(Point p, Point q, int32_t w0, int32_t d0, int32_t width = 0, int32_t depth = 0) {
        const ElementIndex e = model::NewElement(plan, model::LayerGaikou);
        model::PlanElement& el = plan.elements.At(e);
        el.Flags = model::KindCode(model::KindGaikouPart);
        el.Count = 2;
        plan.elements.WritePoints(e) = model::PointList{p, q};
        const model::RecordIndex r = model::NewGaikouPartRecord(plan, e);
        plan.elements.At(e).KindIndex = r;
        model::GaikouPartRecord& part = plan.records.GaikouPartRecords[r];
        part.ModelFile = "外構部品\\bench.jx3";
        part.ModelBounds = {Point{0, 0}, Point{w0, d0}};
        part.Width = width;
        part.Depth = depth;
        return e;
    }

    fixtures::FixtureState state;
    fixtures::PlanFixtureInputs inputs;
    fixtures::FixtureTransforms transforms{editor::NoTransformServices(), state};
};

TEST(PickBihin, TheTopmostFixtureOfTheLayerWhoseCornersHoldThePoint) {
    FixtureEditor f;
    // Corners x 1060-1660 and 1460-2060, y 1060-1460 both; the second placed later, drawn on top.
    const ElementIndex first = f.PlaceFixture(model::LayerRoom1, 0, {1000, 1000}, {2000, 1000});
    const ElementIndex second = f.PlaceFixture(model::LayerRoom1, 0, {1400, 1000}, {2400, 1000});
    const struct Case {
        const char* what;
        Point p;
        model::LayerIndex layer;
        ElementIndex expected;
    } cases[] = {
        {"inside the first only", {1200, 1200}, model::LayerRoom1, first},
        {"where both lie: the one on top", {1500, 1200}, model::LayerRoom1, second},
        {"inside the second only", {1900, 1400}, model::LayerRoom1, second},
        {"beside both", {2200, 1200}, model::LayerRoom1, model::kNoElement},
        {"in the half wall between the base line and the outline",
         {1200, 1030},
         model::LayerRoom1,
         model::kNoElement},
        {"another layer", {1200, 1200}, model::LayerRoom2, model::kNoElement},
    };
    for (const Case& c : cases) EXPECT_EQ(f.inputs.PickBihin(f.editor, c.p, c.layer), c.expected) << c.what;
}

TEST(PickGaikouPart, TheTopmostPartWhoseCornersHoldThePoint) {
    FixtureEditor f;
    // Corners x 5000-6500, y 5000-5450; then x 6000-7000, y 5200-5500 at a placed size.
    const ElementIndex bench = f.PlacePart({5000, 5000}, {6000, 5000}, 1500, 450);
    const ElementIndex sized = f.PlacePart({6000, 5200}, {7000, 5200}, 1500, 450, 1000, 300);
    // A fixture of the exterior layer is no part.
    f.PlaceFixture(model::LayerGaikou, 0, {8000, 5000}, {9000, 5000});
    const struct Case {
        const char* what;
        Point p;
        ElementIndex expected;
    } cases[] = {
        {"inside the first only", {5200, 5100}, bench},
        {"where both lie: the one on top", {6200, 5300}, sized},
        {"inside the sized part beyond the first", {6800, 5450}, sized},
        {"below both", {5200, 5600}, model::kNoElement},
        {"on the exterior fixture", {8300, 5300}, model::kNoElement},
    };
    for (const Case& c : cases) EXPECT_EQ(f.inputs.PickGaikouPart(f.editor, c.p), c.expected) << c.what;
}

// A mirror about x = 5000 turns the base line round; it keeps the placed width or else the footprint's,
// plus a wall when the symbol is shifted by half a wall, and the depth changes its sign.
TEST(BihinFootprintWidth, AMirroredFixtureKeepsItsFootprintAlongItsBaseLine) {
    const struct Case {
        const char* what;
        bool symbol;
        int16_t kabeFlag;
        model::BihinPlacedSize size;
        int32_t footprint;
        int32_t mirroredEndX;
        int32_t mirroredDepth;
    } cases[] = {
        {"a built-in outline 600 wide", false, 0, {}, 600, 8400, 0},
        {"a symbol 900 wide", true, 0, {}, 900, 8100, 0},
        {"a symbol shifted by half a wall: a wall longer", true, 1, {}, 900, 7980, 0},
        {"a symbol at a placed width", true, 0, {1200, 0}, 900, 7800, 0},
        {"a symbol of negative depth", true, 0, {0, -450}, 900, 8100, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureEditor f;
        const int16_t code = c.symbol ? f.AddSymbolFixture("box.jxp", 900, 450, c.kabeFlag) : 0;
        const ElementIndex e = f.PlaceFixture(model::LayerRoom1, code, {1000, 1000}, {2000, 1000}, c.size);
        EXPECT_EQ(f.transforms.BihinFootprintWidth(f.plan, e), c.footprint);

        editor::ConvPoints(f.editor, e, editor::MirrorAboutVertical(5000));
        const std::span<const Point> v = model::ElementVertices(f.plan.elements.At(e));
        EXPECT_EQ(v[0], (Point{9000, 1000}));
        EXPECT_EQ(v[1], (Point{c.mirroredEndX, 1000}));
        EXPECT_EQ(model::GetBihinPlacedSize(f.plan, e).depth, c.mirroredDepth);
    }
}

TEST(BihinFootprintWidth, APlanNotLentIsMeasuredByTheInnerServices) {
    FixtureEditor f;
    const int16_t code = f.AddSymbolFixture("box.jxp", 900, 450, 0);
    const ElementIndex e = f.PlaceFixture(model::LayerRoom1, code, {1000, 1000}, {2000, 1000});
    model::Plan other;
    f.state.plan = &other;
    // The record's footprint is not known before its symbol was built: the inner answer is 0.
    EXPECT_EQ(f.transforms.BihinFootprintWidth(f.plan, e), 0);
    f.state.plan = &f.plan;
    EXPECT_EQ(f.transforms.BihinFootprintWidth(f.plan, e), 900);
}

}  // namespace
