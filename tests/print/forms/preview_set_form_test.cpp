// The preview's text and font dialog: the font list with vertical names, the sizes and a typed one,
// 設定 and ｷｬﾝｾﾙ.
#include "print/forms/preview_set_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/settings_store.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

// Holds the dialog with what it is built from, and the test drives it through its setters and its
// child widgets. Member order matters: the application must exist before any widget, and dir,
// prompt and settings before the app and form that take them; destruction runs in reverse.
struct PreviewSet {
    testing_support::WidgetApp gui;
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings{dir / "settings.ini"};
    model::App app{prompt, settings};
    print::PreviewSetForm form{app};
    QComboBox* Fonts() { return form.findChild<QComboBox*>("Combo1"); }
    QComboBox* Sizes() { return form.findChild<QComboBox*>("Combo2"); }
};

TEST(PreviewSetForm, ChoosesAFontAndASize) {
    PreviewSet p;
    ASSERT_NE(p.Fonts(), nullptr);
    ASSERT_GT(p.Fonts()->count(), 0);
    EXPECT_EQ(p.Sizes()->count(), 9);
    EXPECT_EQ(p.Sizes()->itemText(0), "8");
    EXPECT_EQ(p.Sizes()->itemText(8), "24");

    // The name comes from the list itself, so the test depends on no particular installed font;
    // the count check above keeps the index from being -1.
    const std::string name = p.Fonts()->itemText(p.Fonts()->count() - 1).toStdString();
    platform::CanvasFont font;
    font.name = name;
    font.size = 14;
    p.form.SetFontStyle(font);
    EXPECT_EQ(p.form.GetUserFontName(), name);
    EXPECT_EQ(p.form.GetUserFontSize(), "14");
    font.size = 13;
    p.form.SetFontStyle(font);
    EXPECT_EQ(p.form.GetUserFontSize(), "13");

    p.form.SetText("表題");
    EXPECT_EQ(p.form.findChild<QPlainTextEdit*>("Text1")->toPlainText(), QString::fromUtf8("表題"));

    auto* set = p.form.findChild<QPushButton*>("Command1(0)");
    // A size that is no number disables the button once ConfirmField runs, and 12 enables it
    // again. It has to end enabled, because click() on a disabled button does nothing and GetOK
    // would stay false below.
    p.Sizes()->setEditText("x");
    p.form.ConfirmField();
    EXPECT_FALSE(set->isEnabled());
    p.Sizes()->setEditText("12");
    p.form.ConfirmField();
    EXPECT_TRUE(set->isEnabled());

    EXPECT_FALSE(p.form.GetOK());
    p.form.findChild<QPushButton*>("Command1(1)")->click();
    EXPECT_FALSE(p.form.GetOK());
    set->click();
    EXPECT_TRUE(p.form.GetOK());
    EXPECT_FALSE(p.form.isVisible());
}

}  // namespace
