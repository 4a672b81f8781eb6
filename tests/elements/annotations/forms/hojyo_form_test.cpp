// The auxiliary-line palette: the rules of its distance box on their own, then the window offscreen —
// what it opens with, the keys the box takes, the panels of the four keys, the distance after a
// parallel line — and through the palette window the editor's commands with the palette they show.
#include "elements/annotations/forms/hojyo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <limits>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "elements/annotations/forms/hojyo_form_window.h"
#include "elements/annotations/hojyo_commands.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

using annotations::HojyoDistanceNumber;
using annotations::HojyoDistanceTypable;
using annotations::HojyoForm;

// The grid module handed to the form by both fixtures, once through a callback and once through
// the plan's grid. It differs from the 0 shown on opening, so a box filled from the module can be
// told from an untouched one.
constexpr int kHojyoTestModule = 910;

TEST(HojyoDistance, TheBoxHoldsDigitsAndBlanksWithinThirtyTwoBits) {
    struct Case {
        const char* text;
        bool typable;
        std::optional<int64_t> number;
    };
    // Typable and number are separate answers: a blank between digits may stand in the box but
    // gives no number, and 2147483648 gives a number though it may not be typed. Leading zeros do
    // not count against the limit. Twenty nines would overflow even 64 bits, so the number stops
    // at 2147483648, one past the largest that fits.
    const std::vector<Case> cases = {
        {"", true, std::nullopt},
        {"0", true, 0},
        {" 1820 ", true, 1820},
        {"1 2", true, std::nullopt},
        {"a", false, std::nullopt},
        {"-5", false, std::nullopt},
        {"2147483647", true, 2147483647},
        {"0002147483647", true, 2147483647},
        {"2147483648", false, 2147483648},
        {"99999999999999999999", false, 2147483648},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HojyoDistanceTypable(c.text), c.typable);
        EXPECT_EQ(HojyoDistanceNumber(c.text), c.number);
    }
}

struct HojyoFormFixture {
    testing_support::WidgetApp app;
    std::vector<std::string> run;
    int beeps = 0;
    // The callbacks run a command, give the module, beep and give the opening position. They write
    // to run and beeps, which are declared earlier and so outlive the form; app stands first
    // because Qt needs its application object before any widget.
    HojyoForm form{{[this](std::string_view key) { run.emplace_back(key); }, [] { return kHojyoTestModule; },
                    [this] { ++beeps; }, [] { return QPoint(40, 60); }}};

    HojyoFormFixture() {
        form.show();
        // ASSERT macros return from the function and cannot be used in a constructor, so the
        // failure is added by hand.
        if (!QTest::qWaitForWindowExposed(&form)) ADD_FAILURE() << "palette not shown";
    }
    int ToolbarHeight() const { return form.Toolbar1()->height(); }
    void Type(const QString& keys) { QTest::keyClicks(form.Text1(), keys); }
};

TEST(HojyoForm, OpensAtTheCanvasCornerWithTheLineTypePanelZeroAndOrdinaryLines) {
    HojyoFormFixture f;
    EXPECT_EQ(f.form.windowTitle(), QStringLiteral("補助線"));
    EXPECT_EQ(f.form.pos(), QPoint(40, 60));
    EXPECT_EQ(f.form.width(), 1635 / 15);
    EXPECT_TRUE(f.form.Panel(1)->isVisible());
    EXPECT_FALSE(f.form.Panel(0)->isVisible());
    EXPECT_FALSE(f.form.Panel(2)->isVisible());
    EXPECT_EQ(f.form.Panel(1)->y(), f.ToolbarHeight());
    EXPECT_EQ(f.form.height(), f.ToolbarHeight() + f.form.Panel(1)->height());
    EXPECT_EQ(f.form.Text1()->text(), QStringLiteral("0"));
    EXPECT_TRUE(f.form.Option1(1)->isChecked());
    EXPECT_EQ(f.form.GetLineType(), 1);
    // Index and line type run opposite ways: option 1 gives type 1, option 0 gives type 2.
    f.form.Option1(0)->click();
    EXPECT_EQ(f.form.GetLineType(), 2);
    for (const char* key : {"select", "point2", "para", "auto"})
        EXPECT_NE(f.form.Button(key), nullptr) << key;
    EXPECT_EQ(f.form.Button("para")->toolTip(), QStringLiteral("指定線からのオフセットで入力"));
}

TEST(HojyoForm, AnEmptyDistanceGivesTheGridModuleAndShowsIt) {
    HojyoFormFixture f;
    f.form.Text1()->clear();
    // Reading the distance also changes the box: when it is empty, the module is written into it
    // as well as returned.
    EXPECT_EQ(f.form.GetOffset(), kHojyoTestModule);
    EXPECT_EQ(f.form.Text1()->text(), QStringLiteral("910"));
    f.form.Text1()->setText("1820");
    EXPECT_EQ(f.form.GetOffset(), 1820);
    EXPECT_EQ(f.beeps, 0);
}

TEST(HojyoForm, TheBoxTakesDigitsAndControlKeysAndBeepsAtAnythingElse) {
    HojyoFormFixture f;
    f.form.SetPanel("para");
    f.form.Text1()->setFocus();
    f.form.Text1()->setText("12");
    f.form.Text1()->setCursorPosition(2);
    f.Type("a");
    EXPECT_EQ(f.form.Text1()->text(), QStringLiteral("12"));
    EXPECT_EQ(f.beeps, 1);
    QTest::keyClick(f.form.Text1(), Qt::Key_Return);
    QTest::keyClick(f.form.Text1(), Qt::Key_Enter);
    EXPECT_EQ(f.form.Text1()->text(), QStringLiteral("12"));
    EXPECT_EQ(f.beeps, 1) << "Enter is silent";
    // The box goes from 12 to 123, back to 12 with Backspace, then to 124. Backspace is let
    // through although it is no digit, and without a beep.
    f.Type("3");
    QTest::keyClick(f.form.Text1(), Qt::Key_Backspace);
    f.Type("4");
    EXPECT_EQ(f.form.Text1()->text(), QStringLiteral("124"));
    EXPECT_EQ(f.beeps, 1);
}

TEST(HojyoForm, ADistanceBeyondThirtyTwoBitsIsRefusedWithABeepNeverWrapped) {
    HojyoFormFixture f;
    f.form.SetPanel("para");
    f.form.Text1()->setFocus();
    // The selection makes the first typed digit replace the opening 0.
    f.form.Text1()->selectAll();
    f.Type("2147483647");
    EXPECT_EQ(f.beeps, 0);
    EXPECT_EQ(f.form.GetOffset(), std::numeric_limits<int32_t>::max());
    f.Type("0");
    EXPECT_EQ(f.form.Text1()->text(), QStringLiteral("2147483647"));
    EXPECT_EQ(f.beeps, 1);
    f.form.Text1()->selectAll();
    // Keys are judged one at a time: the first nine digits fit, and the closing 8 would make
    // 2147483648, so it alone is refused and 214748364 remains.
    f.Type("2147483648");
    EXPECT_EQ(f.form.Text1()->text(), QStringLiteral("214748364"));
    EXPECT_EQ(f.beeps, 2);
    // A pasted number that does not fit is taken back.
    f.form.Text1()->selectAll();
    // The whole number arrives in one edit, which no refused key could have stopped. The box
    // therefore goes back to the last text that fitted instead of keeping a part of the new one.
    f.form.Text1()->insert("99999999999");
    emit f.form.Text1()->textEdited(f.form.Text1()->text());
    EXPECT_EQ(f.form.Text1()->text(), QStringLiteral("214748364"));
    EXPECT_EQ(f.beeps, 3);
    EXPECT_EQ(f.form.GetOffset(), 214748364);
}

TEST(HojyoForm, EachKeyRunsItsCommandAndShowsItsPanel) {
    HojyoFormFixture f;
    f.form.Button("para")->trigger();
    EXPECT_TRUE(f.form.Panel(0)->isVisible());
    EXPECT_FALSE(f.form.Panel(1)->isVisible());
    EXPECT_EQ(f.form.Panel(0)->y(), f.ToolbarHeight());
    const QSize para = f.form.size();
    f.form.Button("auto")->trigger();
    EXPECT_EQ(f.form.size(), para) << "auto keeps the panel";
    EXPECT_TRUE(f.form.Panel(0)->isVisible());
    f.form.Button("select")->trigger();
    EXPECT_FALSE(f.form.Panel(0)->isVisible());
    EXPECT_FALSE(f.form.Panel(1)->isVisible());
    EXPECT_EQ(f.form.height(), f.ToolbarHeight()) << "select shrinks the palette to its toolbar";
    EXPECT_EQ(f.form.pos(), QPoint(40, 60));
    f.form.Button("point2")->trigger();
    EXPECT_TRUE(f.form.Panel(1)->isVisible());
    // The auto key is in the list too: it ran its command although the panel did not change.
    EXPECT_EQ(f.run, (std::vector<std::string>{"para", "auto", "select", "point2"}));
}

TEST(HojyoForm, AfterAParallelLineTypedDigitsReplaceTheDistance) {
    HojyoFormFixture f;
    f.form.SetPanel("para");
    f.form.Text1()->setText("1820");
    // NextOffset has to select the old distance as well as focus the box; with the focus alone the
    // digits would join 1820 instead of replacing it.
    f.form.NextOffset();
    EXPECT_TRUE(f.form.Text1()->hasFocus());
    f.Type("455");
    EXPECT_EQ(f.form.Text1()->text(), QStringLiteral("455"));
    EXPECT_EQ(f.form.GetOffset(), 455);
}

TEST(HojyoForm, ThePictureOfTheDistancePanel) {
    HojyoFormFixture f;
    // In Qt, checking an action does not trigger it, so the key looks pressed without its command
    // running, and the panel has to be switched separately.
    f.form.Button("para")->setChecked(true);
    f.form.SetPanel("para");
    f.form.Text1()->setText("1820");
    EXPECT_TRUE(testing_support::MatchesPicture(
        f.form.grab().toImage(), "elements/annotations/forms/pictures/hojyo_form.png", {16, 8}));
}

// The palette window on the editor: the commands press their key and show the palette; leaving the
// family unloads it, and the next opening starts afresh.
struct HojyoPaletteFixture : editor_testing::EditorFixture {
    testing_support::WidgetApp widgetApp;
    // The editor belongs to the base fixture, so it exists before the window and outlives it; the
    // callback fetches it when asked.
    annotations::HojyoPaletteWindow window{[this] { return &editor; }, nullptr};
};

TEST(HojyoPaletteWindow, CommandsPressTheirKeyAndTheNextOpeningStartsAfresh) {
    HojyoPaletteFixture f;
    f.plan.grid.GridModule = kHojyoTestModule;
    EXPECT_EQ(f.window.LoadedForm(), nullptr);
    f.window.SetToolPressed("para", true);
    f.window.Show();
    ASSERT_NE(f.window.LoadedForm(), nullptr);
    EXPECT_TRUE(f.window.IsVisible());
    EXPECT_TRUE(f.window.ToolPressed("para"));
    f.window.LoadedForm()->Text1()->clear();
    EXPECT_EQ(f.window.GetOffset(), kHojyoTestModule);
    f.window.LoadedForm()->Option1(0)->click();
    EXPECT_EQ(f.window.GetLineType(), 2);
    f.window.Unload();
    EXPECT_FALSE(f.window.IsVisible());
    EXPECT_EQ(f.window.LoadedForm(), nullptr);
    // Asking for the line type after the unloading loads a new form, with type 1 again instead of
    // the 2 chosen before. The check that no form is loaded must therefore come ahead of this
    // call.
    EXPECT_EQ(f.window.GetLineType(), 1);
    ASSERT_NE(f.window.LoadedForm(), nullptr);
    EXPECT_EQ(f.window.LoadedForm()->Text1()->text(), QStringLiteral("0"));
    // The new form has not been shown, so isVisible would be false for every panel; isVisibleTo
    // tells whether the panel would appear along with its form.
    EXPECT_TRUE(f.window.LoadedForm()->Panel(1)->isVisibleTo(f.window.LoadedForm()));
}

}  // namespace
