// A number stored in a plan file is finite: a NaN or an infinity in any float or double field is damage,
// refused with the field and the place where it was read, before any of it reaches the plan.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "plan_file_fixture.h"

namespace plan_file_test {
namespace {

template <typename T>
std::string BytesOf(T v) {
    std::string b(sizeof v, '\0');
    std::memcpy(b.data(), &v, sizeof v);  // little-endian, as the file stores it
    return b;
}

TEST(PlanFileNumbers, ANumberThatIsNotFiniteIsDamageNamingItsField) {
    struct Case {
        const char* name;
        std::function<void(model::Plan&)> mark;  // sets the field to a value first found there in the bytes
        std::string marked;
        std::string bad;
        const char* field;
    };
    const Case cases[] = {
        {"eaves overhang of the property record", [](model::Plan& p) { p.BukkenData.NokiNode = 617.25f; },
         BytesOf(617.25f), BytesOf(std::numeric_limits<float>::quiet_NaN()), "property value"},
        {"slope of a roof face, inside a fixed-width run",
         [](model::Plan& p) { p.records.YaneFaceRecords[model::RecordIndex{0}].Koubai = 0.4171875; },
         BytesOf(0.4171875), BytesOf(std::numeric_limits<double>::infinity()), "roof face pitch"},
        {"compass angle", [](model::Plan& p) { p.wide.NorthAngle = 15.0625f; }, BytesOf(15.0625f),
         BytesOf(-std::numeric_limits<float>::infinity()), "compass angle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run;
        FakeSheetServices sheet;
        model::NoSheetRows rows;
        model::Plan plan;
        BuildSamplePlan(run, plan, sheet, SheetContent::None);
        c.mark(plan);
        const platform::Result<std::string> saved = model::MakePlanFileBytes(plan, sheet, rows);
        ASSERT_TRUE(saved.ok());
        std::string bytes = saved.value();
        const size_t at = bytes.find(c.marked);
        ASSERT_NE(at, std::string::npos);
        model::Plan clean;
        ASSERT_TRUE(model::ReadPlanBytes(run.app, clean, bytes, sheet, rows).ok());

        bytes.replace(at, c.bad.size(), c.bad);
        model::Plan read;
        const platform::Result<model::PlanFileRead> r =
            model::ReadPlanBytes(run.app, read, bytes, sheet, rows);
        ASSERT_FALSE(r.ok());
        const platform::Error& e = r.error();
        EXPECT_EQ(e.kind, platform::ErrorKind::Damaged);
        EXPECT_EQ(e.field, c.field);
        EXPECT_NE(e.message.find("not finite"), std::string::npos) << e.message;
        ASSERT_TRUE(e.offset);
        EXPECT_EQ(*e.offset, at + c.bad.size());
    }
}

}  // namespace
}  // namespace plan_file_test
