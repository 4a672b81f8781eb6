/*
 * Checks the rules that choose a popup menu and switch its items on or off. PopupForState maps an
 * editor state and the place of the click to a menu name. For the edit menu the tests fill a
 * PopupPlan, select elements in it and call Open, which gathers counts and flags from the plan and
 * turns them into item states; the roof and fixture menus are asked on the plan directly. The rest
 * covers the element a stacking command acts on, the selected stairs and the cutting of strings at
 * a NUL.
 */
#include "shell/popup_rules.h"

#include <gtest/gtest.h>

#include "editor/redraw/screen_redraw.h"
#include "editor/selection/group_rings.h"
#include "editor/selection/selection_lists.h"
#include "model/element_builders.h"
#include "model/records/kind_records.h"

namespace {

using model_testing::AddElement;
using shell::PopupSource;

// The subtype that marks a fixture as the compass. Open passes it to the rules and the compass
// test gives it to an element; the two must agree for the mark to be found.
constexpr int16_t kCompass = 250;

TEST(PopupForState, OpensThePopupOfTheState) {
    // An empty name means that no popup opens. Canvas and handle are listed apart because they
    // differ in some states: 51 opens a menu only on a handle, 35 only on the canvas.
    struct Case {
        int16_t state;
        const char* canvas;
        const char* handle;
    };
    const std::vector<Case> cases = {
        {0, "mnuPopupEdit", "mnuPopupEdit"},
        {10, "mnuPopupYaneEdit", "mnuPopupYaneEdit"},
        {11, "mnuPopupTateguEdit", "mnuPopupTateguEdit"},
        {18, "mnuPopupBihinEdit", "mnuPopupBihinEdit"},
        {20, "mnuPopupKabeEdit", "mnuPopupKabeEdit"},
        {43, "mnuPopupKabeEdit", "mnuPopupKabeEdit"},
        {51, "", "mnuPopupKabeEdit"},
        {33, "mnuPopupGaikouEdit", "mnuPopupGaikouEdit"},
        {35, "mnuPopupHojyoEdit", ""},
        {1, "", ""},
        {8, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::PopupForState(c.state, PopupSource::Canvas), c.canvas) << c.state;
        EXPECT_EQ(shell::PopupForState(c.state, PopupSource::Handle), c.handle) << c.state;
        // The name label opens the edit menu whatever the state, even in 1 and 8, where the other
        // two sources open nothing.
        EXPECT_EQ(shell::PopupForState(c.state, PopupSource::NameLabel), "mnuPopupEdit") << c.state;
    }
}

// A plan of floor 1 whose elements the cases select.
struct PopupPlan {
    model::Plan plan;
    model::ElementIndex Room(int16_t sizeDisp = 0) {
        const auto e = AddElement(plan, model::LayerRoom1, model::KindRoom, {{0, 0}, {10, 0}, {10, 10}});
        // Must be set before the next line, which finds the new record through KindIndex to store
        // the size display.
        plan.elements.At(e).KindIndex = model::NewRoomRecord(plan, e);
        plan.records.RoomRecords[plan.elements.At(e).KindIndex].SizeDisp = sizeDisp;
        return e;
    }
    model::ElementIndex Add(int16_t layer, model::ElementKind kind, int16_t subType = 0) {
        return AddElement(plan, layer, kind, {{0, 0}, {10, 0}}, subType);
    }
    // Adds to what is selected already: later calls in a test widen the selection and do not
    // replace it.
    void Select(std::initializer_list<model::ElementIndex> elements) {
        for (model::ElementIndex e : elements) editor::ToggleSelect(plan, e);
    }
    // Gathers afresh at each call, so selections made since the last one count. The undo flag and
    // the shown dimension values are set by hand; with the latter fixed to true, mnuSunpouValue
    // depends on the selection alone.
    shell::PopupStates Open(bool canUndo = false) {
        shell::EditPopupInputs in = shell::GatherEditPopupInputs(plan, model::kFloor1, kCompass);
        in.canUndo = canUndo;
        in.sunpouValueShown = true;
        return shell::EditPopupStates(in);
    }
};

bool On(const shell::PopupStates& s, const char* item) {
    // The item must have an entry in the states. The size marks have none when two rooms are
    // selected, so that case is tested with count instead.
    return s.at(item).enabled;
}

TEST(EditPopup, EnablesTheItemsThatFitTheSelection) {
    {
        PopupPlan p;
        // Two rooms are enough to connect, but too many for the items that work on a single room,
        // such as the name and the attributes.
        p.Select({p.Room(), p.Room()});
        const auto s = p.Open();
        for (const char* item : {"mnuDelete", "mnuCopy", "mnuRevCopy", "mnuKaiten", "mnuRoomConnect"})
            EXPECT_TRUE(On(s, item)) << item;
        for (const char* item : {"mnuEditRoomName", "mnuRoomAttrChange", "mnuDispRoomName", "mnuTateguChange",
                                 "mnuBihinChange", "mnuKaidanChange", "mnuSunpouValue", "mnuUndo"})
            EXPECT_FALSE(On(s, item)) << item;
        // The size marks keep what they had.
        EXPECT_EQ(s.count("mnuRoomNameOnly"), 0u);
    }
    {
        PopupPlan p;
        const auto a = p.Room(), b = p.Room();
        p.Select({a, b});
        // Grouping is the only difference from the two rooms above, so it alone switches
        // mnuRoomConnect off.
        ASSERT_NE(editor::MakeGroup(p.plan, model::LayerRoom1), model::kNoElement);
        EXPECT_FALSE(On(p.Open(), "mnuRoomConnect"));
    }
    {
        PopupPlan p;
        p.Select({p.Add(1, model::KindBihin)});
        const auto s = p.Open(true);
        EXPECT_TRUE(On(s, "mnuBihinChange"));
        EXPECT_TRUE(On(s, "mnuUndo"));
        // The fixture is still selected; the added room makes the selection mixed, and that
        // switches the fixture change off.
        p.Select({p.Room()});
        EXPECT_FALSE(On(p.Open(), "mnuBihinChange"));
    }
    {
        PopupPlan p;
        p.Select({p.Add(model::LayerGaikou, model::KindGaikouArea)});
        const auto s = p.Open();
        EXPECT_TRUE(On(s, "mnuDelete"));
        EXPECT_TRUE(On(s, "mnuKaiten"));
        EXPECT_FALSE(On(s, "mnuRoomConnect"));
    }
    {
        PopupPlan p;
        // One element of each kind: here the other selected kinds do not switch an item off,
        // unlike the fixture change above.
        p.Select({p.Add(1, model::KindSunpou), p.Add(4, model::KindTategu), p.Add(1, model::KindKaidan)});
        const auto s = p.Open();
        EXPECT_TRUE(On(s, "mnuSunpouValue"));
        EXPECT_TRUE(On(s, "mnuTateguChange"));
        EXPECT_TRUE(On(s, "mnuKaidanChange"));
    }
    {
        // Rooms count on the current floor only; walls on every floor.
        PopupPlan p;
        // If both rooms counted, mnuDispRoomName would be off, as it is for two rooms on one
        // floor.
        p.Select({p.Room(), p.Add(2, model::KindRoom)});
        EXPECT_TRUE(On(p.Open(), "mnuDispRoomName"));
        PopupPlan q;
        q.Select({q.Add(9, model::KindKabe)});
        EXPECT_TRUE(On(q.Open(), "mnuDelete"));
    }
}

TEST(EditPopup, CompassMarkForbidsCopies) {
    PopupPlan p;
    // The compass is not selected; its presence in the plan is enough to forbid the copies, while
    // deleting the selected room stays possible.
    p.Add(model::LayerGaikou, model::KindBihin, kCompass);
    p.Select({p.Room()});
    const auto s = p.Open();
    EXPECT_FALSE(On(s, "mnuCopy"));
    EXPECT_FALSE(On(s, "mnuRevCopy"));
    EXPECT_TRUE(On(s, "mnuDelete"));
}

TEST(EditPopup, MarksTheSelectedRoomsSizeDisplay) {
    // Mode 9 is outside the four known ones: its empty name equals no item, so all four marks have
    // to be present and unchecked.
    const std::vector<std::pair<int16_t, const char*>> marks = {{0, "mnuRoomNameOnly"},
                                                                {1, "mnuRoomNameSize"},
                                                                {2, "mnuRoomNameSizeOnly"},
                                                                {3, "mnuRoomNameHide"},
                                                                {9, ""}};
    for (const auto& [mode, marked] : marks) {
        PopupPlan p;
        p.Select({p.Room(mode)});
        const auto s = p.Open();
        EXPECT_TRUE(On(s, "mnuDispRoomName"));
        for (const char* item :
             {"mnuRoomNameOnly", "mnuRoomNameSize", "mnuRoomNameSizeOnly", "mnuRoomNameHide"})
            EXPECT_EQ(s.at(item).checked, std::string(item) == marked) << mode << " " << item;
    }
}

TEST(OtherPopups, FollowTheirSelections) {
    PopupPlan p;
    const auto eaves = p.Add(model::LayerYane, model::KindNokiBase);
    const auto face = p.Add(model::LayerYane, model::KindYaneFace);
    EXPECT_FALSE(shell::YanePopupStates(p.plan).at("mnuYaneKaiten").enabled);
    p.Select({eaves});
    auto s = shell::YanePopupStates(p.plan);
    EXPECT_TRUE(s.at("mnuNokiChange").enabled);
    EXPECT_TRUE(s.at("mnuDeleteYane").enabled);
    // The eaves stay selected, so two roof elements are selected now and the eaves change goes
    // off.
    p.Select({face});
    EXPECT_FALSE(shell::YanePopupStates(p.plan).at("mnuNokiChange").enabled);

    EXPECT_FALSE(shell::BihinPopupStates(p.plan, model::kFloor1).at("mnuDeleteBihin").enabled);
    p.Select({p.Add(1, model::KindBihin)});
    EXPECT_TRUE(shell::BihinPopupStates(p.plan, model::kFloor1).at("mnuDeleteBihin").enabled);
    // The same selection asked for another floor: a fixture on floor 1 does not count on floor 2.
    EXPECT_FALSE(shell::BihinPopupStates(p.plan, model::kFloor2).at("mnuDeleteBihin").enabled);
    // Eaves, face and fixture: the three calls of Select added up, over the roof layer and the
    // floor.
    EXPECT_EQ(editor::CountAllSelectData(p.plan), 3);
}

TEST(StackingTarget, PrefersTheCurrentFloor) {
    PopupPlan p;
    const auto part = p.Add(model::LayerGaikou, model::KindGaikouPart);
    EXPECT_EQ(shell::StackingTarget(p.plan, model::kFloor1), -1);
    p.Select({part});
    EXPECT_EQ(shell::StackingTarget(p.plan, model::kFloor1), part.value());
    const auto room = p.Room();
    p.Select({room});
    // The exterior part is still selected, so this shows the order of choice: the element on the
    // floor wins, and the part is taken only when the floor has none.
    EXPECT_EQ(shell::StackingTarget(p.plan, model::kFloor1), room.value());
    const auto stairs = p.Add(1, model::KindKaidan);
    // Stairs that are in the plan but not selected give -1.
    EXPECT_EQ(shell::SelectedKaidan(p.plan, model::kFloor1), -1);
    p.Select({stairs});
    EXPECT_EQ(shell::SelectedKaidan(p.plan, model::kFloor1), stairs.value());
}

TEST(ModifyString, CutsAtTheFirstNul) {
    using namespace std::string_literals;
    // The s suffix keeps all seven characters, the NUL included. A plain literal would end at the
    // NUL when converted, and the cut would go untested.
    EXPECT_EQ(shell::ModifyString("abc\0def"s), "abc");
    EXPECT_EQ(shell::ModifyString("abcdef"), "abcdef");
    EXPECT_EQ(shell::ModifyString("\0abc"s), "");
    EXPECT_EQ(shell::ModifyString(""), "");
}

}  // namespace
