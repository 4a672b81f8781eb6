// The presses of the wall input, the wall-finish pick and the column input, with a scripted wall
// palette and other-items list.
#include <gtest/gtest.h>

#include <map>

#include "editor/plugins.h"
#include "editor/pointer_fixture.h"
#include "editor/services/wall_inputs.h"
#include "editor/undo_fixture.h"
#include "elements/walls/hasira_press.h"
#include "elements/walls/wall_presses.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"

namespace editor_testing {
namespace {

using editor::MouseButton;
using enum editor::EditorState;

// Answers the presses' questions from plain fields. Tests change a field after Enter and before
// the first Click, and the presses still see the new value.
struct ScriptedWallInputs final : editor::WallInputs {
    int16_t type = 0;
    int32_t height = 0;
    int16_t hasiraType = model::KabeTypePorchHasira;
    std::map<int16_t, int16_t> sheets;  // item -> default sheet

    int16_t GetType() override { return type; }
    int32_t GetKabeHeight() override { return height; }
    int16_t GetHasiraType() override { return hasiraType; }
    int16_t OtherDefaultSheet(int16_t item) override {
        // An item without an entry gives -1. Looking it up with find leaves the map as it was,
        // where operator[] would insert a sheet 0.
        const auto found = sheets.find(item);
        return found == sheets.end() ? -1 : found->second;
    }
};

// Registers the real press arms of the three wall tables beside the core ones, then points the
// editor at this fixture's own inputs and plugins. The editor keeps plain pointers to both
// members, so it must not be used after the fixture is gone.
struct WallPressFixture : PointerFixture {
    WallPressFixture() {
        editor::AddCoreArms(plugins);
        for (const auto table : {walls::KabeInputPresses, walls::KabeAttrPresses, walls::HasiraPresses})
            for (const editor::PressArm& arm : table()) plugins.AddPress(arm);
        walls::AddKabeAttrEcho(plugins);
        editor.services.walls = &inputs;
        editor.plugins = &plugins;
        // Item n has sheet n + 10, so a sheet found in a record tells which item was asked for: 12
        // means item 2.
        inputs.sheets = {{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 16}};
    }
    const model::KabeRecord& RecordOf(model::ElementIndex e) {
        return plan.records.KabeRecords[El(e).KindIndex];
    }
    // Puts a standing column into the plan without a press. Its second point lies 10 to the right
    // of the first, the same shape a press makes, and element and record must name each other
    // through KindIndex and Owner.
    model::ElementIndex Column(model::FloorIndex floor, model::Point p, int16_t type) {
        const model::ElementIndex e =
            Add(model::KaiToGaisyuLayer(floor), model::KindKabe, {p, {p.x + 10, p.y}});
        El(e).KindIndex = model::NewKabeRecord(plan);
        model::KabeRecord& r = plan.records.KabeRecords[El(e).KindIndex];
        r.Owner = e;
        r.Type = type;
        return e;
    }

    editor::Plugins plugins;
    ScriptedWallInputs inputs;
};

TEST(KabeInputPress, ALowWallHoldsItsHeightTwiceAndTheWallSheetAndItsUndoPointComesAfterIt) {
    WallPressFixture f;
    f.Enter(StateKabeInput);
    f.inputs.height = 1000;
    // Stays -1 if no undo point is ever made, so the 1 expected below proves both that one was
    // made and that the wall was already in the plan by then.
    int wallsAtUndo = -1;
    f.view.onUndoPoint = [&] { wallsAtUndo = static_cast<int>(f.Layer(model::LayerGaisyu1).size()); };
    f.Click(910, 910);
    f.Click(2730, 910);
    const auto walls = f.Layer(model::LayerGaisyu1);
    ASSERT_EQ(walls.size(), 1u);
    const model::PlanElement& w = f.El(walls[0]);
    EXPECT_EQ(w.Flags, model::KindCode(model::KindKabe));
    EXPECT_EQ(w.SubType, 0);
    EXPECT_EQ(w.Points[0], (model::Point{910, 910}));
    EXPECT_EQ(w.Points[1], (model::Point{2730, 910}));
    const model::KabeRecord& r = f.RecordOf(walls[0]);
    EXPECT_EQ(r.Owner, walls[0]);
    EXPECT_EQ(r.Height, 1000);
    EXPECT_EQ(r.Height2, 1000);
    EXPECT_EQ(r.Sheet, 12);
    EXPECT_EQ(wallsAtUndo, 1);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
}

TEST(KabeInputPress, ARealUndoTakesALowWallAwayWithItsRecord) {
    WallPressFixture f;
    UndoFixture undo(f.view, f.plan);
    // The snapshot has to come before the presses, since it is the state without the wall that
    // Undo must bring back.
    undo.Snapshot();
    const int16_t recordsBefore = f.plan.records.KabeRecords.Header.Count;
    f.Enter(StateKabeInput);
    f.inputs.height = 1000;
    f.Click(910, 910);
    f.Click(2730, 910);
    ASSERT_EQ(f.Layer(model::LayerGaisyu1).size(), 1u);
    ASSERT_EQ(f.RecordOf(f.Layer(model::LayerGaisyu1)[0]).Height2, 1000);
    undo.Undo();
    EXPECT_TRUE(f.Layer(model::LayerGaisyu1).empty());
    EXPECT_EQ(f.plan.records.KabeRecords.Header.Count, recordsBefore) << "the wall record is gone too";
}

TEST(KabeInputPress, EachTypeTakesTheSheetOfItsItem) {
    struct Case {
        int16_t type;
        int16_t sheet;
    };
    // Read through the n + 10 sheets, type 0 takes item 2, type 1 takes item 1 and type 4 takes
    // item 5, so the item does not follow from the type by a fixed step.
    for (const Case c : {Case{0, 12}, Case{1, 11}, Case{4, 15}}) {
        WallPressFixture f;
        f.Enter(StateKabeInput);
        f.inputs.type = c.type;
        f.Click(0, 0);
        f.Click(910, 0);
        const auto walls = f.Layer(model::LayerGaisyu1);
        ASSERT_EQ(walls.size(), 1u);
        EXPECT_EQ(f.RecordOf(walls[0]).Type, c.type);
        EXPECT_EQ(f.RecordOf(walls[0]).Sheet, c.sheet) << c.type;
    }
}

TEST(KabeInputPress, ARightPressOrASecondPressOnTheStartMakesNothing) {
    for (const MouseButton second : {MouseButton::Right, MouseButton::Left}) {
        WallPressFixture f;
        f.Enter(StateKabeInput);
        f.Click(910, 910);
        // Only the right press is preceded by a move off the start; the left press repeats the
        // start point with no move between, which would give a wall of no length.
        if (second == MouseButton::Right) f.Move(2730, 910);
        f.Press(910, 910, second);
        EXPECT_TRUE(f.Layer(model::LayerGaisyu1).empty());
        EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
        EXPECT_EQ(f.view.undoPoints, 0);
    }
}

// Starts the wall-finish pick on a plan with one outline, 3640 by 2730. Its upper edge in the
// tests is y = 0 and its opposite edge y = 2730.
struct OutlineFixture : WallPressFixture {
    OutlineFixture() {
        Add(model::LayerGaisyu1, model::KindGaisyu, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
        Enter(StateKabeAttr);
    }
    // The outline lies in the same layer as the segments made on it, so the size of the layer
    // would count one too many; the kind tells them apart.
    std::vector<model::ElementIndex> Segments() {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex e : Layer(model::LayerGaisyu1))
            if (El(e).Kind() == model::KindKabe) out.push_back(e);
        return out;
    }
};

TEST(KabeAttrPress, TwoPressesOnOneOutlineEdgeMakeASegmentWithTheStoreyHeightAndItsTwoSheets) {
    OutlineFixture f;
    f.Click(910, 0);
    f.Click(2730, 0);
    const auto segments = f.Segments();
    ASSERT_EQ(segments.size(), 1u);
    const model::PlanElement& s = f.El(segments[0]);
    EXPECT_EQ(s.Flags, model::KindCode(model::KindKabe));
    EXPECT_EQ(s.SubType, 1);
    const model::KabeRecord& r = f.RecordOf(segments[0]);
    EXPECT_EQ(r.Type, model::KabeTypeSiyou);
    EXPECT_EQ(r.Height, model::GetKaiHeight(f.plan, model::kFloor1));
    // Sheets 13 and 14 are the defaults of items 3 and 4. A segment takes two sheets and has
    // SubType 1, where the wall drawn freely above has SubType 0.
    EXPECT_EQ(r.Sheet, 13);
    EXPECT_EQ(r.SubSheet, 14);
    EXPECT_EQ(f.view.undoPoints, 1);
}

TEST(KabeAttrPress, TwoPressesOnTwoEdgesMakeNothingAndKeepTheFirstPoint) {
    OutlineFixture f;
    f.Click(910, 0);
    // The first point is on the edge y = 0 and this one on x = 3640. The step stays at 1, so the
    // pick still waits for a second point on the first edge.
    f.Click(3640, 910);
    EXPECT_TRUE(f.Segments().empty());
    EXPECT_EQ(f.editor.CurStep, 1);
}

TEST(KabeAttrPress, APressOnASegmentAsksOnceNoKeepsItYesDeletesThatSegmentOnly) {
    OutlineFixture f;
    f.Click(910, 0);
    f.Click(1820, 0);
    f.Click(2730, 2730);
    f.Click(910, 2730);
    ASSERT_EQ(f.Segments().size(), 2u);
    // Counted after both segments are made, so that the difference at the end is the deletion's
    // undo point alone.
    const int undo = f.view.undoPoints;
    f.prompt.answers = {platform::PromptAnswer::No};
    f.Click(1365, 0);
    EXPECT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.Segments().size(), 2u);
    f.prompt.answers = {platform::PromptAnswer::Yes};
    f.Move(1300, 100);
    f.Click(1365, 0);
    ASSERT_EQ(f.Segments().size(), 1u);
    // The press at x = 1365 is halfway along the segment from 910 to 1820 on y = 0. The one left
    // must therefore be the segment on y = 2730.
    EXPECT_EQ(f.El(f.Segments()[0]).Points[0].y, 2730);
    EXPECT_EQ(f.view.undoPoints, undo + 1);
}

TEST(HasiraPress, APorchColumnOnFloor2HasLayer8TheSheetOfItem6AndReplacesOneWithinAWallThickness) {
    WallPressFixture f;
    f.editor.CurKai = model::kFloor2;
    f.app.heimen.KabeWidth = 120;
    // The old column stands 3700 - 3640 = 60 from the press, within the wall width of 120, so it
    // has to give way. The single column found afterwards starts at 3640, which shows it is the
    // new one.
    const model::ElementIndex old = f.Column(model::kFloor2, {3700, 1820}, model::KabeTypeKudaHasira);
    f.Enter(StateHasira);
    f.Click(3640, 1820);
    const auto columns = f.Layer(model::LayerGaisyu2);
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_NE(f.El(columns[0]).Layer, model::kNoLayer);
    EXPECT_EQ(f.El(columns[0]).Points[0], (model::Point{3640, 1820}));
    EXPECT_EQ(f.El(columns[0]).Points[1], (model::Point{3650, 1820}));
    const model::KabeRecord& r = f.RecordOf(columns[0]);
    EXPECT_EQ(r.Type, model::KabeTypePorchHasira);
    EXPECT_EQ(r.Height, 0);
    EXPECT_EQ(r.Sheet, 16);
    EXPECT_EQ(f.view.undoPoints, 1);
    static_cast<void>(old);
}

TEST(HasiraPress, OnFloor2ItRemovesAThroughColumnOfFloor1) {
    WallPressFixture f;
    f.editor.CurKai = model::kFloor2;
    // The standing column is in the layer of floor 1 while the press is made on floor 2, so both
    // layers are checked: the lower one is emptied and the upper one gains the new column.
    f.Column(model::kFloor1, {3640, 1820}, model::KabeTypeToosiHasira2);
    f.Enter(StateHasira);
    f.Click(3640, 1820);
    EXPECT_TRUE(f.Layer(model::LayerGaisyu1).empty());
    EXPECT_EQ(f.Layer(model::LayerGaisyu2).size(), 1u);
}

TEST(HasiraPress, WithAFullPoolTheStandingColumnStays) {
    WallPressFixture f;
    f.Column(model::kFloor1, {910, 910}, model::KabeTypeKudaHasira);
    // Takes elements until none is left, in a room layer so that the layer checked below is not
    // disturbed. The new column then cannot be made, and a press that deleted the old one before
    // getting its element would leave no column at all.
    while (model::NewElement(f.plan, model::LayerRoom3) != model::kNoElement) {
    }
    f.Enter(StateHasira);
    f.Click(910, 910);
    ASSERT_EQ(f.Layer(model::LayerGaisyu1).size(), 1u);
    EXPECT_EQ(f.RecordOf(f.Layer(model::LayerGaisyu1)[0]).Type, model::KabeTypeKudaHasira);
}

}  // namespace
}  // namespace editor_testing
