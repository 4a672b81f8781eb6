/*
 * Runs the design summary form on a small plan and checks what it shows, how typing and leaving a
 * box are handled, and that Escape keeps edits out of the plan. FormRun holds the plan, the engine
 * database, the prompt and the other services; its Open loads the data, shows the form and waits
 * for the window. The tests reach controls by name and work them through key and mouse events or
 * the form's own handlers and Logic state. The run must outlive the form, whose callback writes
 * into it.
 */
#include "design_summary/forms/sekkei_gaiyo_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "summary/engine_db.h"
#include "summary/engine_template.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

// Answers the area questions without calculating: nothing is updated and the site area is 0.
struct NoAreas final : summary::AreaCalcServices {
    platform::Status UpdateGaisyuIfChanged() override { return {}; }
    double GetShikichiMenseki() override { return 0; }
};

// The application is the first member, so it exists before the form's widgets and goes last. Some
// of the plan's values set here are looked for in the form later, such as 61.28 in gaiyoText_8.
struct FormRun {
    FormRun() {
        const auto built = summary::BuildEngineTemplate(
            summary::EngineScriptFiles(std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine"),
            dir / "jx_Engine3.ebf");
        // The database is initialised only once the template is built; it is given the folder, not
        // the file.
        if (!built || !summary::InitEngineDatabase(db, dir.path(), prompt))
            throw std::runtime_error("engine");
        plan.BukkenData.Texts[0] = "サンプル住宅新築工事";
        plan.BukkenData.Texts[8] = "61.28";
        plan.BukkenData.Texts[5] = "0.00";
        // Methods count from 1 and the option buttons from 0: this 1 checks KouhouOpt_0.
        plan.wide.Kouhou.KouhouMethod = 1;
        plan.wide.Kouhou.KouhouSheetIds = {11, 21, 31, 41, 51, 61, 71, 81, 0};
        // -1 is the set value: as the second entry it checks TateguOption_1.
        plan.BukkenData.TateguOption = {0, -1};
    }
    std::unique_ptr<design_summary::SekkeiGaiyoForm> Open() {
        auto form = std::make_unique<design_summary::SekkeiGaiyoForm>(
            summary::GaiyouContext{plan, db, prompt, dir.path(), true}, areas, quantities,
            [this](std::string_view, std::string_view, std::string_view start) {
                // Keeps the text the question started with and answers at once with a fixed name,
                // so no dialog waits for input.
                asked.emplace_back(start);
                return std::string("枠組壁工法");
            });
        form->DataLoad();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }
    // Gives null when the control is of another class than W; callers use the pointer unchecked,
    // so name and class must match.
    template <typename W>
    static W* Get(design_summary::SekkeiGaiyoForm& form, const std::string& name) {
        return qobject_cast<W*>(form.Control(name));
    }

    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    summary::EngineDatabase db;
    model::Plan plan;
    NoAreas areas;
    summary::QuantityState quantities;
    std::vector<std::string> asked;
};

TEST(SekkeiGaiyoForm, TabsControlsAndTheEditionKeysVisibility) {
    FormRun run;
    auto form = run.Open();
    EXPECT_EQ(form->windowTitle().toStdString(), "設計概要");
    ASSERT_EQ(form->Tabs()->count(), 2);
    EXPECT_EQ(form->Tabs()->tabText(0).toStdString(), "設 計 概 要");
    EXPECT_EQ(form->Tabs()->tabText(1).toStdString(), "外 部 仕 上");
    for (int i = 0; i < 15; ++i) EXPECT_NE(form->Control("gaiyoText_" + std::to_string(i)), nullptr) << i;
    for (int i = 0; i < 19; ++i)
        EXPECT_NE(form->Control("meisyoSelectBtn_" + std::to_string(i)), nullptr) << i;
    for (int i = 3; i <= 10; ++i)
        EXPECT_NE(form->Control("SheetSelectCmb_" + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(FormRun::Get<QLineEdit>(*form, "gaiyoText_0")->text().toStdString(), "サンプル住宅新築工事");
    EXPECT_EQ(FormRun::Get<QLineEdit>(*form, "gaiyoText_8")->text().toStdString(), "61.28");
    // FormRun sets no value for this box; the 4.0 is there once Open has loaded the data.
    EXPECT_EQ(FormRun::Get<QLineEdit>(*form, "TextSiyou_0")->text().toStdString(), "4.0");
    EXPECT_TRUE(FormRun::Get<QRadioButton>(*form, "KouhouOpt_0")->isChecked());
    EXPECT_TRUE(FormRun::Get<QRadioButton>(*form, "TateguOption_1")->isChecked());
    // isHidden tells whether the control itself was hidden; isVisible would also be false for one
    // on the tab not in front.
    for (const char* shown :
         {"KouhouOpt_0", "KouhouOpt_1", "gaiyoText_4", "gaiyoText_11", "SheetSelectCmb_10", "LabelKouhou",
          "LabelFutai", "Command2", "Command1_0", "Command1_1"})
        EXPECT_FALSE(form->Control(shown)->isHidden()) << shown;
    for (const char* hidden : {"KouhouOpt_2", "BukkenCmb", "LabelBukkenCmb", "Command3", "Command4",
                               "SSPanel1", "Command1_2", "FrameTategu"})
        EXPECT_TRUE(form->Control(hidden)->isHidden()) << hidden;
    EXPECT_FALSE(form->Control("FrameGaibu")->isHidden());
    EXPECT_FALSE(form->Control("FrameTateguWaku")->isHidden());
    EXPECT_TRUE(testing_support::MatchesPicture(
        form->grab().toImage(), "design_summary/forms/pictures/sekkei_gaiyo_first.png", {16, 8}));
    form->Tabs()->setCurrentIndex(1);
    EXPECT_TRUE(testing_support::MatchesPicture(
        form->grab().toImage(), "design_summary/forms/pictures/sekkei_gaiyo_second.png", {16, 8}));
    form->Command1_Click(1);
    EXPECT_FALSE(form->isVisible());
    form->Unload();
}

TEST(SekkeiGaiyoForm, TypingLimitsEnterChecksAndQuickPicks) {
    FormRun run;
    auto form = run.Open();
    auto* pitch = FormRun::Get<QLineEdit>(*form, "TextSiyou_0");
    pitch->clear();
    QTest::keyClicks(pitch, "12345");
    EXPECT_EQ(pitch->text().toStdString(), "123") << "three characters by typing";
    // Five characters, beyond the three that typing allows. A maximum length on the QLineEdit
    // would cut them, so the limit has to act on typing alone; Backspace below still shortens the
    // text by one.
    form->Logic().c.TextSiyou[0] = "100.0";
    form->ShowControls();
    EXPECT_EQ(pitch->text().toStdString(), "100.0") << "a value the code set stays whole";
    QTest::keyClick(pitch, Qt::Key_Backspace);
    EXPECT_EQ(pitch->text().toStdString(), "100.");

    // Enter is discarded in a box; in the remarks it starts a line and OK is not the default there.
    auto* work = FormRun::Get<QLineEdit>(*form, "gaiyoText_0");
    work->setFocus();
    QTest::keyClick(work, Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    auto* remarks = FormRun::Get<QPlainTextEdit>(*form, "gaiyoText_12");
    auto* ok = FormRun::Get<QPushButton>(*form, "Command1_0");
    remarks->setFocus();
    EXPECT_FALSE(ok->isDefault());
    remarks->insertPlainText("一行目");
    QTest::keyClick(remarks, Qt::Key_Return);
    remarks->insertPlainText("二行目");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Logic().c.gaiyoText[12], "一行目\n二行目");

    // An area box refused on leaving: the message, the value it had and the focus back.
    auto* site = FormRun::Get<QLineEdit>(*form, "gaiyoText_5");
    site->setFocus();
    EXPECT_TRUE(ok->isDefault());
    site->selectAll();
    // The typed text replaces the selected 0.00, and moving the focus away sets off the check.
    QTest::keyClicks(site, "-1");
    work->setFocus();
    ASSERT_EQ(run.prompt.shown.size(), 1u);
    EXPECT_EQ(run.prompt.shown[0].text, "範囲外の値が入力されました。");
    EXPECT_EQ(site->text().toStdString(), "0.00");
    EXPECT_TRUE(site->hasFocus());
    // setText emits no textEdited, so the signal is sent by hand to pass for typing; leaving the
    // box then pads 12.3 to 12.30.
    site->setText("12.3");
    emit site->textEdited("12.3");
    work->setFocus();
    EXPECT_EQ(site->text().toStdString(), "12.30");

    auto* zoning = FormRun::Get<QLineEdit>(*form, "gaiyoText_2");
    QTest::mouseClick(form->Control("meisyoSelectBtn_10"), Qt::LeftButton);
    EXPECT_EQ(zoning->text().toStdString(), "準工業地域");
    // Button 0 must leave the work name alone, though both carry the index 0.
    QTest::mouseClick(form->Control("meisyoSelectBtn_0"), Qt::LeftButton);
    EXPECT_EQ(work->text().toStdString(), "サンプル住宅新築工事");

    // A double click on option 1 renames it from its caption.
    auto* option1 = FormRun::Get<QRadioButton>(*form, "KouhouOpt_1");
    // Taken before the renaming, to see that the button grows with its new caption.
    const int width = option1->width();
    QTest::mouseDClick(option1, Qt::LeftButton);
    EXPECT_EQ(run.asked, (std::vector<std::string>{"２X４工法"}));
    EXPECT_EQ(option1->text().toStdString(), "枠組壁工法");
    EXPECT_GT(option1->width(), width);

    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->OK());
    // The zone picked above is absent from the plan: after Escape the edits have not been carried
    // over.
    EXPECT_EQ(run.plan.BukkenData.Texts[2], "");
    form->Unload();
}

}  // namespace
