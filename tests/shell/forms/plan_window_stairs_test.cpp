// The stairs through the real plan window offscreen: the stairs button makes the stairs input and docks
// the stairs palette; clicks A, B, C and C again make a three-vertex stairs of the palette's width, a
// narrow width gives the grid module, a right click takes a vertex back, and a click of the selection
// picks the stairs.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "editor/input_operation.h"
#include "editor/selection/selection.h"
#include "elements/stairs/forms/pattern_select_form.h"
#include "forms_fixture.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "started_editor.h"

namespace {

using namespace shell_forms_test;

struct StairsWindow : StartedEditor {
    // A point of the grid near the middle of the canvas.
    model::Point Middle() {
        const platform::Canvas& c = zumen().mainCanvas->Canvas();
        const int32_t step = run.plan.grid.GridModule;
        return {static_cast<int32_t>((c.ScaleLeft() + c.ScaleWidth() / 2) / step) * step,
                static_cast<int32_t>((c.ScaleTop() + c.ScaleHeight() / 2) / step) * step};
    }
    void Press(model::Point at, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint p = Pixel(at);
        QTest::mouseMove(zumen().mainCanvas, p);
        QTest::mousePress(zumen().mainCanvas, button, {}, p);
        QTest::mouseRelease(zumen().mainCanvas, button, {}, p);
    }
    std::vector<model::ElementIndex> Stairs() {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex e :
             model::LayerElements(run.plan, model::KaiToRoomLayer(run.editor->CurKai)))
            if (run.plan.elements.At(e).Kind() == model::KindKaidan) out.push_back(e);
        return out;
    }
    stairs::PatternSelectForm* Palette() { return frame().findChild<stairs::PatternSelectForm*>(); }
    void StartStairs(const char* width) {
        zumen().SSPanelTop_ButtonClick(zumen().Button("kInputKaidan"));
        if (stairs::PatternSelectForm* p = Palette()) p->Text1()->setText(QString::fromUtf8(width));
    }
};

TEST(PlanWindowStairs, ClicksABCAndCMakeAThreeVertexStairsOfThePalettesWidth) {
    App();
    StairsWindow w;
    ASSERT_TRUE(w.Start());
    w.StartStairs("850");
    ASSERT_NE(w.run.editor->CurOperation, nullptr);
    EXPECT_EQ(w.run.editor->CurOperation->Class(), editor::OperationClass::OpKaidanClass);
    ASSERT_NE(w.Palette(), nullptr);
    EXPECT_TRUE(w.Palette()->isVisible());
    const size_t before = w.Stairs().size();
    const int32_t m = w.run.plan.grid.GridModule;
    const model::Point a = w.Middle(), b{a.x + 3 * m, a.y}, c{a.x + 3 * m, a.y + 2 * m};
    w.Press(a);
    w.Press(b);
    w.Press(c);
    w.Press(c);
    const auto made = w.Stairs();
    ASSERT_EQ(made.size(), before + 1);
    const model::PlanElement& el = w.run.plan.elements.At(made.front());
    EXPECT_EQ(el.Count, 3);
    EXPECT_EQ(el.Points[1], b);
    EXPECT_EQ(w.run.plan.records.KaidanRecords[el.KindIndex].Width, 850);
    w.zumen().grab().save(QString::fromStdString((w.dir / "stairs_window.png").string()));

    // The selection picks it by a click inside.
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kSelect"));
    w.Press({a.x + m, a.y + 100});
    bool picked = false;
    for (model::ElementIndex e :
         model::PickedElements(w.run.plan, model::KaiToRoomLayer(w.run.editor->CurKai)))
        picked = picked || e == made.front();
    EXPECT_TRUE(picked);
}

TEST(PlanWindowStairs, ANarrowWidthGivesTheModuleAndARightClickTakesAVertexBack) {
    App();
    StairsWindow w;
    ASSERT_TRUE(w.Start());
    w.StartStairs("50");
    const size_t before = w.Stairs().size();
    const int32_t m = w.run.plan.grid.GridModule;
    const model::Point a = w.Middle(), b{a.x + 3 * m, a.y}, c{a.x + 3 * m, a.y + 2 * m};
    w.Press(a);
    w.Press(b);
    w.Press(c);
    w.Press(c, Qt::RightButton);
    w.Press(c, Qt::RightButton);
    w.Press(b);
    w.Press(b);
    const auto made = w.Stairs();
    ASSERT_EQ(made.size(), before + 1);
    const model::PlanElement& el = w.run.plan.elements.At(made.front());
    EXPECT_EQ(el.Count, 2);
    EXPECT_EQ(w.run.plan.records.KaidanRecords[el.KindIndex].Width, m);
}

}  // namespace
