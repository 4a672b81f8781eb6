// The real sheet window offscreen over a print-form book of three pages: the page buttons step through
// it, the right button's page list jumps, the page management dialog adds and deletes a page, the font
// dialog (accepted here) sets the selected text; the window's picture is held against a reference.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>

#include "model/sheet_layer_slots.h"
#include "print/fake_printer.h"
#include "print/printer_access.h"
#include "print/sample_plan.h"
#include "sheet/editor/forms/book_form.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_pages.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

// The code builds a three-page book, opens the window on it and drives it through one long
// scenario in which every part starts from the page the previous part left. PagesWindow prepares
// the store, the printer and the window; its Press clicks toolbar buttons and its Page turns a
// position into a layer. A dialog's modal loop blocks the call that opens it, so OnModal has to be
// armed before that call and answers the dialog from inside the loop. Results come back through
// flags captured by reference, which stay false if no dialog appeared.
constexpr testing_support::PictureTolerance kPagesRoom{600, 48};

// Runs `act` on the next modal widget once it shows.
void OnModal(std::function<void(QWidget*)> act, int tries = 200) {
    // Looks again every 10 ms: with the default 200 tries that is 201 looks, about two seconds,
    // after which it gives up silently. `act` is captured by value, since the caller's copy is
    // gone when the timer fires.
    QTimer::singleShot(10, [act, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            if (tries > 0) OnModal(act, tries - 1);
            return;
        }
        // `act` has to close the dialog itself; until then the call that opened it does not
        // return.
        act(modal);
    });
}

struct PagesWindow : print_testing::SamplePlanRun<testing_support::WidgetApp> {
    PagesWindow() {
        plugins.Lend<print::PrinterAccess>(&printer);
        model::SheetStore& store = plan.sheet;
        book = sheet::GetSheetBook(store, "印刷フォーム");
        sheet::SheetBookAt(store, book).Mode = 9;
        // Pages the book already has are kept: with one there, the count gives the names ページ2 and
        // ページ3.
        while (sheet::GetSheetBookPageCount(store, book) < 3) {
            const std::string name =
                "印刷フォーム:ページ" + std::to_string(sheet::GetSheetBookPageCount(store, book) + 1);
            sheet::AddSheetPage(store, book, model::FindOrAddSheetLayer(store, name, 0.01f));
        }
        for (int16_t n = 0; n < 3; ++n) {
            // New text goes to the current layer, so the page is made current first.
            model::SetCurSheetLayer(store, Page(n));
            // Each page's text sits 1500 lower than the one before, at 2000, 3500 and 5000, so the
            // pages differ in a picture.
            sheet::AddSheetText(store, {2000, 2000 + 1500 * n}, {9000, 3000 + 1500 * n},
                                "ページ" + std::to_string(n + 1) + "の文字", {"ＭＳ ゴシック", 24}, 0, 0);
        }
        sheet_editor::RegisterForms(plugins, nullptr);
        form = sheet_editor::MakeCADForm(plugins, app, plan);
        form->resize(900, 700);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        sheet_editor::ChangeBook(form->Window(), "印刷フォーム");
    }
    // Counts from 0 while names and titles count from 1: Page(1) is ページ2. The lookup goes through
    // the book's table each time, so it follows added and deleted pages.
    model::SheetLayerIndex Page(int16_t n) const {
        return model::FindSheetLayer(
            plan.sheet, plan.sheet.BookTable.At(book).PageAt(model::SheetPageIndex{n}).LayerName);
    }
    // A key that matches no action clicks nothing, which shows only in the caller's next check.
    void Press(const char* key) {
        QToolBar* bar = form->findChild<QToolBar*>("Toolbar1");
        for (QAction* action : bar->actions())
            if (action->objectName() == key) QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
    }

    print_testing::FakePrinter printer;
    model::SheetBookIndex book;
    // Declared after the printer, so the window is destroyed before the printer lent to it.
    std::unique_ptr<sheet_editor::CADForm> form;
};

TEST(SheetWindowPages, StepsJumpsManagesPagesAndSetsAFont) {
    PagesWindow w;
    ASSERT_TRUE(w.read);
    EXPECT_EQ(w.form->windowTitle(), "印刷フォームエディタ - ページ1");
    w.Press("kNext");
    EXPECT_EQ(w.form->State().job.WorkLayer, w.Page(1));
    EXPECT_EQ(w.form->windowTitle(), "印刷フォームエディタ - ページ2");
    EXPECT_TRUE(testing_support::MatchesPicture(
        w.form->grab().toImage(), "sheet/editor/forms/pictures/print_form_page2.png", kPagesRoom));
    w.Press("kBack");
    EXPECT_EQ(w.form->State().job.WorkLayer, w.Page(0));

    // The right button lists the three pages; the third is chosen.
    QToolBar* bar = w.form->findChild<QToolBar*>("Toolbar1");
    QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    auto* list = w.form->findChild<QMenu*>("mnuPopPageSel");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->actions().size(), 3);
    EXPECT_EQ(list->actions()[2]->text(), "ページ3");
    list->actions()[2]->trigger();
    // Triggering an action from code does not close its menu, and an open popup would take the
    // mouse input that follows.
    list->hide();
    EXPECT_EQ(w.form->State().job.WorkLayer, w.Page(2));
    EXPECT_EQ(w.form->windowTitle(), "印刷フォームエディタ - ページ3");

    // ページ管理: a page added to the book, then deleted again; the buttons follow on closing.
    bool managed = false;
    OnModal([&managed](QWidget* modal) {
        auto* books = qobject_cast<sheet_editor::BookForm*>(modal);
        if (books == nullptr) return;
        QTreeWidget* tree = books->Tree();
        QTreeWidgetItem* bookNode = nullptr;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0).startsWith("印刷フォーム")) bookNode = tree->topLevelItem(i);
        if (bookNode == nullptr) return;
        tree->setCurrentItem(bookNode);
        // setCurrentItem does not emit itemClicked, so the click is signalled by hand.
        emit tree->itemClicked(bookNode, 0);
        QTest::mouseClick(books->AddButton(), Qt::LeftButton);
        // Three pages plus the added one make 4 child nodes.
        managed = bookNode->childCount() == 4 && books->DeleteButton()->isEnabled();
        EXPECT_TRUE(testing_support::MatchesPicture(
            books->grab().toImage(), "sheet/editor/forms/pictures/book_form_window.png", kPagesRoom));
        QTest::mouseClick(books->DeleteButton(), Qt::LeftButton);
        managed = managed && bookNode->childCount() == 3;
        // Ends the modal loop, which lets the trigger of mnuPage below return.
        QTest::mouseClick(books->CloseButton(), Qt::LeftButton);
    });
    w.form->findChild<QAction*>("mnuPage")->trigger();
    EXPECT_TRUE(managed);
    EXPECT_EQ(sheet::GetSheetBookPageCount(w.plan.sheet, w.book), 3);

    // The font dialog, accepted as it opens, sets the selected text.
    model::SheetStore& store = w.plan.sheet;
    // Page(2) is the page the list jumped to, so the selection lies on the page the window is
    // working on.
    sheet::SelectAllSheetLayer(store, w.Page(2));
    bool asked = false;
    OnModal([&asked](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog == nullptr) return;
        asked = dialog->windowTitle() == "フォント";
        dialog->accept();
    });
    w.Press("kMojisyu");
    EXPECT_TRUE(asked);
    EXPECT_TRUE(w.form->State().style.CurTextFont.has_value());
    EXPECT_TRUE(sheet::HasSheetUndo(store));
}

}  // namespace
