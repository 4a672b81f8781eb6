// The print preview's palette in the real window offscreen, on the sample: its floor ribbons place the
// floor plans of floors 1 and 2, its picture ribbon places the picture the chooser names, 閉じる closes
// the window; the palette and the page are held against reference pictures.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "print/fake_printer.h"
#include "print/printer_access.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_layers.h"
#include "shell/forms/started_editor.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

using shell_forms_test::StartedEditor;

constexpr testing_support::PictureTolerance kPaletteDrawn{600, 48};

// Hidden windows are passed over, so the same search serves both to wait for the preview and to
// show afterwards that it has closed. It gives null when no such window is visible.
sheet_editor::CADForm* ShownPreviewWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<sheet_editor::CADForm*>(top); form != nullptr && form->isVisible())
            return form;
    return nullptr;
}

// What the timer's callback saw while the preview was open. The pictures are taken then because
// the window is gone by the time the test checks them; shown stays false if it never appeared.
struct SeenPaletteRun {
    bool shown = false;
    std::vector<int16_t> codes;
    int images = 0;
    QImage palette;
    QImage page;
};

// The page's figure codes and its number of images.
void LookAtPage(const model::SheetStore& store, model::SheetLayerIndex page, SeenPaletteRun& seen) {
    seen.codes.clear();
    seen.images = 0;
    // Codes are gathered in the page's entry order, and the test relies on that order to tell the
    // floors apart.
    for (int16_t e = 0; e < sheet::GetSheetElementCount(store, page); ++e) {
        const model::SheetOp& op = store.LayerTable.At(page).Ops[static_cast<size_t>(e)];
        if (op.OpCode == model::SheetOpArea) seen.codes.push_back(op.AttrCode);
        if (op.OpCode == model::SheetOpImage) ++seen.images;
    }
}

// A failed ASSERT leaves this function but not its caller, so the remaining clicks are still
// tried.
void ClickRibbon(sheet_editor::CADForm& form, int ribbon) {
    auto* button = form.findChild<QAbstractButton*>(QStringLiteral("SSRibbon1(%1)").arg(ribbon));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Looks every 10 ms and arms itself again while tries remain, about two seconds in all. The
// callback holds seen by reference, so seen must outlive the last timer.
void WatchForPaletteRun(SeenPaletteRun& seen, int tries = 200) {
    QTimer::singleShot(10, [&seen, tries] {
        sheet_editor::CADForm* form = ShownPreviewWindow();
        if (form == nullptr) {
            if (tries > 0) WatchForPaletteRun(seen, tries - 1);
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        QCoreApplication::processEvents();
        seen.shown = true;
        // Ribbons 3 and 4 place floors 1 and 2, and 19 the picture. Their order fixes the order of
        // the codes on the page.
        for (int ribbon : {3, 4, 19}) ClickRibbon(*form, ribbon);
        LookAtPage(form->Window().plan.sheet, form->State().job.WorkLayer, seen);
        seen.palette = form->findChild<QWidget*>("picPalette")->grab().toImage();
        seen.page = form->Picture1()->grab().toImage();
        // Closing comes last, after the page has been read and both pictures taken from the living
        // window.
        ClickRibbon(*form, 15);
    });
}

struct PaletteEditor : StartedEditor {
    bool StartWith(print_testing::FakePrinter& printer) {
        if (!Start()) return false;
        // Lent before the key press that opens the preview.
        run.plugins.Lend<print::PrinterAccess>(&printer);
        return true;
    }
};

TEST(PreviewPalette, FloorRibbonsPlaceFloorsThePictureRibbonAPictureAndCloseCloses) {
    testing_support::WidgetApp gui;
    PaletteEditor e;
    print_testing::FakePrinter printer;
    ASSERT_TRUE(e.StartWith(printer));
    model::SheetStore& sheets = e.run.plan.sheet;
    const model::SheetLayerIndex first = model::FindSheetLayer(sheets, "平面図:ページ1");
    // The page is emptied if the sample already has it, so that the count of three figures below
    // does not depend on earlier contents.
    if (first != model::kNoSheetLayer) sheets.LayerTable.At(first).Count = 0;
    // A picture of four coloured quarters, 200 × 150 pixels at 96 dpi.
    QImage picture(200, 150, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is changed further and saved.
        QPainter p(&picture);
        p.fillRect(0, 0, 100, 75, QColor(200, 40, 40));
        p.fillRect(100, 0, 100, 75, QColor(40, 160, 40));
        p.fillRect(0, 75, 100, 75, QColor(40, 40, 200));
        p.fillRect(100, 75, 100, 75, QColor(220, 200, 40));
    }
    // 96 dots per inch over 0.0254 m is about 3780 per metre, which makes the picture roughly 53
    // mm wide.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    const std::string path = (e.dir / "quarters.bmp").string();
    ASSERT_TRUE(picture.save(QString::fromStdString(path)));
    // The answer is queued in advance, because the chooser opens in the middle of the ribbon
    // clicks.
    e.prompt.chosenPaths.push_back(path);
    SeenPaletteRun seen;
    // Armed before the key press: seen is checked as soon as Key returns, so the watcher has to
    // run while the key is still being handled.
    WatchForPaletteRun(seen);
    e.Key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(ShownPreviewWindow(), nullptr);
    // The floor-1 figure the empty page got, then floors 1 and 2 at 1/100.
    ASSERT_EQ(seen.codes.size(), 3u);
    // The low five bits tell the floor, 10 for floor 1 and 11 for floor 2; the four bits above
    // them are 0 at 1/100.
    EXPECT_EQ(seen.codes[1] & 0x1F, 10);
    EXPECT_EQ(seen.codes[2] & 0x1F, 11);
    EXPECT_EQ((seen.codes[2] >> 5) & 0xF, 0);
    EXPECT_EQ(seen.images, 1);
    EXPECT_EQ(e.prompt.choosers.size(), 1u);
    EXPECT_TRUE(e.prompt.shown.empty());
    EXPECT_TRUE(testing_support::MatchesPicture(
        seen.palette, "sheet/editor/forms/pictures/preview_palette.png", kPaletteDrawn));
    EXPECT_TRUE(testing_support::MatchesPicture(
        seen.page, "sheet/editor/forms/pictures/preview_palette_page.png", kPaletteDrawn));
}

}  // namespace
