/*
 * Exercises the pick lists, chains of elements kept per layer with a head, a count and a PickNext
 * link in the element. Picks walk a layer's own list and push the matching elements onto the front
 * of its pick list; deletions and clears then work from that list or from the element marks. The
 * tests build a small plan with Fill, run an operation and read the chain back with Picked. Sheet
 * rows go to a RecordingSheetRows, which logs the deletions asked for and can be told to fail.
 */
#include "model/pick_lists.h"

#include <gtest/gtest.h>

#include "model/plan.h"
#include "model/recording_sheet_rows.h"
#include "model/records/kind_records.h"

namespace {

using namespace model;
using model_test::Calls;
using model_test::RecordingSheetRows;

// The values the picks filter by. Flags combines the kind code with the state bits, and generated
// is -1 for true and 0 for false.
struct ElementSpec {
    int16_t flags;
    int16_t subType;
    int16_t generated;
};

// Elements 0.. in the rooms layer of floor 1 (the list holds them newest first).
void Fill(Plan& plan, const std::vector<ElementSpec>& elements) {
    // The plan must be fresh: the tests address elements by their position in the spec list, which
    // holds while the pool hands out 0, 1, 2 and so on.
    for (const ElementSpec& s : elements) {
        PlanElement& e = plan.elements.At(NewElement(plan, LayerRoom1));
        e.Flags = s.flags;
        e.SubType = s.subType;
        e.Generated = s.generated;
    }
}

// The listed elements as Integers, so the cases can list them; a list closed into a ring ends after as
// many entries as the pool has slots.
std::vector<int16_t> Picked(const Plan& plan, LayerIndex layer) {
    std::vector<int16_t> out;
    for (auto i = plan.elements.PickHeads[layer].Head;
         i != kNoElement && out.size() < plan.elements.ElementPool.size(); i = plan.elements.At(i).PickNext) {
        out.push_back(i.value());
    }
    // The stored count must agree with the chain at each reading. This has to be an EXPECT,
    // because a gtest ASSERT returns without a value and this function returns one.
    EXPECT_EQ(static_cast<size_t>(plan.elements.PickHeads[layer].Count), out.size());
    return out;
}

// The rows differ in one or two properties at a time, so that the filters give different answers.
// Element 2 shows the effect of hiding: a pick by kind passes it over, while PickGenerated, which
// ignores the kind, takes it.
const std::vector<ElementSpec> kMixed = {
    {KindCode(KindRoom), 3, 0},                             // 0
    {KindCode(KindRoom) | FlagSelected | FlagMark, 3, -1},  // 1: selected and marked still have the kind
    {KindCode(KindRoom) | FlagHidden, 3, -1},               // 2: hidden has none
    {KindCode(KindBihin), 3, -1},                           // 3
    {KindCode(KindRoom), 4, -1},                            // 4
};

TEST(PickLists, EachPickTakesTheMatchingElementsOfTheLayer) {
    struct Case {
        const char* name;
        platform::Status (*pick)(Plan&);
        std::vector<int16_t> picked;  // last pushed first
    };
    // The layer list runs 4 3 2 1 0 and a pick pushes onto the front, so the results come out in
    // ascending order. The last case picks in LayerRoom2 and expects the list of LayerRoom1 to
    // stay empty.
    const Case cases[] = {
        {"generated", [](Plan& p) { return PickGenerated(p, LayerRoom1); }, {1, 2, 3, 4}},
        {"kind", [](Plan& p) { return PickKind(p, LayerRoom1, KindRoom); }, {0, 1, 4}},
        {"kind and subtype", [](Plan& p) { return PickKindSubType(p, LayerRoom1, KindRoom, 3); }, {0, 1}},
        {"generated kind", [](Plan& p) { return PickGeneratedKind(p, LayerRoom1, KindRoom); }, {1, 4}},
        {"generated kind and subtype",
         [](Plan& p) { return PickGeneratedKindSubType(p, LayerRoom1, KindRoom, 4); },
         {4}},
        {"other layer", [](Plan& p) { return PickKind(p, LayerRoom2, KindRoom); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plan plan;
        Fill(plan, kMixed);
        EXPECT_TRUE(c.pick(plan).ok());
        EXPECT_EQ(Picked(plan, LayerRoom1), c.picked);
        EXPECT_EQ(plan.elements.At(ElementIndex{0}).Flags & FlagSelected, 0);  // picking selects nothing
    }
}

TEST(PickLists, AddToPickListUsesTheElementsOwnLayer) {
    Plan plan;
    auto a = NewElement(plan, LayerTategu3);
    auto b = NewElement(plan, LayerTategu3);
    EXPECT_TRUE(AddToPickList(plan, a).ok());
    EXPECT_TRUE(AddToPickList(plan, kNoElement).ok());  // no element: nothing to add
    EXPECT_TRUE(AddToPickList(plan, b).ok());
    EXPECT_EQ(Picked(plan, LayerTategu3), (std::vector<int16_t>{b.value(), a.value()}));
}

// A second pick of a listed element would link it to itself: every pick leaves it listed once.
TEST(PickLists, AnElementPickedTwiceIsListedOnce) {
    Plan plan;
    Fill(plan, kMixed);
    ASSERT_TRUE(AddToPickList(plan, ElementIndex{1}));
    ASSERT_TRUE(AddToPickList(plan, ElementIndex{1}));
    EXPECT_EQ(Picked(plan, LayerRoom1), (std::vector<int16_t>{1}));
    ASSERT_TRUE(PickGeneratedKind(plan, LayerRoom1, KindRoom));
    ASSERT_TRUE(PickGenerated(plan, LayerRoom1));
    // From the list 1, the generated rooms add 4 and pass over 1, giving 4 1. PickGenerated then
    // meets 4 3 2 1 and pushes 3 and 2, giving 2 3 4 1.
    EXPECT_EQ(Picked(plan, LayerRoom1), (std::vector<int16_t>{2, 3, 4, 1}));
    // Adding a listed element again does not move it to the front either: 4 keeps its place in the
    // middle.
    ASSERT_TRUE(AddToPickList(plan, ElementIndex{4}));
    EXPECT_EQ(Picked(plan, LayerRoom1), (std::vector<int16_t>{2, 3, 4, 1}));
}

// What a generator gathers goes; the selection the list held stays listed and selected, in its order,
// less what the generator gathered itself.
TEST(PickLists, DeleteGatheredTakesOnlyWhatItGathered) {
    Plan plan;
    RecordingSheetRows rows;
    Fill(plan, {{KindCode(KindRoom) | FlagSelected, 0, 0},    // 0: the user's, selected
                {KindCode(KindRoom), 0, -1},                  // 1: generated
                {KindCode(KindRoom) | FlagSelected, 0, -1},   // 2: generated, selected
                {KindCode(KindRoom) | FlagSelected, 0, 0}});  // 3: the user's, selected
    // The list is now 3 2 0. The gathering takes 1 and 2, so element 2 is both selected and
    // gathered: it is deleted and drops out of the list, leaving 3 0.
    for (int16_t i : {0, 2, 3}) ASSERT_TRUE(AddToPickList(plan, ElementIndex{i}));
    ASSERT_TRUE(DeleteGathered(plan, rows, LayerRoom1, [&] { return PickGenerated(plan, LayerRoom1); }));
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 2);
    EXPECT_EQ(Picked(plan, LayerRoom1), (std::vector<int16_t>{3, 0}));
    EXPECT_NE(plan.elements.At(ElementIndex{0}).Flags & FlagSelected, 0);

    // A gathering that fails deletes nothing and leaves the list as it was.
    const platform::Status refused = DeleteGathered(plan, rows, LayerRoom1, [&] {
        platform::Status s = PickKind(plan, LayerRoom1, KindRoom);
        // Join folds the second status into the first. The pick on kNoLayer fails, so the
        // gathering as a whole counts as failed although its first pick found elements, and those
        // must survive.
        s.Join(PickKind(plan, kNoLayer, KindRoom));
        return s;
    });
    EXPECT_FALSE(refused);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 2);
    EXPECT_EQ(Picked(plan, LayerRoom1), (std::vector<int16_t>{3, 0}));
}

// An element outside every layer, or one whose layer lies past the pick lists, is refused with the
// reason, and neither the pick lists nor the element change; so is every operation on such a layer.
TEST(PickLists, ALayerOutsideThePickListsIsRefused) {
    Plan plan;
    RecordingSheetRows rows;
    Fill(plan, {{KindCode(KindRoom), 0, 0}});
    ASSERT_TRUE(AddToPickList(plan, ElementIndex{0}));
    const ElementIndex unlinked = NewElement(plan, kNoLayer);
    const ElementIndex past = NewElement(plan, kNoLayer);
    // The value 7 serves as a marker: if a refused call wrote the link before it checked the
    // layer, the comparison at the end would show it.
    plan.elements.At(unlinked).PickNext = ElementIndex{7};
    plan.elements.At(past).PickNext = ElementIndex{7};
    // Valid layer indices end at kLayerHeadCount - 1, so this is the first one past the heads.
    plan.elements.At(past).Layer = LayerIndex{kLayerHeadCount};
    const ElementStore before = plan.elements;
    for (ElementIndex e : {unlinked, past}) {
        platform::Status s = AddToPickList(plan, e);
        ASSERT_FALSE(s);
        // The message has to name the element by its index, so that the reason can be traced to
        // it.
        EXPECT_NE(s.error().message.find("element " + std::to_string(e.value())), std::string::npos);
    }
    for (LayerIndex layer : {kNoLayer, LayerIndex{kLayerHeadCount}}) {
        SCOPED_TRACE(layer.value());
        EXPECT_FALSE(PickGenerated(plan, layer));
        EXPECT_FALSE(PickKind(plan, layer, KindRoom));
        EXPECT_FALSE(PickKindSubType(plan, layer, KindRoom, 0));
        EXPECT_FALSE(PickGeneratedKind(plan, layer, KindRoom));
        EXPECT_FALSE(PickGeneratedKindSubType(plan, layer, KindRoom, 0));
        EXPECT_FALSE(DeletePickList(plan, rows, layer));
        EXPECT_FALSE(DeletePickedOfKind(plan, rows, layer, KindRoom));
        EXPECT_FALSE(ClearPickList(plan, layer));
        EXPECT_FALSE(ClearElementMarks(plan, layer));
        EXPECT_FALSE(DeleteMarkedElements(plan, rows, layer));
    }
    EXPECT_TRUE(plan.elements.PickHeads.Heads == before.PickHeads.Heads);
    EXPECT_TRUE(plan.elements.LayerHeads.Heads == before.LayerHeads.Heads);
    EXPECT_EQ(plan.elements.At(unlinked).PickNext, ElementIndex{7});
    EXPECT_EQ(plan.elements.At(past).PickNext, ElementIndex{7});
    // No refused deletion got as far as the sheet rows, and the element listed at the start is
    // still listed in its own layer.
    EXPECT_TRUE(rows.calls.empty());
    EXPECT_EQ(Picked(plan, LayerRoom1), (std::vector<int16_t>{0}));
}

TEST(PickLists, DeletePickedOfKindKeepsTheOthersListed) {
    Plan plan;
    RecordingSheetRows rows;
    Fill(plan, {{KindCode(KindRoom), 0, 0},
                {KindCode(KindBihin), 0, 0},
                {KindCode(KindRoom), 0, 0},
                {KindCode(KindRoom), 0, 0},
                {KindCode(KindBihin), 0, 0}});
    for (int16_t i : {0, 1, 2, 3, 4})
        EXPECT_TRUE(AddToPickList(plan, ElementIndex{i}).ok());  // list: 4 3 2 1 0
    // Removing 3 and 2, two neighbours in the middle, and 0 at the tail means relinking 4 to 1 and
    // ending the chain at 1.
    EXPECT_TRUE(DeletePickedOfKind(plan, rows, LayerRoom1, KindRoom).ok());
    EXPECT_EQ(Picked(plan, LayerRoom1), (std::vector<int16_t>{4, 1}));
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 2);
    // The two fixtures still listed are the last elements of the layer, so deleting them must
    // empty the layer list as well as the pick list.
    EXPECT_TRUE(DeletePickList(plan, rows, LayerRoom1).ok());
    EXPECT_EQ(Picked(plan, LayerRoom1), (std::vector<int16_t>{}));
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 0);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Head, kNoElement);
}

// Estimation rows that cannot be deleted do not stop the deletion of the listed elements; every
// operation that deletes hands the failure to its caller.
TEST(PickLists, RowsThatCannotBeDeletedReachTheCaller) {
    struct Case {
        const char* name;
        platform::Status (*remove)(Plan&, RecordingSheetRows&);
    };
    const Case cases[] = {
        {"pick list", [](Plan& p, RecordingSheetRows& r) { return DeletePickList(p, r, LayerRoom1); }},
        {"picked of kind",
         [](Plan& p, RecordingSheetRows& r) { return DeletePickedOfKind(p, r, LayerRoom1, KindRoom); }},
        {"marked", [](Plan& p, RecordingSheetRows& r) { return DeleteMarkedElements(p, r, LayerRoom1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plan plan;
        RecordingSheetRows rows;
        // One setup serves the three cases: the elements carry the delete mark for
        // DeleteMarkedElements and are put on the pick list below for the other two.
        Fill(plan,
             {{KindCode(KindRoom) | FlagDeleteMark, 0, 0}, {KindCode(KindRoom) | FlagDeleteMark, 0, 0}});
        for (int16_t i : {0, 1}) {
            const ElementIndex e{i};
            plan.elements.At(e).KindIndex = NewRoomRecord(plan, e);
            // A room record that claims a sheet makes the deletion of its element ask for its rows
            // to be deleted, which is the call that fails here.
            plan.records.RoomRecords[plan.elements.At(e).KindIndex].HasSheet = -1;
            ASSERT_TRUE(AddToPickList(plan, e));
        }
        rows.failWith = "database is locked";
        const platform::Status s = c.remove(plan, rows);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.error().message, "database is locked");
        // Both deletions are attempted, newest element first, so the first failure does not end
        // the loop. The message checked above appears once although two calls failed.
        EXPECT_EQ(rows.calls, (Calls{"delete 2 1", "delete 2 0"}));
        EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 0);
    }
}

TEST(PickLists, ClearPickListClearsSelectionOnlyWhenItCountsElements) {
    Plan plan;
    Fill(plan, {{KindCode(KindRoom) | FlagSelected, 0, 0}, {KindCode(KindRoom) | FlagSelected, 0, 0}});
    EXPECT_TRUE(AddToPickList(plan, ElementIndex{0}).ok());
    EXPECT_TRUE(AddToPickList(plan, ElementIndex{1}).ok());
    // With a count of 0, ClearPickList resets the head but does not walk the chain, so the
    // elements keep FlagSelected.
    plan.elements.PickHeads[LayerRoom1].Count = 0;  // a chain the count does not know of
    EXPECT_TRUE(ClearPickList(plan, LayerRoom1).ok());
    EXPECT_EQ(plan.elements.At(ElementIndex{0}).Flags, KindCode(KindRoom) | FlagSelected);
    EXPECT_EQ(plan.elements.PickHeads[LayerRoom1].Head, kNoElement);

    // The same two elements are listed again, now with a true count of 2, and clearing takes
    // FlagSelected off both.
    EXPECT_TRUE(AddToPickList(plan, ElementIndex{0}).ok());
    EXPECT_TRUE(AddToPickList(plan, ElementIndex{1}).ok());
    EXPECT_TRUE(ClearPickList(plan, LayerRoom1).ok());
    EXPECT_EQ(plan.elements.At(ElementIndex{0}).Flags, KindCode(KindRoom));
    EXPECT_EQ(plan.elements.At(ElementIndex{1}).Flags, KindCode(KindRoom));
    EXPECT_EQ(plan.elements.PickHeads[LayerRoom1].Count, 0);
}

TEST(PickLists, MarksAreClearedAndDeleteMarkedElementsDeletesThem) {
    Plan plan;
    RecordingSheetRows rows;
    // Elements 0 and 2 carry the delete mark, and hiding does not spare 2. Element 1 has the other
    // mark, so it stays, together with 3.
    Fill(plan, {{KindCode(KindRoom) | FlagDeleteMark, 0, 0},
                {KindCode(KindRoom) | FlagMark | FlagSelected, 0, 0},
                {KindCode(KindRoom) | FlagDeleteMark | FlagHidden, 0, 0},
                {KindCode(KindRoom), 0, 0}});
    EXPECT_TRUE(AddToPickList(plan, ElementIndex{1}).ok());
    EXPECT_TRUE(DeleteMarkedElements(plan, rows, LayerRoom1).ok());
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 2);
    // Element 3 is the newest one left, so it heads the layer list once 2 has gone.
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Head, ElementIndex{3});
    EXPECT_EQ(plan.elements.At(ElementIndex{1}).Flags,
              KindCode(KindRoom) | FlagMark);  // its pick list was cleared first
    EXPECT_TRUE(ClearElementMarks(plan, LayerRoom1).ok());
    EXPECT_EQ(plan.elements.At(ElementIndex{1}).Flags, KindCode(KindRoom));
}

}  // namespace
