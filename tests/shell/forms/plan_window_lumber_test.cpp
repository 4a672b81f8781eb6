// The lumber take-off's toolbar key through the real plan window offscreen: a plan without rooms
// leaves everything as it was; Cancel at the question saves nothing; OK saves the plan, writes
// chain.dat for the launcher and closes the window hidden, leaving the frame without a plan and the
// dispatch ended with the window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "forms_fixture.h"
#include "model/element_chain.h"
#include "model/element_kind.h"
#include "model/element_store.h"
#include "model/indices.h"
#include "platform/paths.h"
#include "started_editor.h"
#include "support/cp932_file.h"

namespace {

using namespace shell_forms_test;

constexpr const char* kQuestion =
    "「木拾い」を行うためにために図面を保存する必要があります。\r\n保存しますか?";

struct LumberWindow : StartedEditor {
    // The plan file as the copy left it an hour ago, so that a save shows in its time.
    fs::file_time_type AgePlanFile() {
        const fs::file_time_type aged = fs::last_write_time(plan) - std::chrono::hours(1);
        fs::last_write_time(plan, aged);
        return aged;
    }
    void DeleteRooms() {
        for (const model::LayerIndex layer : {model::LayerRoom1, model::LayerRoom2, model::LayerRoom3}) {
            std::vector<model::ElementIndex> rooms;
            for (const model::ElementIndex i : model::LayerElements(run.plan, layer))
                if (run.plan.elements.At(i).Kind() == model::KindRoom) rooms.push_back(i);
            for (const model::ElementIndex i : rooms)
                ASSERT_TRUE(model::DeleteElement(run.plan, run.sheetRows, i).ok());
        }
    }
    void ClickKibiroi() { zumen().SSPanelTop_ButtonClick(zumen().Button(editor::keys::kKibiroi)); }
    QWidget* Toolbar() { return zumen().Toolbar().Widget(); }
};

// What a hand-over that does not happen leaves: the plan file untouched, no chain.dat, the window
// shown with its toolbar taking clicks again.
void ExpectNothingHandedOver(LumberWindow& w, fs::file_time_type aged) {
    EXPECT_EQ(fs::last_write_time(w.plan), aged);
    EXPECT_FALSE(fs::exists(w.dir / "chain.dat"));
    ASSERT_NE(w.frame().PlanWindow(), nullptr);
    EXPECT_TRUE(w.zumen().isVisible());
    EXPECT_TRUE(w.Toolbar()->isEnabled());
}

TEST(PlanWindowLumber, APlanWithoutRoomsAsksNothing) {
    App();
    LumberWindow w;
    ASSERT_TRUE(w.Start());
    w.DeleteRooms();
    const fs::file_time_type aged = w.AgePlanFile();
    // The button is hidden in this edition; the registration enabled it, and a hidden button still runs.
    ASSERT_TRUE(w.zumen().Button(editor::keys::kKibiroi)->isEnabled());
    w.ClickKibiroi();
    EXPECT_TRUE(w.prompt.shown.empty());
    ExpectNothingHandedOver(w, aged);
}

TEST(PlanWindowLumber, CancelAtTheQuestionSavesNothing) {
    App();
    LumberWindow w;
    ASSERT_TRUE(w.Start());
    const fs::file_time_type aged = w.AgePlanFile();
    w.prompt.answers.push_back(platform::PromptAnswer::Cancel);
    w.ClickKibiroi();
    ASSERT_EQ(w.prompt.shown.size(), 1u);
    EXPECT_EQ(w.prompt.shown[0].text, kQuestion);
    EXPECT_EQ(w.prompt.shown[0].icon, platform::PromptIcon::Question);
    EXPECT_EQ(w.prompt.shown[0].buttons, platform::PromptButtons::OkCancel);
    ExpectNothingHandedOver(w, aged);
}

TEST(PlanWindowLumber, OkSavesThePlanWritesChainDatAndClosesTheWindowHidden) {
    App();
    LumberWindow w;
    ASSERT_TRUE(w.Start());
    const fs::file_time_type aged = w.AgePlanFile();
    w.prompt.answers.push_back(platform::PromptAnswer::Ok);
    QMdiSubWindow* sub = w.frame().findChild<QMdiSubWindow*>();
    ASSERT_NE(sub, nullptr);
    w.ClickKibiroi();
    ASSERT_EQ(w.prompt.shown.size(), 1u);  // hidden, the window's close asked nothing more
    EXPECT_NE(fs::last_write_time(w.plan), aged);
    fs::path handed = w.plan;
    handed.replace_extension(".jxx");
    const std::string line = "\\Pelmor.exe " + platform::WindowsFromNative(handed.string()) + "\r\n";
    EXPECT_EQ(testing_support::Cp932FileText(w.dir / "chain.dat"), line);
    EXPECT_FALSE(fs::exists(w.dir / "バックアップ.bak"));
    // The dispatch ended with the window: its toolbar was not given back its clicks.
    EXPECT_FALSE(sub->isVisible());
    EXPECT_FALSE(w.Toolbar()->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.frame().PlanWindow(), nullptr);
    EXPECT_EQ(w.windows.Host(), nullptr);
    EXPECT_TRUE(w.frame().isVisible());
}

}  // namespace
