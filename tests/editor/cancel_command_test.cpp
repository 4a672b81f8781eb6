/*
 * Checks what a change of command cleans up and which hint the status bar then shows.
 * CancelCommand is driven with an old state, set in CurState, and a next state; the tests then
 * read the recorded window calls, the overlay items and the plan's flags and pick lists. It leaves
 * CurState to its caller except when fitting input is entered, so a test that calls it several
 * times sets CurState itself where it needs a new one. GuideMessage is tested on its own, for each
 * state in the table and for a waiting area zoom.
 */
#include "editor/commands/cancel_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/services/auxiliary_snapping.h"
#include "editor/state_table.h"
#include "editor_fixture.h"
#include "elements/annotations/plugged_annotations.h"
#include "elements/fittings/plugged_fittings.h"
#include "elements/placed_parts/plugged_fixtures.h"
#include "model/element_builders.h"
#include "model/element_store.h"
#include "model/pick_lists.h"

namespace editor_testing {
namespace {

using editor::EditorState;
using enum editor::EditorState;
using Names = std::vector<std::string>;

// One change from old to next. The palettes in unloaded are listed in the order of the calls, and
// a palette unloaded twice is listed twice.
struct PaletteCase {
    EditorState old;
    // Matters for fitting input: entering it with mode 1 leaves the step at 2, with mode 0 at 0.
    int16_t tateguInputMode;
    EditorState next;
    Names unloaded;
    EditorState stateAfter;  // CancelCommand leaves CurState alone but for fitting re-entry
    int16_t stepAfter;
};

// Leaving StateSelect unloads these four in this order, whatever comes next, even StateSelect
// again.
const Names kSelectionPalettes{"RoomSelectForm", "TateguSelectForm", "BihinSelectForm", "TextSelectForm"};

// Each case starts with every palette shown and an input under way (step 1).
TEST(CancelCommand, ClosesThePaletteOfTheOldStateUnlessTheNextSharesIt) {
    // Families share a palette: room box to room polygon unloads nothing, while room box to select
    // unloads RoomSelectForm. Staying in fixture input keeps its palette, but text to text still
    // closes TextSelectForm, and text to select asks for it twice.
    const std::vector<PaletteCase> cases{
        {StateRoomBox, 0, StateRoomPolygon, {}, StateRoomBox, 0},
        {StateRoomBox, 0, StateRoomArc, {}, StateRoomBox, 0},
        {StateRoomBox, 0, StateSelect, {"RoomSelectForm"}, StateRoomBox, 0},
        {StateSelect, 0, StateSelect, kSelectionPalettes, StateSelect, 0},
        {StateSelect, 0, StateRoomBox, kSelectionPalettes, StateSelect, 0},
        {StateSelect, 0, StateGaikouInput, kSelectionPalettes, StateSelect, 0},
        {StateTateguSelect, 1, StateTateguInput, {}, StateTateguInput, 2},
        {StateTateguSelect, 0, StateTateguInput, {}, StateTateguInput, 0},
        {StateTateguInput, 1, StateTateguInput, {}, StateTateguInput, 2},
        {StateTateguInput, 0, StateTateguSelect, {}, StateTateguInput, 0},
        {StateTateguInput, 0, StateRoomBox, {"TateguSelectForm"}, StateTateguInput, 0},
        {StateYaneSelect, 0, StateDouma, {}, StateYaneSelect, 0},
        {StateDouma, 0, StateYaneOutlineBox, {"YaneSelectForm"}, StateDouma, 0},
        {StateYaneOutlineBox, 0, StateSelect, {}, StateYaneOutlineBox, 0},
        {StateKabeAttr, 0, StateSelect, {}, StateKabeAttr, 0},
        {StatePointMove, 0, StateRoomBox, {}, StatePointMove, 0},
        {StateKabeInput, 0, StateHasira, {}, StateKabeInput, 0},
        {StateHasira, 0, StateKabeAttr, {"KabeSelectForm"}, StateHasira, 0},
        {StateBihinInput, 0, StateBihinInput, {}, StateBihinInput, 0},
        {StateBihinInput, 0, StateHoui, {"BihinSelectForm"}, StateBihinInput, 0},
        {StateGaikouInput, 0, StateSymbol, {}, StateGaikouInput, 0},
        {StateText, 0, StateText, {"TextSelectForm"}, StateText, 0},
        {StateText, 0, StateSelect, {"TextSelectForm", "TextSelectForm"}, StateText, 0},
    };
    for (const PaletteCase& c : cases) {
        // Names the transition in a failure message, since the expectations below are shared by
        // the whole table.
        SCOPED_TRACE(std::string(editor::NameOf(c.old)) + " -> " + std::string(editor::NameOf(c.next)));
        EditorFixture f;
        // The fittings plugin must be in place before RunOf is used below, and for the rows that
        // enter fitting input.
        fittings_testing::PlugFittings(f.plugins, f.editor);
        for (editor::SideWindow w : TestSideWindows::kAll) f.windows.Palette(w).Show();
        // Showing the palettes has itself been logged; clearing leaves just the calls made by
        // CancelCommand.
        f.windows.log.lines.clear();
        f.editor.CurState = c.old;
        // A step of 1 stands for an input under way, so the 0 and 2 expected afterwards are both
        // real changes.
        f.editor.CurStep = 1;
        fittings::RunOf(f.editor).TateguInputMode = c.tateguInputMode;

        editor::CancelCommand(f.editor, c.next);

        EXPECT_EQ(f.windows.log.Called("Unload"), c.unloaded);
        EXPECT_EQ(f.editor.CurState, c.stateAfter);
        EXPECT_EQ(f.editor.CurStep, c.stepAfter);
    }
}

// Fitting input entered again starts with its palette shown, unlocked and out of modify mode.
TEST(CancelCommand, FittingInputEnteredAgainResetsItsPalette) {
    EditorFixture f;
    fittings_testing::PlugFittings(f.plugins, f.editor);
    // No palette was shown in this test, so the Show at the head of the log comes from the
    // re-entry itself.
    f.editor.CurState = StateTateguSelect;
    fittings::RunOf(f.editor).TateguInputMode = 1;
    // Set to false first, so that true below proves the re-entry asked for a clearing redraw.
    f.editor.ClearOnRedraw = false;
    editor::CancelCommand(f.editor, StateTateguInput);
    // The whole log is compared, so the order counts too: the palette is shown before it is
    // unlocked and given its mode.
    EXPECT_EQ(f.windows.log.lines,
              (Names{"TateguSelectForm Show", "TateguSelectForm LockSize 0", "TateguSelectForm LockPanel 0",
                     "TateguSelectForm SetModifyMode 0", "TateguSelectForm InputMode 1"}));
    EXPECT_TRUE(f.editor.ClearOnRedraw);
    EXPECT_EQ(f.view.Status(editor::StatusPanel::CommandHint),
              "建具：種類などを設定後、建具の幅と方向を指定してください");
}

TEST(CancelCommand, LeavingTheExteriorFamilyShowsTheMiniTool) {
    EditorFixture f;
    fixtures_testing::PlugFixtures(f.plugins, f.windows);
    // The editor reaches the exterior palette through its services, so the plugin's service has to
    // be handed over after plugging.
    f.editor.services.fixtures = f.plugins.Services().fixtures;
    // CancelCommand does not move CurState here, so all three calls below leave from
    // StateGaikouSelect and differ just in the next state.
    f.editor.CurState = StateGaikouSelect;
    editor::CancelCommand(f.editor, StateGaikouBox);
    // Going to the box input stays inside the family: no palette call is made and the mini tool
    // remains hidden.
    EXPECT_FALSE(f.view.miniToolVisible);
    EXPECT_EQ(f.windows.log.lines, (Names{}));

    editor::CancelCommand(f.editor, StateGaikouSelect);  // the palette back to its compact layout
    EXPECT_EQ(f.windows.log.lines, (Names{"GaikouSelectForm SetMode 0"}));

    editor::CancelCommand(f.editor, StateSelect);
    EXPECT_EQ(f.windows.log.Called("Unload"), (Names{"GaikouSelectForm"}));
    EXPECT_TRUE(f.view.miniToolVisible);
}

// The auxiliary-line commands press the toggle when they start; inside the family snapping stays on
// whatever the user does with it, and leaving the family hands snapping back to the toggle.
TEST(CancelCommand, AuxiliaryLineFamilyLocksSnappingUntilLeft) {
    for (const bool toggle : {false, true}) {
        SCOPED_TRACE(toggle);
        EditorFixture f;
        annotations_testing::PlugAnnotations(f.plugins, f.windows);
        f.editor.services.hojyo = f.plugins.Services().hojyo;
        // With the toggle off, snapping must still be on inside the family; with it on, the test
        // shows that leaving does not switch it off.
        f.view.snapToggleValue = toggle;
        f.editor.CurState = StateHojyoInput;
        editor::CancelCommand(f.editor, StateHojyoSelect);
        EXPECT_TRUE(f.editor.services.hojyo->SnapOn());
        EXPECT_FALSE(f.view.snapToggleEnabled);
        EXPECT_EQ(f.windows.log.Called("Unload"), (Names{}));

        // Moved by hand to the state just entered, as the real caller would do, so that the next
        // call leaves the family.
        f.editor.CurState = StateHojyoSelect;
        editor::CancelCommand(f.editor, StateRoomBox);
        EXPECT_EQ(f.editor.services.hojyo->SnapOn(), toggle);
        EXPECT_TRUE(f.view.snapToggleEnabled);
        EXPECT_EQ(f.windows.log.Called("Unload"), (Names{"HojyoForm"}));
    }
}

// What every command change clears, whatever the states.
TEST(CancelCommand, ClearsTheEchoesOfTheInputInProgress) {
    EditorFixture f;
    planview::OverlayItems& o = f.view.overlay;
    // Four line shapes stand for a polygon being drawn. Afterwards one hidden shape remains, not
    // an empty list, so the first entry can still be used.
    o.LineShape.resize(4);
    for (planview::OverlayLine& l : o.LineShape) l.Visible = true;
    // The ghost counts are set apart from the shapes, since both must fall to 0 on their own.
    o.GhostLineCount = 3;
    o.GhostLineLoaded = 4;
    o.rectShape.Visible = true;
    for (planview::OverlayLabel& l : o.SizeLabel) l.Visible = true;
    f.view.canvasToolTip = "P0000100002";
    f.editor.CurState = StateRoomBox;
    f.editor.CurStep = 3;
    f.editor.DragHandle = 7;
    f.editor.EditElement = model::ElementIndex{12};

    // Old and next state are the same, which shows that the clearing does not depend on leaving
    // the room family.
    editor::CancelCommand(f.editor, StateRoomBox);

    EXPECT_EQ(o.LineShape.size(), 1u);
    EXPECT_FALSE(o.LineShape[0].Visible);
    EXPECT_EQ(o.GhostLineCount, 0);
    EXPECT_EQ(o.GhostLineLoaded, 0);
    EXPECT_FALSE(o.rectShape.Visible);
    for (const planview::OverlayLabel& l : o.SizeLabel) EXPECT_FALSE(l.Visible);
    EXPECT_EQ(f.view.canvasToolTip, "");
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
    // DragHandle uses -1 for none, because 0 would be a valid index; EditElement has its own
    // kNoElement.
    EXPECT_EQ(f.editor.DragHandle, -1);
    EXPECT_EQ(f.editor.EditElement, model::kNoElement);
}

// Indices of the two elements, kept because the tests need them again after the pick lists have
// been emptied.
struct Selected {
    model::ElementIndex room;
    model::ElementIndex fitting;
};

// Puts a room and a fitting on different layers and selects both, so a clearing that stops at one
// layer is noticed.
Selected SelectRoomAndFitting(EditorFixture& f) {
    const auto room =
        model_testing::AddElement(f.plan, model::LayerRoom1, model::KindRoom, {{0, 0}, {910, 0}, {910, 910}});
    const auto fitting =
        model_testing::AddElement(f.plan, model::LayerTategu1, model::KindTategu, {{0, 0}, {910, 0}});
    // Selection is held twice, in the layer's pick list and as a flag on the element. Both are set
    // here, and both must be cleared together or the drawing and the list disagree.
    for (model::ElementIndex e : {room, fitting}) {
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(model::AddToPickList(f.plan, e).ok());
        f.plan.elements.At(e).Flags |= model::FlagSelected;
    }
    return {room, fitting};
}

int16_t FlagsOf(const EditorFixture& f, model::ElementIndex e) {
    return f.plan.elements.At(e).Flags;
}

// A fitting under modification is hidden from the drawing; leaving shows it again and the whole
// selection goes, with its handles and the vertex marks.
TEST(CancelCommand, LeavingASelectStateShowsTheEditedElementAgainAndClearsTheSelection) {
    // The same half-finished fitting change is set up for six select states, so the one thing that
    // varies is the state being left.
    for (const EditorState old : {StateSelect, StateTateguSelect, StateKabeSelect, StateYaneSelect,
                                  StateGaikouSelect, StateRoomSelect}) {
        SCOPED_TRACE(editor::NameOf(old));
        EditorFixture f;
        const Selected s = SelectRoomAndFitting(f);
        f.plan.elements.At(s.fitting).Flags |= model::FlagHidden;
        // Five vertex marks with a matching count; the array must shrink to its first entry and
        // the count go to 0.
        f.view.overlay.MarkObj.resize(5);
        f.view.overlay.MarkCount = 5;
        f.view.overlay.NameLabel.Visible = true;
        f.editor.MoveVertexCount = 3;
        f.editor.CurState = old;
        f.editor.CurStep = editor::StepTateguModify;
        f.editor.EditElement = s.fitting;

        editor::CancelCommand(f.editor, StateRoomPolygon);

        // Only these two states bring the hidden fitting back. For the other four the flag stays
        // set, though the selection is cleared in each case.
        const bool showsAgain = old == StateSelect || old == StateTateguSelect;
        EXPECT_EQ((FlagsOf(f, s.fitting) & model::FlagHidden) == 0, showsAgain);
        EXPECT_EQ(FlagsOf(f, s.room) & model::FlagSelected, 0);
        EXPECT_EQ(FlagsOf(f, s.fitting) & model::FlagSelected, 0);
        // Walks the layers from the first room layer to LayerKiso. Head and count are checked
        // apart, since a stale count with an empty head would still mislead a reader of the list.
        for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer) {
            EXPECT_EQ(f.plan.elements.PickHeads[layer].Head, model::kNoElement);
            EXPECT_EQ(f.plan.elements.PickHeads[layer].Count, 0);
        }
        EXPECT_EQ(f.view.overlay.MarkObj.size(), 1u);
        EXPECT_EQ(f.view.overlay.MarkCount, 0);
        EXPECT_FALSE(f.view.overlay.NameLabel.Visible);
        EXPECT_EQ(f.editor.MoveVertexCount, 0);
        EXPECT_EQ(f.view.drawLevel, 0);
        EXPECT_EQ(f.view.redraws, 0);  // the command that follows redraws
    }
}

// The changed fixture of the select state shows again too.
TEST(CancelCommand, LeavingAFixtureChangeShowsTheFixtureAgain) {
    // The fixture is hidden but not selected, so the pick lists cannot lead to it; EditElement and
    // the step are what name it.
    EditorFixture f;
    const auto fixture =
        model_testing::AddElement(f.plan, model::LayerRoom1, model::KindBihin, {{0, 0}, {600, 0}});
    f.plan.elements.At(fixture).Flags |= model::FlagHidden;
    f.editor.CurState = StateSelect;
    f.editor.CurStep = editor::StepBihinChange;
    f.editor.EditElement = fixture;
    // Going from select to select is enough: showing the element again does not need a different
    // next state.
    editor::CancelCommand(f.editor, StateSelect);
    EXPECT_EQ(FlagsOf(f, fixture) & model::FlagHidden, 0);
}

// The in-place text box closes with the select state and with the text state.
TEST(CancelCommand, LeavingClosesTheInPlaceTextBox) {
    for (const EditorState old : {StateSelect, StateText}) {
        SCOPED_TRACE(editor::NameOf(old));
        EditorFixture f;
        f.view.overlay.txtInput.Visible = true;
        // The tag must be emptied along with the hiding, or the next use of the box would start
        // with the old one.
        f.view.overlay.txtInput.Tag = "12";
        f.editor.CurState = old;
        editor::CancelCommand(f.editor, StateRoomBox);
        EXPECT_FALSE(f.view.overlay.txtInput.Visible);
        EXPECT_EQ(f.view.overlay.txtInput.Tag, "");
    }
}

// The hints as the status bar shows them; every state not listed has none.
TEST(GuideMessage, WritesTheHintOfEachStateVerbatim) {
    // The fitting hint here belongs to the starting input mode; the other mode's text is checked
    // after the loop.
    const std::vector<std::pair<EditorState, std::string>> hints{
        {StateSelect, "部屋や建具などを指定してドラッグで移動、右クリックでメニュー"},
        {StateRoomBox, "部屋入力：部屋名を選択して、対角の２点を指定してください"},
        {StateRoomPolygon, "部屋入力：部屋名を選択して、部屋の形を指定してください"},
        {StateTateguInput, "建具：種類などを設定後、壁の上をクリックし方向を指定してください"},
        {StateDouma, "ドーマ入力："},
        {StateKeraba, "ケラバ指定：軒の一辺を指定してください"},
        {StateKabeInput, "壁・手摺入力：高さを設定して２点を指定してください"},
        {StateBihinInput, "備品入力：種類などを設定後、基準となる線を入力してください"},
        {StateRoomDivide, "部屋分割：分割線を指定してください"},
        {StateEntotu, "煙突入力：高さを設定して位置を指定してください"},
        {StateRoofWindow, "天窓：建具の幅、高さを設定して位置を指定してください"},
        {StateNokiBox, "軒：外壁上を指定してください"},
        {StateNokiPolygon, "軒：外壁上を指定してください"},
        {StateHasira, "ポーチ柱：柱の中心と柱の向きを決める点を指定してください"},
        {StateGaikouInput, "外構：リストから選択後、２点を指定してください"},
        {StateGaikouSelect, "外構部品を指定してドラッグで移動、右クリックでメニュー"},
        {StateRoomArc, "部屋入力：部屋名を選択して、２点を指定後、ふくらみを指定してください"},
    };
    EditorFixture f;
    fittings_testing::PlugFittings(f.plugins, f.editor);
    // Runs over the state table and not over the hints, so a state added to the table without a
    // hint is checked for an empty one.
    for (const editor::StateFacts& s : editor::AllStates()) {
        SCOPED_TRACE(s.name);
        std::string expected;
        for (const auto& [state, hint] : hints)
            if (state == s.state) expected = hint;
        // Clearing the recorded texts makes Status answer "<unset>" for a panel not written since.
        // That separates a hint written as empty from a panel left alone, as the zoom panel must
        // be.
        f.view.statusText.clear();
        editor::GuideMessage(f.editor, s.state);
        EXPECT_EQ(f.view.Status(editor::StatusPanel::CommandHint), expected);
        // The tooltip carries the same text, so the two have to be written together.
        EXPECT_EQ(f.view.statusToolTip[editor::StatusPanel::CommandHint], expected);
        EXPECT_EQ(f.view.Status(editor::StatusPanel::ZoomHint), "<unset>");
    }
    // The fitting hint depends on the run's mode as well as on the state, so mode 1 gives a
    // different sentence for the same state.
    fittings::RunOf(f.editor).TateguInputMode = 1;
    editor::GuideMessage(f.editor, StateTateguInput);
    EXPECT_EQ(f.view.Status(editor::StatusPanel::CommandHint),
              "建具：種類などを設定後、建具の幅と方向を指定してください");
}

TEST(GuideMessage, AWaitingAreaZoomWritesTheZoomHintAndKeepsTheCommandHint) {
    // Both waiting steps, for the first and for the second corner, must give the zoom hint.
    for (const int16_t step : {1, 2}) {
        EditorFixture f;
        // Writes the select hint first. The room box hint asked for below must not replace it
        // while the zoom waits.
        editor::GuideMessage(f.editor, StateSelect);
        f.editor.AreaZoomStep = step;
        editor::GuideMessage(f.editor, StateRoomBox);
        EXPECT_EQ(f.view.Status(editor::StatusPanel::ZoomHint),
                  "ズーム：２点を指定するとそれを対角とした範囲を拡大表示します");
        EXPECT_EQ(f.view.Status(editor::StatusPanel::CommandHint),
                  "部屋や建具などを指定してドラッグで移動、右クリックでメニュー");
    }
}

}  // namespace
}  // namespace editor_testing
