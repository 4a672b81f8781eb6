// The foundation lines' commands: the input does nothing and the type is only kept.
#include "elements/walls/kiso_commands.h"

#include <gtest/gtest.h>

#include "editor/pointer_fixture.h"
#include "elements/walls/walls_run.h"

namespace {

using editor::EditorState;

TEST(KisoCommands, TheInputDoesNothingAndTheTypeIsOnlyStored) {
    editor_testing::PointerFixture f;
    f.editor.CurState = EditorState::StateSelect;
    walls::CmdKisoInput(f.editor);
    EXPECT_EQ(f.editor.CurState, EditorState::StateSelect);
    EXPECT_EQ(f.view.redraws, 0);
    walls::CmdSetKisoType(f.editor, 3);
    EXPECT_EQ(f.plugins.Keep<walls::WallsRun>().KisoType, 3);
}

}  // namespace
