// The fixture commands on the fake view and palettes: entering the fixture input, starting and applying
// the change of one placed fixture.
#include "elements/placed_parts/bihin_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "editor/editor_fixture.h"
#include "editor/plugins.h"
#include "editor/selection/selection.h"
#include "editor/selection_fixture.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/plugged_fixtures.h"
#include "model/change_stamps.h"
#include "model/records/kind_records.h"

namespace {

using editor::EditorState;
using editor_testing::AddElement;
using editor_testing::Box;

// Looks for the whole line anywhere in the log; neither the order nor the number of entries is
// checked.
bool Logged(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// An editor with the fixture commands and their palette plugged in, plus helpers that put fixtures
// and rooms straight into the plan. The plugging happens in the constructor, before a test can run
// a command that looks for the palette.
struct BihinFixture : editor_testing::EditorFixture {
    BihinFixture() { fixtures_testing::PlugFixtures(plugins, windows); }
    // A fixture of the code on the layer with its placed size.
    model::ElementIndex Fixture(model::LayerIndex layer, int16_t code, int32_t width, int32_t depth) {
        // The two points are the ones the change command must later hand back as FirstPoint and
        // SecondPoint. The code is stored as the element's SubType.
        const model::ElementIndex f =
            AddElement(plan, layer, model::KindBihin, {{300, 400}, {1200, 400}}, code);
        // Element and place record refer to each other, Owner one way and KindIndex the other, and
        // both have to be set. The size lives in the record and not in the element.
        const model::RecordIndex r = model::NewBihinPlaceRecord(plan);
        plan.records.BihinPlaceRecords[r].Owner = f;
        plan.records.BihinPlaceRecords[r].Width = width;
        plan.records.BihinPlaceRecords[r].Depth = depth;
        plan.elements.At(f).KindIndex = r;
        return f;
    }
    model::ElementIndex Room(model::LayerIndex layer) {
        return AddElement(plan, layer, model::KindRoom, Box(0, 0, 3640, 3640));
    }
    // Adds to the selection and does not replace it: tests call it several times to have a room
    // and a fixture selected together.
    void Select(model::ElementIndex element) {
        editor::SetSelect(editor, element, editor::HandleMarks::None);
    }
};

// Entering from another state drops the code left from earlier, 230 to -1. Running the command
// again while already in the input state must not do so, or the fixture just picked in the palette
// would be lost.
TEST(CmdInputBihin, EntersWithNoFixtureFromAnotherStateAndKeepsItWhenRepeated) {
    BihinFixture f;
    f.editor.CurState = EditorState::StateSelect;
    fixtures::RunOf(f.editor).CurBihinCode = 230;
    fixtures::cmdInputBihin(f.editor);
    EXPECT_EQ(f.editor.CurState, EditorState::StateBihinInput);
    EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinCode, -1);
    EXPECT_TRUE(Logged(f.view.log, "SelectSnapButton 4"));
    EXPECT_TRUE(Logged(f.view.log, "ResetPalette kInputBihin"));
    EXPECT_EQ(f.windows.docked, editor::SideWindow::BihinSelectForm);
    EXPECT_TRUE(fixtures_testing::BihinOf(f.windows).visible);

    // Stands for a choice made in the palette while the input is running.
    fixtures::RunOf(f.editor).CurBihinCode = 231;
    fixtures::RunOf(f.editor).CurBihinWidth = 900;
    fixtures::cmdInputBihin(f.editor);
    EXPECT_EQ(f.editor.CurState, EditorState::StateBihinInput);
    EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinCode, 231);
    EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinWidth, 900);
}

// The rooms layer is looked at first. If anything is selected there, it must be exactly one
// fixture, or nothing happens. The exterior layer gets its turn only when the rooms layer has no
// selection, so in the third case the selected room blocks the selected symbol.
TEST(CmdChangeBihin, ActsOnlyOnOneSelectedFixtureOfTheRoomsLayerElseOfTheExteriorLayer) {
    struct Case {
        const char* name;
        bool roomSelected;
        int roomFixtures;  // selected fixtures on the rooms layer
        bool symbolSelected;
        bool changesSymbol;
        bool changesRoomFixture;
    } cases[] = {
        {"only a symbol on the exterior layer", false, 0, true, true, false},
        {"one fixture of the rooms layer", false, 1, true, false, true},
        {"a room of the rooms layer", true, 0, true, false, false},
        {"a room and a fixture", true, 1, false, false, false},
        {"two fixtures", false, 2, false, false, false},
        {"nothing", false, 0, false, false, false},
    };
    for (const Case& c : cases) {
        BihinFixture f;
        f.editor.CurState = EditorState::StateSelect;
        // The height in the palette call comes from the run state, while width and depth come from
        // the place record. This gives "800 600 750" for the room's fixture and "0 0 750" for the
        // symbol, whose record has no size.
        fixtures::RunOf(f.editor).CurBihinHeight = 750;
        // The symbol is in the plan in every case, selected or not, so the cases also show that an
        // unselected one is left alone.
        const model::ElementIndex symbol = f.Fixture(model::LayerGaikou, 240, 0, 0);
        std::vector<model::ElementIndex> fixtures;
        for (int i = 0; i < c.roomFixtures; ++i)
            fixtures.push_back(f.Fixture(model::LayerRoom1, 210, 800, 600));
        if (c.roomSelected) f.Select(f.Room(model::LayerRoom1));
        for (model::ElementIndex e : fixtures) f.Select(e);
        if (c.symbolSelected) f.Select(symbol);
        // Empties the log of what the setup wrote, so that the check for an empty log below sees
        // the command's own calls only.
        f.windows.log.lines.clear();

        // As the plan window's popup item runs it.
        ASSERT_TRUE(editor::RunPlugged(f.editor, editor::keys::kCmdChangeBihin));

        // The one element the command should pick, or kNoElement, which is also what EditElement
        // must hold when the command refuses.
        const model::ElementIndex changed =
            c.changesSymbol ? symbol : (c.changesRoomFixture ? fixtures.front() : model::kNoElement);
        EXPECT_EQ(f.editor.EditElement, changed) << c.name;
        // The element being changed is hidden, as the preview is drawn in its place. Every other
        // fixture has to stay visible.
        for (model::ElementIndex e : fixtures)
            EXPECT_EQ((f.plan.elements.At(e).Flags & model::FlagHidden) != 0, e == changed) << c.name;
        EXPECT_EQ((f.plan.elements.At(symbol).Flags & model::FlagHidden) != 0, symbol == changed) << c.name;
        // A refusal leaves no trace: the step stays idle and the palette is not called at all.
        if (changed == model::kNoElement) {
            EXPECT_EQ(f.editor.CurStep, editor::StepIdle) << c.name;
            EXPECT_TRUE(f.windows.log.lines.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(f.editor.CurStep, editor::StepBihinChange) << c.name;
        EXPECT_EQ(f.editor.FirstPoint, (model::Point{300, 400})) << c.name;
        EXPECT_EQ(f.editor.SecondPoint, (model::Point{1200, 400})) << c.name;
        const std::string code = c.changesSymbol ? "240" : "210";
        const std::string size = c.changesSymbol ? "0 0 750" : "800 600 750";
        EXPECT_TRUE(Logged(f.windows.log.lines, "BihinSelectForm SetMode kSelect")) << c.name;
        EXPECT_TRUE(Logged(f.windows.log.lines, "BihinSelectForm SetBihin " + code)) << c.name;
        EXPECT_TRUE(Logged(f.windows.log.lines, "BihinSelectForm SetBihinSize " + size)) << c.name;
        EXPECT_TRUE(Logged(f.windows.log.lines, "BihinSelectForm LockPanel 0")) << c.name;
        EXPECT_TRUE(f.view.overlay.Preview.OnPicture) << c.name;
    }
}

TEST(ChangeBihin, GivesThePaletteFixtureToTheOneSelectedFixtureAndMarksThePlanChanged) {
    BihinFixture f;
    const model::ElementIndex fixture = f.Fixture(model::LayerRoom1, 210, 800, 600);
    f.Select(fixture);
    // The command takes the new fixture from the palette and not from the run state, so the test
    // sets type and size there.
    fixtures_testing::BihinOf(f.windows).type = 230;
    fixtures_testing::BihinOf(f.windows).size = {1000, 450, 900};
    // Has to come after the fixture is added and selected, so that the modified flag checked below
    // can only stem from ChangeBihin.
    model::MarkPlanSaved(f.plan);
    fixtures::ChangeBihin(f.editor);
    const model::PlanElement& el = f.plan.elements.At(fixture);
    EXPECT_EQ(el.SubType, 230);
    // The size is written into the place record the element already has, reached through its
    // KindIndex.
    EXPECT_EQ(f.plan.records.BihinPlaceRecords[el.KindIndex].Width, 1000);
    EXPECT_EQ(f.plan.records.BihinPlaceRecords[el.KindIndex].Depth, 450);
    EXPECT_TRUE(model::IsPlanModified(f.plan));
    EXPECT_EQ(f.view.undoPoints, 1);
}

// The undo point and the redraw do not depend on whether a fixture was changed. The plan must stay
// unmodified all the same, so the undo point by itself may not mark it as changed.
TEST(ChangeBihin, WithAnythingButOneFixtureSelectedChangesNothingYetTakesAnUndoPoint) {
    BihinFixture f;
    const model::ElementIndex fixture = f.Fixture(model::LayerRoom1, 210, 800, 600);
    f.Select(fixture);
    f.Select(f.Room(model::LayerRoom1));
    fixtures_testing::BihinOf(f.windows).type = 230;
    model::MarkPlanSaved(f.plan);
    fixtures::ChangeBihin(f.editor);
    EXPECT_EQ(f.plan.elements.At(fixture).SubType, 210);
    EXPECT_FALSE(model::IsPlanModified(f.plan));
    EXPECT_EQ(f.view.undoPoints, 1);
    EXPECT_EQ(f.view.redraws, 1);
}

class ScriptedBoxes final : public editor::PlanDialogs {
  public:
    std::unique_ptr<editor::AngleDialog> NewAngleDialog() override { return nullptr; }
    std::unique_ptr<editor::PointMoveDialog> NewPointMoveDialog(editor::PointMover&) override {
        return nullptr;
    }
    std::string InputBox(std::string_view prompt, std::string_view title, std::string_view = {}) override {
        asked.push_back(std::string(prompt) + "|" + std::string(title));
        std::string answer = answers.empty() ? std::string() : answers.front();
        if (!answers.empty()) answers.pop_front();
        return answer;
    }
    std::deque<std::string> answers;
    std::vector<std::string> asked;
};

// Code and size are stored in every state; only the preview depends on state and step. During
// input it is replaced at the idle step and at step 1 but no longer at step 3, and in the select
// state only at StepBihinChange.
TEST(SetCurBihinType, ReplacesThePreviewOnlyWhileAFixtureIsPlacedOrChanged) {
    struct Case {
        EditorState state;
        int16_t step;
        bool shown;
    } cases[] = {
        {EditorState::StateBihinInput, editor::StepIdle, true},
        {EditorState::StateBihinInput, 1, true},
        {EditorState::StateBihinInput, 3, false},
        {EditorState::StateSelect, editor::StepBihinChange, true},
        {EditorState::StateSelect, 1, false},
    };
    for (const Case& c : cases) {
        BihinFixture f;
        f.editor.CurState = c.state;
        f.editor.CurStep = c.step;
        // The order is code, width, depth, height, the height coming last.
        fixtures::SetCurBihinType(f.editor, 210, 900, 600, 800);
        EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinCode, 210);
        EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinWidth, 900);
        EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinDepth, 600);
        EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinHeight, 800);
        EXPECT_EQ(f.view.overlay.Preview.OnPicture, c.shown) << int(c.state) << " " << c.step;
    }
}

}  // namespace
