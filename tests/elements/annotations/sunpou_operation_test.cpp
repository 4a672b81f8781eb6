// The dimension input scripted: two points and a pull make one dimension with the measured length as
// its text and one undo point; a zero length or a right click goes back a step; a full pool makes
// nothing and says nothing.
#include "elements/annotations/sunpou_operation.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/editor_fixture.h"
#include "editor/services/auxiliary_snapping.h"
#include "elements/annotations/annotations_plugin.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"
#include "support/gui_app.h"

namespace {

using editor::MouseButton;

// The preview measures its text: the application comes first.
struct WithGuiApp {
    testing_support::GuiApp app;
};

// Bases are built in the order they are listed, so the application exists before the editor and is
// destroyed after it.
struct SunpouFixture : WithGuiApp, editor_testing::EditorFixture {
    SunpouFixture() {
        plan.grid.GridModule = 910;
        plan.grid.SnapStep = 455;
        // Auxiliary-line snapping without lines leaves every point where the pointer is.
        annotations::Register(plugins);
        // The editor gets the very snapping service that the annotations put in the registry, so
        // switching it on here affects the operation. This must come before InitCommand and the
        // first click.
        editor.services.hojyo = plugins.Services().hojyo;
        editor.services.hojyo->SetSnapOn(true);
        // Dimensions made on floor 1 land in LayerRoom1, the only layer that Dimensions()
        // searches.
        editor.CurKai = model::kFloor1;
        op.InitCommand(0);
    }
    annotations::OpSunpouClass op{editor};

    void Move(float x, float y) { op.MouseMove({MouseButton::None, {}, x, y}); }
    // A click moves the pointer to its place first, as a real mouse would, so the operation has
    // seen the position before the button goes down.
    void Click(float x, float y, MouseButton button = MouseButton::Left) {
        Move(x, y);
        op.MouseDown({button, {}, x, y});
    }
    std::vector<model::ElementIndex> Dimensions() const {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex e : model::LayerElements(plan, model::LayerRoom1))
            if (plan.elements.At(e).Kind() == model::KindSunpou) out.push_back(e);
        return out;
    }
};

TEST(OpSunpouClass, TwoPointsAndAPullPlaceOneDimensionWithItsLengthAsText) {
    struct Case {
        model::Point second;
        model::Point pointer;
        model::Point offset;
        std::string text;
    };
    // The pointer only sets the distance from the line; the offset point slides to the middle, so
    // (1000, -600) becomes (1820, -600). In the second case the length is about 3640.7 and the
    // text is 3640, so the fraction is dropped and not rounded.
    for (const Case& c : {Case{{3640, 0}, {1000, -600}, {1820, -600}, "3640"},
                          Case{{3640, 72}, {1820, 36}, {1820, 36}, "3640"}}) {
        SunpouFixture f;
        f.Click(0, 0);
        EXPECT_EQ(f.op.Step, 1);
        f.Click(static_cast<float>(c.second.x), static_cast<float>(c.second.y));
        EXPECT_EQ(f.op.Step, 2);
        f.Click(static_cast<float>(c.pointer.x), static_cast<float>(c.pointer.y));
        EXPECT_EQ(f.op.Step, 0);
        const std::vector<model::ElementIndex> made = f.Dimensions();
        ASSERT_EQ(made.size(), 1u);
        const model::PlanElement& d = f.plan.elements.At(made[0]);
        EXPECT_EQ(d.Count, 3);
        // Equality with the bare kind code also shows that no other flag is set on a new
        // dimension.
        EXPECT_EQ(d.Flags, model::KindCode(model::KindSunpou));
        EXPECT_EQ(d.Points[0], (model::Point{0, 0}));
        EXPECT_EQ(d.Points[1], c.second);
        EXPECT_EQ(d.Points[2], c.offset);
        EXPECT_EQ(f.plan.records.SunpouRecords[d.KindIndex].Text, c.text);
        EXPECT_EQ(f.view.undoPoints, 1);
    }
}

TEST(OpSunpouClass, ASecondClickOnTheFirstPointOrARightClickGoesBackAStep) {
    SunpouFixture f;
    f.Click(910, 910);
    f.Click(910, 910);
    // The repeated point took the operation back to step 0, so this click is a first point again
    // and leads to step 1. Had the step been kept, it would lead to 2.
    f.Click(2000, 2000);
    EXPECT_EQ(f.op.Step, 1);
    EXPECT_TRUE(f.Dimensions().empty());

    f.Click(1820, 910);
    ASSERT_EQ(f.op.Step, 2);
    f.Click(1000, 0, MouseButton::Right);
    EXPECT_EQ(f.op.Step, 1);
    // Going back keeps the second point where it was clicked, although the pointer has since moved
    // to (1000, 0).
    EXPECT_EQ(f.op.Points[1], (model::Point{1820, 910}));
    f.op.MouseDown({MouseButton::Right, {}, 0, 0});
    EXPECT_EQ(f.op.Step, 0);
    EXPECT_TRUE(f.Dimensions().empty());
    EXPECT_EQ(f.view.undoPoints, 0);
}

TEST(OpSunpouClass, AFullPoolEndsThePlacingSilently) {
    SunpouFixture f;
    // The pool is used up from another layer, so the search for dimensions in LayerRoom1 still
    // finds an empty result.
    while (model::NewElement(f.plan, model::LayerRoom3) != model::kNoElement) {
    }
    f.Click(0, 0);
    f.Click(3640, 0);
    f.Click(1000, -600);
    // The operation returns to step 0 as after a success, without a message or an undo point.
    EXPECT_EQ(f.op.Step, 0);
    EXPECT_TRUE(f.Dimensions().empty());
    EXPECT_TRUE(f.prompt.shown.empty());
    EXPECT_EQ(f.view.undoPoints, 0);
}

TEST(OpSunpouClass, APointerOnTheMeasuredLinePutsTheOffsetPointAtItsMiddle) {
    EXPECT_EQ(annotations::SunpouOffsetPoint({0, 0}, {3640, 0}, {500, 0}), (model::Point{1820, 0}));
    // The line runs along y, so the pointer's distance of 300 is kept in x while y moves from 200
    // to the middle, 500.
    EXPECT_EQ(annotations::SunpouOffsetPoint({0, 0}, {0, 1000}, {300, 200}), (model::Point{300, 500}));
}

}  // namespace
