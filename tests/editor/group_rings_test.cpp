// Groups, the editor's deletes and the selection lists under them, with the selection checked after
// every step.
#include "editor/selection/group_rings.h"

#include <gtest/gtest.h>

#include "editor/selection/element_delete.h"
#include "editor/selection/selection_lists.h"
#include "editor/selection_fixture.h"
#include "model/recording_sheet_rows.h"

namespace {

using namespace model;
using namespace editor;
using editor_testing::AddElement;
using editor_testing::AddFittingPair;
using editor_testing::Box;
using editor_testing::Listed;
using editor_testing::Ring;
using editor_testing::SelectionConsistent;
using RingOrder = std::vector<model::ElementIndex>;

// Selects the element with every member of its ring, as a click does.
void SelectRing(Plan& plan, model::ElementIndex e) {
    for (model::ElementIndex m : Ring(plan, e)) ToggleSelect(plan, m);
}

class Groups : public ::testing::Test {
  protected:
    Groups() {
        a = AddElement(plan, LayerRoom1, KindRoom, Box(0, 0, 1000, 1000));
        b = AddElement(plan, LayerRoom1, KindRoom, Box(1000, 0, 1000, 1000));
        e = AddElement(plan, LayerRoom1, KindLine, {{0, 2000}, {1000, 2000}});
        pair = AddFittingPair(plan, LayerTategu1, {0, 0}, {500, 0}, {1000, 0});
    }
    PlanElement& At(model::ElementIndex i) { return plan.elements.At(i); }

    // G1 = {a, b}, then g = {G1 with its members, e}: the selection cleared after each.
    void Nest() {
        ToggleSelect(plan, b);
        ToggleSelect(plan, a);
        g1 = MakeGroup(plan, LayerRoom1);
        ClearSelectionLists(plan);
        ToggleSelect(plan, e);
        SelectRing(plan, g1);
        ASSERT_TRUE(SelectionConsistent(plan));
        g = MakeGroup(plan, LayerRoom1);
        ClearSelectionLists(plan);
    }

    Plan plan;
    model_test::RecordingSheetRows rows;
    model::ElementIndex a, b, e, g1 = model::kNoElement, g = model::kNoElement;
    std::pair<model::ElementIndex, model::ElementIndex> pair;
};

TEST_F(Groups, ANestedGroupIsSplicedAfterItsOwnerAndComesBackWhole) {
    Nest();
    // Visiting order: the pick list from its head, G1 selected last; its members come with it.
    EXPECT_EQ(Ring(plan, g), (RingOrder{g, g1, a, b, e}));
    EXPECT_EQ(At(g).Flags, KindCode(KindGroup));
    EXPECT_EQ(At(g).Count, 0);
    EXPECT_EQ(At(g).GroupParent, kNoElement);
    EXPECT_EQ(At(g1).GroupParent, g);
    EXPECT_EQ(At(e).GroupParent, g);
    EXPECT_EQ(At(a).GroupParent, g1);
    EXPECT_EQ(GetGroupTail(plan, a), e);
    EXPECT_EQ(GetGroupTail(plan, g), e);
    EXPECT_EQ(GetGroupTail(plan, pair.first), pair.second);
    EXPECT_EQ(GetGroupTail(plan, pair.second), pair.second);

    SelectRing(plan, g);
    EXPECT_TRUE(HasSelectedGroup(plan, KindRoom));
    EXPECT_FALSE(HasSelectedGroup(plan, KindTategu));
    UnGroupSelected(plan, rows);
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(Ring(plan, g1), (RingOrder{g1, a, b}));
    EXPECT_EQ(At(g1).GroupParent, kNoElement);
    EXPECT_EQ(At(a).GroupParent, g1);
    EXPECT_EQ(At(e).GroupNext, kNoElement);
    EXPECT_EQ(At(e).GroupParent, kNoElement);
    for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer)
        for (model::ElementIndex m : Listed(plan, layer))
            EXPECT_NE(m, g) << "the deleted group is still listed";
    // g's slot is free again; the former members stay selected.
    EXPECT_EQ(NewElement(plan, LayerRoom1), g);
    EXPECT_EQ(Listed(plan, LayerRoom1), (RingOrder{e, b, a, g1}));
}

TEST_F(Groups, AFittingPairIsSplicedLikeANestedGroupAndNeverDissolved) {
    SelectRing(plan, pair.first);
    ToggleSelect(plan, e);
    const auto group = MakeGroup(plan, LayerRoom1);
    EXPECT_EQ(Ring(plan, group), (RingOrder{group, e, pair.first, pair.second}));
    EXPECT_EQ(At(pair.second).GroupParent, pair.first);
    ClearSelectionLists(plan);
    SelectRing(plan, group);
    UnGroupSelected(plan, rows);
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(Ring(plan, pair.first), (RingOrder{pair.first, pair.second}));
    EXPECT_EQ(At(pair.first).GroupParent, kNoElement);
    ClearSelectionLists(plan);
    // Selected alone, the pair is not dissolved: its head is no group element.
    SelectRing(plan, pair.first);
    EXPECT_TRUE(HasSelectedGroup(plan, KindTategu));
    UnGroupSelected(plan, rows);
    EXPECT_EQ(Ring(plan, pair.first), (RingOrder{pair.first, pair.second}));
}

TEST_F(Groups, NothingMadeWithoutASelectionOrWithAFullPool) {
    const int16_t before = plan.elements.LayerHeads[LayerRoom1].Count;
    EXPECT_EQ(MakeGroup(plan, LayerRoom1), kNoElement);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, before);

    ToggleSelect(plan, a);
    ToggleSelect(plan, b);
    while (NewElement(plan, LayerRoom3) != kNoElement) {
    }
    EXPECT_EQ(MakeGroup(plan, LayerRoom1), kNoElement);
    EXPECT_EQ(At(a).GroupNext, kNoElement);
    EXPECT_EQ(At(b).GroupNext, kNoElement);
    EXPECT_EQ(At(a).GroupParent, kNoElement);
    EXPECT_TRUE(SelectionConsistent(plan));
}

TEST_F(Groups, AGroupOfOneAndAnEmptyGroupElement) {
    ToggleSelect(plan, a);
    const auto one = MakeGroup(plan, LayerRoom1);
    EXPECT_EQ(Ring(plan, one), (RingOrder{one, a}));
    ClearSelectionLists(plan);
    // A group element out of any ring is not dissolved.
    At(one).GroupNext = kNoElement;
    ToggleSelect(plan, one);
    UnGroupSelected(plan, rows);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Head, one);
}

TEST_F(Groups, DeletingAMemberSplicesItOutOfItsRingAndEveryList) {
    Nest();
    SelectRing(plan, g);
    SelectRing(plan, pair.first);
    EXPECT_TRUE(DeleteElementOutOfGroup(plan, rows, a).ok());
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(Ring(plan, g), (RingOrder{g, g1, b, e}));
    // The freed slot is taken by the next element; no ring names it.
    const auto reused = NewElement(plan, LayerRoom1);
    EXPECT_EQ(reused, a);
    EXPECT_EQ(Ring(plan, g), (RingOrder{g, g1, b, e}));

    // The inner group element: its member moves up to the outer group.
    EXPECT_TRUE(DeleteElementOutOfGroup(plan, rows, g1).ok());
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(Ring(plan, g), (RingOrder{g, b, e}));
    EXPECT_EQ(At(b).GroupParent, g);

    // The outer group element: its members become top-level, as ungrouping makes them.
    EXPECT_TRUE(DeleteElementOutOfGroup(plan, rows, g).ok());
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(At(b).GroupNext, kNoElement);
    EXPECT_EQ(At(e).GroupNext, kNoElement);
    EXPECT_EQ(At(b).GroupParent, kNoElement);

    // Half of a fitting pair: the other half is left in no ring.
    EXPECT_TRUE(DeleteElementOutOfGroup(plan, rows, pair.first).ok());
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(At(pair.second).GroupNext, kNoElement);
    EXPECT_EQ(At(pair.second).GroupParent, kNoElement);
}

TEST_F(Groups, DeletingARingTakesEveryMemberOffTheListsOfTheirOwnLayers) {
    // A group of rooms, a line and a fitting pair: its members are listed on layers 1 and 4.
    SelectRing(plan, pair.first);
    ToggleSelect(plan, a);
    ToggleSelect(plan, e);
    const auto group = MakeGroup(plan, LayerRoom1);
    ClearSelectionLists(plan);
    SelectRing(plan, group);
    ToggleSelect(plan, b);
    EXPECT_EQ(Listed(plan, LayerTategu1).size(), 2u);
    EXPECT_TRUE(DeleteGroupInSelect(plan, rows, pair.second).ok());
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(Listed(plan, LayerRoom1), (RingOrder{b}));
    EXPECT_TRUE(Listed(plan, LayerTategu1).empty());
    EXPECT_EQ(plan.elements.LayerHeads[LayerTategu1].Count, 0);
    EXPECT_EQ(editor_testing::LayerOrder(plan, LayerRoom1), (RingOrder{b}));
    // An element in no ring is deleted alone.
    EXPECT_TRUE(DeleteGroupInSelect(plan, rows, b).ok());
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 0);
}

TEST_F(Groups, DamagedRingsEndTheirWalks) {
    // a -> b -> e -> b -> ...: the ring never comes back to a.
    At(a).GroupNext = b;
    At(b).GroupNext = e;
    At(e).GroupNext = b;
    At(b).GroupParent = a;
    At(e).GroupParent = a;
    At(a).GroupParent = kNoElement;
    EXPECT_NE(GetGroupTail(plan, a), kNoElement);
    ToggleSelect(plan, a);
    EXPECT_TRUE(HasSelectedGroup(plan, KindRoom));
    EXPECT_TRUE(DeleteGroupInSelect(plan, rows, a).ok());
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 0);
    // Each deleted once: the free list holds three distinct slots.
    const auto x = NewElement(plan, LayerRoom1), y = NewElement(plan, LayerRoom1),
               z = NewElement(plan, LayerRoom1);
    EXPECT_EQ((std::set<model::ElementIndex>{x, y, z}), (std::set<model::ElementIndex>{a, b, e}));
    // A link beyond the pool ends a walk too.
    At(x).GroupNext = ElementIndex{31000};
    At(x).GroupParent = ElementIndex{31000};
    EXPECT_EQ(GetGroupTail(plan, x), x);
}

TEST(SelectionLists, ToggleDetachAndClearKeepBitsAndListsTogether) {
    Plan plan;
    std::vector<model::ElementIndex> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(AddElement(plan, LayerRoom1, KindRoom, Box(i * 100, 0, 100, 100)));
    const auto fitting = AddElement(plan, LayerTategu2, KindTategu, {{0, 0}, {1, 0}});
    for (model::ElementIndex m : five) {
        EXPECT_EQ(ToggleSelect(plan, m), Toggled::Selected);
        ASSERT_TRUE(SelectionConsistent(plan));
    }
    EXPECT_EQ(ToggleSelect(plan, fitting), Toggled::Selected);
    EXPECT_EQ(Listed(plan, LayerRoom1), (RingOrder{five[4], five[3], five[2], five[1], five[0]}));
    EXPECT_EQ(Listed(plan, LayerTategu2), (RingOrder{fitting}));

    // The third of five: the others stay in their order; its bit is left to the caller.
    DeatchDataFromSelectLink(plan, LayerRoom1, five[2]);
    EXPECT_EQ(Listed(plan, LayerRoom1), (RingOrder{five[4], five[3], five[1], five[0]}));
    EXPECT_EQ(plan.elements.PickHeads[LayerRoom1].Count, 4);
    EXPECT_TRUE(IsSelected(plan.elements.At(five[2])));
    // Not on the list, or another layer's list: nothing.
    DeatchDataFromSelectLink(plan, LayerRoom1, five[2]);
    DeatchDataFromSelectLink(plan, LayerTategu2, five[0]);
    EXPECT_EQ(plan.elements.PickHeads[LayerRoom1].Count, 4);
    EXPECT_EQ(plan.elements.PickHeads[LayerTategu2].Count, 1);

    // Unselecting the unlisted one only clears its bit; unselecting the head moves the head.
    EXPECT_EQ(ToggleSelect(plan, five[2]), Toggled::Unselected);
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(ToggleSelect(plan, five[4]), Toggled::Unselected);
    EXPECT_EQ(ToggleSelect(plan, five[0]), Toggled::Unselected);
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(Listed(plan, LayerRoom1), (RingOrder{five[3], five[1]}));

    ClearSelectionLists(plan);
    EXPECT_TRUE(SelectionConsistent(plan));
    for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer)
        EXPECT_TRUE(Listed(plan, layer).empty());
    EXPECT_FALSE(IsSelected(plan.elements.At(fitting)));

    // A layer that carries no selection.
    plan.elements.At(five[0]).Layer = LayerIndex{15};
    EXPECT_EQ(ToggleSelect(plan, five[0]), Toggled::Unchanged);
}

}  // namespace
