// The console in the started editor: the hidden 表示 item "Lisp" shows with -DEBUG and opens the
// console, and a script's workspace is shown in the real print-form editor, which the test closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <string>
#include <vector>

#include "lisp/forms/lisp_forms_plugin.h"
#include "model/sheet_layer_slots.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/sheet_window_state.h"
#include "sheet/engine/sheet_books.h"
#include "shell/forms/started_editor.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

namespace fs = std::filesystem;

// A started editor with access to its Lisp item and console. Unlike a plain start, it takes
// switches and brings the script file along.
struct LispEditor : shell_forms_test::StartedEditor {
    // Started as Start() does, with the switches before the plan.
    bool StartWith(const std::string& switches) {
        // The built-ins get their names from init.lsp, so it must be in place before anything is
        // evaluated. The copy throws if the target exists, so this can be called only once for
        // each editor.
        fs::copy_file(fs::path(KEST_SOURCE_DIR) / "data" / "init.lsp", dir / "init.lsp");
        platform::SingleInstance instance(dir / "instance");
        // The switches are joined directly to the path of the plan, so a switch must bring its own
        // trailing blank, as "-DEBUG " does.
        if (shell::Main(run, switches + plan.string(), windows, instance) != shell::StartOutcome::Interactive)
            return false;
        frame().showNormal();
        frame().resize(1000, 700);
        frame().activateWindow();
        return QTest::qWaitForWindowActive(&frame());
    }
    QAction* LispItem() { return zumen().MenuItem(std::string(lisp::kMnuLisp)); }
    // Null until the console has been opened; this only looks and makes no window.
    lisp::TempForm* Console() { return run.plugins.Keep<lisp::LispForms>().windows.Form(); }
};

TEST(LispItem, ShownWithTheDebugSwitchAndOpensTheConsole) {
    testing_support::WidgetApp gui;
    {
        // The plain editor lives in its own block, so it is gone before the second one starts.
        LispEditor plain;
        ASSERT_TRUE(plain.StartWith(""));
        // The item exists without the switch as well; only its visibility differs.
        ASSERT_NE(plain.LispItem(), nullptr);
        EXPECT_FALSE(plain.LispItem()->isVisible());
    }
    LispEditor e;
    ASSERT_TRUE(e.StartWith("-DEBUG "));
    QAction* item = e.LispItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->text(), "Lisp");
    EXPECT_EQ(e.Console(), nullptr);
    item->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(e.Console(), nullptr);
    EXPECT_TRUE(e.Console()->isVisible());
    EXPECT_EQ(e.Console()->windowTitle(), "Lisp");
    EXPECT_TRUE(e.prompt.shown.empty());
}

// Hidden sheet windows are passed over, and null means that none is on screen.
sheet_editor::CADForm* ShownSheetWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<sheet_editor::CADForm*>(top); form != nullptr && form->isVisible())
            return form;
    return nullptr;
}

// Filled in from a timer while the editor is open, because the window and its book are gone when
// the test gets control back. The starting values show that nothing was seen.
struct SeenEditor {
    bool shown = false;
    int16_t mode = -1;
    bool bookThere = false;
    QString title;
    QImage picture;
    // The buttons that show a key for a caption, and the form-object buttons that show no picture of
    // the control they place.
    std::vector<std::string> rawCaptions;
};

void LookForRawCaptions(const sheet_editor::CADForm& form, std::vector<std::string>& raw) {
    for (const QToolBar* bar : form.findChildren<QToolBar*>()) {
        if (!bar->isVisibleTo(&form)) continue;
        for (QAction* action : bar->actions()) {
            const auto* button = qobject_cast<const QToolButton*>(bar->widgetForAction(action));
            if (button == nullptr || !action->isVisible() || action->objectName().isEmpty()) continue;
            // A button counts as pictured only if it has an icon and shows nothing else. Without
            // that, a Toolbar6 button is reported in any case, and another one only when its text
            // is its own object name.
            const bool pictured =
                !button->icon().isNull() && button->toolButtonStyle() == Qt::ToolButtonIconOnly;
            const bool formObject = bar->objectName() == "Toolbar6";
            if (!pictured && (formObject || button->text() == action->objectName()))
                raw.push_back(action->objectName().toStdString());
        }
    }
}

// Looks every 10 ms and plants the next timer itself, up to 301 looks or some three seconds; after
// that it gives up and seen.shown stays false. Both references must outlive the timers.
void WatchForSheetWindow(SeenEditor& seen, model::SheetStore& store, int tries = 300) {
    QTimer::singleShot(10, [&seen, &store, tries] {
        sheet_editor::CADForm* form = ShownSheetWindow();
        if (form == nullptr) {
            if (tries > 0) WatchForSheetWindow(seen, store, tries - 1);
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        QCoreApplication::processEvents();
        seen.shown = true;
        seen.mode = form->State().job.FormMode;
        seen.title = form->windowTitle();
        // Looked up while the window is open, as closing it takes the book away.
        seen.bookThere = sheet::FindSheetBook(store, "印刷フォーム") != model::kNoSheetBook;
        seen.picture = form->grab().toImage();
        LookForRawCaptions(*form, seen.rawCaptions);
        // Must come last: everything above reads the open form, and the script goes on only after
        // the close.
        form->close();
    });
}

TEST(LispPrintForm, AScriptsWorkspaceIsShownInThePrintFormEditor) {
    testing_support::WidgetApp gui;
    LispEditor e;
    ASSERT_TRUE(e.StartWith("-DEBUG "));
    e.LispItem()->trigger();
    lisp::TempForm* console = e.Console();
    ASSERT_NE(console, nullptr);
    model::SheetStore& store = e.run.plan.sheet;
    SeenEditor seen;
    // Started before the script, since CadDraw returns only when the editor is closed and nobody
    // else would close it.
    WatchForSheetWindow(seen, store);
    QTest::keyClicks(console->Text2, "(setq ws (host CadNewWorkspace))");
    // Enter alone adds a line, so the five forms are run together by the Ctrl+Enter at the end.
    QTest::keyClick(console->Text2, Qt::Key_Return);
    QTest::keyClicks(console->Text2, "(host CadLine ws '(1000 . 1000) '(9000 . 6000) 30 0 255)");
    QTest::keyClick(console->Text2, Qt::Key_Return);
    QTest::keyClicks(console->Text2,
                     "(host CadPolygon ws '((2000 . 5000) (7000 . 5000) (4500 . 2000)) 15 3 16711680 65280)");
    QTest::keyClick(console->Text2, Qt::Key_Return);
    // Without flags: an outline of all three edges.
    QTest::keyClicks(console->Text2, "(host CadPolygon ws '((2000 . 9000) (7000 . 9000) (4500 . 6000)) 15)");
    QTest::keyClick(console->Text2, Qt::Key_Return);
    QTest::keyClicks(console->Text2, "(host CadDraw ws)");
    QTest::keyClick(console->Text2, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.mode, sheet_editor::kModePrintForm);
    EXPECT_TRUE(seen.bookThere);
    EXPECT_TRUE(seen.title.startsWith("印刷フォームエディタ")) << seen.title.toStdString();
    EXPECT_EQ(seen.rawCaptions, std::vector<std::string>{});
    EXPECT_TRUE(testing_support::MatchesPicture(seen.picture, "lisp/forms/pictures/print_form_script.png",
                                                {800, 48}));
    // The book is gone, the workspace stays with its three entries and one use.
    EXPECT_EQ(sheet::FindSheetBook(store, "印刷フォーム"), model::kNoSheetBook);
    // The first result after the echo is the workspace's number.
    const std::string log = console->Log().toStdString();
    const std::string echoEnd = "(host CadDraw ws)\r\n";
    // The search is for the last line of the echo, so what follows it is the first result.
    const size_t first = log.find(echoEnd) + echoEnd.size();
    const std::string number = log.substr(first, log.find("\r\n", first) - first);
    // Five forms give five results: the workspace number from setq, then a nil for the line, the
    // two polygons and the draw.
    EXPECT_EQ(log.substr(first + number.size()), "\r\nnil\r\nnil\r\nnil\r\nnil\r\n");
    // The number is part of the layer's name: workspace 1 would be $$temp1$$.
    const model::SheetLayerIndex ws = model::FindSheetLayer(store, "$$temp" + number + "$$");
    ASSERT_NE(ws, model::kNoSheetLayer) << log;
    EXPECT_EQ(store.LayerTable.At(ws).Count, 3);
    EXPECT_EQ(store.LayerTable.At(ws).UseCount, 1);
    EXPECT_EQ(ShownSheetWindow(), nullptr);
    EXPECT_TRUE(e.prompt.shown.empty());
}

}  // namespace
