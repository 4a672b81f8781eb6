// The underlay editor as the plan window starts it: what a finished or cancelled edit leaves in the
// window, the Edit menu's items by name, and the start switches used once.
#include "underlay/shitae_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "editor/editor_fixture.h"
#include "editor/services/underlay_window.h"
#include "underlay/underlay_plugin.h"

namespace {

// The start command as the log shows it.
std::string StartName(editor::ShitaeStart command) {
    switch (command) {
        case editor::ShitaeStart::Load:
            return "Load";
        case editor::ShitaeStart::Scan:
            return "Scan";
        case editor::ShitaeStart::Open:
            break;
    }
    return "";
}

// The lent underlay editor and the plan window's part of a finished edit, one log.
struct Logged : editor::UnderlayWindow, editor::UnderlayDisplay {
    bool cmdShitae(editor::ShitaeStart command, int16_t slot) override {
        log.push_back("editor '" + StartName(command) + "' " + std::to_string(slot));
        return finished;
    }
    void ShowUnderlay() override { log.push_back("underlay shown"); }
    void PressExteriorRibbon() override { log.push_back("exterior ribbon"); }
    bool finished = false;
    std::vector<std::string> log;
};

struct ShitaeFixture : editor_testing::EditorFixture {
    ShitaeFixture() {
        underlay::Register(plugins);
        plugins.Lend<editor::UnderlayWindow>(&logged);
        plugins.Lend<editor::UnderlayDisplay>(&logged);
        plugins.AddCommand(editor::keys::kCmdGaikouBoxInput,
                           [this](editor::Editor&) { logged.log.push_back("exterior boxes"); });
    }
    bool Redrawn() const { return !view.log.empty() && view.log.back() == "DrawZumen"; }
    Logged logged;
};

TEST(CmdShitae, AFinishedEditShowsTheUnderlayAndTheSitePlanGoesOnToExteriorBoxes) {
    using Log = std::vector<std::string>;
    struct Case {
        const char* name;
        int16_t slot;
        bool finished;
        Log log;
    };
    const Case cases[] = {
        {"site plan finished",
         0,
         true,
         {"editor '' 0", "underlay shown", "exterior ribbon", "exterior boxes"}},
        {"floor 2 finished", 2, true, {"editor '' 2", "underlay shown"}},
        {"site plan cancelled", 0, false, {"editor '' 0"}},
        {"floor 1 cancelled", 1, false, {"editor '' 1"}},
    };
    for (const Case& c : cases) {
        ShitaeFixture f;
        f.logged.finished = c.finished;
        underlay::cmdShitae(f.editor, editor::ShitaeStart::Open, c.slot);
        EXPECT_EQ(f.logged.log, c.log) << c.name;
        EXPECT_TRUE(f.Redrawn()) << c.name;
    }
}

// "下絵編集" of the Edit menu: the site plan's item and the current floor's, run by their names.
TEST(CmdShitae, TheEditMenusItemsOpenTheSiteOrTheCurrentFloor) {
    ShitaeFixture f;
    f.editor.CurKai = model::kFloor2;
    EXPECT_TRUE(editor::RunPlugged(f.editor, editor::keys::kMnuEdit_Shitaes_0));
    EXPECT_TRUE(editor::RunPlugged(f.editor, editor::keys::kMnuEdit_Shitaes_1));
    EXPECT_EQ(f.logged.log, (std::vector<std::string>{"editor '' 0", "editor '' 2"}));
}

// The start step the underlay registers: loading wins over scanning, the switch goes once it was used,
// and a new plan is offered the module 910; without a switch nothing opens and the module stays.
TEST(StartUnderlay, TheSwitchOpensItsSlotOnceAndOffersTheModuleOf910) {
    struct Case {
        const char* name;
        editor::StartSwitches switches;
        std::vector<std::string> log;
        editor::StartSwitches after;
    };
    const Case cases[] = {
        {"load", {true, false, 1, 1000}, {"editor 'Load' 1"}, {false, false, 1, 910}},
        {"scan", {false, true, 0, 1000}, {"editor 'Scan' 0"}, {false, false, 0, 910}},
        {"both", {true, true, 0, 1000}, {"editor 'Load' 0"}, {false, true, 0, 910}},
        {"none", {false, false, 0, 1000}, {}, {false, false, 0, 1000}},
    };
    for (const Case& c : cases) {
        ShitaeFixture f;
        ASSERT_EQ(f.plugins.StartWindowSteps().size(), 1u) << c.name;
        editor::StartSwitches switches = c.switches;
        f.plugins.StartWindowSteps().front()(f.editor, switches);
        EXPECT_EQ(f.logged.log, c.log) << c.name;
        EXPECT_EQ(switches.shitaeLoad, c.after.shitaeLoad) << c.name;
        EXPECT_EQ(switches.shitaeScan, c.after.shitaeScan) << c.name;
        EXPECT_EQ(switches.gridModule, c.after.gridModule) << c.name;
    }
}

}  // namespace
