// The presses that place fixtures, the compass and symbols, and exterior parts, along a base line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editor/commands/cancel_command.h"
#include "editor/pointer_fixture.h"
#include "editor/selection/selection_lists.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/plugged_fixtures.h"
#include "model/floor_levels.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"

namespace editor_testing {
namespace {

using editor::MouseButton;
using enum editor::EditorState;

constexpr int16_t kGeneral = 200;  // 汎用テーブル
constexpr int16_t kBed = 201;
constexpr int16_t kCompass = 202;
constexpr int16_t kSymbol = 203;

// Drives the editor with presses over a plan whose table holds four known records. A test calls
// Choose to enter a state and set the chosen fixture, then BaseLine or single clicks, and then
// reads the result from the plan, the editor and the two logs.
struct BihinPressFixture : PointerFixture {
    BihinPressFixture() {
        fixtures_testing::PlugFixtures(plugins, windows);
        Entry(kGeneral, "汎用テーブル");
        Entry(kBed, "ベッド");
        Entry(kCompass, "方位マーク");
        Entry(kSymbol, "樹木");
    }
    // The code is not the slot: the first entry sits at index 0 with code 200. Placed elements
    // carry the code in SubType, which is why Uses has to search for it.
    void Entry(int16_t code, std::string name) {
        const int16_t i = model::AllocBihin(plan);
        plan.bihin.BihinTable[static_cast<size_t>(i)].Code = code;
        plan.bihin.BihinTable[static_cast<size_t>(i)].Name = std::move(name);
    }
    // Enters the state first and writes the choice afterwards, so these values stand whatever
    // entering does to the run. A code of -1 means that nothing is chosen.
    void Choose(editor::EditorState state, int16_t code, int32_t width = 900, int32_t depth = 600) {
        Enter(state);
        fixtures::RunOf(editor).CurBihinCode = code;
        fixtures::RunOf(editor).CurBihinWidth = width;
        fixtures::RunOf(editor).CurBihinDepth = depth;
    }
    // Two presses: the insertion point, then the end of the base line.
    void BaseLine(model::Point p, model::Point q, MouseButton second = MouseButton::Left) {
        Click(static_cast<float>(p.x), static_cast<float>(p.y));
        Click(static_cast<float>(q.x), static_cast<float>(q.y), second);
    }
    // The code must have a record, because the index found is used without a check. The test that
    // places code 250 therefore does not ask for its uses.
    int32_t Uses(int16_t code) {
        return plan.bihin.BihinTable[static_cast<size_t>(model::FindBihinByCode(plan, code))].Uses;
    }
    // Collects the elements of one kind in the layer's own order. The kind is tested because
    // fixtures and exterior parts can lie on the same layer.
    std::vector<model::ElementIndex> OfKind(model::LayerIndex layer, model::ElementKind kind) {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex i : Layer(layer))
            if (El(i).Kind() == kind) out.push_back(i);
        return out;
    }
    // Counts over the whole life of the test's view, so 1 after a placement means that both
    // presses together made a single undo point.
    int UndoPoints() { return static_cast<int>(std::count(view.log.begin(), view.log.end(), "UndoPoint")); }
    // The whole line must match, form name included, which tells the clearing of the fixture form
    // from that of the exterior form.
    bool Logged(const std::string& line) {
        return std::find(windows.log.lines.begin(), windows.log.lines.end(), line) != windows.log.lines.end();
    }
};

TEST(BihinPress, AFixtureIsPlacedOnTheFloorsRoomsLayerOncePerChoice) {
    BihinPressFixture f;
    // The floor decides the layer. The other tests leave CurKai alone and look on floor 1, so only
    // this one shows that the current floor is followed.
    f.editor.CurKai = model::kFloor2;
    f.Choose(StateBihinInput, kBed);
    f.BaseLine({910, 910}, {2730, 910});
    const std::vector<model::ElementIndex> made =
        f.OfKind(model::KaiToRoomLayer(model::kFloor2), model::KindBihin);
    ASSERT_EQ(made.size(), 1u);
    const model::PlanElement& el = f.El(made[0]);
    EXPECT_EQ(el.Flags, model::KindCode(model::KindBihin));
    EXPECT_EQ(el.SubType, kBed);
    ASSERT_EQ(el.Count, 2);
    EXPECT_EQ(el.Points[0], (model::Point{910, 910}));
    EXPECT_EQ(el.Points[1], (model::Point{2730, 910}));
    const model::BihinPlaceRecord& r = f.plan.records.BihinPlaceRecords[el.KindIndex];
    // Element and record point at each other: KindIndex leads to the record and Owner leads back.
    EXPECT_EQ(r.Owner, made[0]);
    EXPECT_EQ(r.SheetId, -1);
    EXPECT_EQ(f.Uses(kBed), 1);
    EXPECT_EQ(f.UndoPoints(), 1);
    // The placed element is also noted as the last input, alone, in slot 0.
    ASSERT_EQ(f.editor.LastInput.Count, 1);
    EXPECT_EQ(f.editor.LastInput.Elements[0], made[0]);
    EXPECT_TRUE(f.Logged("BihinSelectForm SelClear"));
    // The choice is gone: further presses place nothing.
    EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinCode, -1);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
    f.BaseLine({0, 0}, {910, 0});
    EXPECT_EQ(f.OfKind(model::KaiToRoomLayer(model::kFloor2), model::KindBihin).size(), 1u);
}

// A stored size of 0 by 0 means that the symbol's own measure is used, as the outline calculation
// treats 0 as no scaling. The general fixture keeps 900 by 600 at any rate, and the bed keeps it
// only when BihinSizeModify is 1.
TEST(BihinPress, OnlyGeneralFixturesKeepTheChosenSizeUnlessEveryFixtureMayBeResized) {
    struct Case {
        int16_t code;
        int16_t sizeModify;
        int32_t width;
        int32_t depth;
    };
    // Code 250 has no record in the table. It is still placed, and handled like a fixture that is
    // not the general one.
    for (const Case c : {Case{kGeneral, 0, 900, 600}, Case{kBed, 0, 0, 0}, Case{kBed, 1, 900, 600},
                         Case{int16_t{250}, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.sizeModify);
        BihinPressFixture f;
        f.app.heimen.BihinSizeModify = c.sizeModify;
        f.Choose(StateBihinInput, c.code);
        f.BaseLine({0, 0}, {910, 0});
        const std::vector<model::ElementIndex> made =
            f.OfKind(model::KaiToRoomLayer(model::kFloor1), model::KindBihin);
        ASSERT_EQ(made.size(), 1u);
        const model::BihinPlaceRecord& r = f.plan.records.BihinPlaceRecords[f.El(made[0]).KindIndex];
        EXPECT_EQ(r.Width, c.width);
        EXPECT_EQ(r.Depth, c.depth);
    }
}

TEST(BihinPress, ASecondCompassLeavesOneAndASelectedSymbolStays) {
    BihinPressFixture f;
    // The symbol lies on the same layer and is of the same kind as the compass, so it would be
    // lost if placing a compass cleared more than the old compass.
    const model::ElementIndex symbol =
        f.Add(model::LayerGaikou, model::KindBihin, {{0, 0}, {910, 0}}, kSymbol);
    ASSERT_EQ(editor::ToggleSelect(f.plan, symbol), editor::Toggled::Selected);
    f.Choose(StateHoui, kCompass);
    f.BaseLine({1820, 0}, {1820, 910});
    // Nothing is chosen again between the two base lines, so this one also shows that the compass
    // outlasts its placement.
    f.BaseLine({3640, 0}, {3640, 910});
    std::vector<model::ElementIndex> compasses;
    // Layer and kind also match the symbol, so the compasses are told apart by their code.
    for (model::ElementIndex i : f.OfKind(model::LayerGaikou, model::KindBihin))
        if (f.El(i).SubType == kCompass) compasses.push_back(i);
    ASSERT_EQ(compasses.size(), 1u);
    EXPECT_EQ(f.El(compasses[0]).Points[0], (model::Point{3640, 0}));
    // Two were placed but one is left, and the use count follows: the replaced compass gave its
    // use back.
    EXPECT_EQ(f.Uses(kCompass), 1);
    // The compass stays chosen; the symbol selected before is still there and still selected.
    EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinCode, kCompass);
    ASSERT_EQ(f.OfKind(model::LayerGaikou, model::KindBihin).size(), 2u);
    EXPECT_TRUE(editor::IsSelected(f.El(symbol)));
    // The layer's chain of selected elements still starts at the symbol, so removing the old
    // compass left the selection intact.
    EXPECT_EQ(f.plan.elements.PickHeads[model::LayerGaikou].Head, symbol);
}

// A symbol is stored as the same kind of element as a fixture. What differs is the layer, which is
// the exterior one on any floor, and the form whose selection is cleared. Unlike the compass, it
// is good for one placement.
TEST(BihinPress, ASymbolGoesToTheExteriorLayerAndIsNoLongerChosen) {
    BihinPressFixture f;
    f.Choose(StateSymbol, kSymbol);
    f.BaseLine({0, 0}, {0, 910});
    EXPECT_EQ(f.OfKind(model::LayerGaikou, model::KindBihin).size(), 1u);
    EXPECT_TRUE(f.Logged("GaikouSelectForm SelClear"));
    EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinCode, -1);
}

// Two ways to give up a started base line: a right press anywhere, or a left press on the
// insertion point, which would make a line without a direction. Both go back to waiting for the
// insertion point with the fixture still chosen.
TEST(BihinPress, ARightPressOrAPressOnTheInsertionPointDropsTheBaseLineAndKeepsTheFixture) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        BihinPressFixture f;
        f.Choose(StateBihinInput, kBed);
        f.Click(910, 910);
        EXPECT_EQ(f.editor.CurStep, 1);
        if (right)
            f.Click(2730, 910, MouseButton::Right);
        else
            f.Click(910, 910);
        EXPECT_TRUE(f.OfKind(model::KaiToRoomLayer(model::kFloor1), model::KindBihin).empty());
        EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinCode, kBed);
        EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
        // The second point is drawn back onto the first, so nothing of the abandoned line at 2730
        // remains.
        EXPECT_EQ(f.editor.SecondPoint, f.editor.FirstPoint);
        EXPECT_EQ(f.editor.FirstPoint, (model::Point{910, 910}));
        // The preview is back at the insertion point.
        EXPECT_TRUE(f.Overlay().Preview.OnPicture);
        EXPECT_EQ(f.UndoPoints(), 0);
    }
}

// Both presses are ignored without starting a base line: a left one with no fixture chosen, and a
// right one with a fixture chosen but no insertion point set.
TEST(BihinPress, WithoutAChoiceAndOnTheFirstPointWithAnotherButtonNothingHappens) {
    BihinPressFixture f;
    f.Choose(StateBihinInput, -1);
    f.Click(910, 910);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
    f.Choose(StateBihinInput, kBed);
    f.Click(910, 910, MouseButton::Right);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
}

TEST(BihinPress, LeavingTheStateTakesThePreviewOff) {
    BihinPressFixture f;
    f.Choose(StateBihinInput, kBed);
    f.Click(910, 910);
    // Makes sure that the preview was showing, otherwise the checks after the cancel would pass
    // without proving anything.
    ASSERT_TRUE(f.Overlay().Preview.OnPicture);
    editor::CancelCommand(f.editor, StateSelect);
    // Two separate flags have to go: one for the preview being on the picture, one for it being
    // drawn at all.
    EXPECT_FALSE(f.Overlay().Preview.OnPicture);
    EXPECT_FALSE(f.Overlay().Preview.Draw);
}

// ---- Exterior parts ----

struct GaikouPressFixture : BihinPressFixture {
    // Fills the run's current part in place. The record is the template for the next placement,
    // and an empty ModelFile is what stands for no choice.
    void ChoosePart() {
        Enter(StateGaikouInput);
        model::GaikouPartRecord& part = fixtures::RunOf(editor).CurGaikouPart;
        // Resets the record first, so that fields not set below hold their defaults and nothing
        // from an earlier choice.
        part = {};
        part.ModelFile = "外構部品/門柱.jx3";
        part.Width = 400;
        part.Depth = 300;
        part.Height = 1200;
        part.GLHeight = 150;
        part.ModelBounds = {model::Point{0, 0}, model::Point{400, 300}};
    }
};

TEST(GaikouPartPress, WithoutAPartNoPressDoesAnything) {
    GaikouPressFixture f;
    f.Enter(StateGaikouInput);
    for (MouseButton b : {MouseButton::Left, MouseButton::Right}) {
        f.Click(910, 910, b);
        EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
    }
    // The same press with a part chosen would go to step 2 and wait for a fitting, as a later test
    // shows; without a part it is ignored like the plain ones.
    editor::mainCanvas_MouseDown(f.editor, PointerFixture::At(910, 910, MouseButton::Right, {.ctrl = true}));
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
    EXPECT_TRUE(f.Layer(model::LayerGaikou).empty());
}

TEST(GaikouPartPress, APartIsLaidAlongTheBaseLineAsTheTemplateSaysAndTheChoiceIsCleared) {
    GaikouPressFixture f;
    f.ChoosePart();
    f.BaseLine({910, 0}, {910, 1820});
    const std::vector<model::ElementIndex> made = f.OfKind(model::LayerGaikou, model::KindGaikouPart);
    ASSERT_EQ(made.size(), 1u);
    const model::PlanElement& el = f.El(made[0]);
    EXPECT_EQ(el.Flags, model::KindCode(model::KindGaikouPart));
    // A part has no catalogue code, so SubType stays 0 and everything about it comes from its own
    // record.
    EXPECT_EQ(el.SubType, 0);
    ASSERT_EQ(el.Count, 2);
    // The element keeps the base line as it was pressed, 1820 long, and not the part's width of
    // 400, which stays in the record.
    EXPECT_EQ(el.Points[1], (model::Point{910, 1820}));
    const model::GaikouPartRecord& r = f.plan.records.GaikouPartRecords[el.KindIndex];
    // The template belongs to no element, so the owner has to be set on the copy when it is
    // placed.
    EXPECT_EQ(r.Owner, made[0]);
    EXPECT_EQ(r.ModelFile, "外構部品/門柱.jx3");
    EXPECT_EQ(r.Width, 400);
    EXPECT_EQ(r.Depth, 300);
    EXPECT_EQ(r.Height, 1200);
    EXPECT_EQ(r.GLHeight, 150);
    EXPECT_EQ(r.ModelBounds[1], (model::Point{400, 300}));
    EXPECT_EQ(r.ReplacedMark, -1);
    EXPECT_EQ(f.UndoPoints(), 1);
    EXPECT_TRUE(f.Logged("GaikouSelectForm SelClear"));
    EXPECT_TRUE(fixtures::RunOf(f.editor).CurGaikouPart.ModelFile.empty());
    // With the choice cleared, a second base line adds nothing and the count stays at one.
    f.BaseLine({0, 0}, {0, 910});
    EXPECT_EQ(f.OfKind(model::LayerGaikou, model::KindGaikouPart).size(), 1u);
}

TEST(GaikouPartPress, ARightPressDropsTheBaseLineAndKeepsThePart) {
    GaikouPressFixture f;
    f.ChoosePart();
    f.BaseLine({910, 0}, {910, 1820}, MouseButton::Right);
    EXPECT_TRUE(f.Layer(model::LayerGaikou).empty());
    EXPECT_FALSE(fixtures::RunOf(f.editor).CurGaikouPart.ModelFile.empty());
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
    // Stops here when no preview was recorded, as back() on an empty list is undefined.
    ASSERT_FALSE(f.services.partPreviews.empty());
    EXPECT_EQ(f.services.partPreviews.back().first, (model::Point{910, 0}));
    // The last preview has both ends on the insertion point, so the dropped base line is no longer
    // shown at its full length.
    EXPECT_EQ(f.services.partPreviews.back().second, (model::Point{910, 0}));
}

// Where the press lands and the level it should give; an empty level means that the box keeps what
// it held.
struct FittingPick {
    bool onFitting;
    std::optional<int32_t> glHeight;
};

// The level is the floor's height plus the sill's height above the floor. The floor is 400 + 100 =
// 500, the sill is the top edge less the fitting's height, 2100 - 1200 = 900, and together they
// make 1400.
TEST(GaikouPartPress, CtrlRightThenAPressOnAFittingPutsItsSillLevelIntoTheGroundLevelBox) {
    for (const FittingPick c : {FittingPick{true, 1400}, FittingPick{false, std::nullopt}}) {
        SCOPED_TRACE(c.onFitting);
        GaikouPressFixture f;
        f.plan.BukkenData.Kiso = 400;
        f.plan.DodaiHeight = 100;
        ASSERT_EQ(model::GetKaiFloorLevel(f.plan, model::kFloor1), 500);
        const model::ElementIndex window =
            f.Add(model::KaiToTateguLayer(model::kFloor1), model::KindTategu, {{0, 0}, {1820, 0}});
        const model::RecordIndex record = model::NewTateguRecord(f.plan);
        // The window needs its record linked in both directions, since the heights used for the
        // sill are in the record and not in the element.
        f.El(window).KindIndex = record;
        f.plan.records.TateguRecords[record].Owner = window;
        f.plan.records.TateguRecords[record].Height = 1200;
        f.plan.records.TateguRecords[record].Uwaba = 2100;
        // A value that neither case computes, so an untouched box can be told from one that was
        // written.
        fixtures_testing::GaikouOf(f.windows).glHeight = 77;
        f.ChoosePart();
        editor::mainCanvas_MouseDown(f.editor, PointerFixture::At(0, 0, MouseButton::Right, {.ctrl = true}));
        // Step 2 waits for a fitting, where step 1 waits for the end of a base line. This is why
        // the next press lays no part.
        ASSERT_EQ(f.editor.CurStep, 2);
        const float y = c.onFitting ? 10.0f : 5000.0f;
        // The pointer has to move before it presses: the move alone puts the fitting near it into
        // EditElement. A distance of 10 from the window's line is near enough, 5000 is not.
        f.Move(910, y);
        EXPECT_EQ(f.editor.EditElement, c.onFitting ? window : model::kNoElement);
        f.Press(910, y);
        EXPECT_EQ(fixtures_testing::GaikouOf(f.windows).glHeight, c.glHeight.value_or(77));
        // A miss ends the pick just as a hit does, and no fitting stays marked.
        EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
        EXPECT_EQ(f.editor.EditElement, model::kNoElement);
        EXPECT_TRUE(f.Layer(model::LayerGaikou).empty());
    }
}

}  // namespace
}  // namespace editor_testing
