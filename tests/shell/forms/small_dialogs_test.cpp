#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "dialogs_support.h"
#include "forms_fixture.h"
#include "shell/forms/all_move_form.h"
#include "shell/forms/input_number_form.h"
#include "shell/forms/kai_copy_form.h"
#include "shell/forms/kaiten_set_form.h"
#include "shell/forms/point_move_form.h"
#include "support/scripted_prompt.h"

namespace {

using shell_testing::Key;
using shell_testing::MatchesPicture;
using shell_testing::Type;

// Logs cancel, floor exchange and whole-plan move in call order. The other commands do nothing and
// leave no trace, so a test cannot tell from the log that one of them was called.
class LoggedCommands : public shell::WholePlanCommands {
  public:
    void CancelCommand() override { calls.push_back("CancelCommand"); }
    void RotateSelect(model::Point, model::Point, double, double) override {}
    void CmdExchangeKai(model::FloorIndex a, model::FloorIndex b) override {
        calls.push_back("CmdExchangeKai " + std::to_string(a.value()) + " " + std::to_string(b.value()));
    }
    void CmdCopyKaiToKai(model::FloorIndex, model::FloorIndex) override {}
    void CmdAllMove(int16_t mode) override { calls.push_back("CmdAllMove " + std::to_string(mode)); }
    void CmdKaiten() override {}
    void CmdDispFit() override {}
    void UndoPoint() override {}
    void DrawZumen() override {}
    void Beep() override {}
    std::vector<std::string> calls;
};

TEST(KaitenSetForm, TakesSignedWholeDegreesAndCountsZeroAsCancel) {
    shell_forms_test::App();
    shell::KaitenSetForm form;
    form.SetKakudo(12.5f);
    EXPECT_EQ(form.AngleBox()->text(), "12.5");
    form.AngleBox()->clear();
    EXPECT_FALSE(form.OkButton()->isEnabled());
    // The letter and the point are dropped while the leading minus and the digits stay, so "-4a.5"
    // becomes "-45". The point is refused only in typing: SetKakudo above could show 12.5.
    Type(form.AngleBox(), "-4a.5");
    Key(form.AngleBox(), Qt::Key_Return, "\r");
    EXPECT_EQ(form.AngleBox()->text(), "-45");
    EXPECT_TRUE(form.OkButton()->isEnabled());
    form.show();
    EXPECT_TRUE(MatchesPicture(form, "kaiten_set_form.png"));
    form.OkButton()->click();
    EXPECT_TRUE(form.OK());
    // -45 degrees times pi / 180 is -pi / 4.
    EXPECT_FLOAT_EQ(form.GetRad(), static_cast<float>(-M_PI / 4));

    // A preset, then "ＯＫ": exactly that angle; "0°" is no rotation.
    const std::vector<std::pair<int, float>> presets = {{1, 90}, {2, 180}, {3, 270}, {0, 0}};
    for (const auto& [index, degrees] : presets) {
        shell::KaitenSetForm preset;
        // A press alone must choose the preset, as no release is sent.
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(preset.Preset(index), &click);
        // ShowModal blocks, so the click is queued first and runs inside its event loop. With the
        // dialog as context, the timer cannot fire after the dialog is gone.
        QTimer::singleShot(0, &preset, [&] { preset.OkButton()->click(); });
        // For 90, 180 and 270 the result is true; for 0 it is false although OK was clicked, and
        // GetRad then gives 0.
        EXPECT_EQ(preset.ShowModal(), degrees != 0) << degrees;
        EXPECT_FLOAT_EQ(preset.GetRad(), static_cast<float>(degrees / 180.0 * M_PI));
    }
}

TEST(KaiCopyForm, OffersTheOtherFloorsAndCancelsOnEnter) {
    shell_forms_test::App();
    LoggedCommands commands;
    shell::KaiCopyForm form(commands);
    form.SetCurKai(model::kFloor2);
    EXPECT_EQ(form.Message()->text(), "2階の図面と");
    EXPECT_EQ(form.Option(0)->text(), "1階");
    EXPECT_EQ(form.Option(1)->text(), "3階");
    EXPECT_TRUE(form.CancelButton()->isDefault());
    form.show();
    EXPECT_TRUE(MatchesPicture(form, "kai_copy_form.png"));
    form.Option(1)->setChecked(true);
    form.RunButton()->click();
    // The current floor comes first, then the chosen one: floor 2 with option 1, which is floor 3,
    // logs "2 3".
    EXPECT_EQ(commands.calls, std::vector<std::string>{"CmdExchangeKai 2 3"});

    shell::KaiCopyForm enter(commands);
    enter.SetCurKai(model::kFloor1);
    // The key goes to the widget that has the focus, or to the form itself when none has it, which
    // is where a real Return would arrive.
    QTimer::singleShot(
        0, &enter, [&] { Key(enter.focusWidget() ? enter.focusWidget() : &enter, Qt::Key_Return, "\r"); });
    enter.exec();
    // The log is shared with the first form, so the count of 1 is its exchange; Return added
    // nothing.
    EXPECT_EQ(commands.calls.size(), 1u);
}

TEST(AllMoveForm, MovesAndSaysWhere) {
    shell_forms_test::App();
    // Mode 1 is the top left and mode 0 the centre. The picture is compared in the first pass
    // only, as the form looks the same in both.
    for (const int mode : {1, 0}) {
        LoggedCommands commands;
        testing_support::ScriptedPrompt prompt;
        shell::AllMoveForm form(commands, prompt);
        form.show();
        if (mode == 1) {
            EXPECT_TRUE(MatchesPicture(form, "all_move_form.png"));
        }
        (mode == 1 ? form.TopLeftButton() : form.CentreButton())->click();
        EXPECT_EQ(commands.calls, std::vector<std::string>{"CmdAllMove " + std::to_string(mode)});
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, mode == 1 ? "左上へ移動しました。" : "中心へ移動しました。");
    }
}

TEST(InputNumberForm, KeepsTheDefaultUnlessANumberIsConfirmed) {
    shell_forms_test::App();
    shell::InputNumberForm form;
    form.InputNumber("寸法値？", "寸法値変更", "3640");
    EXPECT_EQ(form.windowTitle(), "寸法値変更");
    EXPECT_TRUE(form.OkButton()->isEnabled());
    form.show();
    EXPECT_TRUE(MatchesPicture(form, "input_number_form.png"));
    form.NumberBox()->clear();
    EXPECT_FALSE(form.OkButton()->isEnabled());
    // Emptying the box does not lose the default: GetValue keeps "3640" until OK confirms another
    // number.
    EXPECT_EQ(form.GetValue(), "3640");
    Type(form.NumberBox(), "45x0");
    EXPECT_EQ(form.NumberBox()->text(), "450");
    form.OkButton()->click();
    // The tag tells a caller whether a number was confirmed: "True" after OK, "False" on a form
    // that was only filled.
    EXPECT_EQ(form.Tag(), "True");
    EXPECT_EQ(form.GetValue(), "450");

    shell::InputNumberForm empty;
    empty.InputNumber("寸法値？", "寸法値変更", "");
    EXPECT_FALSE(empty.OkButton()->isEnabled());
    EXPECT_EQ(empty.Tag(), "False");
}

// Records the distances and reports success, after which the dialog is expected to close as
// accepted.
class LoggedMover : public editor::PointMover {
  public:
    bool MovePoints(int32_t dx, int32_t dy) override {
        moves.push_back({dx, dy});
        return true;
    }
    std::vector<std::pair<int32_t, int32_t>> moves;
};

TEST(PointMoveForm, MovesByTheDistanceInTheDirection) {
    shell_forms_test::App();
    LoggedMover mover;
    // Direction index, then the expected move for a distance of 450: 3 and 1 change x, 0 and 2
    // change y, with the sign set by the direction.
    const std::vector<std::pair<int, std::pair<int32_t, int32_t>>> cases = {
        {3, {-450, 0}}, {0, {0, -450}}, {1, {450, 0}}, {2, {0, 450}}};
    for (const auto& [direction, move] : cases) {
        shell::PointMoveForm form(mover);
        form.DirectionRibbon(direction)->click();
        form.DistanceBox()->clear();
        // The minus and the point do not get in, so the sign can come from the direction alone.
        // The expected text is still "450" after the Backspace that follows.
        Type(form.DistanceBox(), "4-5.0");
        Key(form.DistanceBox(), Qt::Key_Backspace, "\b");
        EXPECT_EQ(form.DistanceBox()->text(), "450");
        if (direction == 3) {
            form.show();
            EXPECT_TRUE(MatchesPicture(form, "point_move_form.png"));
        }
        form.OkButton()->click();
        // The mover outlives the forms of the loop, so the last entry is this pass's move.
        EXPECT_EQ(mover.moves.back(), move);
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    // An empty box moves nothing and keeps the dialog open.
    shell::PointMoveForm form(mover);
    form.DistanceBox()->clear();
    form.show();
    form.OkButton()->click();
    // Four moves are those of the four directions above; the empty box added none.
    EXPECT_EQ(mover.moves.size(), 4u);
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
