// Room input as the toolbar runs it: the room palette's mode decides the shape, and the palette is
// docked and shown; the wall-removal mode starts nothing.
#include "elements/rooms/room_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "editor/editor_fixture.h"
#include "editor/room_services.h"
#include "elements/rooms/rooms_plugin.h"

namespace {

using enum editor::EditorState;

// The palette's modes as the palette keeps them; an empty mode releases every button.
struct Modes : editor::RoomPaletteModes {
    std::optional<std::string> GetMode() const override { return mode; }
    void SetMode(const std::string& m) override { mode = m.empty() ? std::nullopt : std::optional(m); }
    std::optional<std::string> mode;
};

TEST(CmdInputRoom, ThePalettesModeStartsItsShapeAndShowsThePalette) {
    struct Case {
        std::optional<std::string> mode;
        std::optional<editor::EditorState> state;  // none: nothing starts
    };
    const Case cases[] = {
        {"box", StateRoomBox},       {"polygon", StateRoomPolygon}, {"arc", StateRoomArc},
        {"divide", StateRoomDivide}, {"select", StateRoomSelect},   {std::nullopt, StateSelect},
        {"delkabe", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string name = c.mode.value_or("(none)");
        editor_testing::EditorFixture f;
        rooms::Register(f.plugins);
        Modes modes;
        modes.mode = c.mode;
        f.plugins.Lend<editor::RoomPaletteModes>(&modes);
        f.editor.CurState = StateHojyoInput;
        EXPECT_TRUE(editor::RunPlugged(f.editor, editor::keys::kInputRoom)) << name;
        const std::vector<std::string> docked = f.windows.log.Called("Dock");
        const bool drawn = std::count(f.view.log.begin(), f.view.log.end(), "DrawZumen") > 0;
        if (!c.state) {
            EXPECT_EQ(f.editor.CurState, StateHojyoInput) << name;
            EXPECT_EQ(modes.mode, c.mode) << name;
            EXPECT_TRUE(docked.empty()) << name;
            EXPECT_FALSE(drawn) << name;
            continue;
        }
        EXPECT_EQ(f.editor.CurState, *c.state) << name;
        EXPECT_EQ(modes.mode, std::nullopt) << name;
        EXPECT_EQ(docked, std::vector<std::string>{"RoomSelectForm"}) << name;
        EXPECT_EQ(f.windows.log.Called("Show"), std::vector<std::string>{"RoomSelectForm"}) << name;
        EXPECT_TRUE(drawn) << name;
    }
}

}  // namespace
