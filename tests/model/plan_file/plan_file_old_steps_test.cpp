#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/records/kind_records.h"
#include "model/upgrade/plan_upgrade_parts.h"
#include "model/upgrade/plan_upgrade_stairs.h"
#include "plan_file_fixture.h"
#include "plan_file_old_fixture.h"

namespace plan_file_test {
namespace {

using model::Plan;
using model::Point;

model::ElementIndex AddStairs(Plan& plan, int16_t kindIndex) {
    const auto e = AddElement(plan, model::LayerRoom1, model::KindKaidan,
                              {Point{0, 0}, Point{910, 0}, Point{910, 1820}, Point{0, 1820}});
    plan.elements.At(e).KindIndex = model::RecordIndex{kindIndex};
    return e;
}

void SizeStairsPool(Plan& plan, int16_t count, int16_t capacity) {
    plan.records.KaidanRecords.Header = model::PoolHeader{count, capacity, model::kNoRecord};
    plan.records.KaidanRecords.Records.assign(static_cast<size_t>(capacity) + 1, model::KaidanRecord{});
}

int16_t KindIndexOf(const Plan& plan, model::ElementIndex e) {
    return plan.elements.At(e).KindIndex.value();
}

// Records that name their element stay; the rest of the table below its upper bound becomes the
// free list, lowest first, and the upper record is handed out once that list is empty.
TEST(PlanFileOldSteps, StairsRecordsKeepTheirOwnersAndFreeTheRest) {
    Plan p;
    SizeStairsPool(p, 5, 5);
    const auto a = AddStairs(p, 1);
    const auto b = AddStairs(p, 3);
    p.records.KaidanRecords[model::RecordIndex{1}].Owner = a;
    p.records.KaidanRecords[model::RecordIndex{3}].Owner = b;
    ASSERT_TRUE(model::UpgradeKaidanRecords(p));
    const auto& h = p.records.KaidanRecords.Header;
    EXPECT_EQ(h.Count, 5);
    EXPECT_EQ(h.Capacity, 5);
    EXPECT_EQ(KindIndexOf(p, a), 1);
    EXPECT_EQ(KindIndexOf(p, b), 3);
    std::vector<int16_t> handedOut;
    for (int i = 0; i < 4; ++i) handedOut.push_back(model::TakePoolRecord(p.records.KaidanRecords).value());
    EXPECT_EQ(handedOut, (std::vector<int16_t>{0, 2, 4, 5}));
}

// An element whose record is outside the table or names another element gets a new record.
TEST(PlanFileOldSteps, StairsWithoutARecordOfTheirOwnGetANewOne) {
    struct Case {
        std::string name;
        int16_t count, capacity;
        std::vector<int16_t> kindIndices;  // the first element owns record 0 when it is within the table
        std::vector<int16_t> expected;
    };
    const std::vector<Case> cases = {
        {"two elements on one record", 1, 10, {0, 0}, {0, 1}},
        {"outside the table", 5, 5, {0, 7}, {0, 1}},
        {"the upper record is no valid record", 5, 5, {0, 5}, {0, 1}},
        // Nobody keeps a record; they are handed out in layer order, the newest element first.
        {"an empty table", 0, 0, {0, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plan p;
        SizeStairsPool(p, c.count, c.capacity);
        std::vector<model::ElementIndex> elements;
        for (int16_t k : c.kindIndices) elements.push_back(AddStairs(p, k));
        p.records.KaidanRecords[model::RecordIndex{0}].Owner = elements[0];
        ASSERT_TRUE(model::UpgradeKaidanRecords(p));
        for (size_t i = 0; i < elements.size(); ++i) {
            EXPECT_EQ(KindIndexOf(p, elements[i]), c.expected[i]);
            EXPECT_EQ(p.records.KaidanRecords[model::RecordIndex{c.expected[i]}].Owner, elements[i]);
        }
        EXPECT_EQ(p.stairsSteps.KaidanStepRecords[1].StepPairs.size(), 9u);
    }
}

// Old model paths keep their part from the part folder on; one that would still lead out of the data
// folder is dropped. Only names inside a part folder become files.
TEST(PlanFileOldSteps, PartModelPathsStayInsideThePartFolders) {
    const std::vector<std::pair<std::string, std::string>> upgrades = {
        {"C:\\旧データ\\外構部品\\門柱.jx3", "外構部品\\門柱.jx3"},
        {"\\\\server\\share\\外構部品\\木\\松.jx3", "外構部品\\木\\松.jx3"},
        {"門柱.jx3", "門柱.jx3"},
        {"", ""},
        {"D:\\parts\\bench.jx3", ""},
        {"..\\..\\etc\\bench.jx3", ""},
        {"外構部品\\..\\..\\bench.jx3", ""},
    };
    Plan p;
    std::vector<model::ElementIndex> parts;
    for (const auto& [stored, upgraded] : upgrades) {
        const auto e = AddElement(p, model::LayerGaikou, model::KindGaikouPart, {Point{0, 0}, Point{1, 1}});
        const auto r = model::NewGaikouPartRecord(p, e);
        p.records.GaikouPartRecords[r].ModelFile = stored;
        p.records.GaikouPartRecords[r].SymbolSheet = 2;
        p.elements.At(e).KindIndex = r;
        parts.push_back(e);
    }
    ASSERT_TRUE(model::UpgradeGaikouPartPaths(p));
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(upgrades[i].first);
        const model::GaikouPartRecord& r = p.records.GaikouPartRecords[p.elements.At(parts[i]).KindIndex];
        EXPECT_EQ(r.ModelFile, upgrades[i].second);
        EXPECT_EQ(r.SymbolSheet, -1);
    }

    TestRun run;
    const std::vector<std::pair<std::string, std::optional<std::string>>> files = {
        {"外構部品\\門柱.jx3", "外構部品/門柱.jx3"},
        {"備品\\kitchen.jx3", "備品/kitchen.jx3"},
        {"シンボル\\a\\b.jxp", "シンボル/a/b.jxp"},
        {"門柱.jx3", std::nullopt},
        {"外構部品", std::nullopt},
        {"外構部品\\..\\門柱.jx3", std::nullopt},
        {"テクスチャ\\外構部品\\門柱.jx3", std::nullopt},
        {"C:\\外構部品\\門柱.jx3", std::nullopt},
    };
    for (const auto& [name, expected] : files) {
        SCOPED_TRACE(name);
        std::optional<std::filesystem::path> path = model::ResolvePartModelFile(run.app, name);
        ASSERT_EQ(path.has_value(), expected.has_value());
        if (expected) {
            EXPECT_EQ(*path, run.app.dataFolder / *expected);
        }
    }
}

}  // namespace
}  // namespace plan_file_test
