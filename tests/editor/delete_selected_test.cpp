/*
 * Checks that CmdDeleteSelected removes elements according to the editor's CurState as well as the
 * selection. The first test repeats one selection under seven states and compares what survives,
 * along with the undo count, floor marking and text input. The second deletes part of a group and
 * checks the links of the member that stays. Both judge deletion through Live, which collects the
 * elements still linked into layers.
 */
#include "editor/commands/delete_selected.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "editor/selection/selection.h"
#include "transform_fixture.h"

namespace {

using editor::EditorState;
using editor_testing::Box;
using editor_testing::TransformFixture;

// An element counts as live if it is linked into a layer from LayerRoom1 to LayerKiso, both
// included. Its index alone proves nothing, since indices refer to slots in a pool that are
// reused.
std::set<model::ElementIndex> Live(const model::Plan& plan) {
    std::set<model::ElementIndex> live;
    for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer)
        for (model::ElementIndex e : editor_testing::LayerOrder(plan, layer)) live.insert(e);
    return live;
}

TEST(CmdDeleteSelected, EachStateDeletesItsOwnLayers) {
    struct Case {
        EditorState state;
        // Which of room, fitting, marked fitting, wall (floor 2's walls too), roof, exterior go.
        std::vector<bool> gone;
    };
    // The third column is the fitting that is never selected. It goes only under StateSelect,
    // where the floor is marked, and survives StateTateguSelect although the selected fitting is
    // deleted there.
    const std::vector<Case> cases = {
        {EditorState::StateSelect, {true, true, true, true, true, true}},
        {EditorState::StateRoomSelect, {true, false, false, false, false, false}},
        {EditorState::StateTateguSelect, {false, true, false, false, false, false}},
        {EditorState::StateKabeSelect, {false, false, false, true, false, false}},
        {EditorState::StateYaneSelect, {false, false, false, false, true, false}},
        {EditorState::StateGaikouSelect, {false, false, false, false, false, true}},
        {EditorState::StateRoomBox, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Deleting consumes the elements, so each state starts from a new plan.
        TransformFixture f;
        const model::ElementIndex room = f.AddRoom(Box(0, 0, 1820, 1820));
        const model::ElementIndex door = f.AddFitting({0, 0}, {600, 0});
        const model::ElementIndex onOutline = f.AddFitting({1820, 0}, {1820, 600});
        const model::ElementIndex wall =
            editor_testing::AddWall(f.plan, model::LayerGaisyu1, 0, {0, 0}, {0, 1820});
        const model::ElementIndex roof = editor_testing::AddElement(
            f.plan, model::LayerYane, model::KindYaneOutline, Box(0, 0, 100, 100), 1);
        const model::ElementIndex area = editor_testing::AddElement(
            f.plan, model::LayerGaikou, model::KindGaikouArea, Box(0, 0, 100, 100));
        for (model::ElementIndex e : {room, door, wall, roof, area}) editor::SetSelect(f.editor, e);
        // Names the fitting that marking a floor will pick out; it was left out of the selection
        // above.
        f.rooms.toMark = {onOutline};
        f.editor.CurState = c.state;
        // The input starts open so that the check below can tell whether the command closes it,
        // which happens only under StateSelect.
        f.view.overlay.txtInput.Visible = true;
        f.view.overlay.txtInput.Tag = "12";
        const int undo = f.view.undoPoints;

        editor::CmdDeleteSelected(f.editor);

        const std::set<model::ElementIndex> live = Live(f.plan);
        const std::vector<model::ElementIndex> elements = {room, door, onOutline, wall, roof, area};
        // The order of elements must match the columns of gone, since both are read with the same
        // index.
        for (size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(!live.count(elements[i]), c.gone[i]) << i;
        const bool deletes = c.state != EditorState::StateRoomBox;
        // One undo point is expected however many layers are emptied, and none for StateRoomBox,
        // which deletes nothing.
        EXPECT_EQ(f.view.undoPoints, undo + (deletes ? 1 : 0));
        EXPECT_EQ(f.rooms.markedFloors.size(), c.state == EditorState::StateSelect ? 1u : 0u);
        EXPECT_EQ(f.view.overlay.txtInput.Visible, c.state != EditorState::StateSelect);
        EXPECT_TRUE(editor_testing::SelectionConsistent(f.plan));
    }
}

// StateRoomSelect takes the room but spares the fitting, which lies on another layer, so the group
// loses only some of its members.
TEST(CmdDeleteSelected, GroupMembersOnOtherLayersLeaveNoBrokenRing) {
    TransformFixture f;
    const model::ElementIndex room = f.AddRoom(Box(0, 0, 1820, 1820));
    const model::ElementIndex door = f.AddFitting({0, 0}, {600, 0});
    const model::ElementIndex g = f.Group(model::LayerRoom1, {room, door});
    editor::SetSelect(f.editor, g);
    f.editor.CurState = EditorState::StateRoomSelect;
    editor::CmdDeleteSelected(f.editor);
    const std::set<model::ElementIndex> live = Live(f.plan);
    EXPECT_FALSE(live.count(room));
    ASSERT_TRUE(live.count(door));
    // With the rest of the ring gone, the fitting must become a plain ungrouped element. A
    // leftover GroupNext or GroupParent would lead to slots that no longer belong to its group.
    EXPECT_EQ(f.el(door).GroupNext, model::kNoElement);
    EXPECT_EQ(f.el(door).GroupParent, model::kNoElement);
    EXPECT_TRUE(editor_testing::SelectionConsistent(f.plan));
}

}  // namespace
