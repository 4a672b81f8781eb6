// The selection commands on an editor with a recording view, the selection checked after every step.
#include "editor/selection/selection.h"

#include <gtest/gtest.h>

#include "editor/commands/group_commands.h"
#include "editor/editor_fixture.h"
#include "editor/selection/group_rings.h"
#include "editor/selection/selection_lists.h"
#include "editor/selection_fixture.h"
#include "model/records/kabe_types.h"

namespace {

using namespace model;
using namespace editor;
using editor_testing::AddColumn;
using editor_testing::AddElement;
using editor_testing::AddFittingPair;
using editor_testing::AddWall;
using editor_testing::Box;
using editor_testing::Listed;
using editor_testing::Ring;
using editor_testing::SelectionConsistent;
using PickOrder = editor_testing::Elements;

// Floor 1: rooms a and b grouped as G1, G1 and a line grouped as g; a free room c; a fitting pair; a
// wall; an exterior area and a placed part.
class Selecting : public ::testing::Test, protected editor_testing::EditorFixture {
  protected:
    // Builds two nested groups in the order the tests rely on. b is toggled before a because the
    // pick list runs from the last toggled, so it reads a, b when the inner group is made, and the
    // ring becomes g1, a, b.
    Selecting() {
        a = AddElement(plan, LayerRoom1, KindRoom, Box(0, 0, 1000, 1000));
        b = AddElement(plan, LayerRoom1, KindRoom, Box(1000, 0, 1000, 1000));
        line = AddElement(plan, LayerRoom1, KindLine, {{0, 1500}, {2000, 1500}});
        c = AddElement(plan, LayerRoom1, KindRoom, Box(3000, 0, 1000, 1000));
        pair = AddFittingPair(plan, LayerTategu1, {3000, 0}, {3400, 0}, {3800, 0});
        wall = AddWall(plan, LayerGaisyu1, KabeTypeWall, {0, 0}, {4000, 0});
        area = AddElement(plan, LayerGaikou, KindGaikouArea, Box(-500, -500, 100, 100));
        part = AddElement(plan, LayerGaikou, KindGaikouPart, {{-500, 500}, {-400, 500}});
        ToggleSelect(plan, b);
        ToggleSelect(plan, a);
        g1 = MakeGroup(plan, LayerRoom1);
        // ToggleSelect flips a state rather than setting it. Any member still selected at this
        // point would be dropped by the toggles below and be missing from the outer group, so the
        // lists are emptied first.
        ClearSelectionLists(plan);
        ToggleSelect(plan, line);
        // ToggleSelect acts on one element and does not follow its ring, so the inner group has to
        // be put in member by member, its head included.
        for (ElementIndex m : Ring(plan, g1)) ToggleSelect(plan, m);
        g = MakeGroup(plan, LayerRoom1);
        ClearSelectionLists(plan);
        // Tests count redraws from zero, whatever the building above caused.
        view.redraws = 0;
    }
    bool Selected(ElementIndex i) const { return IsSelected(plan.elements.At(i)); }
    // Sets the two opposite corners that the band commands read from the editor. They may come in
    // either order, as one of the band cases checks.
    void Band(Point p, Point q) {
        editor.FirstPoint = p;
        editor.SecondPoint = q;
    }

    // g heads the outer ring g, g1, a, b, line. g1 is an ordinary member there, followed directly
    // by its own members a and b.
    ElementIndex a, b, line, c, wall, area, part, g1 = kNoElement, g = kNoElement;
    std::pair<ElementIndex, ElementIndex> pair;
};

TEST_F(Selecting, AMemberOfANestedGroupSelectsTheWholeOuterRingWithOneRedraw) {
    // a sits two levels down, inside g1 inside g. The click has to climb to the outermost head and
    // toggle from there, not stop at g1.
    SetSelect(editor, a);
    ASSERT_TRUE(SelectionConsistent(plan));
    for (ElementIndex m : {g, g1, a, b, line}) EXPECT_TRUE(Selected(m)) << m;
    EXPECT_FALSE(Selected(c));
    EXPECT_EQ(view.redraws, 1);
    EXPECT_EQ(view.drawLevel, 0);
    // Head first, then in ring order: the list runs from the last toggled.
    EXPECT_EQ(Listed(plan, LayerRoom1), (PickOrder{line, b, a, g1, g}));

    // A different member of the same ring undoes the selection, so it does not matter which member
    // was clicked first.
    SetSelect(editor, b);
    ASSERT_TRUE(SelectionConsistent(plan));
    for (ElementIndex m : {g, g1, a, b, line}) EXPECT_FALSE(Selected(m)) << m;
    EXPECT_EQ(view.redraws, 2);

    // Members in mixed states stay mixed: each is flipped on its own.
    ToggleSelect(plan, a);
    // Only a is selected before this click. Flipping all five members leaves a off and the other
    // four on; the group is not brought to one common state.
    SetSelect(editor, line);
    ASSERT_TRUE(SelectionConsistent(plan));
    EXPECT_FALSE(Selected(a));
    EXPECT_TRUE(Selected(b));
    // A free element toggles alone, without a redraw.
    SetSelect(editor, c);
    EXPECT_TRUE(Selected(c));
    // The two clicks on the group and the one on line make three redraws. Neither the bare
    // ToggleSelect on a nor the click on the free room c adds to them.
    EXPECT_EQ(view.redraws, 3);
    ASSERT_TRUE(SelectionConsistent(plan));
}

TEST_F(Selecting, RubberBandsTakeWholeElementsAndWholeGroups) {
    struct Case {
        const char* what;
        Point p, q;
        model::ElementKind kind;
        PickOrder selected;
    };
    // Room c covers x 3000 to 4000 and y 0 to 1000. A band includes its low edges but not its high
    // ones, so it may start at 3000, 0 but must reach 4001, 1001 to take c; with equal y values it
    // covers nothing. A grouped element counts only with its whole ring, and the kind asked for is
    // compared with the ring's head, so a and b are not found as rooms.
    const Case cases[] = {
        {"left and top edges inside", {3000, 0}, {4001, 1001}, KindRoom, {c}},
        {"right edge outside", {3000, 0}, {4000, 1001}, KindRoom, {}},
        {"bottom edge outside", {3000, 0}, {4001, 1000}, KindRoom, {}},
        {"drawn from the other corner", {4001, 1001}, {3000, 0}, KindRoom, {c}},
        {"part of a group", {-1, -1}, {1001, 1001}, kAnyKind, {}},
        {"a grouped room is no room of its own", {-1, -1}, {2001, 2001}, KindRoom, {}},
        {"the whole group, for the kind of its head", {-1, -1}, {2001, 2001}, KindGroup, {g, g1, a, b, line}},
        {"the whole group, any kind", {-1, -1}, {2001, 2001}, kAnyKind, {g, g1, a, b, line}},
        {"without height", {-1, 0}, {5000, 0}, kAnyKind, {}},
    };
    for (const Case& k : cases) {
        // A band flips what it encloses, so a selection left from the previous case would turn
        // this one's result around.
        ClearSelectionLists(plan);
        view.redraws = 0;
        Band(k.p, k.q);
        SelectInRect(editor, LayerRoom1, k.kind, HandleMarks::Make);
        EXPECT_TRUE(SelectionConsistent(plan)) << k.what;
        PickOrder selected;
        for (ElementIndex m : {a, b, line, c, g1, g})
            if (Selected(m)) selected.push_back(m);
        // Both sides are sorted because a case states which elements are picked, not in what
        // order.
        std::sort(selected.begin(), selected.end());
        PickOrder expected = k.selected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(selected, expected) << k.what;
        // One redraw is expected even from a band that encloses nothing.
        EXPECT_EQ(view.redraws, 1) << k.what;
        EXPECT_EQ(view.drawLevel, 0) << k.what;
    }
    // A band around a selected room unselects it.
    Band({3000, 0}, {4001, 1001});
    // c starts out unselected, since the last case picked nothing. The same band is then used
    // twice, selecting and unselecting it.
    SelectInRect(editor, LayerRoom1, KindRoom, HandleMarks::Make);
    EXPECT_TRUE(Selected(c));
    SelectInRect(editor, LayerRoom1, KindRoom, HandleMarks::Make);
    EXPECT_FALSE(Selected(c));
    // A fitting pair for kind 2 when both halves lie inside.
    Band({3001, -1}, {3801, 1});
    // The first half runs from x 3000 to 3400, so a band starting at 3001 cuts it off, and the
    // pair's head stays unselected although the second half lies inside.
    SelectInRect(editor, LayerTategu1, KindTategu, HandleMarks::Make);
    EXPECT_FALSE(Selected(pair.first));
    Band({3000, -1}, {3801, 1});
    // Starting at 3000 the band holds both halves, 3000 to 3400 and 3400 to 3800. Its y range of
    // -1 to 1 gives it height around fittings lying on y 0.
    SelectInRectBySub(editor, LayerTategu1, KindTategu, 0);
    EXPECT_TRUE(Selected(pair.first));
    EXPECT_TRUE(Selected(pair.second));
    EXPECT_TRUE(SelectionConsistent(plan));
}

TEST_F(Selecting, ColumnAndRoofFaceBands) {
    // Column and wall share a layer and both lie within the band, so only the record's type can
    // tell them apart.
    const ElementIndex column = AddColumn(plan, LayerGaisyu1, KabeTypeKudaHasira, {500, 500});
    const ElementIndex face = AddElement(plan, LayerYane, KindYaneFace, Box(0, 0, 100, 100), 1);
    const ElementIndex made = AddElement(plan, LayerYane, KindYaneFace, Box(0, 0, 100, 100), 1);
    // The two roof faces are alike in outline, layer and subtype. This mark alone keeps the second
    // out of the band's selection.
    plan.elements.At(made).Generated = 1;
    Band({-10, -10}, {5000, 5000});
    SelectHasiraInRect(editor, model::kFloor1);
    EXPECT_TRUE(Selected(column));
    EXPECT_FALSE(Selected(wall));
    SelectYaneInRect(editor);
    EXPECT_TRUE(Selected(face));
    EXPECT_FALSE(Selected(made));
    EXPECT_TRUE(SelectionConsistent(plan));
}

TEST_F(Selecting, SelectAllByState) {
    const ElementIndex otherWall = AddWall(plan, LayerGaisyu1, KabeTypeWall, {0, 100}, {100, 100});
    // Otherwise an ordinary wall on the same layer as the fixture's wall; the subtype is what
    // keeps it out of the general select-all.
    plan.elements.At(otherWall).SubType = 2;
    const ElementIndex face = AddElement(plan, LayerYane, KindYaneFace, Box(0, 0, 100, 100), 1);
    plan.elements.At(face).Generated = 1;
    const ElementIndex upperFace = AddElement(plan, LayerYane, KindYaneFace, Box(0, 0, 100, 100), 2);
    // Starts in an input state to show that select-all first leaves it by way of the toolbar's
    // select button.
    editor.CurState = EditorState::StateRoomBox;

    mnuAllSelect_Click(editor);
    EXPECT_EQ(editor.CurState, EditorState::StateSelect);
    EXPECT_EQ(view.log.front(), "ClickToolbarButton kSelect");
    EXPECT_TRUE(SelectionConsistent(plan));
    for (ElementIndex m : {g, g1, a, b, line, c, pair.first, pair.second, wall, part})
        EXPECT_TRUE(Selected(m)) << m;
    // The area is left out although part, on the same layer, is taken. otherWall differs from the
    // selected wall in its subtype, and face carries the Generated mark.
    for (ElementIndex m : {area, otherWall, face}) EXPECT_FALSE(Selected(m)) << m;
    EXPECT_EQ(view.drawLevel, 0);

    // With the select button disabled the roof select state keeps running and selects its own.
    view.toolbarClick = nullptr;
    editor.CurState = EditorState::StateYaneSelect;
    view.redraws = 0;
    mnuAllSelect_Click(editor);
    EXPECT_EQ(editor.CurState, EditorState::StateYaneSelect);
    EXPECT_TRUE(SelectionConsistent(plan));
    // The generated face that the general select-all passed over is taken here. The face of
    // subtype 2 is not, and a, selected by the first run, has been released: the new selection
    // replaces the old one.
    EXPECT_TRUE(Selected(face));
    EXPECT_FALSE(Selected(upperFace));
    EXPECT_FALSE(Selected(a));
    EXPECT_EQ(view.redraws, 1);

    // The floor copy's measure: no exterior layer, no redraw.
    view.redraws = 0;
    // Starts with the roof selection still in place and must end with the floor's own elements,
    // the exterior part excluded.
    AllSelectHeimen(editor, model::kFloor1);
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_TRUE(Selected(a));
    EXPECT_TRUE(Selected(wall));
    EXPECT_FALSE(Selected(part));
    EXPECT_EQ(view.redraws, 0);
    EXPECT_EQ(view.drawLevel, 0);
}

TEST_F(Selecting, GroupCommandsSelectTheNewGroupAndClearAfterUngrouping) {
    // With nothing selected the command returns without setting an undo point.
    CmdGroup(editor);
    EXPECT_EQ(view.undoPoints, 0);
    SetSelect(editor, c);
    // Clicking the second half brings in the first as well, since the pair is a ring. The new
    // group therefore gets three members from two clicks.
    SetSelect(editor, pair.second);
    view.redraws = 0;
    CmdGroup(editor);
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(view.undoPoints, 1);
    // The new group element is found at the head of the room layer's chain. Its ring also reaches
    // onto another layer, where the fittings lie.
    const ElementIndex made = plan.elements.LayerHeads[LayerRoom1].Head;
    EXPECT_EQ(plan.elements.At(made).Kind(), KindGroup);
    EXPECT_EQ(Ring(plan, made), (PickOrder{made, c, pair.first, pair.second}));
    for (ElementIndex m : Ring(plan, made)) EXPECT_TRUE(Selected(m)) << m;
    EXPECT_FALSE(Selected(a));
    EXPECT_EQ(view.redraws, 1);

    // Only the outer ring is dissolved. c becomes a free element again, while the pair keeps the
    // ring it had before grouping.
    CmdUnGroup(editor);
    EXPECT_TRUE(SelectionConsistent(plan));
    EXPECT_EQ(view.undoPoints, 2);
    for (int16_t layer = 1; layer <= 14; ++layer) EXPECT_TRUE(Listed(plan, LayerIndex{layer}).empty());
    EXPECT_EQ(plan.elements.At(c).GroupNext, kNoElement);
    EXPECT_EQ(Ring(plan, pair.first), (PickOrder{pair.first, pair.second}));
    EXPECT_EQ(view.drawLevel, 0);
}

TEST(SelectionLayers, OfTheCurrentFloor) {
    editor_testing::EditorFixture f;
    struct Case {
        model::FloorIndex floor;
        int16_t rooms, fittings, walls;
    };
    // Each floor has its own layer of every sort: rooms on 1 to 3, fittings on 4 to 6, walls on 7
    // to 9. The foundation has none among these and answers with the layers of floor 3.
    for (const Case& c : {Case{model::kFloor1, 1, 4, 7}, Case{model::kFloor2, 2, 5, 8},
                          Case{model::kFloor3, 3, 6, 9}, Case{model::kFoundation, 3, 6, 9}}) {
        f.editor.CurKai = c.floor;
        EXPECT_EQ(GetRoomType(f.editor), LayerIndex{c.rooms});
        EXPECT_EQ(GetTateguType(f.editor), LayerIndex{c.fittings});
        EXPECT_EQ(GetGaisyuType(f.editor), LayerIndex{c.walls});
    }
}

}  // namespace
