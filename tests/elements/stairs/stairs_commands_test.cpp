// The stairs' commands on the fake view, palettes and input objects: the stairs input, and the
// pattern palette's build through the builder the stairs lend.
#include "elements/stairs/stairs_commands.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "editor/commands/operation_commands.h"
#include "editor/editor_fixture.h"
#include "editor/input/canvas_entry.h"
#include "editor/plugins.h"
#include "editor/services/stairs_builds.h"

namespace editor_testing {
namespace {

using enum editor::EditorState;
using Log = std::vector<std::string>;
using stairs::CmdInputKaidanPattern;
using stairs::PatternEnd;

TEST(OperationCommands, StairsDockTheirPatternPaletteAndPressSnapStepTwo) {
    EditorFixture f;
    f.editor.CurState = StatePointMove;  // which has no palette to close
    CmdInputKaidanPattern(f.editor);
    EXPECT_EQ(f.windows.log.lines,
              (Log{"PatternSelectForm Hide", "PatternSelectForm Dock", "PatternSelectForm Show"}));
    // The whole log is compared, so an additional call or another order fails as well as a missing
    // one.
    EXPECT_EQ(f.view.log, (Log{"ResetPalette kInputKaidan", "SelectSnapButton 2", "DrawZumen"}));
    EXPECT_EQ(f.operations.log, (Log{"Kaidan#1 InitCommand 0", "Kaidan#1 Redraw"}));
}

TEST(OperationCommands, ADoubleClickReachesOnlyAStairsObject) {
    EditorFixture f;
    editor::CmdInputLine(f.editor);
    editor::mainCanvas_DblClick(f.editor);
    CmdInputKaidanPattern(f.editor);
    // Drops what the two commands logged, so that just the second double click is left to compare.
    f.operations.log.clear();
    editor::mainCanvas_DblClick(f.editor);
    EXPECT_EQ(f.operations.log, (Log{"Kaidan#2 DoubleClick"}));
}

// In StateOperation the walking line is the stairs object's: the palette's build only ends the
// editor's rubber band.
TEST(PatternEnd, EndsTheRubberBandAndBuildsNothingHere) {
    EditorFixture f;
    CmdInputKaidanPattern(f.editor);
    // Three shapes with the first one visible stand for a rubber band being drawn. Ending it must
    // leave one shape, hidden, for the next input to start from.
    f.view.overlay.LineShape.resize(3);
    f.view.overlay.LineShape[0].Visible = true;
    f.editor.CurStep = 3;
    f.view.log.clear();
    PatternEnd(f.editor, true, 910, false);
    EXPECT_EQ(f.view.overlay.LineShape.size(), 1u);
    EXPECT_FALSE(f.view.overlay.LineShape[0].Visible);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
    // The step was 3, as if three points were held, and still the view is asked for nothing: no
    // undo point and no redraw.
    EXPECT_EQ(f.view.log, (Log{}));
}

// Stands in for the stairs' builder and keeps the arguments of the last call. A test sets answer
// to false to play a build that made nothing.
struct RecordedStairsBuilds final : editor::StairsBuilds {
    bool MakeKaidanAlongLine(editor::Editor&, std::span<const model::Point> line, bool onLeft, int16_t width,
                             bool alongWall) override {
        // The span is only a view of the caller's points, so they are copied to be read after the
        // call.
        points.assign(line.begin(), line.end());
        left = onLeft;
        built = width;
        wall = alongWall;
        return answer;
    }
    std::vector<model::Point> points;
    bool left = false;
    int16_t built = 0;
    bool wall = false;
    bool answer = true;
};

TEST(PatternEnd, BuildsTheStairsAlongTheHeldPointsTakesAnUndoPointAndRedraws) {
    EditorFixture f;
    RecordedStairsBuilds builds;
    editor::Plugins plugins;
    // The builder is lent under its interface type, not the recorder's own, as the interface is
    // all the editor side knows.
    plugins.Lend<editor::StairsBuilds>(&builds);
    f.editor.plugins = &plugins;
    // CurStep tells how many of the points are held. With 3 the last entry, {7, 7}, is a leftover
    // that must not reach the builder.
    f.editor.InputPoints = {{0, 0}, {3000, 0}, {3000, 2000}, {7, 7}};
    f.editor.CurStep = 3;
    f.view.log.clear();
    PatternEnd(f.editor, true, 850, true);
    EXPECT_EQ(builds.points, (std::vector<model::Point>{{0, 0}, {3000, 0}, {3000, 2000}}));
    EXPECT_TRUE(builds.left);
    EXPECT_EQ(builds.built, 850);
    EXPECT_TRUE(builds.wall);
    EXPECT_EQ(f.view.undoPoints, 1);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
}

TEST(PatternEnd, OnePointOrNothingBuiltTakesNoUndoPoint) {
    EditorFixture f;
    RecordedStairsBuilds builds;
    editor::Plugins plugins;
    plugins.Lend<editor::StairsBuilds>(&builds);
    f.editor.plugins = &plugins;
    f.editor.InputPoints = {{0, 0}, {3000, 0}};
    // Two points are stored but one is held, too few for a line, so the builder is not called and
    // its points stay empty.
    f.editor.CurStep = 1;
    PatternEnd(f.editor, false, 910, false);
    EXPECT_TRUE(builds.points.empty());
    // Now the builder is called with both points and reports that nothing was made. There is no
    // change to take back, so no undo point is taken.
    builds.answer = false;
    f.editor.CurStep = 2;
    PatternEnd(f.editor, false, 910, false);
    EXPECT_EQ(builds.points.size(), 2u);
    EXPECT_EQ(f.view.undoPoints, 0);
}

}  // namespace
}  // namespace editor_testing
