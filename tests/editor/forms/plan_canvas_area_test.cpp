// The canvas area and the snap-step strip in a window offscreen, wired as the plan window wires them:
// fit, zoom buttons and a dragged bar; the snap-step buttons with the Space key; the grid-origin mode
// with its marks and the press that reaches the grid dialog. The window's picture is
// pictures/plan_screen_window.png.
#include "editor/forms/plan_canvas_area.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/input/grid_base_mode.h"
#include "editor/redraw/screen_redraw.h"
#include "model/grid_pitch.h"
#include "planview/forms/ribbon_snap_row.h"
#include "planview/snap_step_text.h"
#include "planview/view_zoom.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

using editor::EditorState;

class LabelControls final : public editor::RedrawControls {
  public:
    explicit LabelControls(QLabel* label) : label(label) {}
    void SetSnapLabel(std::string_view c) override { label->setText(QString::fromUtf8(c.data(), c.size())); }
    bool ButtonEnabled(std::string_view) const override { return false; }
    void SetButtonEnabled(std::string_view, bool) override {}
    void SetItemEnabled(std::string_view, bool) override {}
    QLabel* label;
};

class FakeGridDialog final : public editor::GridBaseDialog {
  public:
    void SetNewBase(int32_t x, int32_t y) override { points.push_back({x, y}); }
    std::vector<model::Point> points;
};

// The plan window's share: the strip above the canvas area, the snap-step click that applies a
// subdivision unless the program pressed the button itself, and the redraw.
struct AreaWindow : editor_testing::EditorFixture {
    AreaWindow() {
        model::GridRecord t;
        t.BaseSize = 910;
        t.DivCount = 3;
        t.Divisors = {1, 2, 4, 0};
        t.OriginCount = 3;
        t.Origins = {{0, 0}, {455, 910}, {100, 0}};
        plan.grid.GridTypes = {t};
        model::UpdateGridPitch(plan);

        auto* layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* strip = new QWidget(&widget);
        auto* stripLayout = new QHBoxLayout(strip);
        label = new QLabel("910", strip);
        label->setFixedSize(60, 22);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        stripLayout->addWidget(label);
        group = new QButtonGroup(strip);
        std::vector<platform::RibbonButton*> buttons;
        auto make = [strip, stripLayout](int16_t i) {
            auto* b = new platform::RibbonButton(strip);
            b->setObjectName(QString("SSRibbon3_%1").arg(i));
            b->setCheckable(true);
            b->setFixedSize(36, 22);
            b->setVisible(false);
            stripLayout->insertWidget(1 + i, b);
            return b;
        };
        for (int16_t i = 0; i < 10; ++i) {
            buttons.push_back(make(i));
            group->addButton(buttons.back(), i);
        }
        stripLayout->addStretch(1);
        row = std::make_unique<planview::RibbonSnapRow>(buttons, group, label, make);
        QObject::connect(group, &QButtonGroup::idToggled,
                         [this](int i, bool on) { SnapClick(int16_t(i), on); });
        layout->addWidget(strip);
        area = new editor::PlanCanvasArea(painters, &widget);
        layout->addWidget(area, 1);
        controls = std::make_unique<LabelControls>(label);
        redraw = std::make_unique<editor::ScreenRedraw>(editor::ScreenRedraw{
            area->Screen(), {}, planview::NoRedrawServices(), *controls, editor::DefaultRedrawRenewals()});
        area->SetEditor(&editor);
        area->SetRedraw([this] { view.DrawZumen(); });
        area->SetZoomButtonHandler([this](bool up, bool down) {
            zoomUp = up;
            zoomDown = down;
        });
        view.afterDraw = [this] {
            editor::RedrawPlanScreen(editor, *redraw, {});
            area->mainCanvas->update();
        };
        area->mainCanvas->setFixedSize(804, 604);
        planview::InitGridButton(plan.grid, *row);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget)) ADD_FAILURE() << "window not shown";
    }

    void SnapClick(int16_t i, bool pressed) {
        if (!pressed || row->Locked(i)) return;
        plan.grid.GridTypes[0].CurDiv = i;
        model::UpdateGridPitch(plan);
        label->setText(QString::fromStdString(planview::SnapStepText(plan.grid.SnapStep)));
        view.DrawZumen();
    }
    planview::PlanScreen& Screen() { return area->Screen(); }
    QImage Picture() { return area->mainCanvas->Canvas().Image(); }
    // The canvas pixel (client area) of a plan point.
    QPoint PixelOf(model::Point p) {
        const platform::Canvas& c = Screen().Canvas();
        return {int((p.x - c.ScaleLeft()) / Screen().ZoomX()), int((p.y - c.ScaleTop()) / Screen().ZoomX())};
    }

    testing_support::WidgetApp widgetApp;
    planview::NoPainters painters;
    QWidget widget;
    QLabel* label = nullptr;
    QButtonGroup* group = nullptr;
    std::unique_ptr<planview::RibbonSnapRow> row;
    editor::PlanCanvasArea* area = nullptr;
    std::unique_ptr<LabelControls> controls;
    std::unique_ptr<editor::ScreenRedraw> redraw;
    bool zoomUp = true;
    bool zoomDown = true;
};

TEST(PlanScreenWindow, FitZoomAndScroll) {
    AreaWindow w;
    planview::CmdDispFit(w.Screen(), w.plan, {}, planview::NoRedrawServices());
    EXPECT_EQ(w.Screen().ZoomX(), 27);
    EXPECT_EQ(w.area->HScroll1->value(), -5400);
    EXPECT_EQ(w.area->VScroll1->value(), -4050);
    EXPECT_EQ(w.area->HScroll1->minimum(), -30000);
    EXPECT_EQ(w.area->HScroll1->maximum(), 30000);
    EXPECT_EQ(w.area->HScroll1->singleStep(), 100);
    EXPECT_EQ(w.area->HScroll1->pageStep(), 1000);
    // The origin cross in the centre, red on white.
    EXPECT_EQ(w.Picture().pixel(w.PixelOf({0, 0}) + QPoint(3, 0)), qRgb(255, 0, 0));

    planview::CmdZoomIn(w.Screen());
    EXPECT_EQ(w.Screen().ZoomX(), 23);
    EXPECT_TRUE(w.zoomUp && w.zoomDown);

    // A page to the right by the user: the origin follows at twice the bar.
    w.area->HScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(w.Screen().HScroll1.Value, -4596 + 1000);
    EXPECT_FLOAT_EQ(w.Screen().Canvas().ScaleLeft(), 2 * (-4596 + 1000));

    // A resize redraws at the same zoom and origin.
    w.area->mainCanvas->setFixedSize(604, 404);
    QTest::qWait(20);
    EXPECT_EQ(w.Screen().Canvas().PixelWidth(), 600);
    EXPECT_FLOAT_EQ(w.Screen().Canvas().ScaleWidth(), 600 * 23);
    EXPECT_FLOAT_EQ(w.Screen().Canvas().ScaleLeft(), 2 * (-4596 + 1000));
}

TEST(PlanScreenWindow, SnapStepButtonsAndSpace) {
    AreaWindow w;
    ASSERT_TRUE(w.row->Visible(2));
    EXPECT_EQ(w.row->Caption(2), "4");
    EXPECT_FALSE(w.row->Visible(3));
    QTest::mouseClick(w.group->button(2), Qt::LeftButton);
    EXPECT_EQ(w.label->text(), "227.5");
    EXPECT_DOUBLE_EQ(w.plan.grid.SnapStep, 227.5);
    planview::NextSnapButton(*w.row);  // the Space key
    EXPECT_EQ(w.label->text(), "910.");
    EXPECT_TRUE(w.row->Pressed(0));
    planview::NextSnapButton(*w.row);
    EXPECT_EQ(w.label->text(), "455.");
    planview::SelectSnapButton(*w.row, 3);
    EXPECT_EQ(w.label->text(), "455.");
    EXPECT_TRUE(w.row->Pressed(1));

    // A stored subdivision beyond the list presses the first button; the locked press applies nothing
    // by itself, the rebuild sets the step.
    w.plan.grid.GridTypes[0].CurDiv = 7;
    planview::InitGridButton(w.plan.grid, *w.row);
    EXPECT_TRUE(w.row->Pressed(0));
    EXPECT_FALSE(w.row->Locked(0));
    EXPECT_EQ(w.label->text(), "910.");
}

TEST(PlanScreenWindow, GridOriginModeMarksAndPress) {
    AreaWindow w;
    planview::CmdDispFit(w.Screen(), w.plan, {}, planview::NoRedrawServices());
    w.editor.CurState = EditorState::StateRoomBox;
    w.editor.CurStep = 0;
    editor::GridBaseModeStart(w.editor);
    editor::CmdInputGridBase(w.editor, 0);
    w.editor.FirstPoint = {1820, 910};
    w.view.DrawZumen();
    // The origin's circle: 135 plan units (5 pixels) to its right, in blue; point 2 off the grid, grey.
    const QImage picture = w.Picture();
    EXPECT_EQ(picture.pixel(w.PixelOf({135, 0})), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(w.PixelOf({100, -135})), qRgb(64, 64, 64));

    FakeGridDialog dialog;
    w.editor.GridBase.dialog = &dialog;
    QTest::mouseClick(w.area->mainCanvas, Qt::LeftButton, {}, w.PixelOf({3000, 3000}) + QPoint(2, 2));
    EXPECT_EQ(dialog.points, std::vector<model::Point>{(model::Point{1820, 910})});

    EXPECT_TRUE(testing_support::MatchesPicture(w.widget.grab().toImage(),
                                                "editor/forms/pictures/plan_screen_window.png", {16, 8}));

    editor::GridBaseModeCancel(w.editor);
    EXPECT_EQ(w.editor.CurState, EditorState::StateRoomBox);
    EXPECT_EQ(w.editor.CurStep, 0);
    EXPECT_FALSE(w.editor.GridBase.MarkOn);
}

}  // namespace
