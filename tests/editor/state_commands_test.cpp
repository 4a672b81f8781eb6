/*
 * Runs editor commands against a fixture whose view and side windows write their calls to logs,
 * then compares those logs and the editor's state and step with what is expected. The commands
 * covered enter an input or select state, switch the floor, or open the text palette on a double
 * click. Cases build a fresh fixture each, so a log holds the calls of one case only. Where a
 * subsystem's palette or input takes part, that subsystem has to be plugged in before the command
 * runs, because the editor reaches it through the plugins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/commands/floor_switch.h"
#include "editor/commands/simple_commands.h"
#include "editor/input/canvas_entry.h"
#include "editor/state_table.h"
#include "editor_fixture.h"
#include "elements/annotations/plugged_annotations.h"
#include "elements/fittings/plugged_fittings.h"
#include "elements/roofs/plugged_roofs.h"
#include "elements/walls/plugged_walls.h"
#include "model/element_builders.h"
#include "model/pick_lists.h"

namespace editor_testing {
namespace {

using editor::EditorState;
using enum editor::EditorState;
using StateLog = std::vector<std::string>;

// One command with the state it must enter and the calls it must cause. The logs are compared
// whole, so an additional call or a changed order fails as well as a missing one.
struct CommandCase {
    std::string name;
    std::function<void(editor::Editor&)> command;
    EditorState state;
    StateLog viewLog;
    StateLog paletteLog;
};

TEST(SimpleCommands, EnterTheirStateAndRedrawOnce) {
    const StateLog redraw{"DrawZumen"};
    const StateLog roomShown{"RoomSelectForm Show"};
    const std::vector<CommandCase> cases{
        {"cmdSelect", editor::cmdSelect, StateSelect, {"ResetPalette kSelect", "DrawZumen"}, {}},
        {"CmdSelectKabe", editor::CmdSelectKabe, StateKabeSelect, redraw, {}},
        {"CmdInputRoomBox", editor::CmdInputRoomBox, StateRoomBox, redraw, roomShown},
        {"CmdInputRoomPolygon", editor::CmdInputRoomPolygon, StateRoomPolygon, redraw, roomShown},
        {"CmdInputRoomArc", editor::CmdInputRoomArc, StateRoomArc, redraw, roomShown},
        {"CmdDivideRoom", editor::CmdDivideRoom, StateRoomDivide, redraw, roomShown},
    };
    // Each command starts from a half-done input with clearing switched off, so a command that
    // merely set the state would fail on the step or on ClearOnRedraw.
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        f.editor.CurState = StateHojyoInput;  // a white canvas, which every one of them gives up
        f.editor.ClearOnRedraw = false;
        f.editor.CurStep = 1;
        c.command(f.editor);
        EXPECT_EQ(f.editor.CurState, c.state);
        EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
        EXPECT_TRUE(f.editor.ClearOnRedraw);
        EXPECT_EQ(f.view.log, c.viewLog);
        StateLog palettes = f.windows.log.lines;
        // All cases start in the same Hojyo state, so this line is taken out before comparing, and
        // paletteLog needs to list only what differs between commands.
        std::erase(palettes, "HojyoForm Unload");
        EXPECT_EQ(palettes, c.paletteLog);
        // The hint expected is the one for the new state at its first step, not the one of the
        // input that was given up.
        EXPECT_EQ(f.view.Status(editor::StatusPanel::CommandHint), editor::HintOf(c.state, 0));
    }
}

TEST(CmdChangeKai, TheCurrentFloorOnlySetsTheFloorCopyItems) {
    EditorFixture f;
    f.editor.CurStep = 2;
    // Entries 1 to 3 start as the opposite of what floor 1 needs, so the check below proves that
    // each of them was written. Entry 0 is false before and after.
    f.view.floorCopyEnabled = {false, true, false, false};
    editor::CmdChangeKai(f.editor, model::kFloor1);
    // A floor cannot be the target of its own copy: entry 1 is off for floor 1, the other two are
    // on.
    EXPECT_EQ(f.view.floorCopyEnabled, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_EQ(f.view.log, (StateLog{}));
    EXPECT_EQ(f.editor.CurStep, 2);  // the input goes on
    EXPECT_EQ(editor::GetCurKai(f.editor), model::kFloor1);
}

// Switching to a different floor keeps the state but returns to the idle step. Only the palette
// belonging to the running state is told about it.
TEST(CmdChangeKai, AnotherFloorAbortsTheInputRestartsUndoAndRedraws) {
    struct FloorCase {
        EditorState state;
        StateLog paletteLog;
    };
    const std::vector<FloorCase> cases{
        {StateRoomPolygon, {}},
        {StateNokiBox, {"YaneSelectForm ChangeKai"}},
        {StateEntotu, {"YaneSelectForm ChangeKai"}},
        {StateHasira, {"KabeSelectForm ChangeKai 3"}},
    };
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(editor::NameOf(c.state));
        EditorFixture f;
        // Roofs and walls are plugged in for every case, the room polygon included. Its empty
        // palette log thus shows that the state decides who is told, not the presence of a
        // subsystem.
        roofs_testing::PlugRoofs(f.plugins, f.editor);
        walls_testing::PlugWalls(f.plugins, f.editor, f.windows);
        f.editor.CurState = c.state;
        f.editor.CurStep = 2;
        editor::CmdChangeKai(f.editor, model::kFloor3);
        EXPECT_EQ(f.editor.CurState, c.state);
        EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
        EXPECT_EQ(editor::GetCurKai(f.editor), model::kFloor3);
        EXPECT_EQ(f.windows.log.lines, c.paletteLog);
        // The undo restart comes before the redraw, and the comparison holds the two to that
        // order.
        EXPECT_EQ(f.view.log, (StateLog{"NoUndoPoint", "DrawZumen"}));
        EXPECT_EQ(f.view.floorCopyEnabled, (std::array<bool, 4>{false, true, true, false}));
    }
}

// Fitting input aborted by a floor switch starts again in its input mode.
TEST(CmdChangeKai, FittingInputStartsAgainOnTheNewFloor) {
    EditorFixture f;
    fittings_testing::PlugFittings(f.plugins, f.editor);
    f.editor.CurState = StateTateguInput;
    // The mode lives in the fitting subsystem's own run data, which exists only once the fittings
    // are plugged in. It has to survive the switch, since it decides how the input begins again.
    fittings::RunOf(f.editor).TateguInputMode = 1;
    f.editor.CurStep = 1;
    editor::CmdChangeKai(f.editor, model::kFloor2);
    EXPECT_EQ(f.editor.CurState, StateTateguInput);
    // Unlike the states above, this one does not end idle: the restarted input has already gone on
    // to step 2 when the command returns.
    EXPECT_EQ(f.editor.CurStep, 2);
}

// An editor in the select state with a catalogue of two entries, one text and one that is not. An
// element refers to its entry by code, so the same kind of element can be a text or an ordinary
// fixture.
struct TextPick : EditorFixture {
    static constexpr int16_t kTextCode = 300;
    static constexpr int16_t kChairCode = 301;

    TextPick() {
        // Three slots are made but only two count as used, matching BihinCount below.
        plan.bihin.BihinTable.assign(3, {});
        plan.bihin.BihinTable[0].Code = kTextCode;
        plan.bihin.BihinTable[0].Kind = model::BihinKindText;
        plan.bihin.BihinTable[1].Code = kChairCode;
        plan.bihin.BihinCount = 2;
        plan.bihin.BihinCapacity = 2;
        annotations_testing::PlugAnnotations(plugins, windows);
        // The text service comes from the plugins, so it can be handed to the editor only after
        // the annotations are plugged in.
        editor.services.texts = plugins.Services().texts;
        editor.CurState = StateSelect;
    }
    // Puts the new element straight onto the pick list without a selection command, so no redraw
    // or window call gets in before the double click.
    model::ElementIndex Select(model::LayerIndex layer, model::ElementKind kind, int16_t code) {
        const auto e = model_testing::AddElement(plan, layer, kind, {{0, 0}, {900, 0}}, code);
        EXPECT_TRUE(model::AddToPickList(plan, e).ok());
        return e;
    }
};

// The first double click docks, shows and fills the palette. The text's element index in the last
// line proves which element it was filled from.
TEST(DoubleClick, OneSelectedTextOpensTheTextPalette) {
    TextPick t;
    const auto text = t.Select(model::LayerRoom1, model::KindBihin, TextPick::kTextCode);
    editor::mainCanvas_DblClick(t.editor);
    EXPECT_EQ(t.windows.log.lines, (StateLog{"TextSelectForm Dock", "TextSelectForm Show",
                                             "TextSelectForm SetText " + std::to_string(text.value())}));
    EXPECT_EQ(t.editor.CurState, StateSelect);

    t.windows.log.lines.clear();
    editor::mainCanvas_DblClick(t.editor);  // already shown: filled again only
    EXPECT_EQ(t.windows.log.lines, (StateLog{"TextSelectForm SetText " + std::to_string(text.value())}));
}

TEST(DoubleClick, NothingOpensWithoutExactlyOneSelectedTextOnTheFloor) {
    struct PickCase {
        std::string name;
        std::function<void(TextPick&)> pick;
    };
    // Each case breaks one condition: no pick, a code that is no text, a second pick beside the
    // text, the wrong floor's layer, or a state other than select.
    const std::vector<PickCase> cases{
        {"nothing selected", [](TextPick&) {}},
        {"a fixture that is no text",
         [](TextPick& t) { t.Select(model::LayerRoom1, model::KindBihin, TextPick::kChairCode); }},
        {"a text and a room",
         [](TextPick& t) {
             t.Select(model::LayerRoom1, model::KindBihin, TextPick::kTextCode);
             t.Select(model::LayerRoom1, model::KindRoom, 0);
         }},
        {"a text on another floor",
         [](TextPick& t) { t.Select(model::LayerRoom2, model::KindBihin, TextPick::kTextCode); }},
        {"another state",
         [](TextPick& t) {
             t.Select(model::LayerRoom1, model::KindBihin, TextPick::kTextCode);
             t.editor.CurState = StateRoomSelect;
         }},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture starts in the select state with nothing picked, so the case's own function
        // is the only source of picks and state changes.
        TextPick t;
        c.pick(t);
        editor::mainCanvas_DblClick(t.editor);
        EXPECT_EQ(t.windows.log.lines, (StateLog{}));
    }
}

}  // namespace
}  // namespace editor_testing
