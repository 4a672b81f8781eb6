// Fixtures, the compass and exterior parts placed with the mouse on the plan canvas offscreen: real moves
// and presses reach the editor through the canvas area and make what the scripted press tests make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_window.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/plugged_fixtures.h"
#include "model/floor_levels.h"
#include "model/records/bihin_table.h"
#include "planview/view_zoom.h"

namespace {

using editor::EditorState;

// The codes must differ, since Fixtures tells the placed parts apart by them.
constexpr int16_t kBed = 201;
constexpr int16_t kCompass = 202;

// Step 455; the view shows (-500, -500) to (4500, 3500).
struct FixtureCanvas : editor_testing::CanvasWindow {
    // A divisor of 2 makes the snap step 910 / 2 = 455. The zoom has to be set before any mouse
    // event, because WidgetPixel converts plan points with the canvas's current scale.
    FixtureCanvas() : CanvasWindow(2) {
        fixtures_testing::PlugFixtures(plugins, windows);
        planview::ZoomToRect(area->Screen(), {-500, -500}, {4500, 3500});
        Entry(kBed, "ベッド");
        Entry(kCompass, "方位マーク");
    }
    // Adds a table entry that CurBihinCode can then select by its code.
    void Entry(int16_t code, std::string name) {
        const int16_t i = model::AllocBihin(plan);
        plan.bihin.BihinTable[static_cast<size_t>(i)].Code = code;
        plan.bihin.BihinTable[static_cast<size_t>(i)].Name = std::move(name);
    }
    // Unlike Send of the base window, this takes the button, so right clicks can be sent too.
    // sendEvent delivers at once, so the editor has already reacted when this returns.
    void Mouse(QEvent::Type type, model::Point at, Qt::MouseButton button) {
        const QPointF local = WidgetPixel(at);
        // Follows Qt's rule for the held buttons: a press includes the button going down, a
        // release no longer includes it.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, local, area->mainCanvas->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(area->mainCanvas, &event);
    }
    // As a user clicks: the pointer comes to the point, presses and lets go.
    void Click(model::Point at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseMove, at, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, at, button);
        Mouse(QEvent::MouseButtonRelease, at, button);
    }
    // Walks the layer's chain from its head through LayerNext until kNoElement, keeping the
    // fixtures whose SubType equals the code. An empty layer gives an empty vector.
    std::vector<model::ElementIndex> Fixtures(model::LayerIndex layer, int16_t code) const {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex i = plan.elements.LayerHeads[layer].Head; i != model::kNoElement;
             i = plan.elements.At(i).LayerNext)
            if (plan.elements.At(i).Kind() == model::KindBihin && plan.elements.At(i).SubType == code)
                out.push_back(i);
        return out;
    }
};

TEST(CanvasFixturePresses, AFixtureByTwoClicksAndARightClickThatDropsTheBaseLine) {
    FixtureCanvas w;
    w.editor.CurState = EditorState::StateBihinInput;
    fixtures::RunOf(w.editor).CurBihinCode = kBed;
    w.Click({455, 455});
    // The right click drops the started base line but keeps the chosen fixture, so the next left
    // click counts as a first click again.
    w.Click({2730, 455}, Qt::RightButton);
    EXPECT_TRUE(w.Fixtures(model::KaiToRoomLayer(model::kFloor1), kBed).empty());
    EXPECT_EQ(fixtures::RunOf(w.editor).CurBihinCode, kBed);
    w.Click({455, 455});
    // Slightly off the grid on purpose: 460 must end up at 455, the nearest multiple of the step.
    // Mouse positions are whole pixels, so exact points can only come from snapping.
    w.Click({2730, 460});
    const std::vector<model::ElementIndex> made = w.Fixtures(model::KaiToRoomLayer(model::kFloor1), kBed);
    ASSERT_EQ(made.size(), 1u);
    const model::PlanElement& el = w.plan.elements.At(made[0]);
    EXPECT_EQ(el.Points[0], (model::Point{455, 455}));
    EXPECT_EQ(el.Points[1], (model::Point{2730, 455}));
    // Placing the fixture clears the choice to -1, whereas the compass below keeps its code.
    EXPECT_EQ(fixtures::RunOf(w.editor).CurBihinCode, -1);
}

TEST(CanvasFixturePresses, ASecondCompassReplacesTheFirst) {
    FixtureCanvas w;
    w.editor.CurState = EditorState::StateHoui;
    fixtures::RunOf(w.editor).CurBihinCode = kCompass;
    // Each compass takes two clicks, the second 910 below the first. The code is set once before
    // the loop, so the second round works only because placing a compass leaves it chosen.
    for (const model::Point p : {model::Point{910, 910}, model::Point{2730, 1820}}) {
        w.Click(p);
        w.Click({p.x, p.y + 910});
    }
    const std::vector<model::ElementIndex> compasses = w.Fixtures(model::LayerGaikou, kCompass);
    // One compass remains, and its first point is that of the second round, so the earlier one was
    // replaced.
    ASSERT_EQ(compasses.size(), 1u);
    EXPECT_EQ(w.plan.elements.At(compasses[0]).Points[0], (model::Point{2730, 1820}));
    EXPECT_EQ(fixtures::RunOf(w.editor).CurBihinCode, kCompass);
}

}  // namespace
