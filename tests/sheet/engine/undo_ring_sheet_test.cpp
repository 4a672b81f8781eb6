/*
 * Runs the plan's undo ring with the real sheet layers beneath it, where each plan text has a live
 * layer found by its code. A snapshot keeps its own copy of such a layer, and undo and redo bring
 * the text back from that copy. The tests check that edits to the live text do not leak into a
 * snapshot, that layers and entities are released again, and that undo followed by redo leaves the
 * saved plan bytes unchanged. The ring is initialised before the first snapshot is taken.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/new_plan.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_layer_slots.h"
#include "model/sheet_row_store.h"
#include "model/undo_plan_fixture.h"
#include "model/undo_ring.h"
#include "platform/settings_store.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_services_impl.h"
#include "sheet/engine/undo_sheet_layers.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using namespace model;
using namespace undo_testing;

// The live layer of a plan text: a background polygon and one text.
void MakeTextLayer(Plan& plan, int16_t code, const std::string& text) {
    const model::SheetLayerIndex layer = NewSheetLayer(plan.sheet, ":b" + std::to_string(code));
    // New entities go to the current layer, so this one is made current while it is filled and the
    // previous one is put back at the end. The order matters too: LiveText expects the polygon at
    // position 0 and the text at position 1.
    const model::SheetLayerIndex previous = SetCurSheetLayer(plan.sheet, layer);
    const std::vector<Point> box{{0, 0}, {900, 0}, {900, 400}, {0, 400}};
    sheet::AddSheetPolygon(plan.sheet, box, 4, 0, 0xFFFFFF, 1, kSheetPolyClosed | kSheetPolyFilled);
    sheet::AddSheetText(plan.sheet, {0, 0}, {900, 400}, text, {"ＭＳ ゴシック", 9}, 0, 0);
    SetCurSheetLayer(plan.sheet, previous);
}

// Looks the text up afresh on each call, because undo and redo can give the live layer another
// text entity. A reference kept across such a step could point at the wrong record.
SheetText& LiveText(Plan& plan, int16_t code) {
    const SheetLayer& l =
        sheet::SheetLayerAt(plan.sheet, FindSheetLayer(plan.sheet, ":b" + std::to_string(code)));
    return plan.sheet.SheetTexts.Records.at(static_cast<size_t>(l.Ops.at(1).EntityIndex));
}

struct SheetRingTest : ::testing::Test {
    Plan plan = PlanWithTextCatalogue();
    UndoRing ring;
    sheet::EngineUndoSheetLayers layers;
    model::NoSheetRows rows;

    void SetUp() override {
        AddPlanText(plan, kTextCode);
        MakeTextLayer(plan, kTextCode, "居間");
        InitUndoRing(ring, plan, layers);
        // This first snapshot holds 居間 and is the state that the tests' first undo returns to.
        TakeUndoSnapshot(ring, plan, layers, rows);
    }
};

TEST_F(SheetRingTest, UndoingATextEditBringsTheOldTextBackThroughItsKeptLayer) {
    LiveText(plan, kTextCode).Text = "台所";
    TakeUndoSnapshot(ring, plan, layers, rows);
    LiveText(plan, kTextCode).Text = "食堂";  // not yet in a snapshot
    // Undo goes to the snapshot before the latest one, so the result is 居間 and not 台所. The unsaved
    // 食堂 is lost: the redo below gives 台所.
    UndoStep(ring, plan, layers, rows);
    EXPECT_EQ(LiveText(plan, kTextCode).Text, "居間");
    // The restored text has an entity of its own: editing it leaves the snapshot alone.
    LiveText(plan, kTextCode).Text = "納戸";
    RedoStep(ring, plan, layers, rows);
    EXPECT_EQ(LiveText(plan, kTextCode).Text, "台所");
    // Going back a second time reads the first snapshot again. If the edit to 納戸 had reached its
    // text, that word would show here.
    UndoStep(ring, plan, layers, rows);
    EXPECT_EQ(LiveText(plan, kTextCode).Text, "居間");
}

TEST_F(SheetRingTest, ManySnapshotsDoNotPileUpLayersOrEntities) {
    for (int i = 0; i < 200; ++i) {
        LiveText(plan, kTextCode).Text = "室" + std::to_string(i);
        TakeUndoSnapshot(ring, plan, layers, rows);
    }
    // The limits are far below the 200 snapshots taken, so they hold only if the ring releases the
    // layers and entities of the snapshots it drops.
    EXPECT_LE(plan.sheet.LayerTable.Count, 12);
    EXPECT_LE(plan.sheet.SheetTexts.Count, 30);
    EXPECT_LE(plan.sheet.SheetPolygons.Count, 30);
    for (int i = 0; i < 9; ++i) UndoStep(ring, plan, layers, rows);
    // The last snapshot holds 室199, and nine steps back from it give 199 - 9 = 190.
    EXPECT_EQ(LiveText(plan, kTextCode).Text, "室190");
    // Initialising again has to release the layers kept by the old snapshots, which leaves the
    // live text layer as the one in use.
    InitUndoRing(ring, plan, layers);
    int inUse = 0;
    for (const SheetLayer& l : plan.sheet.LayerTable.Layers) inUse += l.UseCount > 0;
    EXPECT_EQ(inUse, 1);
}

TEST_F(SheetRingTest, UndoAndRedoPressedAgainAndAgainDoNotFillTheTextTable) {
    LiveText(plan, kTextCode).Text = "台所";
    TakeUndoSnapshot(ring, plan, layers, rows);
    // If each step left a text behind, 2000 rounds of two steps would add 4000 records; the limit
    // of 10 requires them to be reused.
    for (int i = 0; i < 2000; ++i) {
        UndoStep(ring, plan, layers, rows);
        RedoStep(ring, plan, layers, rows);
    }
    EXPECT_EQ(LiveText(plan, kTextCode).Text, "台所");
    EXPECT_LE(plan.sheet.SheetTexts.Count, 10);
}

// A run with its own data folder, for the plan file writer.
struct PlanRun {
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    // Members are built in the order they are declared, so dir must stand before settings, and
    // prompt and settings before app.
    platform::SettingsStore settings{dir / "settings.ini"};
    App app{prompt, settings};
    sheet::SheetEngineServices services;
    NoSheetRows rows;

    PlanRun() {
        app.programFolder = dir.path();
        app.dataFolder = dir / "data";
        std::filesystem::create_directories(app.dataFolder);
    }
    // The second save's bytes: the first renumbers the sheet layers.
    std::string SavedBytes(Plan& plan) {
        // ASSERT macros cannot be used in a function that returns a value, so a failed save is
        // reported by EXPECT and gives an empty string.
        EXPECT_TRUE(MakePlanFileBytes(plan, services, rows).ok());
        platform::Result<std::string> bytes = MakePlanFileBytes(plan, services, rows);
        EXPECT_TRUE(bytes.ok());
        return bytes.ok() ? bytes.value() : std::string();
    }
};

TEST(UndoRingSavedPlan, UndoThenRedoGivesTheSavedBytesOfBeforeTheUndo) {
    PlanRun run;
    Plan plan;
    ResetPlanData(run.app, plan, run.services);
    plan.bihin = PlanWithTextCatalogue().bihin;
    UndoRing ring;
    sheet::EngineUndoSheetLayers layers;
    model::NoSheetRows rows;
    InitUndoRing(ring, plan, layers);
    AddRoom(plan, "居間", 0);
    AddPlanText(plan, kTextCode);
    MakeTextLayer(plan, kTextCode, "居間");
    TakeUndoSnapshot(ring, plan, layers, rows);
    const std::string first = run.SavedBytes(plan);

    AddRoom(plan, "台所", 1000);
    LiveText(plan, kTextCode).Text = "LDK";
    TakeUndoSnapshot(ring, plan, layers, rows);
    AddPlanText(plan, kOtherTextCode);
    MakeTextLayer(plan, kOtherTextCode, "WIC");
    // Moves a point of an element, so the comparison also covers plan data outside the sheet.
    plan.elements.WritePoints(ElementIndex{0})[1] = {1820, 0};
    TakeUndoSnapshot(ring, plan, layers, rows);
    const std::string latest = run.SavedBytes(plan);

    // Saving has renumbered the live sheet layers since the snapshots were taken, and the ring
    // must still find the right ones. Two steps back reach the first snapshot, two forward the
    // third.
    UndoStep(ring, plan, layers, rows);
    UndoStep(ring, plan, layers, rows);
    EXPECT_EQ(LiveText(plan, kTextCode).Text, "居間");
    RedoStep(ring, plan, layers, rows);
    RedoStep(ring, plan, layers, rows);
    EXPECT_EQ(run.SavedBytes(plan), latest);
    // Shows that the edits do change the saved bytes; otherwise the comparison above would prove
    // nothing.
    EXPECT_NE(latest, first);
}

}  // namespace
