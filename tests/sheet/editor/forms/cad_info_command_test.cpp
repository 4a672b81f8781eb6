// "ＣＡＤ情報" and the line-type panel's dialog in the started editor offscreen: the layer information
// window opens a layer in the real sheet window as a print-form page, and the line-style window
// answers the panel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "elements/placed_parts/forms/bihin_pattern_editor.h"
#include "elements/placed_parts/forms/bihin_settei_form.h"
#include "model/sheet_layer_slots.h"
#include "sheet/documents/forms/cad_info_form.h"
#include "sheet/documents/forms/sensyu_form.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_window_state.h"
#include "sheet/engine/sheet_books.h"
#include "shell/forms/started_editor.h"
#include "support/on_modal.h"
#include "support/widget_app.h"

namespace cad_info_command_test {

using shell_forms_test::StartedEditor;

// Scans every widget the application holds, hidden ones included, so visibility decides. It gives
// the first visible sheet window, or null. The tests use it both to find the window to drive and
// to prove that none was left open.
sheet_editor::CADForm* ShownSheetWindow() {
    for (QWidget* top : QApplication::allWidgets())
        if (auto* form = qobject_cast<sheet_editor::CADForm*>(top); form != nullptr && form->isVisible())
            return form;
    return nullptr;
}

// What the sheet window showed just before it was closed. The starting values remain when no
// window was reached, so the comparisons in the tests fail instead of passing on garbage.
struct Seen {
    int16_t mode = -1;
    model::SheetLayerIndex work = model::kNoSheetLayer;
};

// Looks for the sheet window every 10 ms and re-arms itself with one try less. With 200 tries that
// makes 201 looks, about two seconds, after which it gives up silently and leaves `seen`
// untouched. `seen` is held by reference across the timer calls, so it must outlive the polling.
void CloseSheetWindowWhenShown(Seen& seen, int tries = 200) {
    QTimer::singleShot(10, [&seen, tries] {
        sheet_editor::CADForm* form = ShownSheetWindow();
        if (form == nullptr) {
            if (tries > 0) CloseSheetWindowWhenShown(seen, tries - 1);
            return;
        }
        // Copied before close(), because the caller gets nothing else of the window's state.
        seen.mode = form->State().job.FormMode;
        seen.work = form->State().job.WorkLayer;
        form->close();
    });
}

// "表示" on the layer 試験レイヤ, from the window the command opens; what the sheet window showed.
Seen ShowTestLayer(StartedEditor& e) {
    Seen seen;
    const editor::Plugins::Command* command =
        e.run.plugins.FindCommand(sheet_editor::keys::kMnuDebugCad_Click);
    // EXPECT with an explicit return, since gtest's ASSERT macros work only in functions returning
    // void.
    EXPECT_TRUE(command);
    if (command == nullptr) return seen;
    bool drove = false;
    // Registered before the command is run: the window is modal, so the code after the command's
    // call comes too late to drive it.
    testing_support::OnModal<sheet::CADInfoForm>([&](sheet::CADInfoForm& info) {
        // The row is found by its text in column 0, so the order of the layers in the grid does
        // not matter.
        for (int i = 0; i < info.Grid()->rowCount(); ++i)
            if (info.Grid()->item(i, 0)->text() == "試験レイヤ") info.Grid()->setCurrentCell(i, 0);
        // Armed before the click, so that a timer can close the sheet window while the click is
        // still being handled.
        CloseSheetWindowWhenShown(seen);
        QTest::mouseClick(info.ShowButton(), Qt::LeftButton);
        drove = true;
        info.close();
    });
    (*command)(*e.run.editor);
    // Catches a command that opened no window, in which case the handler above never ran.
    EXPECT_TRUE(drove);
    EXPECT_EQ(ShownSheetWindow(), nullptr);
    return seen;
}

TEST(CadInfoCommand, ShowOpensTheLayerAsAPrintFormPageAndTheUsersFormsStay) {
    testing_support::WidgetApp gui;
    StartedEditor e;
    ASSERT_TRUE(e.Start());
    model::SheetStore& store = e.run.plan.sheet;
    const model::SheetBookIndex forms = sheet::GetSheetBook(store, "印刷フォーム");
    // The page's layer name is kept rather than an index, to be compared after the window has
    // closed.
    const std::string formPage = store.BookTable.At(forms).PageAt(model::SheetPageIndex{0}).LayerName;
    const model::SheetLayerIndex layer = model::NewSheetLayer(store, "試験レイヤ");
    const Seen seen = ShowTestLayer(e);
    EXPECT_EQ(seen.mode, sheet_editor::kModePrintForm);
    EXPECT_EQ(seen.work, layer);
    EXPECT_NE(model::FindSheetLayer(store, "試験レイヤ"), model::kNoSheetLayer);
    // The book used for showing the layer must be gone again, while the layer itself stays.
    EXPECT_EQ(sheet::FindSheetBook(store, std::string(sheet::kCadInfoBook)), model::kNoSheetBook);
    // Looked up again by name: the index taken before the command is not relied on once books may
    // have come and gone.
    const model::SheetBookIndex after = sheet::FindSheetBook(store, "印刷フォーム");
    ASSERT_NE(after, model::kNoSheetBook);
    EXPECT_EQ(store.BookTable.At(after).PageAt(model::SheetPageIndex{0}).LayerName, formPage);
    // The page naming the layer is not enough; the layer it names must still be in the store.
    EXPECT_NE(model::FindSheetLayer(store, formPage), model::kNoSheetLayer);
}

TEST(CadInfoCommand, ShowLeavesNoPrintFormBookWhereThereWasNone) {
    testing_support::WidgetApp gui;
    StartedEditor e;
    ASSERT_TRUE(e.Start());
    model::SheetStore& store = e.run.plan.sheet;
    // Makes the starting state of this test: no print-form book, so there is none to put back
    // afterwards.
    sheet::DeleteSheetBook(store, sheet::FindSheetBook(store, "印刷フォーム"));
    const model::SheetLayerIndex layer = model::NewSheetLayer(store, "試験レイヤ");
    EXPECT_EQ(ShowTestLayer(e).work, layer);
    EXPECT_EQ(sheet::FindSheetBook(store, "印刷フォーム"), model::kNoSheetBook);
    EXPECT_NE(model::FindSheetLayer(store, "試験レイヤ"), model::kNoSheetLayer);
}

TEST(CadInfoCommand, TheLineTypePanelAsksTheLineStyleWindow) {
    testing_support::WidgetApp gui;
    StartedEditor e;
    ASSERT_TRUE(e.Start());
    std::unique_ptr<sheet_editor::CADForm> form =
        sheet_editor::MakeCADForm(e.run.plugins, e.run.app, e.run.plan);
    // The panel reaches the window through this callable; an empty one would throw when called
    // below.
    ASSERT_TRUE(form->Palette().dialogs.lineStyle);
    testing_support::OnModal<sheet::SensyuForm>([](sheet::SensyuForm& f) {
        EXPECT_TRUE(f.Option(3)->isChecked());
        QTest::mouseClick(f.Option(7), Qt::LeftButton);  // 3pt
        QTest::mouseClick(f.Swatch(2), Qt::LeftButton);  // blue
        // No accept button is pressed: closing the window is what hands the choice back, as the
        // checks on `chosen` show.
        f.close();
    });
    // Red with 3 and 0 goes in, and the window opens with option 3 checked. After the clicks on
    // option 7 and swatch 2, blue comes back with sensyu and width both 3.
    const auto chosen = form->Palette().dialogs.lineStyle({platform::Rgb(255, 0, 0), 3, 0});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->colour, platform::Rgb(0, 0, 255));
    EXPECT_EQ(chosen->sensyu, 3);
    EXPECT_EQ(chosen->width, 3);
}

// The menu of the plan window reaches the fixtures' library through the command of the item's name.
TEST(CadInfoCommand, TheFixtureSettingsItemOpensThePatternLibrary) {
    testing_support::WidgetApp gui;
    StartedEditor e;
    ASSERT_TRUE(e.Start());
    bool opened = false;
    testing_support::OnModal<fixtures::BihinSetteiForm>([&](fixtures::BihinSetteiForm& f) {
        opened = true;
        EXPECT_EQ(f.windowTitle(), "備品設定");
        f.CloseButton()->click();
    });
    e.zumen().MenuItem("mnuUserBihinSet")->trigger();
    // The title is checked only inside the handler, so without this a menu item that opened
    // nothing would pass.
    EXPECT_TRUE(opened);
    EXPECT_TRUE(e.prompt.shown.empty());
}

// The library's 新規登録 and パターン編集 edit a pattern in the sheet window's fixture-figure mode,
// modally; closed without saving, the library gets no file.
TEST(CadInfoCommand, APatternIsDrawnInTheSheetWindowsFixtureMode) {
    testing_support::WidgetApp gui;
    StartedEditor e;
    ASSERT_TRUE(e.Start());
    const fixtures::BihinPatternWindow& window = e.run.plugins.Keep<fixtures::BihinPatternWindow>();
    ASSERT_TRUE(window.edit);
    bool edited = false;
    testing_support::OnModal<sheet_editor::CADForm>([&](sheet_editor::CADForm& sheet) {
        edited = true;
        EXPECT_EQ(sheet.State().job.FormMode, sheet_editor::kModeBihinEdit);
        const model::SheetStore& store = e.run.plan.sheet;
        EXPECT_EQ(store.LayerTable.At(model::GetCurSheetLayer(store)).Name, "備品図");
        // Queued before close(), because the question about saving is asked while the window is
        // closing.
        e.prompt.answers.push_back(platform::PromptAnswer::No);
        sheet.close();
    });
    const fixtures::BihinPatternEdit done =
        window.edit(*e.run.editor, e.run.app.dataFolder / "備品" / "キッチン", "新規.jxp", true, nullptr);
    EXPECT_TRUE(edited);
    // With the save declined the edit reports failure and an empty file name, which leaves the
    // library nothing to add.
    EXPECT_FALSE(done.ok);
    EXPECT_TRUE(done.fileName.empty());
}

}  // namespace cad_info_command_test
