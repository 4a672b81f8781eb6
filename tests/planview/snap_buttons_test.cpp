// The snap-step buttons: built from the current grid type, pressed for the user (applied) or for the
// program (locked), and stepped with Space.
#include "planview/snap_buttons.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/grid_pitch.h"
#include "model/plan.h"
#include "planview/grid_fixture.h"
#include "planview/snap_step_text.h"

namespace {

using planview::SnapPress;

// A row of ten buttons in one group, whose applied presses run the plan window's click: the
// subdivision of the button becomes current and the label shows the step.
class FakeRow final : public planview::SnapButtonRow {
  public:
    // The tests fill this by position, as in {true, true, "8", "8"}, so the order of the fields
    // matters.
    struct Button {
        bool visible = false;
        bool pressed = false;
        std::string caption;
        std::string tag;
    };
    explicit FakeRow(model::Plan& plan) : plan(plan), buttons(10) {}

    int16_t Count() const override { return static_cast<int16_t>(buttons.size()); }
    // Only grows. Added buttons start hidden and released, and a smaller n leaves the surplus ones
    // in place.
    void EnsureCount(int16_t n) override {
        if (n > Count()) buttons.resize(static_cast<size_t>(n));
    }
    bool Visible(int16_t i) const override { return At(i).visible; }
    void SetVisible(int16_t i, bool v) override { At(i).visible = v; }
    bool Pressed(int16_t i) const override { return At(i).pressed; }
    // Leaves the plan, the label and the list of presses alone.
    void Release(int16_t i) override { At(i).pressed = false; }
    // Clearing the whole row first keeps at most one button pressed.
    void Press(int16_t i, SnapPress how) override {
        for (Button& b : buttons) b.pressed = false;
        At(i).pressed = true;
        presses.push_back(std::to_string(i) + (how == SnapPress::Locked ? " locked" : " applied"));
        // A locked press changes the look of the row and nothing in the plan or the label.
        if (how == SnapPress::Locked) return;
        // CurDiv is the index of the button, not its divisor: button 2 of {1, 2, 4} stores 2 and
        // gives 910 / 4 = 227.5. The label comes last because it reads the step that
        // UpdateGridPitch has just set.
        plan.grid.GridTypes[static_cast<size_t>(plan.grid.CurGridType)].CurDiv = i;
        model::UpdateGridPitch(plan);
        label = planview::SnapStepText(plan.grid.SnapStep);
    }
    std::string Caption(int16_t i) const override { return At(i).caption; }
    void SetCaption(int16_t i, std::string_view c) override { At(i).caption = c; }
    void SetTag(int16_t i, std::string_view t) override { At(i).tag = t; }
    void SetSnapLabel(std::string_view c) override { label = c; }

    // Hidden buttons are left out, so a leftover that was not hidden shows up in the comparison.
    std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        for (const Button& b : buttons)
            if (b.visible) out.push_back(b.caption);
        return out;
    }
    int Current() const {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].pressed) return static_cast<int>(i);
        return -1;
    }

    model::Plan& plan;
    std::vector<Button> buttons;
    std::vector<std::string> presses;
    // Written without the point that SnapStepText adds, so "910" means the label is untouched and
    // "910." that it was written.
    std::string label = "910";

  private:
    // at() throws on an index outside the row; a negative one turns into a huge size_t and throws
    // as well.
    Button& At(int16_t i) { return buttons.at(static_cast<size_t>(i)); }
    const Button& At(int16_t i) const { return buttons.at(static_cast<size_t>(i)); }
};

using planview_testing::SetGrid;

TEST(SnapButtons, PressSpaceAndSelectOnDivisorsOneTwoFour) {
    model::Plan plan;
    SetGrid(plan, 910, {1, 2, 4}, 0);
    FakeRow row(plan);
    planview::InitGridButton(plan.grid, row);
    EXPECT_EQ(row.Captions(), (std::vector<std::string>{"1", "2", "4"}));
    EXPECT_EQ(row.buttons[2].tag, "4");
    EXPECT_EQ(row.presses, std::vector<std::string>{"0 locked"});
    EXPECT_EQ(row.label, "910");  // the next redraw writes it

    row.Press(2, SnapPress::Applied);  // the user presses 4
    EXPECT_DOUBLE_EQ(plan.grid.SnapStep, 227.5);
    EXPECT_EQ(plan.grid.GridDivisor, 4);
    EXPECT_EQ(row.label, "227.5");
    // The row has ten buttons but only three are visible, so the step after index 2 goes to 0.
    planview::NextSnapButton(row);  // Space wraps to the first
    EXPECT_EQ(row.Current(), 0);
    EXPECT_EQ(row.label, "910.");
    planview::NextSnapButton(row);
    EXPECT_EQ(row.Current(), 1);
    EXPECT_EQ(row.label, "455.");

    // SelectSnapButton takes a divisor, not an index: 3 is not in the list and presses nothing,
    // while 4 presses button 2.
    const size_t before = row.presses.size();
    planview::SelectSnapButton(row, 3);
    EXPECT_EQ(row.presses.size(), before);
    EXPECT_EQ(row.Current(), 1);
    planview::SelectSnapButton(row, 4);
    EXPECT_EQ(row.presses.back(), "2 applied");
    EXPECT_EQ(row.label, "227.5");
}

TEST(SnapButtons, RebuildingKeepsAValidSubdivisionAndResetsAStaleOne) {
    model::Plan plan;
    SetGrid(plan, 910, {1, 2, 3}, 2);
    FakeRow row(plan);
    row.buttons[7] = {true, true, "8", "8"};  // left from another grid type
    planview::InitGridButton(plan.grid, row);
    EXPECT_EQ(row.Captions(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(row.Current(), 2);
    // The label is still untouched although the step is 910 / 3, because the valid subdivision was
    // pressed locked.
    EXPECT_EQ(row.label, "910");
    EXPECT_NEAR(plan.grid.SnapStep, 303.33, 0.01);

    // A stored subdivision beyond the list: the first button, and the step of the first divisor.
    plan.grid.GridTypes[0].CurDiv = 5;
    // The press is locked here too, and the fake then writes nothing, so the new CurDiv, step and
    // label come from InitGridButton itself.
    planview::InitGridButton(plan.grid, row);
    EXPECT_EQ(row.Current(), 0);
    EXPECT_EQ(row.presses.back(), "0 locked");
    EXPECT_EQ(plan.grid.GridTypes[0].CurDiv, 0);
    EXPECT_DOUBLE_EQ(plan.grid.SnapStep, 910);
    EXPECT_EQ(row.label, "910.");
}

TEST(SnapButtons, MoreThanTenSubdivisionsGetAButtonEach) {
    model::Plan plan;
    // Twelve divisors, two more than the row starts with, and index 11, the divisor 24, is
    // current.
    SetGrid(plan, 1200, {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 24}, 11);
    FakeRow row(plan);
    planview::InitGridButton(plan.grid, row);
    EXPECT_EQ(row.Captions().size(), 12u);
    EXPECT_EQ(row.Current(), 11);
    planview::NextSnapButton(row);
    EXPECT_EQ(row.Current(), 0);
    EXPECT_EQ(row.label, "1200.");
}

TEST(SnapButtons, SingleSubdivisionAndNoPressedButtonChangeNothing) {
    model::Plan plan;
    SetGrid(plan, 910, {2}, 0);
    FakeRow row(plan);
    planview::InitGridButton(plan.grid, row);
    planview::NextSnapButton(row);
    // Space with a single button adds no press to the one made while building.
    EXPECT_EQ(row.presses, std::vector<std::string>{"0 locked"});
    // With no button pressed, Space has no place to step from and must not pick one.
    row.Release(0);
    planview::NextSnapButton(row);
    EXPECT_EQ(row.Current(), -1);
}

}  // namespace
