// The wall-thickness input: two clicks and the palette's question make a mark of the palette's
// thickness; No, a right click or a second click on the first point make none.
#include "elements/walls/kabeatu_operation.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "elements/walls/kabeatu_mode.h"
#include "model/element_chain.h"

namespace {

using editor::MouseButton;
using platform::PromptAnswer;

// The clicks used below, at 0 and at 1820 = 4 x 455, lie on snap steps, so the points come out as
// given. Only the middle callback is supplied, and it reads the run's magnification in place of a
// palette.
struct OperationFixture : editor_testing::EditorFixture {
    OperationFixture() {
        plan.grid.GridModule = 910;
        plan.grid.SnapStep = 455;
    }
    walls::WallsRun run;
    walls::OpKabeatuClass op{editor, run, {nullptr, [this] { return run.WidthMag; }, nullptr}};

    // The move comes first so that the operation knows the point before the button goes down, as
    // it would with a real pointer.
    void Click(float x, float y, MouseButton button = MouseButton::Left) {
        op.MouseMove({MouseButton::None, {}, x, y});
        op.MouseDown({button, {}, x, y});
    }
    // The marks are found by walking the room layer's chain, so a mark has to be linked into its
    // layer to be counted.
    std::vector<model::ElementIndex> Marks() const {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex e : model::LayerElements(plan, model::LayerRoom1))
            if (plan.elements.At(e).Kind() == model::KindKabeatu) out.push_back(e);
        return out;
    }
};

TEST(OpKabeatuClass, TwoClicksAndYesMakeAMarkOfThePalettesThicknessWithAnUndoPoint) {
    OperationFixture f;
    f.op.InitCommand(std::nullopt);
    f.Click(0, 0);
    EXPECT_EQ(f.op.Step, 1);
    EXPECT_EQ(f.op.Thickness, 240);
    // The answer is queued only after the first click, since the question belongs to the second
    // one.
    f.prompt.answers = {PromptAnswer::Yes};
    f.Click(1820, 0);
    const auto marks = f.Marks();
    ASSERT_EQ(marks.size(), 1u);
    const model::PlanElement& m = f.plan.elements.At(marks[0]);
    // Comparing the whole flags word shows that the new mark carries its kind and no other flag.
    EXPECT_EQ(m.Flags, model::KindCode(model::KindKabeatu));
    EXPECT_EQ(m.SubType, 240);
    EXPECT_EQ(m.Points[0], (model::Point{0, 0}));
    EXPECT_EQ(m.Points[1], (model::Point{1820, 0}));
    EXPECT_EQ(f.view.undoPoints, 1);
    EXPECT_EQ(f.op.Step, 0);
    EXPECT_EQ(f.prompt.shown.size(), 1u);
}

TEST(OpKabeatuClass, NoARightClickOrTheFirstPointAgainMakeNoMark) {
    {
        OperationFixture f;
        f.Click(0, 0);
        f.prompt.answers = {PromptAnswer::No};
        f.Click(1820, 0);
        EXPECT_TRUE(f.Marks().empty());
        EXPECT_EQ(f.op.Step, 0);
    }
    {
        OperationFixture f;
        f.Click(0, 0);
        // Yes is queued on purpose: the mark must fail to appear because of the button and not
        // because of the answer.
        f.prompt.answers = {PromptAnswer::Yes};
        f.Click(1820, 0, MouseButton::Right);
        EXPECT_EQ(f.prompt.shown.size(), 1u) << "the right click still asks";
        EXPECT_TRUE(f.Marks().empty());
        EXPECT_EQ(f.op.Step, 0);
    }
    {
        OperationFixture f;
        f.Click(0, 0);
        f.prompt.answers = {PromptAnswer::Yes};
        f.Click(0, 0);
        EXPECT_TRUE(f.Marks().empty());
        EXPECT_EQ(f.view.beeps, 1);
        // The step stays at 1 after the beep, so the first point is kept and the second can be
        // clicked again. The other two refusals go back to 0.
        EXPECT_EQ(f.op.Step, 1);
    }
}

TEST(KabeatuMode, MarksModeGoesBackToTheStartUpThicknessAndTheMagnifiedModesTo120240And360) {
    walls::WallsRun run;
    // A start-up width of 150 differs from the three magnified widths, so mode 0 can't pass by
    // using one of them. Its half is 75.
    run.KabeWidthAtStart = 150;
    model::HeimenDefaults heimen;
    const int16_t widths[] = {150, 120, 240, 360};
    for (int16_t mode = 0; mode <= 3; ++mode) {
        walls::ApplyKabeatuMode(run, heimen, mode);
        EXPECT_EQ(run.KabeatuDispMode, mode);
        EXPECT_EQ(heimen.KabeWidth, widths[mode]);
        EXPECT_EQ(heimen.KabeHalfWidth, widths[mode] / 2);
    }
}

}  // namespace
