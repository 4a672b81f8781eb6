#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "plan_file_fixture.h"
#include "sheet/engine/sheet_services_impl.h"

namespace plan_file_test {
namespace {

using model::Plan;

// One damage of a few kinds: bytes overwritten at random, a 16-bit value set to a boundary, the file
// cut, a run of bytes removed or repeated. Half of the places lie outside the element table, which
// takes most of the file.
std::string Damage(const std::string& bytes, std::mt19937& random) {
    std::string d = bytes;
    const size_t tableStart = BlockOffset(bytes, model::TagElements);
    const size_t tableLength = BlockOffset(bytes, model::TagSheetData) - tableStart;
    auto at = [&](size_t size) {
        size_t p = std::uniform_int_distribution<size_t>(0, size - 1)(random);
        if (random() % 2 == 0 && p >= tableStart && size > tableStart + tableLength)
            p = tableStart + tableLength + (p - tableStart) % (size - tableStart - tableLength);
        return p;
    };
    switch (random() % 5) {
        case 0:
            for (unsigned n = 1 + random() % 4; n > 0; --n) d[at(d.size())] = static_cast<char>(random());
            break;
        case 1: {
            static constexpr int16_t kBoundaries[] = {0, 1, -1, 0x7FFF, -0x8000, 30100, 30101};
            PutInt16(d, at(d.size() - 1) & ~size_t{1}, kBoundaries[random() % 7]);
            break;
        }
        case 2:
            d.resize(at(d.size()));
            break;
        case 3:
            d.erase(at(d.size()), 1 + random() % 64);
            break;
        case 4: {
            const size_t from = at(d.size());
            d.insert(at(d.size()), d.substr(from, 1 + random() % 64));
            break;
        }
    }
    return d;
}

// Thousands of damaged copies of the sample plan: each read ends, one that opens saves to a file that
// reads back to the same bytes, and a failed one leaves an empty plan with nothing of the plan that
// was open or of the damaged file.
TEST(PlanFileMutation, DamagedCopiesNeverCrashHangOrLeaveAHalfPlan) {
    TestRun run;
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    const std::string sample = SamplePlanBytes(run, sheet, SheetContent::Pages);
    Plan open;
    ASSERT_TRUE(model::ReadPlanBytes(run.app, open, sample, sheet, rows));
    const platform::Result<std::string> openBytes = model::MakePlanFileBytes(open, sheet, rows);
    ASSERT_TRUE(openBytes);
    // What a refusal leaves: the empty plan, over the run's grid table and fixture catalogue.
    Plan empty = open;
    ASSERT_FALSE(model::ReadPlanBytes(run.app, empty, "", sheet, rows));
    ASSERT_EQ(empty.BukkenData, model::BukkenRecord{});
    ASSERT_EQ(empty.elements.LayerHeads[model::LayerRoom1].Head, model::kNoElement);
    const platform::Result<std::string> emptyBytes = model::MakePlanFileBytes(empty, sheet, rows);
    ASSERT_TRUE(emptyBytes);

    std::mt19937 random(20240611);
    Plan target = open;
    int failures = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string damaged = Damage(sample, random);
        if (model::ReadPlanBytes(run.app, target, damaged, sheet, rows)) {
            // What opens saves, and the saved file opens whole as a plan that saves to the same bytes.
            const platform::Result<std::string> saved = model::MakePlanFileBytes(target, sheet, rows);
            ASSERT_TRUE(saved) << i << ": " << saved.error().message;
            Plan again;
            const platform::Result<model::PlanFileRead> reread =
                model::ReadPlanBytes(run.app, again, saved.value(), sheet, rows);
            ASSERT_TRUE(reread && !reread.value().damage) << i;
            const platform::Result<std::string> resaved = model::MakePlanFileBytes(again, sheet, rows);
            ASSERT_TRUE(resaved && resaved.value() == saved.value()) << i;
            target = open;
            continue;
        }
        ++failures;
        ASSERT_EQ(target.BukkenData, empty.BukkenData) << i;
        ASSERT_EQ(target.sheet, empty.sheet) << i;
        ASSERT_EQ(target.elements.ElementPool.size(), empty.elements.ElementPool.size()) << i;
        if (i % 300 == 0) {
            platform::Result<std::string> now = model::MakePlanFileBytes(target, sheet, rows);
            ASSERT_TRUE(now && now.value() == emptyBytes.value()) << i;
        }
        target = open;
    }
    EXPECT_GT(failures, 200);  // the damage reaches the checks, not only the padding
}

}  // namespace
}  // namespace plan_file_test
