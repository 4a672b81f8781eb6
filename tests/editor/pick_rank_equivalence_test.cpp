// The places the store's pick ranks give answer as the walk of the pick list, which stays their oracle,
// through random picks, unpicks, deletes, generator set-asides, undo and redo, asked after every edit or
// only now and then (so that several edits fall between two questions).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "editor/selection/element_delete.h"
#include "editor/selection/selection_lists.h"
#include "model/element_chain.h"
#include "model/pick_lists.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "model/undo_ring.h"
#include "undo_fixture.h"

namespace {

using namespace model;

constexpr LayerIndex kLayers[] = {LayerRoom1, LayerRoom2};

// Applies one random edit at a time to a plan with two room layers. One seeded generator makes the
// choices, so a seed replays the same edits with the same standard library; another library's
// distribution may map the numbers differently.
class RandomPicks {
  public:
    explicit RandomPicks(uint32_t seed) : random_(seed) {
        InitUndoRing(ring_, plan, layers_);
        for (int i = 0; i < 600; ++i) Add();
        TakeUndoSnapshot(ring_, plan, layers_, rows_);
    }

    void Edit() {
        const LayerIndex layer = kLayers[Pick(0, 1)];
        // The live elements are gathered anew for each edit, because deletes, undo and redo change
        // which slots are in use and an index kept from earlier could be stale.
        std::vector<ElementIndex> live;
        for (ElementIndex i : LayerElements(plan, layer)) live.push_back(i);
        const ElementIndex e = live.empty() ? kNoElement : live[size_t(Pick(0, int(live.size()) - 1))];
        // The draw of 0 to 99 makes each bound below a running percentage: 5 to 39 toggles, 35
        // edits in 100, and 40 to 49 adds to the pick list, 10 in 100. An empty layer turns any
        // draw into an addition.
        const int what = Pick(0, 99);
        if (e == kNoElement || what < 5) {
            Add();
        } else if (what < 40) {
            editor::ToggleSelect(plan, e);
        } else if (what < 50) {
            ASSERT_TRUE(AddToPickList(plan, e).ok());
        } else if (what < 55) {
            editor::DeatchDataFromSelectLink(plan, layer, e);
        } else if (what < 65) {
            ASSERT_TRUE(editor::DeleteElementOutOfGroup(plan, rows_, e).ok());
        } else if (what < 69) {
            ASSERT_TRUE(PickKind(plan, layer, Pick(0, 1) == 0 ? KindRoom : KindLine).ok());
        } else if (what < 72) {
            ASSERT_TRUE(ClearPickList(plan, layer).ok());
        } else if (what < 74) {
            ASSERT_TRUE(DeletePickedOfKind(plan, rows_, layer, KindLine).ok());
        } else if (what < 78) {
            // A generator's gather, now and then failing: the selection comes back in its order.
            const bool fails = Pick(0, 3) == 0;
            // The status is discarded because one gather in four fails on purpose; what matters is
            // the picks it leaves behind, which the next comparison checks.
            static_cast<void>(DeleteGathered(plan, rows_, layer, [&]() -> platform::Status {
                if (!PickKind(plan, layer, KindLine).ok()) return platform::Error("pick");
                if (fails) return platform::Error("gather failed");
                return {};
            }));
        } else if (what < 86) {
            TakeUndoSnapshot(ring_, plan, layers_, rows_);
        } else if (what < 94) {
            UndoStep(ring_, plan, layers_, rows_);
        } else {
            RedoStep(ring_, plan, layers_, rows_);
        }
    }

    int32_t Pick(int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random_);
    }

    Plan plan;

  private:
    void Add() {
        // A full plan makes this a no-op, so a long run of additions does not trip the assertion
        // below.
        if (FreeElementSlots(plan, 1) < 1) return;
        const ElementIndex e = NewElement(plan, kLayers[Pick(0, 1)]);
        ASSERT_NE(e, kNoElement);
        plan.elements.WritePoints(e) = std::vector<Point>{{0, 0}, {910, 0}, {910, 910}};
        PlanElement& el = plan.elements.At(e);
        el.Count = 3;
        el.Flags = KindCode(Pick(0, 3) == 0 ? KindLine : KindRoom);
    }

    std::mt19937 random_;
    editor_testing::NoUndoSheetLayers layers_;
    NoSheetRows rows_;
    UndoRing ring_;
};

// Builds the expected rank of every slot from one walk. An element listed twice keeps its first
// place, yet each entry advances the count: a list A, B, A, C gives 0, 1 and 3. Slots that are
// free, unpicked or on the other layer stay at -1, and PickRank must answer that too.
void ExpectRanksOfTheWalk(const Plan& plan, int round) {
    for (LayerIndex layer : kLayers) {
        std::vector<int32_t> walked(plan.elements.ElementPool.size(), -1);
        int32_t place = 0;
        for (ElementIndex i : PickedElements(plan, layer)) {
            if (walked[i.slot()] < 0) walked[i.slot()] = place;
            ++place;
        }
        for (size_t slot = 0; slot < walked.size(); ++slot) {
            const ElementIndex i{int16_t(slot)};
            ASSERT_EQ(PickRank(plan, layer, i), walked[slot])
                << "round " << round << " layer " << layer << " element " << slot;
        }
    }
}

TEST(PickRankEquivalence, RanksAnswerAsTheWalkThroughPicksDeletesUndoAndRedo) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RandomPicks picks(seed);
        for (int round = 0; round < 1500; ++round) {
            picks.Edit();
            // A fatal assertion inside Edit or the comparison returns only from that function, so
            // the loop has to look for it and stop by itself.
            if (testing::Test::HasFatalFailure()) return;
            // Half the seeds ask after every edit, the others after one to eight edits.
            if (seed % 2 == 1 || picks.Pick(0, 7) == 0) ExpectRanksOfTheWalk(picks.plan, round);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
