/*
 * Exercises shell::ChangeSunpouValue, which asks for a new text for the selected dimension of a
 * floor and stores the answer in that dimension's record. One plan passes through no selection, a
 * cancelled dialog, a confirmed dialog and a different floor. The steps share the plan and the
 * dialog, so their order matters.
 */
#include "shell/sunpou_value.h"

#include <gtest/gtest.h>

#include "editor/selection/selection_lists.h"
#include "model/element_builders.h"
#include "model/records/sunpou_records.h"

namespace {

class ScriptedNumber : public shell::NumberDialog {
  public:
    void InputNumber(const std::string& prompt, const std::string& title, const std::string& value) override {
        asked = prompt + "|" + title + "|" + value;
    }
    bool ShowModal() override { return confirm; }
    std::string GetValue() const override { return value; }
    std::string asked;
    bool confirm = true;
    std::string value = "1820";
};

TEST(ChangeSunpouValue, ReplacesTheSelectedDimensionsText) {
    model::Plan plan;
    const auto d = model_testing::AddElement(plan, 1, model::KindSunpou, {{0, 0}, {910, 0}});
    plan.elements.At(d).KindIndex = model::AllocSunpouRecord(plan, d);
    plan.records.SunpouRecords[plan.elements.At(d).KindIndex].Text = "910";
    ScriptedNumber dialog;
    EXPECT_FALSE(shell::ChangeSunpouValue(plan, model::kFloor1, dialog));
    // An empty string here means InputNumber was not reached: without a selection the call returns
    // before it fills the dialog.
    EXPECT_EQ(dialog.asked, "");
    editor::ToggleSelect(plan, d);
    dialog.confirm = false;
    EXPECT_FALSE(shell::ChangeSunpouValue(plan, model::kFloor1, dialog));
    EXPECT_EQ(dialog.asked, "寸法値？|寸法値変更|910");
    dialog.confirm = true;
    EXPECT_TRUE(shell::ChangeSunpouValue(plan, model::kFloor1, dialog));
    EXPECT_EQ(plan.records.SunpouRecords[plan.elements.At(d).KindIndex].Text, "1820");
    // The dimension lies on floor 1, so floor 2 offers nothing to change although the dialog would
    // confirm.
    EXPECT_FALSE(shell::ChangeSunpouValue(plan, model::kFloor2, dialog));
}

}  // namespace
