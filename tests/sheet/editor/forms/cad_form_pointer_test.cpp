// The real sheet window offscreen, driven by the mouse: a click picks, Ctrl-click toggles, two clicks
// on empty sheet select by window, and the handles stay 10 pixels square at every zoom. The window's
// picture with its handles is held against a reference.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "print/fake_printer.h"
#include "print/printer_access.h"
#include "print/sample_plan.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_view_zoom.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet_page_window.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

struct PointerWindow : sheet_editor_testing::SheetPageWindow {
    PointerWindow() : SheetPageWindow("ポインタ") {
        line = sheet::AddSheetLine(plan.sheet, {1500, 1500}, {6000, 1500}, 0, 0, 0);
        const model::Point square[4] = {{1500, 3000}, {4500, 3000}, {4500, 5000}, {1500, 5000}};
        polygon = sheet::AddSheetPolygon(plan.sheet, square, 4, 0, 0xFFFFFF, 0, model::kSheetPolyClosed);
        Open();
    }
    void Click(QPoint pixel, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(form->Picture1(), Qt::LeftButton, keys, pixel);
    }
    bool Selected(model::SheetEntryIndex e) { return sheet::IsSheetElementSelected(plan.sheet, e); }

    model::SheetEntryIndex line;
    model::SheetEntryIndex polygon;
};

TEST(CADFormPointer, ClickCtrlClickAndWindowSelection) {
    PointerWindow w;
    ASSERT_TRUE(w.read);
    w.Click(PointerWindow::At(3000, 1500));
    EXPECT_TRUE(w.Selected(w.line));
    EXPECT_EQ(w.form->State().handles.HandleCount, 2);
    w.Click(PointerWindow::At(1500, 4000), Qt::ControlModifier);
    EXPECT_TRUE(w.Selected(w.line));
    EXPECT_TRUE(w.Selected(w.polygon));
    EXPECT_EQ(w.form->State().handles.HandleCount, 6);
    w.Click(PointerWindow::At(3000, 1500), Qt::ControlModifier);
    EXPECT_FALSE(w.Selected(w.line));
    EXPECT_EQ(w.form->State().handles.HandleCount, 4);

    // Empty sheet: the selection goes and a window opens; the next click closes it round both.
    w.Click(PointerWindow::At(8000, 6600));
    EXPECT_FALSE(w.Selected(w.polygon));
    EXPECT_EQ(w.form->State().pointer.SelectStep, 1);
    w.Click(PointerWindow::At(1050, 1200));
    EXPECT_EQ(w.form->State().pointer.SelectStep, 0);
    EXPECT_TRUE(w.Selected(w.line));
    EXPECT_TRUE(w.Selected(w.polygon));
    EXPECT_EQ(w.form->State().handles.HandleCount, 6);
}

TEST(CADFormPointer, HandlesAreTenPixelsAtEveryZoomAndDrawnOverThePage) {
    PointerWindow w;
    ASSERT_TRUE(w.read);
    w.Click(PointerWindow::At(3000, 1500));
    w.Click(PointerWindow::At(1500, 4000), Qt::ControlModifier);
    ASSERT_EQ(w.form->State().handles.HandleCount, 6);
    EXPECT_TRUE(testing_support::MatchesPicture(w.form->Picture1()->ShownImage(),
                                                "sheet/editor/forms/pictures/handles.png"));
    for (const float zoom : {0.2f, 10.0f}) {
        w.SetView(zoom);
        for (int16_t i = 0; i < 6; ++i) {
            const sheet_editor::SheetHandleItem& h =
                w.form->Pointer().view.Overlay().Handle[static_cast<size_t>(i)];
            EXPECT_FLOAT_EQ(h.width / (15 * zoom), 10) << zoom;
            EXPECT_FLOAT_EQ(h.height / (15 * zoom), 10) << zoom;
        }
    }
    // A press on a handle's square is the handle's, not the sheet's.
    w.SetView(1.0f);
    QTest::mousePress(w.form->Picture1(), Qt::LeftButton, {}, PointerWindow::At(6000, 1500) + QPoint(4, 4));
    EXPECT_EQ(w.form->State().handles.DragHandle, 1);
    EXPECT_TRUE(w.Selected(w.polygon));
    // The release ends the drag.
    QTest::mouseRelease(w.form->Picture1(), Qt::LeftButton, {}, PointerWindow::At(6000, 1500) + QPoint(4, 4));
    EXPECT_EQ(w.form->State().handles.DragHandle, -1);
    EXPECT_TRUE(w.Selected(w.polygon));
}

}  // namespace
