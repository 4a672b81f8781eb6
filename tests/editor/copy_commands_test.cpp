/*
 * Exercises the commands that duplicate elements, CopySub, CmdCopy, RevCopyToSide and
 * CmdCopyKaiToKai, and then inspects the plan they leave behind. A test builds a TransformFixture,
 * adds elements, groups or selects them, runs the copy and checks rings, layers, points, selection
 * or undo count. CopySub is handed an element directly, while the commands work on the selection,
 * so SetSelect has to come first. Texts need extra setup because one code ties together the
 * element's SubType, a BihinTable record and a sheet layer named ":b" plus that code.
 */
#include "editor/transforms/copy_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "editor/commands/floor_commands.h"
#include "editor/selection/selection.h"
#include "editor/transforms/mirror_rotate.h"
#include "model/records/bihin_table.h"
#include "model/sheet_layer_slots.h"
#include "transform_fixture.h"

namespace {

using editor_testing::Box;
using editor_testing::Listed;
using editor_testing::Ring;
using editor_testing::TransformFixture;
using model::Point;

// The ring lists a group before its members, and a nested group is followed directly by its own
// members. The expected positions are therefore 0 outer, 1 room, 2 inner, 3 w1 and 4 w2, and the
// copy is checked by these positions.
TEST(CopySub, GroupWithNestedGroupCopiesAsOneRingOfTheSameShape) {
    TransformFixture f;
    const model::ElementIndex room = f.AddRoom(Box(0, 0, 1000, 1000));
    const model::ElementIndex w1 = editor_testing::AddWall(f.plan, model::LayerRoom1, 0, {0, 0}, {1000, 0});
    const model::ElementIndex w2 =
        editor_testing::AddWall(f.plan, model::LayerRoom1, 0, {0, 1000}, {1000, 1000});
    const model::ElementIndex inner = f.Group(model::LayerRoom1, {w1, w2});
    const model::ElementIndex outer = f.Group(model::LayerRoom1, {room, inner});
    ASSERT_EQ(Ring(f.plan, outer), (std::vector<model::ElementIndex>{outer, room, inner, w1, w2}));

    // CopySub refuses the room because it sits inside outer; the whole ring is copied through its
    // head, as in the next call.
    EXPECT_EQ(editor::CopySub(f.editor, room, editor::TranslationMatrix(10, 0)),
              model::kNoElement);  // a member
    const model::ElementIndex h = editor::CopySub(f.editor, outer, editor::TranslationMatrix(10, 0));
    ASSERT_NE(h, model::kNoElement);
    const std::vector<model::ElementIndex> copy = Ring(f.plan, h);
    ASSERT_EQ(copy.size(), 5u);
    const std::set<model::ElementIndex> sources = {outer, room, inner, w1, w2};
    // A source index appearing in the copy would mean that one element was linked into two rings.
    for (model::ElementIndex c : copy) EXPECT_FALSE(sources.count(c)) << c;
    // Same kinds in the same order; the parents mapped into the copy.
    const std::vector<model::ElementKind> kinds = {model::KindGroup, model::KindRoom, model::KindGroup,
                                                   model::KindKabe, model::KindKabe};
    for (size_t i = 0; i < copy.size(); ++i) EXPECT_EQ(f.el(copy[i]).Kind(), kinds[i]) << i;
    EXPECT_EQ(f.el(copy[0]).GroupParent, model::kNoElement);
    EXPECT_EQ(f.el(copy[1]).GroupParent, h);
    EXPECT_EQ(f.el(copy[2]).GroupParent, h);
    // The walls' parent was inner, at position 2, so their copies must point to copy[2]. Keeping
    // inner would tie them to the source ring, and using h would flatten the nesting.
    EXPECT_EQ(f.el(copy[3]).GroupParent, copy[2]);
    EXPECT_EQ(f.el(copy[4]).GroupParent, copy[2]);
    EXPECT_EQ(f.Points(copy[3]), (std::vector<Point>{{10, 0}, {1010, 0}}));
    // Of the five copied elements only the room is refreshed, and it is refreshed once.
    EXPECT_EQ(f.rooms.refreshed, std::vector<model::ElementIndex>{copy[1]});
    // The source ring is untouched.
    EXPECT_EQ(Ring(f.plan, outer), (std::vector<model::ElementIndex>{outer, room, inner, w1, w2}));
    EXPECT_EQ(f.el(w1).GroupParent, inner);
}

// The layer argument names a room layer, yet only the group and the room land there. The fitting
// goes from LayerTategu2 to LayerTategu1, the matching layer of its own family on floor 1. The
// zero translation leaves the change of layer as the only difference.
TEST(CopySub, MembersGoToTheirFamilyOnTheFloorGiven) {
    TransformFixture f;
    const model::ElementIndex room = f.AddRoom(Box(0, 0, 1000, 1000), model::LayerRoom2);
    const model::ElementIndex door = f.AddFitting({0, 0}, {800, 0}, 0, model::LayerTategu2);
    const model::ElementIndex g = f.Group(model::LayerRoom2, {room, door});
    const model::ElementIndex h =
        editor::CopySub(f.editor, g, editor::TranslationMatrix(0, 0), model::LayerRoom1, model::kFloor1);
    const std::vector<model::ElementIndex> copy = Ring(f.plan, h);
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(f.el(copy[0]).Layer, model::LayerRoom1);
    EXPECT_EQ(f.el(copy[1]).Layer, model::LayerRoom1);
    EXPECT_EQ(f.el(copy[2]).Layer, model::LayerTategu1);
}

TEST(CmdCopy, CopiesMoveOneModuleAndAreSelectedInSourceOrder) {
    TransformFixture f;
    const model::ElementIndex a = f.AddRoom(Box(0, 0, 910, 910));
    const model::ElementIndex b = f.AddRoom(Box(2000, 0, 910, 910));
    const model::ElementIndex door = f.AddFitting({0, 0}, {600, 0});
    for (model::ElementIndex e : {a, b, door}) editor::SetSelect(f.editor, e);
    const std::vector<model::ElementIndex> rooms = Listed(f.plan, model::LayerRoom1);
    // The list runs from the last selected to the first, so selecting a and then b gives b, a.
    ASSERT_EQ(rooms, (std::vector<model::ElementIndex>{b, a}));
    // Read after the setup, so that the comparison at the end measures CmdCopy alone.
    const int undo = f.view.undoPoints;

    EXPECT_TRUE(editor::CmdCopy(f.editor).ok());

    EXPECT_FALSE(f.el(a).Flags & model::FlagSelected);
    EXPECT_FALSE(f.el(door).Flags & model::FlagSelected);
    const std::vector<model::ElementIndex> copies = Listed(f.plan, model::LayerRoom1);
    // Still two entries: the copies have replaced the sources in the list instead of joining them.
    ASSERT_EQ(copies.size(), 2u);
    // The copy of each listed source stands where its source stood in the list.
    EXPECT_EQ(f.Points(copies[0]), (Box(2910, 910, 910, 910)));
    // One module is 910 and applies to both axes, so a moves from (0, 0) to (910, 910), and b
    // above from (2000, 0) to (2910, 910).
    EXPECT_EQ(f.Points(copies[1]), (Box(910, 910, 910, 910)));
    ASSERT_EQ(Listed(f.plan, model::LayerTategu1).size(), 1u);
    EXPECT_EQ(f.Points(Listed(f.plan, model::LayerTategu1)[0]),
              (std::vector<Point>{{910, 910}, {1510, 910}}));
    EXPECT_TRUE(editor_testing::SelectionConsistent(f.plan));
    // Three elements were copied, but a single undo point covers them.
    EXPECT_EQ(f.view.undoPoints, undo + 1);
}

// The first copy leaves the new text selected, so the second call duplicates that copy and not the
// original. Codes run 205, then 206, then 207, each the next one after those in use.
TEST(CmdCopy, EachDuplicatedTextGetsItsOwnCodeAndSheet) {
    TransformFixture f;
    // A complete text needs its record, its sheet layer and its element to agree on the code, here
    // 205 in all three places.
    const int16_t r = model::AllocBihin(f.plan);
    f.plan.bihin.BihinTable[size_t(r)].Code = 205;
    f.plan.bihin.BihinTable[size_t(r)].Kind = model::BihinKindText;
    ASSERT_GE(model::FindOrAddSheetLayer(f.plan.sheet, ":b205", 1.0f).value(), 0);
    const model::ElementIndex text =
        editor_testing::AddElement(f.plan, model::LayerRoom1, model::KindBihin, {{0, 0}, {500, 0}}, 205);
    editor::SetSelect(f.editor, text);
    EXPECT_TRUE(editor::CmdCopy(f.editor).ok());
    EXPECT_TRUE(editor::CmdCopy(f.editor).ok());
    // A set drops duplicates, so two texts sharing a code would leave fewer than three entries and
    // fail the comparison.
    std::set<int16_t> codes;
    for (model::ElementIndex e : editor_testing::LayerOrder(f.plan, model::LayerRoom1))
        codes.insert(f.el(e).SubType);
    EXPECT_EQ(codes, (std::set<int16_t>{205, 206, 207}));
    for (int16_t code : codes) {
        EXPECT_GE(model::FindBihinByCode(f.plan, code), 0) << code;
        EXPECT_GE(model::FindSheetLayer(f.plan.sheet, ":b" + std::to_string(code)).value(), 0) << code;
        EXPECT_TRUE(model::IsTextBihin(f.plan, editor_testing::LayerOrder(f.plan, model::LayerRoom1)[0]));
    }
}

// Builds a text whose record, sheet layer and element SubType share the given code. EXPECT_GE is
// used since GoogleTest's ASSERT macros work only in functions that return void.
model::ElementIndex AddText(TransformFixture& f, model::LayerIndex layer, int16_t code) {
    const int16_t r = model::AllocBihin(f.plan);
    f.plan.bihin.BihinTable[size_t(r)].Code = code;
    f.plan.bihin.BihinTable[size_t(r)].Kind = model::BihinKindText;
    EXPECT_GE(model::FindOrAddSheetLayer(f.plan.sheet, ":b" + std::to_string(code), 1.0f).value(), 0);
    return editor_testing::AddElement(f.plan, layer, model::KindBihin, {{0, 0}, {500, 0}}, code);
}

TEST(CopiedTexts, MirrorFloorAndGroupCopiesGiveEachTextItsOwnCodeAndSheet) {
    struct Case {
        const char* name;
        model::LayerIndex layer;
        bool grouped;
        // The std::function gives commands with different parameters one signature, so a single
        // loop can run them all.
        std::function<platform::Status(editor::Editor&)> copy;
    };
    // The floor copy starts on LayerRoom2 because it copies from floor 2 to floor 1; the other two
    // cases stay on floor 1.
    const std::vector<Case> cases = {
        {"group copy", model::LayerRoom1, true, [](editor::Editor& e) { return editor::CmdCopy(e); }},
        {"mirror copy", model::LayerRoom1, false,
         [](editor::Editor& e) { return editor::RevCopyToSide(e, editor::MirrorSide::Left); }},
        {"floor copy", model::LayerRoom2, false,
         [](editor::Editor& e) { return editor::CmdCopyKaiToKai(e, model::kFloor2, model::kFloor1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransformFixture f;
        const model::ElementIndex text = AddText(f, c.layer, 205);
        const model::ElementIndex room = f.AddRoom(Box(0, 0, 910, 910), c.layer);
        // In the grouped case only the group is selected and the text is reached through it.
        // Otherwise the text and the room are selected separately.
        editor::SetSelect(f.editor, c.grouped ? f.Group(c.layer, {room, text}) : text);
        if (!c.grouped) editor::SetSelect(f.editor, room);
        ASSERT_TRUE(c.copy(f.editor).ok());
        std::vector<int16_t> codes;
        // Both floors are searched because the floor copy leaves its source on one and its copy on
        // the other. IsTextBihin filters out rooms and groups.
        for (model::LayerIndex layer : {model::LayerRoom1, model::LayerRoom2})
            for (model::ElementIndex e : editor_testing::LayerOrder(f.plan, layer))
                if (model::IsTextBihin(f.plan, e)) codes.push_back(f.el(e).SubType);
        ASSERT_EQ(codes.size(), 2u);
        EXPECT_NE(codes[0], codes[1]);
        // The source keeps 205, so it is the copy that has to take a new code and, with it, a new
        // sheet layer.
        EXPECT_EQ(f.el(text).SubType, 205);
        for (int16_t code : codes)
            EXPECT_GE(model::FindSheetLayer(f.plan.sheet, ":b" + std::to_string(code)).value(), 0) << code;
    }
}

// A copy that runs out of element slots must be all or nothing: no half of the selection may
// remain in the plan.
TEST(CmdCopy, FullPoolMakesNothingAndSaysSo) {
    TransformFixture f;
    const model::ElementIndex a = f.AddRoom(Box(0, 0, 910, 910));
    editor::SetSelect(f.editor, a);
    const model::ElementIndex b = f.AddRoom(Box(0, 0, 10, 10));
    editor::SetSelect(f.editor, b);
    // Leave exactly one free slot: the copy of two rooms cannot be completed.
    while (model::FreeElementSlots(f.plan, 2) > 1)
        ASSERT_NE(model::NewElement(f.plan, model::LayerKiso), model::kNoElement);
    // Taken once the pool has been filled, this count shows afterwards whether a failed copy kept
    // a slot.
    const int16_t free = f.plan.elements.LayerHeads[model::LayerFree].Count;
    const std::vector<model::ElementIndex> layer = editor_testing::LayerOrder(f.plan, model::LayerRoom1);
    const int undo = f.view.undoPoints;

    // The status is still ok when nothing was copied; the shortage reaches the user through the
    // warning prompt checked below.
    EXPECT_TRUE(editor::CmdCopy(f.editor).ok());

    // Comparing the entire layer order reveals a leftover copy as well as a source that was moved
    // or lost.
    EXPECT_EQ(editor_testing::LayerOrder(f.plan, model::LayerRoom1), layer);
    EXPECT_EQ(f.plan.elements.LayerHeads[model::LayerFree].Count, free);
    EXPECT_EQ(Listed(f.plan, model::LayerRoom1), (std::vector<model::ElementIndex>{b, a}));
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Warning);
    // The plan did not change, so there is nothing to undo and no point is taken.
    EXPECT_EQ(f.view.undoPoints, undo);
}

}  // namespace
