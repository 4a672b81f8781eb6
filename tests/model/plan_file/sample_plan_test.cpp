#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "elements/rooms/room_label.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"
#include "model/plan_file/plan_file.h"
#include "model/records/kind_record_types.h"
#include "plan_file_fixture.h"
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

}  // namespace
}  // namespace plan_file_test
