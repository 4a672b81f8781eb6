/*
 * Checks what a plan holds after ResetPlanData, how the keys of heimen.ini change its defaults
 * through LoadPlanDefaults, and which path GetInitialSettingsFolder forms from a method number and
 * a set name. The tests work in the data folder of a TestRun, where heimen.ini exists only if the
 * test writes it. The ini and path tests are tables of cases, and SCOPED_TRACE shows which row
 * failed.
 */
#include "model/new_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/plan_defaults.h"
#include "plan_file_fixture.h"
#include "support/temp_dir.h"

namespace plan_file_test {
namespace {

using model::Plan;

// BuildSamplePlan resets the plan itself before filling it, so the second reset is the one under
// test. A thickness of 150 has to turn into 200, while the filter, raised from the sample's 2 to
// 3, has to survive.
TEST(NewPlan, WithoutHeimenIniEveryValueStartsFromItsDefault) {
    TestRun run;
    FakeSheetServices sheet;
    Plan plan;
    BuildSamplePlan(run, plan, sheet, SheetContent::None);  // a plan that was open before
    plan.roofThickness.DefaultYaneAtumi = 150;
    plan.BukkenData.Noki1 = 3000.0f;
    plan.wide.TateguKeyFilter = 3;
    model::ResetPlanData(run.app, plan, sheet);

    EXPECT_EQ(plan.roofThickness.DefaultYaneAtumi, 200);
    EXPECT_EQ(plan.wide.AutoYaneType, 1);
    EXPECT_EQ(plan.DodaiHeight, 105);
    EXPECT_EQ(plan.wide.DefaultKeraba, 0);
    EXPECT_EQ(plan.elements.ElementCapacity, 1000);
    EXPECT_EQ(plan.elements.LayerHeads[model::LayerKiso].Head, model::kNoElement);
    // Layers do not all start alike: LayerKiso holds kNoElement, but layer 15 starts at element
    // index 0.
    EXPECT_EQ(plan.elements.LayerHeads[model::LayerIndex{15}].Head, model::ElementIndex{0});
    EXPECT_EQ(plan.records.RoomRecords.Header.FreeHead, model::kNoRecord);
    EXPECT_EQ(plan.records.RoomRecords.Header.Capacity, 0);
    EXPECT_EQ(plan.hojyo.HojyoCapacity, 10);
    EXPECT_EQ(plan.wide.AreaValueStrings[10], "0.00");
    EXPECT_EQ(plan.wide.CurTateguWidth, 600);
    EXPECT_EQ(plan.wide.FileVersion, 28);
    EXPECT_FALSE(model::IsPlanModified(plan));
    // The texts, settings and textures of the previous plan do not pass to the new one ...
    EXPECT_EQ(plan.BukkenData, model::BukkenRecord{});
    EXPECT_EQ(plan.wide.Kouhou, model::KouhouRecord{});
    EXPECT_EQ(plan.wide.SpareText, std::string(80, '\0'));
    // The sample gave slot 5 its own file name, so finding dummy.bmp here shows that the slot was
    // written again.
    EXPECT_EQ(plan.exteriorTextures.SurfaceTextures[5], (run.app.dataFolder / "dummy.bmp").string());
    EXPECT_EQ(plan.textures.TextureCount, 0);
    EXPECT_EQ(plan.textureMarks.TextureMarkCount, 0);
    // ... while the run's grid table and fixture catalogue and what the ini does not set stay.
    EXPECT_EQ(plan.grid.GridTypeCount[0], 2);
    // The sample leaves CurGridType at 0, the 910 type, so the 1 comes from the reset choosing
    // anew in the table it kept.
    EXPECT_EQ(plan.grid.CurGridType, 1);  // the first type of 1000 mm
    EXPECT_EQ(plan.bihin.BihinCount, 2);
    EXPECT_EQ(plan.wide.TateguKeyFilter, 3);
}

TEST(NewPlan, HeimenIniKeysSetTheDefaultsAndBadValuesFallBack) {
    struct Case {
        std::string ini;
        int32_t atumi;
        int16_t autoYane;
        float noki1, koubai;
        int32_t dodai;
        int16_t douHeight, tateguKey;
    };
    // The first row is an empty file and gives the plain defaults. The last row has to give the
    // same numbers, since text, an empty value and a number too large for the field (1e99) each
    // fall back.
    const std::vector<Case> cases = {
        {"", 200, 1, 3400.0f, 4.0f, 105, 0, -1},
        {"[Yane]\r\natumi=180\r\n[Program]\r\nAutoYane=2\r\n[INIT]\r\nnoki1=3200\r\nkoubai=4.5\r\n"
         "dodai=120\r\ndouHeight=150\r\nTateguKey=4\r\n",
         180, 2, 3200.0f, 4.5f, 120, 150, 4},
        // yaneatumi comes after atumi; "-1" keeps the value.
        {"[Yane]\r\natumi=180\r\nyaneatumi=210\r\n[INIT]\r\nnoki1=-1\r\n", 210, 1, 3400.0f, 4.0f, 105, 0, -1},
        {"[Yane]\r\natumi=abc\r\n[Program]\r\nAutoYane=\r\n[INIT]\r\nnoki1=x\r\nkoubai=?\r\ndodai=1e99\r\n"
         "TateguKey=q\r\n",
         200, 1, 3400.0f, 4.0f, 105, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        TestRun run;
        FakeSheetServices sheet;
        testing_support::WriteFile(run.app.dataFolder / "heimen.ini", c.ini);
        Plan plan;
        model::ResetPlanData(run.app, plan, sheet);
        // ResetPlanData leaves the filter alone when the ini does not set it, so the test gives it
        // a known start. This has to come before LoadPlanDefaults, or the 4 read in the second
        // case would be overwritten.
        plan.wide.TateguKeyFilter = -1;
        model::LoadPlanDefaults(plan, run.app.dataFolder / "heimen.ini");
        EXPECT_EQ(plan.roofThickness.DefaultYaneAtumi, c.atumi);
        EXPECT_EQ(plan.wide.AutoYaneType, c.autoYane);
        EXPECT_EQ(plan.BukkenData.Noki1, c.noki1);
        EXPECT_EQ(plan.BukkenData.Koubai, c.koubai);
        EXPECT_EQ(plan.DodaiHeight, c.dodai);
        EXPECT_EQ(plan.BukkenData.DouHeight, c.douHeight);
        EXPECT_EQ(plan.wide.TateguKeyFilter, c.tateguKey);
    }
}

// The construction-set name comes from plan files: it only ever names a file in its folder.
TEST(NewPlan, InitialSettingsFileLiesUnderItsMethodFolder) {
    struct Case {
        int16_t method;
        std::string name;
        std::string expected;  // relative to the data folder; "" for none
    };
    // Methods 0 and 1 share one folder, 2 has its own and 3 has none. An empty name, or one with
    // parent steps, a root or a drive, gives an empty path.
    const std::vector<Case> cases = {
        {0, "標準.bsd", "初期設定/在来工法/標準.bsd"},
        {1, "a.bsd", "初期設定/在来工法/a.bsd"},
        {2, "b.bsd", "初期設定/2X4工法/b.bsd"},
        {3, "c.bsd", ""},
        {0, "", ""},
        {0, "..\\..\\heimen.ini", ""},
        {2, "/etc/passwd", ""},
        {0, "C:\\x.bsd", ""},
    };
    TestRun run;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plan plan;
        plan.wide.Kouhou.KouhouMethod = c.method;
        plan.wide.Kouhou.KouhouSetName = c.name;
        const std::filesystem::path got = model::GetInitialSettingsFolder(run.app, plan);
        // The empty case is mapped by hand because joining the data folder with an empty string
        // gives the folder itself, not an empty path.
        EXPECT_EQ(got, c.expected.empty() ? std::filesystem::path() : run.app.dataFolder / c.expected);
    }
}

}  // namespace
}  // namespace plan_file_test
