// The wall-thickness marks' command on the fake view and input objects.
#include "elements/walls/wall_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/commands/operation_commands.h"
#include "editor/editor_fixture.h"

namespace editor_testing {
namespace {

using enum editor::EditorState;
using Log = std::vector<std::string>;

TEST(OperationCommands, WallThicknessMarksStartWithoutAModeAndKeepTheBackground) {
    EditorFixture f;
    f.editor.CurState = StateHojyoInput;
    // The flag starts false so that the marks' command leaving it alone can be told from the next
    // command on the same editor, which turns it on.
    f.editor.ClearOnRedraw = false;
    walls::CmdKabeatu(f.editor);
    EXPECT_EQ(f.operations.log, (Log{"Kabeatu#1 InitCommand", "Kabeatu#1 Redraw"}));
    EXPECT_FALSE(f.editor.ClearOnRedraw);
    // Using front() pins the palette reset as the very first call the view logs.
    EXPECT_EQ(f.view.log.front(), "ResetPalette kKabeatu");

    editor::CmdInputSunpou(f.editor);
    EXPECT_TRUE(f.editor.ClearOnRedraw);
}

}  // namespace
}  // namespace editor_testing
