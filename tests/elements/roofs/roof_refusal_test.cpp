// A roof refused after some of its faces were stored leaves the plan as it found it: the next save writes
// the bytes the last one wrote.
#include <gtest/gtest.h>

#include <string>

#include "elements/roofs/auto_roof.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "roofs_fixture.h"
#include "sheet/engine/sheet_services_impl.h"

namespace {

using model::Point;

roofs::AutoYaneInput RefusedRoofInput(const std::vector<Point>& outline) {
    roofs::AutoYaneInput in;
    in.outline = outline;
    in.koubai = 4;
    in.nokiNode = 600;
    return in;
}

std::string SavedRoofBytes(model::Plan& plan) {
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    const platform::Result<std::string> bytes = model::MakePlanFileBytes(plan, sheet, rows);
    EXPECT_TRUE(bytes.ok()) << (bytes.ok() ? "" : bytes.error().message);
    return bytes.ok() ? bytes.value() : std::string();
}

// The face-record table holds one record more before it can grow no further: the L's first face is
// stored, its second fails. The floor's earlier faces, which the edge pull would move, come back too.
TEST(RoofRefusal, AFailureAfterTheFirstFaceWasStoredLeavesTheSavedBytesAsTheyWere) {
    roofs_testing::RoofsFixture f;
    ASSERT_TRUE(roofs::MakeAutoYane(f.plan, RefusedRoofInput(roofs_testing::RectR())).ok());
    model::RecordPool<model::YaneFaceRecord>& faces = f.plan.records.YaneFaceRecords;
    faces.Header.Capacity = INT16_MAX - model::kRecordGrowth + 1;
    faces.Header.Count = static_cast<int16_t>(faces.Header.Capacity - 1);
    faces.Records.resize(static_cast<size_t>(faces.Header.Capacity) + 1);
    f.plan.roofThickness.YaneAtumiRecords.resize(faces.Records.size());
    const std::string before = SavedRoofBytes(f.plan);

    std::vector<Point> l = roofs_testing::ShapeL();
    for (Point& p : l) p.x += 4550;  // over the rectangle's faces
    const platform::Status made = roofs::MakeAutoYane(f.plan, RefusedRoofInput(l));
    ASSERT_FALSE(made.ok());
    EXPECT_NE(made.error().message.find("roof"), std::string::npos) << made.error().message;
    EXPECT_TRUE(SavedRoofBytes(f.plan) == before) << "the refused roof changed the saved plan";
    EXPECT_EQ(f.Faces().size(), 4u);
}

}  // namespace
