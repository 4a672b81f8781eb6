// Plans whose links were damaged, kept under tests/malformed/plan_editor_fuzz/: each opens with the
// damaged-plan notice naming what was repaired, counts as modified, saves to a plan that opens whole
// and saves the same again, and takes the editor's script (select all, rotate, mirror copy, merge,
// delete, undo, redo, save and reopen) to its end. A hang ends at the test's timeout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz_harness.h"
#include "model/app.h"
#include "model/change_stamps.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "platform/atomic_file.h"
#include "platform/settings_store.h"
#include "sheet/engine/sheet_services_impl.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

struct Reading {
    Reading() : settings(dir / "settings.ini"), app(prompt, settings) {
        app.programFolder = dir.path();
        app.dataFolder = dir / "data";
        std::filesystem::create_directories(app.dataFolder);
    }
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    model::App app;
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
};

TEST(DamagedPlans, OpenWithTheNoticeAndTakeTheWholeScript) {
    struct Case {
        const char* file;
        const char* part;  // named in the notice
    };
    const Case cases[] = {
        {"looped-layer-list", "「図形」の一部"},
        {"looped-group-ring", "「図形」の一部"},
        {"room-naming-a-record-outside-its-table", "「図形」の一部"},
        {"room-without-its-record", "「図形」の一部"},
        {"room-record-owned-by-another-element", "「部屋」の一部"},
        {"free-list-through-a-room", "「図形」の一部"},
    };
    const std::filesystem::path folder =
        std::filesystem::path(KEST_SOURCE_DIR) / "tests" / "malformed" / "plan_editor_fuzz";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Reading r;
        const platform::Result<std::string> bytes = platform::ReadWholeFile(folder / c.file);
        ASSERT_TRUE(bytes);
        model::Plan plan;
        const platform::Result<model::PlanFileRead> read =
            model::ReadPlanBytes(r.app, plan, bytes.value(), r.sheet, r.rows);
        ASSERT_TRUE(read) << read.error().message;
        ASSERT_TRUE(read.value().damage);
        EXPECT_NE(model::DamagedPlanMessage(*read.value().damage).find(c.part), std::string::npos)
            << model::DamagedPlanMessage(*read.value().damage);
        EXPECT_TRUE(model::IsPlanModified(plan));

        const platform::Result<std::string> saved = model::MakePlanFileBytes(plan, r.sheet, r.rows);
        ASSERT_TRUE(saved);
        model::Plan again;
        const platform::Result<model::PlanFileRead> reread =
            model::ReadPlanBytes(r.app, again, saved.value(), r.sheet, r.rows);
        ASSERT_TRUE(reread);
        EXPECT_FALSE(reread.value().damage) << reread.value().damage->notes.front().why;
        EXPECT_EQ(model::MakePlanFileBytes(again, r.sheet, r.rows).value(), saved.value());

        const std::string& b = bytes.value();
        EXPECT_EQ(fuzz_harness::PlanEditor(reinterpret_cast<const uint8_t*>(b.data()), b.size()), 0);
    }
}

}  // namespace
