// The real sheet window offscreen, drawn on with the mouse: a chain of two lines, a box, a polygon
// closed on its first vertex and a text typed into the text dialog, each tool's rubber figure shown
// while the pointer moves. The page's picture is held against a reference.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "print/fake_printer.h"
#include "print/printer_access.h"
#include "print/sample_plan.h"
#include "sheet/documents/forms/text_edit_form.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_tools.h"
#include "sheet/editor/sheet_view_zoom.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet_page_window.h"
#include "support/on_modal.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

// Drives the sheet window by pixels on its drawing box and counts what lands on the page.
struct DrawingWindow : sheet_editor_testing::SheetPageWindow {
    DrawingWindow() : SheetPageWindow("描画") { Open(); }
    void Tool(int16_t code) { sheet_editor::NewCommand(form->Pointer(), code); }
    void MoveTo(QPoint pixel) { QTest::mouseMove(form->Picture1(), pixel); }
    // Moves before it clicks, so that the tool sees the pointer arrive as it does with a mouse in
    // hand.
    void ClickAt(QPoint pixel, Qt::MouseButton button = Qt::LeftButton) {
        MoveTo(pixel);
        QTest::mouseClick(form->Picture1(), button, {}, pixel);
    }
    // Counts every entry with the code, deleted ones too; the totals in the test therefore add up
    // from step to step.
    int Count(int16_t opCode) const {
        const model::SheetLayer& layer = plan.sheet.LayerTable.At(page);
        int n = 0;
        for (int16_t i = 0; i < layer.Count; ++i) n += layer.Ops[static_cast<size_t>(i)].OpCode == opCode;
        return n;
    }
};

TEST(CADFormDrawing, ALineBoxPolygonAndTextDrawnWithTheMouse) {
    DrawingWindow w;
    ASSERT_TRUE(w.read);
    sheet_editor::SheetOverlayItems& overlay = w.form->Pointer().view.Overlay();

    // Each click after the first adds a line from the last point: three left clicks make two
    // lines. The right click ends the chain without adding a third.
    w.Tool(1);
    w.ClickAt({40, 40});
    w.ClickAt({200, 40});
    w.MoveTo({200, 150});
    EXPECT_TRUE(overlay.Line1[0].visible) << "the rubber line follows the pointer";
    EXPECT_TRUE(overlay.Label2[0].visible) << "with its length";
    w.ClickAt({200, 150});
    w.ClickAt({200, 150}, Qt::RightButton);
    EXPECT_EQ(w.Count(model::SheetOpLine), 2);

    // Two opposite corners make a box, stored as four separate lines: 2 + 4 = 6.
    w.Tool(14);
    w.ClickAt({260, 40});
    w.MoveTo({420, 150});
    EXPECT_TRUE(overlay.Shape1.visible) << "the rubber box";
    w.ClickAt({420, 150});
    EXPECT_EQ(w.Count(model::SheetOpLine), 6);

    w.Tool(3);
    w.ClickAt({60, 220});
    w.ClickAt({220, 220});
    w.ClickAt({260, 330});
    w.ClickAt({100, 360});
    // The fifth click falls on the first vertex and closes the figure, which is stored as one
    // polygon entry, so the line count is not touched.
    w.ClickAt({60, 220});
    EXPECT_EQ(w.Count(model::SheetOpPolygon), 1);

    w.Tool(9);
    // The handler has to be set before the click on the page: that click opens the dialog and does
    // not return until the handler has closed it.
    testing_support::OnModal<sheet::TextEditForm>([](sheet::TextEditForm& d) {
        QTest::keyClicks(d.findChild<QPlainTextEdit*>("Text1"), "Sheet Text");
        QTest::mouseClick(d.findChild<QPushButton*>("Command1_0"), Qt::LeftButton);
    });
    w.ClickAt({300, 250});
    EXPECT_EQ(w.Count(model::SheetOpText), 1);
    // The text tool stays active after a text is placed.
    EXPECT_EQ(w.form->State().pointer.PointerState, sheet_editor::SheetStateText);

    // Draws the whole page anew, so that the picture shows what is stored.
    w.form->AllDraw();
    EXPECT_TRUE(testing_support::MatchesPicture(w.form->Picture1()->ShownImage(),
                                                "sheet/editor/forms/pictures/drawing_tools.png"));
}

}  // namespace
