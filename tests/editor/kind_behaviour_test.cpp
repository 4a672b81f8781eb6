/*
 * Checks how a kind's registered behaviour row decides what happens after its points are
 * transformed. ConvPoints is run with a zero translation, so a change in an outline can only come
 * from the repair that follows. With a transformed hook in the row the hook runs instead of the
 * default repair; with none the default reverses the clockwise outline.
 */
#include "editor/kind_behaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/transforms/transform_points.h"
#include "editor_fixture.h"
#include "selection_fixture.h"

namespace {

using editor_testing::EditorFixture;
using model::Point;

// A clockwise outline: its signed area is negative, so the default repair reverses it.
const std::vector<Point> kClockwise = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};

// Copies the first Count points, so points stored beyond the count do not enter the comparison.
std::vector<Point> Outline(const EditorFixture& f, model::ElementIndex e) {
    const model::PlanElement& el = f.plan.elements.At(e);
    return {el.Points.begin(), el.Points.begin() + el.Count};
}

// A subsystem of its own, owning the stairs kind: its repair only counts the calls.
int fakeRepairs = 0;
// Fills one hook and leaves the others null.
void FakeRegister(editor::Plugins& plugins) {
    editor::KindBehaviour row;
    row.transformed = [](editor::Editor&, model::ElementIndex, const editor::TransformMatrix&) {
        ++fakeRepairs;
    };
    plugins.SetKindBehaviour(model::KindKaidan, row);
}

TEST(KindBehaviour, ARegisteredRowReplacesTheDefaultAndAnUnfilledKindKeepsIt) {
    EditorFixture f;
    FakeRegister(f.plugins);
    const model::ElementIndex stairs =
        editor_testing::AddElement(f.plan, model::LayerRoom1, model::KindKaidan, kClockwise);
    const model::ElementIndex chimney =
        editor_testing::AddElement(f.plan, model::LayerYane, model::KindEntotu, kClockwise);
    // The counter is shared by the tests, so each resets it before transforming.
    fakeRepairs = 0;
    for (model::ElementIndex e : {stairs, chimney})
        editor::ConvPoints(f.editor, e, editor::TranslationMatrix(0, 0));
    EXPECT_EQ(fakeRepairs, 1);
    EXPECT_EQ(Outline(f, stairs), kClockwise);
    EXPECT_EQ(Outline(f, chimney), (std::vector<Point>{{100, 0}, {100, 100}, {0, 100}, {0, 0}}));

    const editor::KindBehaviour& unfilled = f.plugins.BehaviourOf(model::KindEntotu);
    EXPECT_EQ(unfilled.moved, nullptr);
    EXPECT_EQ(unfilled.released, nullptr);
    EXPECT_EQ(unfilled.resized, nullptr);
    EXPECT_EQ(unfilled.transformed, nullptr);
    EXPECT_EQ(unfilled.turned, nullptr);
}

TEST(KindBehaviour, AKindRegisteredTwiceTakesTheLaterRow) {
    EditorFixture f;
    FakeRegister(f.plugins);
    // The later row replaces the earlier one whole, not hook by hook: its null transformed hook
    // removes the fake repair and the default reversal applies again.
    f.plugins.SetKindBehaviour(model::KindKaidan, editor::KindBehaviour{});
    const model::ElementIndex stairs =
        editor_testing::AddElement(f.plan, model::LayerRoom1, model::KindKaidan, kClockwise);
    fakeRepairs = 0;
    editor::ConvPoints(f.editor, stairs, editor::TranslationMatrix(0, 0));
    EXPECT_EQ(fakeRepairs, 0);
    EXPECT_NE(Outline(f, stairs), kClockwise);
}

}  // namespace
