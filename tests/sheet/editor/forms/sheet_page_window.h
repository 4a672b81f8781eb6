#pragma once
// The real sheet window offscreen over a fresh page of the sample plan, in the floor-plan preview, its
// drawing box in sheet units with the sheet's origin at the box's top-left (zoom 1: 15 twips a pixel).
#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "print/fake_printer.h"
#include "print/printer_access.h"
#include "print/sample_plan.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_view_zoom.h"
#include "support/widget_app.h"

namespace sheet_editor_testing {

struct SheetPageWindow : print_testing::SamplePlanRun<testing_support::WidgetApp> {
    explicit SheetPageWindow(const std::string& name) {
        plugins.Lend<print::PrinterAccess>(&printer);
        page = model::NewSheetLayer(plan.sheet, name);
        plan.sheet.LayerTable.At(page).Scale = 0.01f;
        plan.sheet.LayerTable.At(page).Flags = model::kSheetLayerVisible;
        model::SetCurSheetLayer(plan.sheet, page);
    }
    // Makes and shows the window over the page as it now is; `configure` sets what the window starts with.
    void Open(const std::function<void(sheet_editor::CADForm&)>& configure = {}) {
        sheet_editor::RegisterForms(plugins, nullptr);
        form = sheet_editor::MakeCADForm(plugins, app, plan);
        form->State().job.FormMode = sheet_editor::kModeHeimenPreview;
        form->State().job.WorkLayer = page;
        if (configure) configure(*form);
        form->resize(700, 560);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        SetView(1.0f);
    }
    // Sheet units per twip of the box, with the sheet's origin at the box's top-left corner.
    void SetView(float zoom) {
        platform::Canvas& box = form->Picture1()->Canvas();
        form->State().zoom.ViewZoom = zoom;
        box.SetScaleMode(platform::ScaleUnits::User);
        box.SetScaleWidth(static_cast<float>(box.Width() * zoom));
        box.SetScaleHeight(static_cast<float>(box.Height() * zoom));
        box.SetScaleLeft(0);
        box.SetScaleTop(0);
        sheet_editor::SyncScrollBars(form->Window());
        form->AllDraw();
    }
    // The pixel of a sheet point at zoom 1.
    static QPoint At(int x, int y) { return {x / 15, y / 15}; }

    print_testing::FakePrinter printer;
    model::SheetLayerIndex page;
    std::unique_ptr<sheet_editor::CADForm> form;
};

}  // namespace sheet_editor_testing
