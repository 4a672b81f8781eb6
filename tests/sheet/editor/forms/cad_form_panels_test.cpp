// The style panels and the palette bars in the real window offscreen: the palette's area zoom moves
// the main toolbar's and the select ribbon releases both; the colour panel's right button pops up the
// fill menu and never the dialog, its left button the dialog; the performance diagnosis fits its bar
// to the book of the page.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "editor/command_keys.h"
#include "model/sheet_layer_slots.h"
#include "print/fake_printer.h"
#include "print/printer_access.h"
#include "print/sample_plan.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_selection.h"
#include "support/widget_app.h"

namespace {

// Prepares the first page of the named book and a window working on it, but leaves the window
// hidden: each test picks its mode through Show.
struct PanelsWindow : print_testing::SamplePlanRun<testing_support::WidgetApp> {
    explicit PanelsWindow(const char* book = "平面図") {
        plugins.Lend<print::PrinterAccess>(&printer);
        // The page is found or added under the name book:ページ1 at 1/100, then entered in its book
        // and made current before the window is built.
        page = model::FindOrAddSheetLayer(plan.sheet, std::string(book) + ":ページ1", 0.01f);
        sheet::AddSheetPage(plan.sheet, sheet::GetSheetBook(plan.sheet, book), page);
        model::SetCurSheetLayer(plan.sheet, page);
        sheet_editor::RegisterForms(plugins, nullptr);
        form = sheet_editor::MakeCADForm(plugins, app, plan);
        // Points the new window at the prepared page, so that its commands work there.
        form->State().job.WorkLayer = page;
        form->resize(900, 700);
    }
    // The mode is applied before the window appears. False means that the mode was refused or the
    // window was not exposed in time.
    bool Show(int16_t mode) {
        if (!sheet_editor::ChangeFormStyle(form->Window(), mode)) return false;
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
    QAction* Button(const char* bar, std::string_view key) {
        // The key is a string_view, which need not end in a null, so its length is passed along.
        // The same key can stand on several bars, hence the search within one bar; null means it
        // is not there.
        for (QAction* action : form->findChild<QToolBar*>(bar)->actions())
            if (action->objectName() == QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())))
                return action;
        return nullptr;
    }

    // Declared before form, so it outlives the window it is lent to.
    print_testing::FakePrinter printer;
    model::SheetLayerIndex page;
    std::unique_ptr<sheet_editor::CADForm> form;
};

TEST(CADFormPanels, ThePalettesAreaZoomMovesTheMainToolbarsAndSelectReleasesBoth) {
    PanelsWindow w;
    ASSERT_TRUE(w.Show(sheet_editor::kModeHeimenPreview));
    // Both bars carry an area zoom under the same key, but as separate actions, so their checked
    // states have to be kept in step.
    QAction* palette = w.Button("tbrPalette(1)", editor::keys::kAreaZoom);
    QAction* main = w.Button("Toolbar1", editor::keys::kAreaZoom);
    ASSERT_TRUE(palette != nullptr && main != nullptr);
    palette->trigger();
    EXPECT_TRUE(palette->isChecked());
    EXPECT_TRUE(main->isChecked());
    EXPECT_EQ(w.form->State().pointer.PointerState, sheet_editor::kStateAreaZoom);
    // Ribbon 0 is the select ribbon. One click must release both buttons and put the pointer state
    // back to selecting.
    QTest::mouseClick(w.form->findChild<QWidget*>("SSRibbon1(0)"), Qt::LeftButton);
    EXPECT_FALSE(palette->isChecked());
    EXPECT_FALSE(main->isChecked());
    EXPECT_EQ(w.form->State().pointer.PointerState, sheet_editor::kStateSelect);
}

TEST(CADFormPanels, TheColourPanelsRightButtonPopsUpTheFillMenuNeverTheDialog) {
    PanelsWindow w;
    ASSERT_TRUE(w.Show(sheet_editor::kModePlain));
    // A closed triangle with a white fill, selected so that a colour chosen in the panel has an
    // element to act on.
    const model::SheetEntryIndex poly =
        sheet::AddSheetPolygon(w.plan.sheet, std::vector<model::Point>{{0, 0}, {900, 0}, {900, 900}}, 3, 0,
                               0xFFFFFF, 0, model::kSheetPolyClosed);
    sheet::SelectSheetElement(w.plan.sheet, poly, sheet::OnOff::On);
    int dialogs = 0;
    // Takes the place of the colour dialog: it counts the calls and answers red, so the test can
    // tell whether the panel asked for a colour.
    w.form->hooks.colourChooser = [&dialogs](const QColor&) -> std::optional<QColor> {
        ++dialogs;
        return QColor(255, 0, 0);
    };
    QWidget* panel = w.form->findChild<QWidget*>("SSPanel15");
    bool menuShown = false;
    // Armed before the click, since an open popup can hold up the click's return until it closes.
    // The callback notes that the menu is visible, switches the fill on and closes the menu.
    QTimer::singleShot(50, [&w, &menuShown] {
        auto* menu = w.form->findChild<QMenu*>("mnuPopupFillMenu");
        menuShown = menu != nullptr && menu->isVisible();
        if (menu == nullptr) return;
        menu->findChild<QAction*>("mnuFillOn")->trigger();
        menu->close();
    });
    QTest::mouseClick(panel, Qt::RightButton);
    EXPECT_TRUE(menuShown);
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(w.form->State().style.CurFillOn);
    // Switching the fill on leaves its colour white.
    EXPECT_EQ(w.form->State().style.CurFillColor, 0xFFFFFF);
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(dialogs, 1);
    // Sheet colours keep red in the lowest byte, so QColor(255, 0, 0) becomes 0x0000FF here, while
    // the swatch in Shape3 still shows it as a QColor.
    EXPECT_EQ(w.form->State().style.CurFillColor, 0x0000FF);
    EXPECT_EQ(w.form->findChild<QWidget*>("Shape3")->palette().color(QPalette::Window), QColor(255, 0, 0));
    // The entry leads to the polygon through its EntityIndex. The record is read to show that the
    // chosen colour reached the selected element and not just the current style.
    const model::SheetPolygon& p =
        w.plan.sheet.SheetPolygons
            .Records[static_cast<size_t>(sheet::SheetEntryAt(w.plan.sheet, poly).EntityIndex)];
    EXPECT_EQ(p.FillColor, 0x0000FF);
}

TEST(CADFormPanels, ThePerformanceDiagnosisFitsItsBarToTheBook) {
    // The book is named here because the panels and buttons expected below are those for its page.
    PanelsWindow w("壁量計算");
    ASSERT_TRUE(w.Show(sheet_editor::kModeSeinouDiag));
    EXPECT_EQ(w.form->findChild<QLabel*>("SSPanel11(0)")->text(), "剛心");
    EXPECT_TRUE(w.form->findChild<QLabel*>("SSPanel11(2)")->isVisible());
    EXPECT_FALSE(w.form->findChild<QLabel*>("SSPanel11(3)")->isVisible());
    // Actions are counted by their place on the bar, separators included, so adding one ahead of
    // these shifts the numbers 4 and 12. The name check on number 4 would show such a shift.
    const QList<QAction*> buttons = w.form->findChild<QToolBar*>("Toolbar5")->actions();
    EXPECT_EQ(buttons[4]->objectName(), "kC1F");
    EXPECT_TRUE(buttons[4]->isVisible());
    EXPECT_FALSE(buttons[12]->isVisible());
}

}  // namespace
