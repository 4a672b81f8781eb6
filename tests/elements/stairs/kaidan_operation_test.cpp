// The stairs input on an editor with a recording view: vertices clicked one by one, the finishing
// click or double click, the right click that takes a vertex back, the width read from the palette,
// and the pick of the stairs made.
#include "elements/stairs/kaidan_operation.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "elements/stairs/stairs_inputs.h"
#include "model/element_chain.h"
#include "model/records/stairs_step_records.h"

namespace {

using editor::MouseButton;

// The width text is read through a callback that captures this, so a test may change f.width at
// any time before the input asks for it. For the same reason the fixture has to stay where it was
// built: a copy's op would still read the width of the first one.
struct OperationFixture : editor_testing::EditorFixture {
    OperationFixture() {
        plan.grid.GridModule = 910;
        op.InitCommand(0);
    }
    // The move comes first, with no button held, so the input already has the pointer at the point
    // when the button goes down there.
    void Press(MouseButton button, model::Point p) {
        op.MouseMove({MouseButton::None, {}, float(p.x), float(p.y)});
        op.MouseDown({button, {}, float(p.x), float(p.y)});
    }
    void Click(model::Point p) { Press(MouseButton::Left, p); }
    // Collects the finished stairs of layer 1 in chain order. The vertices of an input still under
    // way are held by op, so the list is empty until the input ends.
    std::vector<model::ElementIndex> Stairs() const {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex i : model::LayerElements(plan, model::LayerIndex{1}))
            if (model::ElementAt(plan, i).Kind() == model::KindKaidan) out.push_back(i);
        return out;
    }
    std::string width = "850";
    stairs::OpKaidanClass op{editor, {[this] { return width; }, {}}};
};

constexpr model::Point kA{0, 0}, kB{2730, 0}, kC{2730, 1820};

TEST(OpKaidanClass, ClicksABCAndCAgainMakeAThreeVertexStairsOfThePalettesWidth) {
    OperationFixture f;
    f.Click(kA);
    f.Click(kB);
    f.Click(kC);
    // Three different vertices do not end the input. The fourth click, on the same point as the
    // third, does, and adds no vertex of its own.
    EXPECT_TRUE(f.Stairs().empty());
    f.Click(kC);
    const auto made = f.Stairs();
    ASSERT_EQ(made.size(), 1u);
    const model::PlanElement& el = f.plan.elements.At(made[0]);
    EXPECT_EQ(el.Count, 3);
    // Only the first Count entries of Points are the stairs' vertices, so the comparison stops
    // after three.
    EXPECT_EQ(std::vector<model::Point>(el.Points.begin(), el.Points.begin() + 3),
              (std::vector<model::Point>{kA, kB, kC}));
    EXPECT_EQ(f.plan.records.KaidanRecords[el.KindIndex].Width, 850);
    // One KindIndex leads to both records: KaidanRecords takes the index itself, the step records
    // its slot number.
    const model::KaidanStepRecord& steps = f.plan.stairsSteps.KaidanStepRecords[el.KindIndex.slot()];
    EXPECT_EQ(steps.StepPairs, (std::vector<int16_t>{-1, -1, -1, -1, -1, -1, 0}));
    EXPECT_FLOAT_EQ(steps.CutAngle, 30.0f);
    // The whole input is one step for undo, however many vertices were clicked.
    EXPECT_EQ(f.view.undoPoints, 1);
    EXPECT_EQ(f.op.State, 0);
}

TEST(OpKaidanClass, ANarrowOrUnreadableWidthIsTheModuleInBandAndRecordAndAHugeOneBeeps) {
    struct WidthCase {
        const char* text;
        int16_t stored;
        int beeps;
    };
    // 50 is too narrow and gives the module 910 without a sound, while 1200 is kept as typed.
    // 99999 is more than an int16_t can hold (32767), so it also gives 910, but with one beep.
    const WidthCase cases[] = {
        {"50", 910, 0}, {"", 910, 0}, {"12.5", 910, 0}, {"99999", 910, 1}, {"1200", 1200, 0}};
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A new fixture for each case starts the beep count and the plan's stairs from nothing.
        OperationFixture f;
        f.width = c.text;
        f.Click(kA);
        f.Click(kB);
        f.op.DoubleClick();
        const auto made = f.Stairs();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(f.plan.records.KaidanRecords[f.plan.elements.At(made[0]).KindIndex].Width, c.stored);
        EXPECT_EQ(f.view.beeps, c.beeps);
    }
}

TEST(OpKaidanClass, ARightClickTakesTheLastVertexBackAndWithOneVertexEndsTheInput) {
    OperationFixture f;
    f.Click(kA);
    f.Click(kB);
    // Two vertices are held, so this click leaves one and Current falls from 2 to 1. The next
    // right click finds a single vertex and ends the input.
    f.Press(MouseButton::Right, kB);
    EXPECT_EQ(f.op.Current, 1);
    f.Press(MouseButton::Right, kB);
    EXPECT_EQ(f.op.State, 0);
    f.Click(kA);
    f.Click(kC);
    f.op.DoubleClick();
    const auto made = f.Stairs();
    ASSERT_EQ(made.size(), 1u);
    // The new line starts without another InitCommand, and kC as its second vertex shows that
    // nothing of the abandoned line was kept.
    EXPECT_EQ(f.plan.elements.At(made[0]).Points[1], kC);
}

TEST(OpKaidanClass, AStepBackOfMoreThanAboutAHundredDegreesKeepsTheBandWhereItWas) {
    OperationFixture f;
    f.Click(kA);
    f.Click(kB);
    // The line runs along +x to kB at 2730, and this point lies back at x 0, a turn of about 178
    // degrees, so the moving end stays at kB. The next move, to kC, turns by 90 degrees and is
    // followed.
    f.op.MouseMove({MouseButton::None, {}, 0.0f, 100.0f});
    EXPECT_EQ(f.op.Points[2], kB);
    f.op.MouseMove({MouseButton::None, {}, 2730.0f, 1820.0f});
    EXPECT_EQ(f.op.Points[2], kC);
}

TEST(OpKaidanClass, ARepeatedFirstVertexIsDroppedFromTheStairs) {
    OperationFixture f;
    f.Click(kA);
    // With one vertex held, clicking it again does not end the input as a repeated later vertex
    // does. The made stairs have kA and kB alone.
    f.Click(kA);
    f.Click(kB);
    f.op.DoubleClick();
    const auto made = f.Stairs();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(f.plan.elements.At(made[0]).Count, 2);
}

TEST(PlanStairsInputs, AClickInsideTheOutlinePicksTheStairs) {
    OperationFixture f;
    f.Click(kA);
    f.Click(kB);
    f.op.DoubleClick();
    stairs::PlanStairsInputs inputs;
    // The walking line is the middle of a band 850 wide, so it reaches at most 425 to each side of
    // y 0: 300 is inside and 600 is outside.
    EXPECT_EQ(inputs.PickKaidan(f.editor, {1000, 300}, model::LayerIndex{1}), f.Stairs()[0]);
    EXPECT_EQ(inputs.PickKaidan(f.editor, {1000, 600}, model::LayerIndex{1}), model::kNoElement);
}

}  // namespace
