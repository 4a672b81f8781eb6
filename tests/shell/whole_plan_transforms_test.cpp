/*
 * Tests the commands that act on a whole plan: rotating every floor, rotating the roof, copying a
 * floor and finding the other two floors. The functions under test send their work to a
 * WholePlanCommands interface, and the logging version here turns each call into a string, so a
 * test compares both the order and the arguments of the calls. The angle comes from a scripted
 * dialog, and the plan's selection lists and change stamps are checked directly.
 */
#include "shell/whole_plan_transforms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editor/redraw/screen_redraw.h"
#include "editor/selection/selection_lists.h"
#include "model/change_stamps.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "shell/popup_rules.h"

namespace {

class LoggedWholePlan : public shell::WholePlanCommands {
  public:
    explicit LoggedWholePlan(const model::Plan& plan) : plan_(plan) {}
    void CancelCommand() override { calls.push_back("CancelCommand"); }
    void RotateSelect(model::Point a, model::Point b, double c, double s) override {
        // The pick lists are counted at this moment because ZenKaiten empties them before it
        // returns; a count taken afterwards would be 0.
        listed = editor::CountAllSelectData(plan_);
        // The cosine and sine are logged as whole thousandths, so that rounding in the float angle
        // does not show: 90 degrees gives "0 1000" although the computed cosine is not exactly 0.
        calls.push_back("RotateSelect " + std::to_string(a.x) + "," + std::to_string(a.y) + " " +
                        std::to_string(b.x) + "," + std::to_string(b.y) + " " +
                        std::to_string(std::lround(c * 1000)) + " " + std::to_string(std::lround(s * 1000)));
    }
    void CmdExchangeKai(model::FloorIndex a, model::FloorIndex b) override {
        calls.push_back("CmdExchangeKai " + Pair(a, b));
    }
    void CmdCopyKaiToKai(model::FloorIndex a, model::FloorIndex b) override {
        calls.push_back("CmdCopyKaiToKai " + Pair(a, b));
    }
    void CmdAllMove(int16_t mode) override { calls.push_back("CmdAllMove " + std::to_string(mode)); }
    void CmdKaiten() override { calls.push_back("CmdKaiten"); }
    void CmdDispFit() override { calls.push_back("CmdDispFit"); }
    void UndoPoint() override { calls.push_back("UndoPoint"); }
    void DrawZumen() override { calls.push_back("DrawZumen"); }
    void Beep() override { calls.push_back("Beep"); }

    std::vector<std::string> calls;
    // Stays -1 when RotateSelect is not called, which differs from a call made with empty lists.
    int listed = -1;

  private:
    static std::string Pair(model::FloorIndex a, model::FloorIndex b) {
        return std::to_string(a.value()) + ">" + std::to_string(b.value());
    }
    const model::Plan& plan_;
};

class ScriptedAngle : public editor::AngleDialog {
  public:
    explicit ScriptedAngle(float degrees, bool confirm) : degrees_(degrees), confirm_(confirm) {}
    void SetKakudo(float d) override { started = d; }
    // An angle of at most 0.001 degrees counts as not confirmed, even when confirm is true.
    bool ShowModal() override { return confirm_ && std::abs(degrees_) > 0.001f; }
    float GetRad() const override { return static_cast<float>(degrees_ / 180.0 * M_PI); }
    float started = -1;

  private:
    float degrees_;
    bool confirm_;
};

// Three elements on different layers whose points together span x from -200 to 1000 and y from 0
// to 3000. No single element reaches all four limits: the left one comes from room3, the right one
// from room1 and the top y from the roof.
struct ThreeFloors {
    model::Plan plan;
    model::ElementIndex room1 =
        model_testing::AddElement(plan, model::LayerRoom1, model::KindRoom, {{0, 0}, {1000, 0}, {1000, 500}});
    model::ElementIndex room3 = model_testing::AddElement(plan, model::LayerRoom3, model::KindRoom,
                                                          {{-200, 100}, {300, 2000}, {0, 50}});
    model::ElementIndex roof =
        model_testing::AddElement(plan, model::LayerYane, model::KindYaneFace, {{10, 10}, {20, 3000}});
};

// Every element goes on its pick list once, even one that was selected when the command started; the
// lists are empty again afterwards, and an undo point is taken whether or not it was confirmed.
TEST(ZenKaiten, RotatesEveryFloorOnce) {
    for (const bool confirm : {true, false}) {
        ThreeFloors f;
        editor::ToggleSelect(f.plan, f.room1);
        // Clears whatever building the plan and selecting room1 left in the stamps, so that a
        // modified plan later can come from ZenKaiten alone.
        model::ResetChangeStamps(f.plan);
        LoggedWholePlan commands(f.plan);
        ScriptedAngle angle(90, confirm);
        shell::ZenKaiten(f.plan, commands, angle);
        EXPECT_EQ(angle.started, 0);
        std::vector<std::string> expected = {"CancelCommand", "UndoPoint", "DrawZumen"};
        if (confirm) {
            // The rotation belongs between CancelCommand and UndoPoint, so it goes in at index 1.
            // Its two points are the lowest and highest corners over all three elements.
            expected.insert(expected.begin() + 1, "RotateSelect -200,0 1000,3000 0 1000");
            EXPECT_EQ(commands.listed, 3);
            EXPECT_TRUE(model::IsPlanModified(f.plan));
        }
        EXPECT_EQ(commands.calls, expected);
        EXPECT_EQ(editor::CountAllSelectData(f.plan), 0);
        EXPECT_FALSE(editor::IsSelected(f.plan.elements.At(f.room1)));
    }
    ThreeFloors f;
    LoggedWholePlan commands(f.plan);
    // 0.0005 degrees is below the dialog's limit, so ShowModal returns false and the calls match
    // those of a cancelled dialog.
    ScriptedAngle zero(0.0005f, true);
    shell::ZenKaiten(f.plan, commands, zero);
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"CancelCommand", "UndoPoint", "DrawZumen"}));
}

TEST(WholePlanCommands, FloorCopyRoofRotationAndFloorChoice) {
    model::Plan plan;
    LoggedWholePlan commands(plan);
    // Copying a floor onto itself gives a beep and no CmdCopyKaiToKai; the log would otherwise
    // hold a "2>2" entry.
    shell::CopyFromFloor(commands, model::kFloor2, model::kFloor2);
    shell::CopyFromFloor(commands, model::kFloor1, model::kFloor3);
    // Reset after the floor copies, so the later check on the stamps concerns YaneKaiten.
    model::ResetChangeStamps(plan);
    shell::YaneKaiten(plan, commands);
    EXPECT_EQ(commands.calls,
              (std::vector<std::string>{"Beep", "CmdCopyKaiToKai 1>3", "CmdDispFit", "CmdKaiten"}));
    EXPECT_TRUE(model::IsPlanModified(plan));
    // The pair holds the two remaining floors in ascending order: for current floor 2 it is 1 and
    // then 3.
    const std::vector<std::pair<int16_t, std::pair<int16_t, int16_t>>> floors = {
        {1, {2, 3}}, {2, {1, 3}}, {3, {1, 2}}};
    for (const auto& [current, others] : floors) {
        EXPECT_EQ(shell::FloorsBesides(model::FloorIndex{current}).first, model::FloorIndex{others.first});
        EXPECT_EQ(shell::FloorsBesides(model::FloorIndex{current}).second, model::FloorIndex{others.second});
    }
}

}  // namespace
