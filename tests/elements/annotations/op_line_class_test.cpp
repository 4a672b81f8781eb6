// The line tool scripted on the editor's fakes: the mode button is pressed once, however the palette
// answers; each line, box or segment is one element with its own record; right presses abandon or end;
// a full pool makes nothing and takes no undo step. The real canvas and palette are in
// forms/op_line_canvas_test.cpp.
#include "elements/annotations/op_line_class.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/editor_fixture.h"
#include "editor/services/auxiliary_snapping.h"
#include "elements/annotations/annotation_operations.h"
#include "elements/annotations/annotations_plugin.h"
#include "elements/annotations/op_text_class.h"
#include "elements/annotations/plugged_annotations.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"
#include "support/gui_app.h"

namespace {

using editor::MouseButton;
using Points = std::vector<model::Point>;

// Holds the application as a base class so that it is built before the editor fixture. Bases are
// constructed in the order they are listed and before any member, so a plain member of
// LineToolFixture would come too late.
struct LineToolGuiApp {
    testing_support::GuiApp app;
};

struct LineToolFixture : LineToolGuiApp, editor_testing::EditorFixture {
    // By the time this body runs, the palette is plugged in and the tool exists, since both are
    // members. The body then sets up snapping and enters the mode under test, so each test starts
    // with the tool already waiting.
    explicit LineToolFixture(int16_t mode = 0) {
        plan.grid.GridModule = 910;
        plan.grid.SnapStep = 455;
        // Auxiliary-line snapping without lines leaves every point where the pointer is.
        editor.services.hojyo = plugins.Services().hojyo;
        editor.services.hojyo->SetSnapOn(true);
        editor.CurKai = model::kFloor1;
        op.InitCommand(mode);
    }
    // Must stay above op: members are built in declaration order, and the tool docks its palette
    // in its constructor. On the way out op is destroyed first, while the windows it unloads from
    // still exist.
    annotations::RecordingLinePalette& palette = annotations_testing::PlugLinePalette(plugins, windows);
    annotations::OpLineClass op{editor};

    void Move(float x, float y) { op.MouseMove({MouseButton::None, {}, x, y}); }
    // Sends the press alone, without a move before it. Tests use this to show that the tool takes
    // the last moved point and not the position of the press.
    void Press(float x, float y, MouseButton button = MouseButton::Left) { op.MouseDown({button, {}, x, y}); }
    void Click(float x, float y, MouseButton button = MouseButton::Left) {
        Move(x, y);
        Press(x, y, button);
    }
    // Looks only at the first room layer, so elements that a test puts on other layers to fill the
    // pool are not counted.
    std::vector<model::ElementIndex> Lines() const {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex e : model::LayerElements(plan, model::LayerRoom1))
            if (plan.elements.At(e).Kind() == model::KindLine) out.push_back(e);
        return out;
    }
    // Copies just the first Count points, the ones that belong to the element.
    Points PointsOf(model::ElementIndex e) const {
        const model::PlanElement& el = plan.elements.At(e);
        return {el.Points.begin(), el.Points.begin() + el.Count};
    }
    const model::LineRecord& RecordOf(model::ElementIndex e) const {
        return plan.records.LineRecords[plan.elements.At(e).KindIndex];
    }
};

TEST(OpLineClass, IsDockedWhenMadeAndUnloadedWhenReleased) {
    LineToolGuiApp gui;
    editor_testing::EditorFixture f;
    annotations_testing::PlugAnnotations(f.plugins, f.windows);
    {
        // The inner scope ends the tool's life while the fixture is still there, so the log can be
        // read after the destructor has run.
        annotations::OpLineClass op(f.editor);
        EXPECT_EQ(f.windows.log.lines, (std::vector<std::string>{"LineSelectForm Hide", "LineSelectForm Dock",
                                                                 "LineSelectForm Show"}));
        EXPECT_TRUE(annotations_testing::LineOf(f.windows).visible);
    }
    EXPECT_EQ(f.windows.log.lines.back(), "LineSelectForm Unload");
    EXPECT_FALSE(annotations_testing::LineOf(f.windows).visible);
}

TEST(OpLineClass, InitCommandPressesTheModeButtonOnceAndWaitsInThePalettesMode) {
    struct Case {
        int16_t mode;
        bool pressable;
        int16_t paletteMode;  // what the palette held before
        int16_t state;
    };
    // A waiting state is twice the mode: 0, 2 and 4 for line, box and chain. In the first three
    // cases the palette starts in another mode than the one asked for, so the right state proves
    // that the press took effect. In the last two the press is refused: mode 1 asked for with the
    // palette on 2 gives state 4.
    for (const Case& c : {Case{0, true, 2, 0}, Case{1, true, 0, 2}, Case{2, true, 0, 4},
                          // A button that does not take the press cannot hold the editor: the mode the
                          // palette still reports is the one the tool waits in.
                          Case{1, false, 2, 4}, Case{2, false, 0, 0}}) {
        LineToolFixture f;
        f.palette.mode = c.paletteMode;
        f.palette.pressable = c.pressable;
        // The fixture's constructor has already run InitCommand once, so the log is emptied to
        // count the presses of the next call alone.
        f.windows.log.lines.clear();
        f.op.InitCommand(c.mode);
        EXPECT_EQ(f.windows.log.Called("PressModeButton " + std::to_string(c.mode)).size(), 1u);
        EXPECT_EQ(f.op.InputState, c.state) << c.mode << " " << c.pressable;
    }
}

TEST(OpLineClass, ALineEndsAtTheLastRubberPointWithTheLookReadAtThatMove) {
    LineToolFixture f;
    f.palette.width = 2;
    f.palette.dash = 1;
    f.palette.arrows = {{1, 3}};
    f.Click(0, 0);
    EXPECT_EQ(f.op.InputState, annotations::LineStateLineEnd);
    f.Move(3000, 1000);
    f.palette.width = 5;  // after the last move: not taken
    // Pressed at (4000, 4000) without a move, so the line still ends at (3000, 1000) and keeps
    // width 2, both fixed by the last move.
    f.Press(4000, 4000);
    EXPECT_EQ(f.op.InputState, annotations::LineStateWaitLine);
    const auto made = f.Lines();
    ASSERT_EQ(made.size(), 1u);
    const model::PlanElement& el = f.plan.elements.At(made[0]);
    // Equality with the bare kind code means no other flag is set, so a new line is not left
    // selected.
    EXPECT_EQ(el.Flags, model::KindCode(model::KindLine));
    EXPECT_EQ(el.SubType, 0);
    EXPECT_EQ(f.PointsOf(made[0]), (Points{{0, 0}, {3000, 1000}}));
    const model::LineRecord& r = f.RecordOf(made[0]);
    EXPECT_EQ(r.Owner, made[0]);
    EXPECT_EQ(r.LineWidth, 2);
    EXPECT_EQ(r.DashStyle, 1);
    EXPECT_EQ(r.StartArrow, 1);
    EXPECT_EQ(r.EndArrow, 3);
    EXPECT_EQ(r.LineColor, 0);
    EXPECT_EQ(f.view.undoPoints, 1);
    EXPECT_EQ(f.editor.LastInput.Count, 1);
}

TEST(OpLineClass, ASecondPressWithoutMovingMakesALineOfLengthZero) {
    LineToolFixture f;
    f.Click(910, 910);
    // No move comes between the two presses, so the end point is still the start. A line of no
    // length is kept, unlike a flat box.
    f.Press(910, 910);
    const auto made = f.Lines();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(f.PointsOf(made[0]), (Points{{910, 910}, {910, 910}}));
}

TEST(OpLineClass, ABoxKeepsThePalettesArrowsInItsRecordAndAFlatOneMakesNothing) {
    LineToolFixture f(1);
    ASSERT_EQ(f.op.InputState, annotations::LineStateWaitBox);
    f.palette.arrows = {{2, 2}};
    // The corners are given from bottom right to top left, yet the stored points start at the
    // smallest x and y and go round from there, whichever way the box was dragged.
    f.Click(1000, 500);
    f.Click(0, 0);
    EXPECT_EQ(f.op.InputState, annotations::LineStateWaitBox);
    auto made = f.Lines();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(f.plan.elements.At(made[0]).SubType, 1);
    EXPECT_EQ(f.PointsOf(made[0]), (Points{{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}));
    EXPECT_EQ(f.RecordOf(made[0]).StartArrow, 2);
    EXPECT_EQ(f.RecordOf(made[0]).EndArrow, 2);
    // The labels stay until the pointer moves.
    EXPECT_TRUE(f.view.overlay.SizeLabel[0].Visible);
    EXPECT_TRUE(f.view.overlay.SizeLabel[1].Visible);
    f.Move(50, 50);
    EXPECT_FALSE(f.view.overlay.SizeLabel[0].Visible);

    f.Click(0, 0);
    // The second corner has the same y as the first, so the box has no height. Nothing is added
    // and the undo count stays at one.
    f.Click(2000, 0);
    EXPECT_EQ(f.Lines().size(), 1u);
    EXPECT_EQ(f.view.undoPoints, 1);
}

TEST(OpLineClass, ARightPressAbandonsALineOrABoxAndEndsAChainKeepingItsSegments) {
    for (int16_t mode : {0, 1}) {
        LineToolFixture f(mode);
        f.Click(0, 0);
        // Click moves before it presses, so a rubber line or box is already showing when the right
        // button abandons it.
        f.Click(1000, 1000, MouseButton::Right);
        EXPECT_EQ(f.op.InputState, mode * 2);
        EXPECT_TRUE(f.Lines().empty());
        EXPECT_EQ(f.view.undoPoints, 0);
    }
    LineToolFixture f(2);
    f.Click(0, 0);
    f.Click(1000, 0);
    f.Click(1000, 1000);
    // The right press adds no segment towards (0, 1000). The three left presses before it made two
    // segments, each with its own record and its own undo step, so the chain can be undone piece
    // by piece.
    f.Click(0, 1000, MouseButton::Right);
    EXPECT_EQ(f.op.InputState, annotations::LineStateWaitPoly);
    const auto made = f.Lines();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(f.plan.elements.At(made[0]).KindIndex, f.plan.elements.At(made[1]).KindIndex);
    EXPECT_EQ(f.view.undoPoints, 2);
    EXPECT_EQ(f.editor.LastInput.Count, 2);
}

TEST(OpLineClass, AFullPoolMakesNothingTakesNoUndoStepAndGoesBackToWaiting) {
    for (int16_t mode : {0, 1, 2}) {
        LineToolFixture f(mode);
        // Fills the pool from another layer until no slot is left, so Lines() still shows only
        // what the tool itself would have made.
        while (model::NewElement(f.plan, model::LayerRoom3) != model::kNoElement) {
        }
        f.Click(0, 0);
        f.Click(1000, 500);
        EXPECT_EQ(f.op.InputState, mode * 2) << mode;
        EXPECT_TRUE(f.Lines().empty());
        // An undo step here would record a change that did not happen, so it may be taken only
        // once an element is certain.
        EXPECT_EQ(f.view.undoPoints, 0);
        EXPECT_TRUE(f.prompt.shown.empty());
    }
}

TEST(OpTextClass, DocksTheTextPaletteSnapsAndMakesNothingAndUnloadsItWhenReleased) {
    LineToolGuiApp gui;
    editor_testing::EditorFixture f;
    annotations_testing::PlugAnnotations(f.plugins, f.windows);
    f.plan.grid.GridModule = 910;
    f.plan.grid.SnapStep = 455;
    {
        annotations::OpTextClass op(f.editor);
        EXPECT_EQ(f.windows.log.lines, (std::vector<std::string>{"TextSelectForm Hide", "TextSelectForm Dock",
                                                                 "TextSelectForm Show"}));
        // A full copy of the plan, taken before any input, to compare the pool size and the layer
        // heads against.
        const model::Plan before = f.plan;
        op.InitCommand(0);
        for (MouseButton b : {MouseButton::Left, MouseButton::Right}) {
            op.MouseMove({MouseButton::None, {}, 1000, 1000});
            op.MouseDown({b, {}, 1000, 1000});
        }
        op.Redraw();
        EXPECT_EQ(op.InputState, 0);
        EXPECT_EQ(f.plan.elements.ElementPool.size(), before.elements.ElementPool.size());
        EXPECT_EQ(f.plan.elements.LayerHeads.Heads, before.elements.LayerHeads.Heads);
        EXPECT_EQ(f.view.undoPoints, 0);
        EXPECT_EQ(f.view.overlay.rectShape.Visible, false);
    }
    EXPECT_EQ(f.windows.log.lines.back(), "TextSelectForm Unload");
}

TEST(AnnotationOperations, MakesTheLineAndTextInputsAndHandsOtherClassesOn) {
    LineToolGuiApp gui;
    editor_testing::EditorFixture f;
    annotations_testing::PlugAnnotations(f.plugins, f.windows);
    annotations::AnnotationOperations factory;
    // The next factory is attached before the first request, so that a class this one does not
    // make can be passed on.
    factory.Attach(&f.operations);
    using enum editor::OperationClass;
    // These names are enumerators brought in by the using enum above, not the tool classes of the
    // annotations namespace.
    for (editor::OperationClass kind : {OpLineClass, OpTextClass, OpSunpouClass, OpKaidanClass}) {
        const std::unique_ptr<editor::InputOperation> made = factory.Create(kind, f.editor);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Class(), kind);
    }
    EXPECT_EQ(f.operations.made, 1);
}

}  // namespace
