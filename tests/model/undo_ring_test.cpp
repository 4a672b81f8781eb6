/*
 * Drives the undo ring through snapshots, undo and redo and compares the plan with what it was at
 * each snapshot. UndoOrder lists the ring's ten slots from oldest to newest, UndoPosition is the
 * place in that order of the state now shown, and RedoCount tells how many later states remain.
 * Plan texts take a second path: their content lives in sheet layers, so the ring keeps a copy of
 * the layer per slot and text code, and a fake copier stands in for the real entity handling.
 * InitUndoRing has to run before the first snapshot.
 */
#include "model/undo_ring.h"

#include <gtest/gtest.h>

#include <array>

#include "model/plan.h"
#include "model/plan_file/block_tags.h"
#include "model/records/hojyo_line_ops.h"
#include "model/sheet_layer_slots.h"
#include "model/undo_plan_fixture.h"
#include "model/undo_ring_texts.h"

namespace {

using namespace model;
using namespace undo_testing;

// Copies a layer's list as it is, entity indices included, so a text's "content" is the entity index
// of its first entry.
class FakeUndoLayers : public UndoSheetLayers {
  public:
    // Leaves the target's Name and UseCount alone, since the ring finds its copies by name and
    // frees them by use count. The source is copied by value first, so the two indices may even be
    // the same.
    void CopyLayerEntities(SheetStore& s, SheetLayerIndex src, SheetLayerIndex dst) override {
        const SheetLayer from = s.LayerTable.At(src);
        SheetLayer& to = s.LayerTable.At(dst);
        to.Ops = from.Ops;
        to.Count = from.Count;
        to.Capacity = from.Capacity;
        to.Scale = from.Scale;
    }
    // Frees nothing and just counts the calls, so a test can see that reusing a slot asks for the
    // cleanup.
    void ReclaimEntities(SheetStore&) override { ++reclaims; }

    int reclaims = 0;
};

// The ring is not initialised here, so a test can fill the plan first; the text fixture below does
// it in SetUp.
struct RingTest : ::testing::Test {
    Plan plan = PlanWithTextCatalogue();
    UndoRing ring;
    FakeUndoLayers layers;
    model::NoSheetRows rows;

    void Snapshot() { TakeUndoSnapshot(ring, plan, layers, rows); }
};

// Builds the expected slot order for a comparison. The list may hold at most kUndoSlotCount
// entries, as std::copy does not check the end of the array; places not given stay 0.
std::array<int16_t, kUndoSlotCount> Order(std::initializer_list<int16_t> order) {
    std::array<int16_t, kUndoSlotCount> out{};
    std::copy(order.begin(), order.end(), out.begin());
    return out;
}

TEST_F(RingTest, AfterTheFirstSnapshotThereIsNothingToUndoOrRedo) {
    InitUndoRing(ring, plan, layers);
    EXPECT_EQ(ring.UndoPosition, -1);
    Snapshot();
    // The snapshot is the current state itself, not a step back, so undo becomes possible from
    // position 1 on. At either end a step leaves the position unchanged.
    EXPECT_EQ(ring.UndoPosition, 0);
    EXPECT_FALSE(CanUndo(ring));
    EXPECT_FALSE(CanRedo(ring));
    UndoStep(ring, plan, layers, rows);
    RedoStep(ring, plan, layers, rows);
    EXPECT_EQ(ring.UndoPosition, 0);
}

TEST_F(RingTest, TheEleventhSnapshotReusesTheOldestSlotAndRotatesTheOrder) {
    InitUndoRing(ring, plan, layers);
    for (int i = 0; i < 10; ++i) Snapshot();
    EXPECT_EQ(ring.UndoPosition, 9);
    EXPECT_EQ(ring.UndoOrder, Order({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    Snapshot();
    EXPECT_EQ(ring.UndoPosition, 9);
    // The position cannot pass 9, so the order rotates instead: slot 0, the oldest, is overwritten
    // and goes to the back as the newest.
    EXPECT_EQ(ring.UndoOrder, Order({1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    Snapshot();
    EXPECT_EQ(ring.UndoOrder, Order({2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    // Nine steps back at most.
    int steps = 0;
    // Ten slots hold the state shown and nine earlier ones, which gives nine steps.
    for (; CanUndo(ring); ++steps) UndoStep(ring, plan, layers, rows);
    EXPECT_EQ(steps, 9);
    EXPECT_EQ(ring.RedoCount, 9);
}

TEST_F(RingTest, ASnapshotAfterUndoDropsTheRedoFuture) {
    InitUndoRing(ring, plan, layers);
    for (int i = 0; i < 4; ++i) Snapshot();
    UndoStep(ring, plan, layers, rows);
    UndoStep(ring, plan, layers, rows);
    EXPECT_EQ(ring.UndoPosition, 1);
    EXPECT_EQ(ring.RedoCount, 2);
    // From position 1 the new snapshot takes position 2, where a redo state stood; the one at
    // position 3 is dropped with it.
    Snapshot();
    EXPECT_EQ(ring.UndoPosition, 2);
    EXPECT_EQ(ring.RedoCount, 0);
    EXPECT_FALSE(CanRedo(ring));
}

TEST_F(RingTest, UndoAndRedoRestoreEachSnapshotWithoutBumpingStamps) {
    InitUndoRing(ring, plan, layers);
    AddRoom(plan, "居間", 0);
    Snapshot();
    const std::string first = Digest(plan);
    const auto kitchen = AddRoom(plan, "台所", 1000);
    // Moves a corner of the first room, so the undo has to restore changed points of an old
    // element as well as remove the new one.
    plan.elements.WritePoints(ElementIndex{0})[2] = {1200, 1300};
    Snapshot();
    const std::string second = Digest(plan);
    plan.records.RoomRecords[plan.elements.At(kitchen).KindIndex].LabelText = "食堂";
    AddRoom(plan, "寝室", 2000);
    Snapshot();
    const std::string third = Digest(plan);
    // Taken after the last edit, so a difference at the end could come from the undo and redo
    // steps alone.
    const StampTable stamps = plan.stamps;

    UndoStep(ring, plan, layers, rows);
    EXPECT_EQ(Digest(plan), second);
    UndoStep(ring, plan, layers, rows);
    EXPECT_EQ(Digest(plan), first);
    // One undo more than there are snapshots to go back to: the plan must stay at the first.
    UndoStep(ring, plan, layers, rows);
    EXPECT_EQ(Digest(plan), first);
    RedoStep(ring, plan, layers, rows);
    EXPECT_EQ(Digest(plan), second);
    RedoStep(ring, plan, layers, rows);
    EXPECT_EQ(Digest(plan), third);
    RedoStep(ring, plan, layers, rows);
    EXPECT_EQ(Digest(plan), third);
    EXPECT_EQ(plan.stamps.ChangeStamps, stamps.ChangeStamps);
}

TEST_F(RingTest, RoofElementsComeBackButTheirRecordsKeepTheirContents) {
    InitUndoRing(ring, plan, layers);
    const auto face = AddElement(plan, LayerYane, KindYaneFace, {{0, 0}, {900, 0}, {450, 600}});
    const auto record = NewYaneFaceRecord(plan);
    plan.elements.At(face).KindIndex = record;
    plan.records.YaneFaceRecords[record].Koubai = 0.4;
    Snapshot();
    plan.elements.WritePoints(face)[2] = {450, 900};
    // Changed along with the corner, but the two part ways on undo: the corner returns to y = 600,
    // while the slope stays at 0.6 instead of going back to 0.4.
    plan.records.YaneFaceRecords[record].Koubai = 0.6;
    Snapshot();
    UndoStep(ring, plan, layers, rows);
    EXPECT_EQ(plan.elements.At(face).Points[2], (Point{450, 600}));
    EXPECT_EQ(plan.records.YaneFaceRecords[record].Koubai, 0.6);
}

// ---- plan texts

struct TextRingTest : RingTest {
    SheetLayerIndex live = kNoSheetLayer;

    // The order matters: SetContent looks the layer up by name, so the layer must exist before it
    // is called.
    void SetUp() override {
        AddPlanText(plan, kTextCode);
        live = NewSheetLayer(plan.sheet, ":b201");
        SetContent(100);
        InitUndoRing(ring, plan, layers);
    }
    // Searches by name on each call rather than using `live`, because a restore may create the
    // layer anew in another slot. Ops gets one entry more than Capacity, and the content number
    // goes into the first entry's EntityIndex.
    void SetContent(int32_t content) {
        SheetLayer& l = plan.sheet.LayerTable.At(FindSheetLayer(plan.sheet, ":b201"));
        l.Ops.assign(2, SheetOp{});
        l.Ops[0] = SheetOp{SheetOpText, content, 0, 0};
        l.Count = 1;
        l.Capacity = 1;
    }
    int32_t Content() const {
        return plan.sheet.LayerTable.At(FindSheetLayer(plan.sheet, ":b201")).Ops[0].EntityIndex;
    }
    // The use count has to be tested as well, because a released layer keeps its name. The slot
    // argument 0 has no effect with AllSlots.
    int KeptCopies() const {
        int n = 0;
        for (const SheetLayer& l : plan.sheet.LayerTable.Layers)
            n += l.UseCount > 0 && IsKeptTextLayerName(l.Name, KeptLayers::AllSlots, 0);
        return n;
    }
};

TEST_F(TextRingTest, UndoGivesATextTheContentItHadAtItsSnapshot) {
    Snapshot();
    SetContent(200);
    Snapshot();
    EXPECT_EQ(FindSheetLayer(plan.sheet, ":b201"), live);  // the live layer stays where it is
    EXPECT_NE(FindSheetLayer(plan.sheet, ":1:201"), model::kNoSheetLayer);
    SetContent(300);  // an edit not yet in a snapshot
    UndoStep(ring, plan, layers, rows);
    EXPECT_EQ(Content(), 100);
    // Redo brings back 200 from the second snapshot; the 300 was never captured and is lost with
    // the undo.
    RedoStep(ring, plan, layers, rows);
    EXPECT_EQ(Content(), 200);
}

TEST_F(TextRingTest, AReusedSlotReleasesItsCopiesSoARestoreFindsItsOwn) {
    // 25 snapshots in ten slots overwrite a slot 15 times, hence at least 15 reclaims. Ten copies
    // and the live layer need 11 table entries, so a bound of 12 shows that released ones are
    // reused.
    for (int32_t content = 1; content <= 25; ++content) {
        SetContent(content);
        Snapshot();
    }
    EXPECT_EQ(KeptCopies(), 10);
    EXPECT_LE(plan.sheet.LayerTable.Count, 12);
    EXPECT_GE(layers.reclaims, 15);
    // Position 0 now holds the 16th snapshot, in the slot that also held the 6th.
    for (int i = 0; i < 9; ++i) UndoStep(ring, plan, layers, rows);
    // The 6th and 16th snapshots share a slot and so a copy name. Had the older copy not been
    // released, a search by name could return content 6.
    EXPECT_EQ(Content(), 16);
    for (int i = 0; i < 4; ++i) RedoStep(ring, plan, layers, rows);
    EXPECT_EQ(Content(), 20);
}

TEST_F(TextRingTest, EmptyingTheRingReleasesEveryCopyAndARestoreBringsBackAGoneLayer) {
    Snapshot();
    SetContent(200);
    Snapshot();
    ReleaseSheetLayer(plan.sheet, live);  // the text's layer went with an edit
    UndoStep(ring, plan, layers, rows);
    EXPECT_EQ(Content(), 100);
    // Emptying the ring frees the copies but must spare the live layer that the undo has just
    // recreated.
    InitUndoRing(ring, plan, layers);
    EXPECT_EQ(KeptCopies(), 0);
    EXPECT_NE(FindSheetLayer(plan.sheet, ":b201"), model::kNoSheetLayer);
}

TEST_F(TextRingTest, TwoTextsOfOneCodeKeepOneCopy) {
    AddPlanText(plan, kTextCode);
    Snapshot();
    // A copy is named by slot and code, not by element, so both texts share it.
    EXPECT_EQ(KeptCopies(), 1);
}

TEST(UndoRingNames, KeptLayerNamesAreTheSlotAndTheCode) {
    EXPECT_EQ(KeptTextLayerName(3, 201), ":3:201");
    struct Case {
        const char* name;
        KeptLayers which;
        int16_t slot;
        bool kept;
    };
    // The slot is a single digit, which rules out :12:201, and the rest must be a whole number,
    // negative allowed: -7 passes, while 20a and an empty code do not.
    for (const Case& c :
         {Case{":3:201", KeptLayers::OneSlot, 3, true}, Case{":3:201", KeptLayers::OneSlot, 4, false},
          Case{":3:201", KeptLayers::AllSlots, 0, true}, Case{":3:-7", KeptLayers::AllSlots, 0, true},
          Case{":b201", KeptLayers::AllSlots, 0, false}, Case{":3:", KeptLayers::AllSlots, 0, false},
          Case{":3:20a", KeptLayers::AllSlots, 0, false}, Case{":12:201", KeptLayers::AllSlots, 0, false},
          Case{"平面図:ページ1", KeptLayers::AllSlots, 0, false}}) {
        EXPECT_EQ(IsKeptTextLayerName(c.name, c.which, c.slot), c.kept) << c.name;
    }
}

}  // namespace

namespace {

// Auxiliary lines are not part of the snapshots: undo neither removes a line added since nor brings a
// freed one back.
TEST_F(RingTest, UndoKeepsAnAuxiliaryLineAddedAfterTheSnapshot) {
    InitUndoRing(ring, plan, layers);
    Snapshot();
    AddRoom(plan, "居間", 0);
    Snapshot();
    ASSERT_TRUE(model::AddHojyoLine(plan.hojyo, {0, 0}, {0, 910}, model::kFloor1, model::LineTypeTouri).ok());
    // Goes back to before the room was added; the line, drawn after both snapshots, must survive
    // with its label and leave its table consistent.
    UndoStep(ring, plan, layers, rows);
    EXPECT_EQ(plan.hojyo.HojyoLineCount, 1);
    EXPECT_EQ(model::HojyoLineAt(plan.hojyo, model::HojyoLineIndex{0}).Label, "1");
    EXPECT_TRUE(model::CheckHojyoTable(plan.hojyo).ok());
}

}  // namespace
