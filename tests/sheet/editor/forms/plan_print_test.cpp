// The plan window's 印刷 (Ctrl+P) in the real window offscreen: the sheet window opens modally as the
// print preview of 平面図 with the floor-1 figure in the middle of an A4 page; the plan's undo
// history restarts once it closes. Without a printer a box says so and the history stays.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "model/sheet_layer_slots.h"
#include "model/undo_ring.h"
#include "print/fake_printer.h"
#include "print/print_run.h"
#include "print/printer_access.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/plan_print_command.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_layers.h"
#include "shell/forms/started_editor.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

using shell_forms_test::StartedEditor;

// Text is drawn by the pinned fonts; antialiased edges may differ a little between builds.
constexpr testing_support::PictureTolerance kPreview{600, 48};

sheet_editor::CADForm* ShownSheetWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<sheet_editor::CADForm*>(top); form != nullptr && form->isVisible())
            return form;
    return nullptr;
}

// What the modal preview showed, seen from inside its loop, which this then closes.
struct SeenPreview {
    bool shown = false;
    int16_t mode = -1;
    QImage picture;
    QString title;
};

void WatchForPreview(SeenPreview& seen, int tries = 200) {
    QTimer::singleShot(10, [&seen, tries] {
        sheet_editor::CADForm* form = ShownSheetWindow();
        if (form == nullptr) {
            if (tries > 0) WatchForPreview(seen, tries - 1);
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        QCoreApplication::processEvents();
        seen.shown = true;
        seen.mode = form->State().job.FormMode;
        seen.title = form->windowTitle();
        seen.picture = form->grab().toImage();
        form->close();
    });
}

struct PrintingEditor : StartedEditor {
    bool StartWith(print_testing::FakePrinter& printer) {
        if (!Start()) return false;
        run.plugins.Lend<print::PrinterAccess>(&printer);
        // Something to undo, so that a restarted history shows.
        run.editor->view.UndoPoint();
        return model::CanUndo(run.undo);
    }
};

TEST(PlanPrint, CtrlPOpensThePreviewOfFloorOneOnA4) {
    testing_support::WidgetApp gui;
    PrintingEditor e;
    print_testing::FakePrinter printer;
    ASSERT_TRUE(e.StartWith(printer));
    EXPECT_TRUE(e.zumen().Button(sheet_editor::kPlanPrintKey)->isEnabled());
    // The sample's first page of 平面図 emptied: the preview places the floor-1 figure itself.
    model::SheetStore& sheets = e.run.plan.sheet;
    const model::SheetLayerIndex first = model::FindSheetLayer(sheets, "平面図:ページ1");
    if (first != model::kNoSheetLayer) sheets.LayerTable.At(first).Count = 0;
    SeenPreview seen;
    WatchForPreview(seen);
    e.Key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.mode, sheet_editor::kModeHeimenPreview);
    EXPECT_EQ(seen.title, "印刷プレビュー - ページ1");
    EXPECT_TRUE(testing_support::MatchesPicture(seen.picture, "sheet/editor/forms/pictures/plan_preview.png",
                                                kPreview));
    // The page of 平面図 holds the figure; the window is gone and the history restarted.
    const model::SheetStore& store = e.run.plan.sheet;
    const model::SheetBookIndex book = sheet::FindSheetBook(store, "平面図");
    ASSERT_NE(book, model::kNoSheetBook);
    const model::SheetLayerIndex page =
        model::FindSheetLayer(store, store.BookTable.At(book).PageAt(model::SheetPageIndex{0}).LayerName);
    EXPECT_GT(sheet::GetSheetElementCount(store, page), 0);
    EXPECT_EQ(e.run.plugins.Keep<print::PrintRun>().FigureSettings.FloorMask & 1, 1);
    EXPECT_EQ(ShownSheetWindow(), nullptr);
    EXPECT_FALSE(model::CanUndo(e.run.undo));
    EXPECT_TRUE(e.prompt.shown.empty());
}

// The sample's own page, as shipped: its floor-1 figure is the plan the preview shows, inside the A4
// paper, and the preview adds no second one.
TEST(PlanPrint, CtrlPOnTheSampleShowsItsFloorOnePlanInsideThePaper) {
    testing_support::WidgetApp gui;
    PrintingEditor e;
    print_testing::FakePrinter printer;
    ASSERT_TRUE(e.StartWith(printer));
    SeenPreview seen;
    WatchForPreview(seen);
    e.Key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.mode, sheet_editor::kModeHeimenPreview);
    EXPECT_TRUE(testing_support::MatchesPicture(
        seen.picture, "sheet/editor/forms/pictures/plan_preview_sample.png", kPreview));
    const model::SheetStore& store = e.run.plan.sheet;
    const model::SheetLayerIndex page = model::FindSheetLayer(store, "平面図:ページ1");
    ASSERT_NE(page, model::kNoSheetLayer);
    const model::SheetLayer& layer = store.LayerTable.At(page);
    int figures = 0;
    for (int16_t i = 0; i < layer.Count; ++i) {
        const model::SheetOp& op = layer.Ops[static_cast<size_t>(i)];
        if (op.IsDeleted() || op.OpCode != model::SheetOpArea) continue;
        const model::SheetArea& a = store.SheetAreas.Records[static_cast<size_t>(op.EntityIndex)];
        EXPECT_EQ(op.AttrCode & 0x1F, 10) << "a floor-1 plan";
        EXPECT_GE(std::min(a.X1, a.X2), 0);
        EXPECT_GE(std::min(a.Y1, a.Y2), 0);
        EXPECT_LE(std::max(a.X1, a.X2), 11906) << "A4 portrait is 11906 twips wide";
        EXPECT_LE(std::max(a.Y1, a.Y2), 16838);
        ++figures;
    }
    EXPECT_EQ(figures, 1);
    EXPECT_TRUE(e.prompt.shown.empty());
}

TEST(PlanPrint, WithoutAPrinterABoxSaysSoAndTheHistoryStays) {
    testing_support::WidgetApp gui;
    PrintingEditor e;
    print_testing::FakePrinter printer;
    printer.present = false;
    ASSERT_TRUE(e.StartWith(printer));
    const model::SheetBookTable books = e.run.plan.sheet.BookTable;
    e.Key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(e.prompt.shown.size(), 1u);
    EXPECT_EQ(e.prompt.shown[0].text, sheet_editor::kNoPrinterForPreview);
    EXPECT_EQ(e.prompt.shown[0].icon, platform::PromptIcon::None);
    EXPECT_TRUE(model::CanUndo(e.run.undo));
    EXPECT_EQ(e.run.plan.sheet.BookTable, books);
}

}  // namespace
