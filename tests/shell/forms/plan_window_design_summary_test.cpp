// The design summary from the real plan window on the sample property: its key, its toolbar key, the
// areas from the drawing, OK and Esc, and a start without a plan.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "design_summary/forms/sekisan_konkyo_form.h"
#include "design_summary/forms/sekkei_gaiyo_form.h"
#include "forms_fixture.h"
#include "model/change_stamps.h"
#include "shell/toolbar_dispatch.h"
#include "started_editor.h"
#include "summary/area_calc.h"
#include "summary/area_texts.h"
#include "summary/engine_template.h"
#include "support/picture_check.h"
#include "support/run_program.h"

namespace {

using shell_forms_test::StartedEditor;
using testing_support::RunProgram;

// Takes all the scripts that EngineScriptFiles finds, as the tests here need more tables than the
// rooms, among them the area table 面積表.
std::vector<std::filesystem::path> AllEngineSql() {
    return summary::EngineScriptFiles(std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine");
}

// Null when no modal window is open and also when the open one is another dialog, so callers check
// it before use.
design_summary::SekkeiGaiyoForm* OpenSummary() {
    return dynamic_cast<design_summary::SekkeiGaiyoForm*>(QApplication::activeModalWidget());
}

// The name must be that of a line edit: the cast gives null for other kinds of control, and the
// result is used at once.
std::string BoxText(design_summary::SekkeiGaiyoForm& form, const std::string& name) {
    return qobject_cast<QLineEdit*>(form.Control(name))->text().toStdString();
}

TEST(PlanWindowDesignSummary, TheKeyOpensItTheDrawingFillsTheAreasAndOkMarksThePlan) {
    shell_forms_test::App();
    StartedEditor s(AllEngineSql());
    ASSERT_TRUE(s.Start());
    // The plan must start unmodified, or the check after OK could not tell that OK marked it.
    ASSERT_FALSE(model::IsPlanModified(s.run.plan));
    bool seen = false;
    // Queued before the key is sent, because the key opens a modal dialog and s.Key returns only
    // after it closes. A failed ASSERT in here leaves just the lambda, so seen tells the test
    // whether the form was found.
    QTimer::singleShot(0, [&] {
        design_summary::SekkeiGaiyoForm* form = OpenSummary();
        ASSERT_NE(form, nullptr);
        seen = true;
        for (const char* shown :
             {"KouhouOpt_0", "KouhouOpt_1", "gaiyoText_4", "gaiyoText_11", "SheetSelectCmb_10"})
            EXPECT_TRUE(form->Control(shown)->isVisible()) << shown;
        for (const char* hidden :
             {"BukkenCmb", "Command3", "Command4", "FrameTategu", "KouhouOpt_2", "Command1_2"})
            EXPECT_FALSE(form->Control(hidden)->isVisible()) << hidden;
        // Fills the area boxes from the drawing. The expected texts come from the run's area items
        // through the same CutAreaText, so the box must show the value cut, not rounded in some
        // other way.
        qobject_cast<QPushButton*>(form->Control("Command2"))->click();
        const summary::AreaItemTable& items = *s.run.quantities.AreaItems;
        EXPECT_EQ(BoxText(*form, "gaiyoText_8"), summary::CutAreaText(items[summary::ItemFloor1]));
        EXPECT_EQ(BoxText(*form, "gaiyoText_9"), summary::CutAreaText(items[summary::ItemFloor1 + 1]));
        EXPECT_EQ(BoxText(*form, "gaiyoText_6"), summary::CutAreaText(items[summary::ItemBuilding]));
        // Without this, an area of zero on both sides would let the comparisons above pass with
        // nothing calculated.
        EXPECT_NE(BoxText(*form, "gaiyoText_8"), "0.00");
        EXPECT_EQ(BoxText(*form, "gaiyoText_5"), "164.98");  // the sample's site, as its area table cuts it
        EXPECT_TRUE(testing_support::MatchesPicture(
            form->grab().toImage(), "shell/forms/pictures/design_summary_sample.png", {16, 8}));
        // OK closes the dialog, which ends its event loop and lets s.Key return.
        qobject_cast<QPushButton*>(form->Control("Command1_0"))->click();
    });
    s.Key(Qt::Key_G, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(model::IsPlanModified(s.run.plan));
    // A copy, not a reference, so that it still holds the record as OK left it when the Esc case
    // compares against it.
    const model::BukkenRecord stored = s.run.plan.BukkenData;
    EXPECT_EQ(stored.Texts[8], summary::CutAreaText((*s.run.quantities.AreaItems)[summary::ItemFloor1]));

    // The toolbar key opens it too; Esc leaves the records as they were.
    seen = false;
    QTimer::singleShot(0, [&] {
        design_summary::SekkeiGaiyoForm* form = OpenSummary();
        ASSERT_NE(form, nullptr);
        seen = true;
        auto* work = qobject_cast<QLineEdit*>(form->Control("gaiyoText_0"));
        work->setText("別の邸");
        // setText() does not emit textEdited, which Qt keeps for typing by the user. Emitting it
        // by hand makes the form take the text as typed, so Esc has a real edit to discard.
        emit work->textEdited("別の邸");
        QTest::keyClick(form, Qt::Key_Escape);
    });
    shell::SSPanelTop_ButtonClick(s.window(), "kGaiyou");
    EXPECT_TRUE(seen);
    EXPECT_EQ(s.run.plan.BukkenData, stored);

    // The estimation basis over the sample's rows.
    design_summary::SekisanKonkyoForm basis;
    ASSERT_TRUE(basis.Bind(s.run.engine.EngineDbPath));
    EXPECT_GT(basis.Grid()->model()->rowCount(), 0);
    EXPECT_EQ(basis.windowTitle().toStdString(), "積算根拠");
    EXPECT_EQ(basis.size(), QSize(336, 560));
    // Shown before its geometry is read, so that the layout has been applied and the grid fills
    // the whole form.
    basis.show();
    EXPECT_EQ(basis.Grid()->geometry(), basis.rect());
    EXPECT_TRUE(testing_support::MatchesPicture(basis.grab().toImage(),
                                                "shell/forms/pictures/sekisan_konkyo.png", {16, 8}));
}

TEST(PlanWindowDesignSummary, AStartWithoutAPlanWritesTheEmptyAreaTable) {
    shell_forms_test::App();
    StartedEditor s(AllEngineSql());
    const std::string tpl = (s.dir / "data" / "jx_Engine3.ebf").string();
    // Puts values other than zero into the template, so zeros found later must have been written
    // by the start. The "10" is the number of rows changed, which proves that the table was there
    // and filled.
    ASSERT_EQ(RunProgram({"sqlite3", tpl, "UPDATE 面積表 SET 面積 = 5, DispFlag = 1; SELECT changes()"}),
              "10\n");
    // The drawing-settings dialog of a new plan is closed as it comes.
    QTimer closer;
    // Main does not return while the dialog is open, but the dialog's event loop keeps the timer
    // running, so it is rejected within about 20 ms. The cast requires the modal widget to be a
    // QDialog.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) static_cast<QDialog*>(modal)->reject();
    });
    closer.start(20);
    platform::SingleInstance instance(s.dir / "instance");
    ASSERT_EQ(shell::Main(s.run, "", s.windows, instance), shell::StartOutcome::Interactive);
    closer.stop();
    // Reads the .mfl database beside the .ebf template changed above. Each of the ten rows must
    // give "0.00/0"; one left as it was in the template would give "5.00/1".
    EXPECT_EQ(RunProgram({"sqlite3", (s.dir / "data" / "jx_Engine3.mfl").string(),
                          "SELECT group_concat(printf('%.2f', 面積) || '/' || DispFlag, ',') FROM 面積表"}),
              "0.00/0,0.00/0,0.00/0,0.00/0,0.00/0,0.00/0,0.00/0,0.00/0,0.00/0,0.00/0\n");
    EXPECT_EQ(s.run.plan.BukkenData.Texts[5], "0.00");
    EXPECT_NE(s.run.plan.wide.BukkenSheetDirty, 0);
}

}  // namespace
