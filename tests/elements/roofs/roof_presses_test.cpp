// The roof states on a fake view: parts placed by presses where the roof is, verges toggled on eaves
// edges, the roof layer reset by a new eaves input, and eaves bases and faces changed through the roof
// window with its values checked.
#include <gtest/gtest.h>

#include "editor/plugins.h"
#include "editor/pointer_fixture.h"
#include "editor/services/roof_inputs.h"
#include "elements/roofs/noki_base.h"
#include "elements/roofs/recording_yane_palette.h"
#include "elements/roofs/roof_editor_commands.h"
#include "elements/roofs/roof_face_plane.h"
#include "elements/roofs/roof_rebuild.h"
#include "elements/roofs/roof_shape_inputs.h"
#include "elements/roofs/roofs_plugin.h"
#include "elements/roofs/yane_palette.h"
#include "model/floor_levels.h"
#include "model/pick_lists.h"
#include "model/records/kind_records.h"
#include "roofs_fixture.h"
#include "summary/area_fixture.h"

namespace {

using editor::EditorState;
using model::Point;

// A house with a 9100 x 5460 room on floor 1 and a 4550 x 5460 room over its left half. Points
// with x above 4550 therefore lie over floor 1 alone, which the tests use to choose the roof they
// press on. No roof exists until Remake or a command makes one.
struct RoofPressFixture : editor_testing::PointerFixture {
    RoofPressFixture() {
        roofs::Register(plugins);
        // Register has to come first, since it is what puts the roof service into the plugins that
        // this line reads from.
        editor.services.roofs = plugins.Services().roofs;
        windows.Dock(editor::SideWindow::YaneSelectForm);
        area_test::AddRoom(plan, model::kFloor1, roofs_testing::RectR(), area_test::Living);
        area_test::AddRoom(plan, model::kFloor2, area_test::Box(0, 0, 4550, 5460), area_test::Living);
    }
    // A failed ASSERT in this helper, as in Run, leaves only the helper: the test is marked failed
    // but its next lines still run.
    void Remake() {
        roofs::YaneRebuildLog log;
        roofs::RemakeAllYane(plan, rows, editor.gaisyuStamps, 60, log);
        ASSERT_TRUE(log.ok());
    }
    void Run(std::string_view key) { ASSERT_TRUE(editor::RunPlugged(editor, key)); }
    roofs::RecordingYanePalette& Palette() {
        return windows.As<roofs::RecordingYanePalette>(editor::SideWindow::YaneSelectForm);
    }
    // kFoundation, the default, stands for every floor, so this helper cannot list the
    // foundation's elements alone. Results keep the layer's order.
    std::vector<model::ElementIndex> Of(model::LayerIndex layer, model::ElementKind kind,
                                        model::FloorIndex floor = model::kFoundation) {
        std::vector<model::ElementIndex> out;
        for (const auto i : Layer(layer))
            if (El(i).Kind() == kind && (floor == model::kFoundation || El(i).SubTypeFloor() == floor))
                out.push_back(i);
        return out;
    }
};

TEST(RoofPresses, ADormerOnFloorTwoTakesThePaletteSizesAndTheFaceUnderThePointer) {
    RoofPressFixture f;
    f.Remake();
    f.editor.CurKai = model::kFloor2;
    f.Palette().doumaHigh = 1000;
    f.Palette().doumaWidth = 1500;
    f.Run("CmdDoumaInput");
    ASSERT_EQ(f.editor.CurState, EditorState::StateDouma);
    // (30000, 30000) is far outside the 9100 x 5460 house. A press alone and then a full click are
    // both tried, and neither may leave an element behind.
    f.Press(30000, 30000);  // off the roof: nothing
    EXPECT_TRUE(f.Of(model::LayerYaneParts, model::KindDouma).empty());
    f.Click(30000, 30000);
    EXPECT_TRUE(f.Of(model::LayerYaneParts, model::KindDouma).empty());
    f.Click(2000, 500);
    const auto dormers = f.Of(model::LayerYaneParts, model::KindDouma);
    ASSERT_EQ(dormers.size(), 1u);
    // The element's KindIndex leads to its record and the record's Owner leads back. Both
    // directions are checked, because a part with one of them wrong would be read or deleted with
    // another's data.
    const model::PlanElement& el = f.El(dormers[0]);
    EXPECT_EQ(el.SubType, 2);
    EXPECT_EQ(el.Count, 2);
    const model::DoumaRecord& r = f.plan.records.DoumaRecords[el.KindIndex];
    EXPECT_EQ(r.Height, 1000);
    EXPECT_EQ(r.Width, 1500);
    EXPECT_EQ(r.Owner, dormers[0]);
    EXPECT_EQ(r.YaneFace, roofs::FindYaneFaceAt(f.plan, {2000, 500}, model::kFloor2).value());
    // The record holds the slope as rise per unit of run, so 0.4 is what the palette would show as
    // 4.
    EXPECT_FLOAT_EQ(r.YaneKoubai, 0.4f);
    // Snapping may move the ends of the line, so any length from 1045 to 1955 passes for the
    // palette's 1500.
    EXPECT_NEAR(model::Distance(el.Points[0], el.Points[1]), 1500, 455) << "the front line, snapped";
    EXPECT_EQ(f.editor.CurStep, 0);
    // A right press only takes the preview away.
    f.Click(2000, 1500, editor::MouseButton::Right);
    EXPECT_EQ(f.Of(model::LayerYaneParts, model::KindDouma).size(), 1u);
}

TEST(RoofPresses, AChimneyAndASkylightArePlacedWithThePalettesValues) {
    RoofPressFixture f;
    f.Remake();
    f.Palette().entotuHeight = 7700;
    f.Run("CmdEntotuInput");
    // x = 7000 is right of the upper room's edge at 4550, so this click and the skylight's land on
    // the lower roof.
    f.Click(7000, 1000);
    const auto chimneys = f.Of(model::LayerYaneParts, model::KindEntotu);
    ASSERT_EQ(chimneys.size(), 1u);
    EXPECT_EQ(f.plan.records.EntotuRecords[f.El(chimneys[0]).KindIndex].Height, 7700);
    // The test sets only the chimney's height. The 600 here and the skylight's 910 and 1820 are
    // the values found when nobody has changed them.
    EXPECT_EQ(f.plan.records.EntotuRecords[f.El(chimneys[0]).KindIndex].Size, 600);
    f.Run("CmdRoofWindowInput");
    f.Click(7000, 4000);
    const auto windows = f.Of(model::LayerYaneParts, model::KindRoofWindow);
    ASSERT_EQ(windows.size(), 1u);
    const model::RoofWindowRecord& w = f.plan.records.RoofWindowRecords[f.El(windows[0]).KindIndex];
    EXPECT_EQ(w.Width, 910);
    EXPECT_EQ(w.Height, 1820);
    // A YaneFace of -1 would mean the skylight was placed without a face to sit in.
    EXPECT_NE(w.YaneFace, -1);
}

TEST(RoofPresses, AnEavesEdgePressedTwiceGainsAndLosesItsVergeWithAnUndoPointEach) {
    RoofPressFixture f;
    f.Run("CmdNokiSet");
    ASSERT_EQ(f.editor.CurState, EditorState::StateKeraba);
    // Counted after the command has run, so that only the undo points of the two presses are
    // compared.
    const int before = f.view.undoPoints;
    // The lower floor's eaves base: its right edge x = 9100 runs down the plan.
    f.Press(9100, 3000);
    std::vector<model::ElementIndex> verges;
    for (const auto v : f.Of(model::LayerYane, model::KindKeraba, model::kFloor1))
        if (f.El(v).Generated == 0) verges.push_back(v);
    ASSERT_EQ(verges.size(), 1u);
    EXPECT_EQ(f.El(verges[0]).Points[0].x, 9100);
    EXPECT_EQ(f.El(verges[0]).Points[1].x, 9100);
    EXPECT_EQ(f.plan.records.KerabaRecords[f.El(verges[0]).KindIndex].KerabaNode, 450);
    EXPECT_EQ(f.view.undoPoints, before + 1);
    // An unrelated selected verge of the layer stays when the press deletes this one.
    const auto generated = f.Of(model::LayerYane, model::KindKeraba, model::kFloor1);
    f.Press(9100, 3000);
    EXPECT_EQ(f.Of(model::LayerYane, model::KindKeraba, model::kFloor1).size(), generated.size() - 1);
    EXPECT_EQ(f.view.undoPoints, before + 2);
}

TEST(RoofPresses, AnEavesInputOnFloorTwoClearsTheGeneratedEavesAndFacesOfAllFloors) {
    RoofPressFixture f;
    f.Remake();
    // A user's base on floor 3, neither the current floor nor one with a room. It has to survive,
    // which shows that clearing goes by origin and not by floor.
    const auto user = model_testing::AddElement(f.plan, model::LayerYane, model::KindNokiBase,
                                                area_test::Box(0, 0, 910, 910), 3);
    f.editor.CurKai = model::kFloor2;
    f.Run("CmdInputNokiBox");
    EXPECT_EQ(f.editor.CurState, EditorState::StateNokiBox);
    for (const auto i : f.Layer(model::LayerYane)) {
        const model::PlanElement& el = f.El(i);
        // No eaves line may remain whatever its origin, while bases and faces are only required
        // not to be generated ones.
        EXPECT_NE(el.Kind(), model::KindNokiLine);
        if (el.Kind() == model::KindNokiBase || el.Kind() == model::KindYaneFace) {
            EXPECT_EQ(el.Generated, 0);
        }
    }
    EXPECT_EQ(f.Of(model::LayerYane, model::KindNokiBase), std::vector<model::ElementIndex>{user});
}

// A single roof face of floor 1 selected in roof selection and loaded into the roof window.
struct ChangeFixture : RoofPressFixture {
    ChangeFixture() {
        // Set before the face is made: a face at 2800 over a level of 2800 is stored with
        // BaseHeight 0, the value a refused change must leave.
        plan.BukkenData.Noki1 = 2800;
        roofs::YaneOneFaceInput in;
        const auto box = roofs_testing::RectR();
        in.points = box;
        in.eavesHeight = 2800;
        in.slope = 4;
        in.first = {0, 0};
        in.second = {0, 5460};
        face = roofs::MakeYaneOneFace(plan, in).value();
        Run("CmdYaneSelect");
        // The change command works on the pick list, so the face has to be in it before
        // CmdChangeYane loads the window.
        EXPECT_TRUE(model::AddToPickList(plan, face).ok());
        roofs::CmdChangeYane(editor);
    }
    // Looks the record up again on each call, so a test reads the current values after a change
    // and keeps no reference into the pool across it.
    const model::YaneFaceRecord& Record() const {
        return plan.records.YaneFaceRecords[plan.elements.At(face).KindIndex];
    }
    model::ElementIndex face;
};

TEST(RoofPresses, ARoofFaceChangeStoresItsHeightAboveTheLevelAndItsSlopePerUnit) {
    ChangeFixture f;
    // Mode 2 means a roof face is being changed, 1 an eaves base, and 0 that no change is pending.
    EXPECT_EQ(f.Palette().changeMode, 2);
    f.Palette().nokiHeight = 3500;
    f.Palette().nokiKoubai = 4.5;
    const int undo = f.view.undoPoints;
    // Leaving roof selection applies the pending change once.
    f.Run("CmdDoumaInput");
    // The palette takes an absolute height and a rise per ten: 3500 - 2800 = 700 is stored as the
    // height, and 4.5 / 10 = 0.45 as the slope.
    EXPECT_EQ(f.Record().BaseHeight, 700);
    EXPECT_DOUBLE_EQ(f.Record().Koubai, 0.45);
    EXPECT_EQ(f.view.undoPoints, undo + 1);
    EXPECT_EQ(f.Palette().changeMode, 0);
    EXPECT_EQ(f.editor.EditElement, model::kNoElement);
}

TEST(RoofPresses, UnacceptableEavesValuesAreRefusedAndLeaveTheFace) {
    struct Case {
        double height, slope;
        bool taken;
    };
    // The cases sit on both sides of each limit: height 0 and 100000 are refused while 99999 is
    // taken, and slope 100 is taken while 100.5 is refused.
    for (const Case c : {Case{0, 4, false}, Case{100000, 4, false}, Case{5000, 100.5, false},
                         Case{99999, 4, true}, Case{5000, 100, true}}) {
        SCOPED_TRACE(testing::Message() << c.height << " / " << c.slope);
        // A fresh fixture for each case, because ChangeYaneInfo ends the change whether or not it
        // takes the values, and prompts would add up.
        ChangeFixture f;
        f.Palette().nokiHeight = c.height;
        f.Palette().nokiKoubai = c.slope;
        roofs::ChangeYaneInfo(f.editor);
        // An accepted height is stored less the level of 2800, so 99999 becomes 97199 and 5000
        // becomes 2200. A refused one leaves the 0 the face started with.
        EXPECT_EQ(f.Record().BaseHeight, c.taken ? static_cast<int32_t>(c.height - 2800) : 0);
        EXPECT_EQ(f.prompt.shown.size(), c.taken ? 0u : 1u);
        EXPECT_EQ(f.Palette().changeMode, 0);
    }
}

TEST(RoofPresses, AnEavesBaseWithoutARecordGetsOneFromTheChange) {
    RoofPressFixture f;
    // Only the element is added, with no eaves record behind it, so the change has to create the
    // record and link it.
    const auto base =
        model_testing::AddElement(f.plan, model::LayerYane, model::KindNokiBase, roofs_testing::RectR(), 1);
    f.Run("CmdYaneSelect");
    ASSERT_TRUE(model::AddToPickList(f.plan, base).ok());
    roofs::mnuNokiChange_Click(f.editor);
    EXPECT_EQ(f.Palette().changeMode, 1);
    roofs::ChangeNokiBaseInfo(f.editor);
    // Read after the change, since the change is what gives the base its record index.
    const model::RecordIndex r = f.El(base).KindIndex;
    ASSERT_TRUE(f.plan.records.NokiBaseRecords.Holds(r));
    EXPECT_EQ(f.plan.records.NokiBaseRecords[r].NokiHeight, 5800);
    EXPECT_EQ(f.plan.records.NokiBaseRecords[r].Owner, base);
}

}  // namespace

namespace {

TEST(RoofPresses, AnEavesOutlineWithRefusedValuesMakesNoEavesBase) {
    for (const double height : {6000.0, 0.0}) {
        SCOPED_TRACE(height);
        RoofPressFixture f;
        f.Palette().nokiHeight = height;
        // The drawn outline has a kind of its own, so it does not count as an eaves base. A base
        // found below can only come from FinishNokiBase.
        const auto drawn = model_testing::AddElement(f.plan, model::LayerYane, model::KindYaneOutline,
                                                     area_test::Box(0, 0, 910, 910), 1);
        roofs::FinishNokiBase(f.editor, drawn);
        const bool made = height > 0;
        EXPECT_EQ(f.Of(model::LayerYane, model::KindNokiBase).size(), made ? 1u : 0u);
        EXPECT_EQ(f.prompt.shown.size(), made ? 0u : 1u);
        if (!made) {
            // The text says that the eaves information is not changed because invalid values were
            // entered.
            EXPECT_EQ(f.prompt.shown[0].text, "不正な値が入力された為、軒情報は変更されません。");
        }
    }
}

}  // namespace
