// Through the real plan window on the sample: a selection made by one plain click enables the deletion
// at once, with the palette of the selection up: the toolbar's "削除" for a fixture picked in the select
// state, the auxiliary-line popup's "削除" for a line picked in the auxiliary-line selection.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "editor/editor.h"
#include "elements/annotations/forms/hojyo_form.h"
#include "elements/placed_parts/bihin_palette.h"
#include "forms_fixture.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/bihin_table.h"
#include "model/records/hojyo_line_ops.h"
#include "started_editor.h"

namespace {

using namespace shell_forms_test;

// Drives the canvas with real mouse events at plan coordinates and reads the result back from the
// plan and the toolbar. Fixtures and Picked both derive their layer from the editor's CurKai, so a
// test compares candidates and selection on the same floor.
struct PaletteDeleteWindow : StartedEditor {
    editor::Editor& Editor() { return *run.editor; }
    // Move, press and release all land on one pixel, so the canvas sees a plain click with no drag
    // in it.
    void Click(model::Point at, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint p = Pixel(at);
        QTest::mouseMove(zumen().mainCanvas, p);
        QTest::mousePress(zumen().mainCanvas, button, {}, p);
        QTest::mouseRelease(zumen().mainCanvas, button, {}, p);
    }
    bool DeleteButton() { return zumen().Button("kDelete")->isEnabled(); }
    // The middle of the element's points.
    model::Point Centre(model::ElementIndex el) {
        const auto v = model::ElementVertices(run.plan.elements.At(el));
        // Summed in 64 bits, since adding up 32-bit coordinates could overflow. The element must
        // have at least one vertex, or the division below is by zero.
        int64_t x = 0, y = 0;
        for (const model::Point p : v) {
            x += p.x;
            y += p.y;
        }
        const auto n = static_cast<int64_t>(v.size());
        return {static_cast<int32_t>(x / n), static_cast<int32_t>(y / n)};
    }
    // Passing false gives the fixtures that are not texts, true only the text ones, both in the
    // layer's order.
    std::vector<model::ElementIndex> Fixtures(bool texts) {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex el : model::LayerElements(run.plan, model::KaiToRoomLayer(Editor().CurKai)))
            if (run.plan.elements.At(el).Kind() == model::KindBihin &&
                model::IsTextBihin(run.plan, el) == texts)
                out.push_back(el);
        return out;
    }
    const model::ElementLayerHead& Picked() {
        return run.plan.elements.PickHeads[model::KaiToRoomLayer(Editor().CurKai)];
    }
};

TEST(PlanWindowPaletteDelete, APlainClickOnAFixtureEnablesTheToolbarDeleteAtOnce) {
    App();
    PaletteDeleteWindow w;
    ASSERT_TRUE(w.Start());
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kSelect"));
    const auto fixtures = w.Fixtures(false);
    ASSERT_FALSE(fixtures.empty());
    // The deletion has to be off beforehand, or the check after the click would prove nothing.
    ASSERT_FALSE(w.DeleteButton());
    w.Click(w.Centre(fixtures[0]));
    ASSERT_EQ(w.Picked().Count, 1);
    EXPECT_EQ(w.Picked().Head, fixtures[0]);
    EXPECT_TRUE(fixtures::BihinPaletteOf(w.Editor().windows).IsVisible());
    EXPECT_TRUE(w.DeleteButton());
    // A click on nothing takes it back.
    const model::Point m = w.Middle();
    w.Click({m.x + 30000, m.y + 30000});
    EXPECT_EQ(w.Picked().Count, 0);
    EXPECT_FALSE(w.DeleteButton());
}

TEST(PlanWindowPaletteDelete, APlainClickOnAnAuxiliaryLineEnablesItsPopupDelete) {
    App();
    PaletteDeleteWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = w.Editor();
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kHojyosen"));
    const model::Point m = w.Middle();
    // Rounds down to the 910 grid for positive coordinates: 5000 % 910 is 450, which gives 4550.
    const model::Point a{m.x - m.x % 910, m.y - m.y % 910};
    w.Click(a);
    // The second end lies 3640, four steps of 910, to the right, so the line is horizontal.
    w.Click({a.x + 3640, a.y});
    auto* palette = w.frame().window()->findChild<annotations::HojyoForm*>();
    ASSERT_NE(palette, nullptr);
    palette->Button("select")->trigger();
    ASSERT_EQ(e.CurState, editor::EditorState::StateHojyoSelect);
    // The line just drawn must not count as selected, so that the selection found later comes from
    // the click.
    ASSERT_FALSE(model::HasHojyoSelection(w.run.plan.hojyo));

    // 1820 is half of 3640, so this hits the line at its middle, well away from both ends.
    w.Click({a.x + 1820, a.y});
    EXPECT_TRUE(model::HasHojyoSelection(w.run.plan.hojyo));
    w.Click({a.x + 1820, a.y}, Qt::RightButton);
    QMenu* popup = w.zumen().Menus().Menu("mnuPopupHojyoEdit");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(w.zumen().MenuItem("mnuDeleteHojyo")->isEnabled());
    // The popup opens without blocking the test, so it is still up here and is put away before the
    // window goes.
    popup->hide();
}

}  // namespace
