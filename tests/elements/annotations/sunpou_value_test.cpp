/*
 * Checks that the text of a selected dimension is replaced by the number typed into a dialog,
 * first by a direct call and then through the command key the annotations register. A scripted
 * dialog records the question and gives a preset answer, so no window opens. Both tests read the
 * result back from the dimension's record. The dimension has to be selected before the call, since
 * without a selection the dialog is not even asked.
 */
#include "elements/annotations/sunpou_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "editor/command_keys.h"
#include "editor/editor_fixture.h"
#include "editor/selection/selection_lists.h"
#include "elements/annotations/annotations_plugin.h"
#include "model/element_builders.h"
#include "model/records/sunpou_records.h"

namespace {

class ScriptedNumber : public editor::NumberDialog {
  public:
    void InputNumber(const std::string& prompt, const std::string& title, const std::string& value) override {
        // The three texts are joined so that one comparison checks their content and their order.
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
    EXPECT_FALSE(annotations::ChangeSunpouValue(plan, model::kFloor1, dialog));
    // With nothing selected the call returns before it prepares the dialog.
    EXPECT_EQ(dialog.asked, "");
    editor::ToggleSelect(plan, d);
    dialog.confirm = false;
    EXPECT_FALSE(annotations::ChangeSunpouValue(plan, model::kFloor1, dialog));
    // The dialog was offered the record's current text, 910, even though the answer was then
    // cancelled.
    EXPECT_EQ(dialog.asked, "寸法値？|寸法値変更|910");
    dialog.confirm = true;
    EXPECT_TRUE(annotations::ChangeSunpouValue(plan, model::kFloor1, dialog));
    EXPECT_EQ(plan.records.SunpouRecords[plan.elements.At(d).KindIndex].Text, "1820");
    // The dimension lies on a layer of floor 1, so the same call for floor 2 changes nothing even
    // with a confirming dialog.
    EXPECT_FALSE(annotations::ChangeSunpouValue(plan, model::kFloor2, dialog));
}

// The popup's item as the annotations register it: the window's number dialog, a redraw only when the
// text changed, and nothing at all without the window's dialogs.
TEST(ChangeSunpouValue, ThePopupCommandAsksTheWindowsDialogAndRedrawsAChange) {
    struct Dialogs : editor::PlanDialogs {
        std::unique_ptr<editor::AngleDialog> NewAngleDialog() override { return nullptr; }
        std::unique_ptr<editor::PointMoveDialog> NewPointMoveDialog(editor::PointMover&) override {
            return nullptr;
        }
        std::unique_ptr<editor::NumberDialog> NewNumberDialog() override {
            // The caller owns each dialog and gets a new one per request, so the scripted answer
            // is copied into it here.
            auto dialog = std::make_unique<ScriptedNumber>();
            dialog->confirm = confirm;
            return dialog;
        }
        bool confirm = true;
    };
    struct Case {
        const char* name;
        bool withDialogs;
        bool confirm;
        const char* text;
        bool redrawn;
    };
    for (const Case& c :
         {Case{"confirmed", true, true, "1820", true}, Case{"cancelled", true, false, "910", false},
          Case{"no window", false, true, "910", false}}) {
        editor_testing::EditorFixture f;
        annotations::Register(f.plugins);
        const auto d = model_testing::AddElement(f.plan, 1, model::KindSunpou, {{0, 0}, {910, 0}});
        f.plan.elements.At(d).KindIndex = model::AllocSunpouRecord(f.plan, d);
        f.plan.records.SunpouRecords[f.plan.elements.At(d).KindIndex].Text = "910";
        editor::ToggleSelect(f.plan, d);
        f.editor.CurKai = model::kFloor1;
        Dialogs dialogs;
        dialogs.confirm = c.confirm;
        if (c.withDialogs) f.editor.dialogs = &dialogs;
        // The result is true in all three cases: it tells that the key has a registered command,
        // not that the text changed. The text and the redraw are checked separately below.
        EXPECT_TRUE(editor::RunPlugged(f.editor, editor::keys::kChangeSunpouValue)) << c.name;
        EXPECT_EQ(f.plan.records.SunpouRecords[f.plan.elements.At(d).KindIndex].Text, c.text) << c.name;
        EXPECT_EQ(std::count(f.view.log.begin(), f.view.log.end(), "DrawZumen") > 0, c.redrawn) << c.name;
    }
}

}  // namespace
