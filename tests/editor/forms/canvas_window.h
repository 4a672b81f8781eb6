#pragma once
// The plan canvas area in a window offscreen, wired to the editor as the plan window wires it: its
// redraw, the editor's view drawing on its canvas, a grid of module 910 at the origin. Mouse events are
// sent at plan points; the shown picture (overlay items painted over the plan) is compared with its
// reference under editor/forms/pictures/.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "editor/editor_fixture.h"
#include "editor/forms/plan_canvas_area.h"
#include "editor/redraw/screen_redraw.h"
#include "model/grid_pitch.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace editor_testing {

// Room for differences of font rendering in the texts of a window.
constexpr testing_support::PictureTolerance kWindowTolerance{16, 8};

class NoControls final : public editor::RedrawControls {
  public:
    void SetSnapLabel(std::string_view) override {}
    bool ButtonEnabled(std::string_view) const override { return false; }
    void SetButtonEnabled(std::string_view, bool) override {}
    void SetItemEnabled(std::string_view, bool) override {}
};

struct CanvasWindow : EditorFixture {
    // The snap step is the module divided by divisor.
    explicit CanvasWindow(int16_t divisor) {
        model::GridRecord t;
        t.BaseSize = 910;
        t.DivCount = 1;
        t.Divisors = {divisor, 0};
        t.OriginCount = 1;
        t.Origins = {{0, 0}};
        plan.grid.GridTypes = {t};
        model::UpdateGridPitch(plan);
        auto* layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(0, 0, 0, 0);
        area = new editor::PlanCanvasArea(painters, &widget);
        layout->addWidget(area);
        redraw = std::make_unique<editor::ScreenRedraw>(editor::ScreenRedraw{
            area->Screen(), {}, planview::NoRedrawServices(), controls, editor::DefaultRedrawRenewals()});
        area->SetEditor(&editor);
        area->SetRedraw([this] { view.DrawZumen(); });
        view.afterDraw = [this] {
            editor::RedrawPlanScreen(editor, *redraw, {});
            area->mainCanvas->update();
        };
        view.planCanvas = &area->Screen().Canvas();
        view.planContext = &area->Screen().ctx;
        area->mainCanvas->setFixedSize(604, 404);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget)) ADD_FAILURE() << "window not shown";
    }

    // The plan canvas's canvas is the one the editor draws on.
    platform::Canvas& Canvas() { return area->Screen().Canvas(); }
    QPoint WidgetPixel(model::Point p) {
        const platform::Canvas& c = area->Screen().Canvas();
        return {int(c.PixelX(p.x)) + 2, int(c.PixelY(p.y)) + 2};
    }
    // A move (no button pressed), press or release of the left button at a plan point.
    void Send(QEvent::Type type, model::Point at, Qt::MouseButtons held) {
        const QPointF local = WidgetPixel(at);
        QMouseEvent event(type, local, area->mainCanvas->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(area->mainCanvas, &event);
    }
    ::testing::AssertionResult MatchesPicture(const std::string& name) {
        return testing_support::MatchesPicture(area->mainCanvas->ShownImage(),
                                               "editor/forms/pictures/" + name, kWindowTolerance);
    }

    testing_support::WidgetApp widgetApp;
    planview::NoPainters painters;
    NoControls controls;
    QWidget widget;
    editor::PlanCanvasArea* area = nullptr;
    std::unique_ptr<editor::ScreenRedraw> redraw;
};

}  // namespace editor_testing
