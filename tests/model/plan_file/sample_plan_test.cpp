#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "elements/rooms/room_label.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"
#include "model/outline/floor_outline.h"
#include "model/plan_file/plan_file.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_record_types.h"
#include "model/sheet_layer_slots.h"
#include "plan_file_fixture.h"
#include "sample_house.h"
#include "sheet/documents/site_figures.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_services_impl.h"
#include "support/temp_dir.h"

namespace plan_file_test {
namespace {

// The sample property of the program folder is checked in: the writer must still write the sample
// house to exactly its bytes, and the sample read and saved again must give the checked-in resaved
// file (the read empties the unused layer entry, so the two differ there).
TEST(SamplePlan, ThePropertyInTheProgramFolderIsWhatTheWriterWrites) {
    TestRun run;
    sheet::SheetEngineServices sheet;
    const std::filesystem::path file =
        std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
    ExpectFixtureBytes(file, SamplePlanBytes(run, sheet, SheetContent::Pages));

    model::Plan plan;
    model::NoSheetRows rows;
    ASSERT_TRUE(model::ReadPlanFile(run.app, plan, file, sheet, rows));
    EXPECT_NE(plan.elements.LayerHeads[model::LayerRoom1].Head, model::kNoElement);
    EXPECT_NE(plan.elements.LayerHeads[model::LayerRoom2].Head, model::kNoElement);
    EXPECT_EQ(plan.BukkenData.Texts[0], "サンプル邸新築工事");
    const platform::Result<std::string> saved = model::MakePlanFileBytes(plan, sheet, rows);
    ASSERT_TRUE(saved) << saved.error().message;
    ExpectFixtureBytes(FixtureFolder() / "sample.resaved.jxz", saved.value());
}

// Each room of the sample is stored as the room refresh stores one: its name, a label that shows the
// name, and the label point inside the room.
TEST(SamplePlan, RoomLabelsNameTheirRoomsAndLieInsideThem) {
    TestRun run;
    sheet::SheetEngineServices sheet;
    const std::filesystem::path file =
        std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
    model::Plan plan;
    model::NoSheetRows rows;
    ASSERT_TRUE(model::ReadPlanFile(run.app, plan, file, sheet, rows));
    int checked = 0;
    for (const model::LayerIndex layer : {model::LayerRoom1, model::LayerRoom2, model::LayerRoom3})
        for (const model::ElementIndex e : model::LayerElements(plan, layer)) {
            const model::PlanElement& el = plan.elements.At(e);
            if (el.Kind() != model::KindRoom) continue;
            ASSERT_TRUE(plan.records.RoomRecords.Holds(el.KindIndex));
            const model::RoomRecord& r = plan.records.RoomRecords[el.KindIndex];
            const std::string& name = r.Name;
            SCOPED_TRACE(name);
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(rooms::SplitRoomLabel(r.LabelText).text, name);
            const std::span<const model::Point> outline = model::ElementVertices(el);
            EXPECT_TRUE(model::PointInElementPolygon(outline, 0, r.LabelPos.x, r.LabelPos.y))
                << r.LabelPos.x << "," << r.LabelPos.y;
            // Not on the outline either: the name would stand half outside.
            for (size_t i = 0; i < outline.size(); ++i)
                EXPECT_FALSE(
                    model::PointOnSegment(r.LabelPos, outline[i], outline[(i + 1) % outline.size()], 0));
            ++checked;
        }
    EXPECT_EQ(checked, 14);
}

int CountOf(const model::Plan& plan, model::LayerIndex layer, model::ElementKind kind) {
    int n = 0;
    for (const model::ElementIndex e : model::LayerElements(plan, layer))
        n += plan.elements.At(e).Kind() == kind;
    return n;
}

// The shipped sample read back as the program opens it (no message): a floor outline on each of its two
// floors with outer-wall segments along it and inner walls, every door and window with a height and a
// head at or above it, stairs, the roof faces the automatic roof made, a site of two triangles whose
// area is the design summary's, the construction method's caption, and a print page holding the
// floor-1 plan inside its A4 paper.
TEST(SamplePlan, IsAHouseOfTwoFloorsWithItsRoofSiteAndPrintPage) {
    TestRun run;
    sheet::SheetEngineServices sheet;
    const std::filesystem::path file =
        std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
    model::Plan plan;
    model::NoSheetRows rows;
    ASSERT_TRUE(model::ReadPlanFile(run.app, plan, file, sheet, rows));
    EXPECT_TRUE(run.prompt.shown.empty());

    for (const model::FloorIndex floor : {model::kFloor1, model::kFloor2}) {
        SCOPED_TRACE(floor.value());
        const model::LayerIndex walls = model::KaiToGaisyuLayer(floor);
        EXPECT_EQ(CountOf(plan, walls, model::KindGaisyu), 1);
        int outer = 0, inner = 0;
        for (const model::ElementIndex e : model::LayerElements(plan, walls)) {
            const model::PlanElement& el = plan.elements.At(e);
            if (el.Kind() != model::KindKabe) continue;
            const int16_t type = plan.records.KabeRecords[el.KindIndex].Type;
            outer += type == model::KabeTypeSiyou;
            inner += type == model::KabeTypeWall;
            EXPECT_NE(type, model::KabeTypeTesuri);
        }
        EXPECT_EQ(outer, 4);
        EXPECT_EQ(inner, 4);
        EXPECT_EQ(CountOf(plan, model::KaiToRoomLayer(floor), model::KindKabeatu), 4);
        int fittings = 0;
        for (const model::ElementIndex e : model::LayerElements(plan, model::KaiToTateguLayer(floor))) {
            const model::TateguRecord& t = plan.records.TateguRecords[plan.elements.At(e).KindIndex];
            SCOPED_TRACE(t.Kosyou);
            EXPECT_GT(t.Height, 0);
            EXPECT_GE(t.Uwaba, t.Height);
            EXPECT_GT(t.SheetID, 0);
            ++fittings;
        }
        EXPECT_GE(fittings, 6);
    }
    EXPECT_EQ(model::FindGaisyuElement(plan, model::kFloor3), model::kNoElement);
    EXPECT_EQ(CountOf(plan, model::LayerRoom1, model::KindKaidan), 1);
    EXPECT_GE(CountOf(plan, model::LayerYane, model::KindYaneFace), 2);
    EXPECT_GE(CountOf(plan, model::LayerYane, model::KindNokiBase), 1);

    EXPECT_TRUE(sheet::HasShikichiOutline(plan.sheet));
    // The two triangles over the diagonal, measured as the area table prints them: 18.60 x 8.87 each.
    EXPECT_NEAR(sheet::GetShikichiMenseki(plan.sheet), 164.98, 0.005);
    EXPECT_EQ(plan.BukkenData.Texts[5], "164.98");
    EXPECT_EQ(plan.wide.Kouhou.KouhouMethod, 1);
    EXPECT_EQ(plan.BukkenData.Texts[4], "在来工法");

    // The print page: a floor-1 plan figure (kind 10) in a locked group, inside A4 portrait.
    const model::SheetBookIndex book = sheet::FindSheetBook(plan.sheet, "平面図");
    ASSERT_NE(book, model::kNoSheetBook);
    EXPECT_EQ(plan.sheet.BookTable.At(book).PaperSetup, "0091");
    const model::SheetLayerIndex page = model::FindSheetLayer(plan.sheet, "平面図:ページ1");
    ASSERT_TRUE(plan.sheet.LayerTable.Holds(page));
    const model::SheetLayer& layer = plan.sheet.LayerTable.At(page);
    int figures = 0;
    for (int16_t i = 0; i < layer.Count; ++i) {
        const model::SheetOp& op = layer.Ops[static_cast<size_t>(i)];
        if (op.IsDeleted() || op.OpCode != model::SheetOpArea) continue;
        EXPECT_EQ(op.AttrCode & 0x1F, 10);
        const model::SheetArea& a = plan.sheet.SheetAreas.Records[static_cast<size_t>(op.EntityIndex)];
        EXPECT_GE(std::min(a.X1, a.X2), 0);
        EXPECT_GE(std::min(a.Y1, a.Y2), 0);
        EXPECT_LE(std::max(a.X1, a.X2), 11906);
        EXPECT_LE(std::max(a.Y1, a.Y2), 16838);
        ++figures;
    }
    EXPECT_EQ(figures, 1);
}

}  // namespace
}  // namespace plan_file_test
