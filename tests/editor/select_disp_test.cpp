// The side windows after a selection click, on logging palettes: which windows open, close or follow
// the one selected text, fixture or room.
#include "editor/redraw/select_disp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/selection/selection.h"
#include "editor/services/fixture_inputs.h"
#include "editor_fixture.h"
#include "elements/annotations/plugged_annotations.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/plugged_fixtures.h"
#include "elements/rooms/plugged_rooms.h"
#include "elements/rooms/room_start_palette.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"
#include "selection_fixture.h"

namespace {

using editor_testing::AddElement;
using editor_testing::Box;
using Lines = std::vector<std::string>;

// Each service is read from plugins after its Plug call and handed to editor.services, so the
// assignments must stay below the matching calls. A test adds its elements, selects them through
// Select and then runs SelectDisp, with the plugged windows writing to windows.log.
struct SelectDispFixture : editor_testing::EditorFixture {
    SelectDispFixture() {
        fixtures_testing::PlugFixtures(plugins, windows);
        rooms_testing::PlugRooms(plugins, editor);
        editor.services.fixtures = plugins.Services().fixtures;
        annotations_testing::PlugAnnotations(plugins, windows);
        editor.services.texts = plugins.Services().texts;
        // The table row gives code 205 the text kind. Text() places its element with that code,
        // while the cases give Fixture() the codes 210, 211 and 230, for which no row is added
        // here.
        const int16_t r = model::AllocBihin(plan);
        plan.bihin.BihinTable[size_t(r)].Code = 205;
        plan.bihin.BihinTable[size_t(r)].Kind = model::BihinKindText;
        fixtures::FixturesRun& run = fixtures::RunOf(editor);
        // These sizes differ from the placed fixture, which is 600 long. A logged "SetBihinSize
        // 900 600 800" therefore shows that the numbers came from the run and not from the
        // element.
        run.CurBihinWidth = 900;
        run.CurBihinDepth = 600;
        run.CurBihinHeight = 800;
    }
    // The line runs from (100, 200) to (700, 200), and the depth of 350 lives in a separate place
    // record. The element reaches that record through KindIndex, so the box corners can't be
    // worked out without the link.
    model::ElementIndex Text(model::LayerIndex layer) {
        const model::ElementIndex t =
            AddElement(plan, layer, model::KindBihin, {{100, 200}, {700, 200}}, 205);
        const model::RecordIndex r = model::NewBihinPlaceRecord(plan);
        plan.records.BihinPlaceRecords[r].Depth = 350;
        plan.elements.At(t).KindIndex = r;
        return t;
    }
    model::ElementIndex Fixture(model::LayerIndex layer, int16_t code) {
        return AddElement(plan, layer, model::KindBihin, {{0, 0}, {600, 0}}, code);
    }
    // HeyaID carries the list id that the room cases expect back in the log, so Room(layer, 7)
    // leads to "SetRoomType 7".
    model::ElementIndex Room(model::LayerIndex layer, int16_t listId) {
        const model::ElementIndex room = AddElement(plan, layer, model::KindRoom, Box(0, 0, 1820, 1820));
        const model::RecordIndex r = model::NewRoomRecord(plan, room);
        plan.records.RoomRecords[r].HeyaID = listId;
        plan.elements.At(room).KindIndex = r;
        return room;
    }
    void Select(model::ElementIndex element) {
        editor::SetSelect(editor, element, editor::HandleMarks::None);
    }
};

// Expected both when nothing is selected and when two fixtures are. The blank at the end of the
// SetMode line is part of the compared text, so trimming it would fail the cases.
const Lines kClosed{"TextSelectForm Unload", "BihinSelectForm Unload", "RoomSelectForm SetMode ",
                    "RoomSelectForm Hide"};

TEST(SelectDisp, SidePalettesFollowTheSelection) {
    struct Case {
        const char* name;
        std::function<void(SelectDispFixture&)> arrange;
        Lines log;
        const char* tag;
    };
    const std::vector<Case> cases{
        {"nothing", [](SelectDispFixture&) {}, kClosed, ""},
        {"one text",
         [](SelectDispFixture& f) { f.Select(f.Text(model::LayerRoom1)); },
         {"TextSelectForm Dock", "TextSelectForm Show", "TextSelectForm SetText 0", "RoomSelectForm SetMode ",
          "RoomSelectForm Hide"},
         "0"},
        {"one fixture: the current sizes, not the placed ones",
         [](SelectDispFixture& f) { f.Select(f.Fixture(model::LayerRoom1, 210)); },
         {"BihinSelectForm Dock", "BihinSelectForm Show", "BihinSelectForm SetBihin 210",
          "BihinSelectForm SetMode kSelect", "BihinSelectForm SetBihin 210",
          "BihinSelectForm SetBihinSize 900 600 800", "RoomSelectForm SetMode ", "RoomSelectForm Hide"},
         ""},
        {"a fixture and a wall: only the rooms layer counts",
         [](SelectDispFixture& f) {
             // Two elements are selected, yet the expected log equals that of a single fixture,
             // because the wall lies in LayerGaisyu1 and not in LayerRoom1.
             f.Select(f.Fixture(model::LayerRoom1, 210));
             f.Select(editor_testing::AddWall(f.plan, model::LayerGaisyu1, 1, {0, 0}, {910, 0}));
         },
         {"BihinSelectForm Dock", "BihinSelectForm Show", "BihinSelectForm SetBihin 210",
          "BihinSelectForm SetMode kSelect", "BihinSelectForm SetBihin 210",
          "BihinSelectForm SetBihinSize 900 600 800", "RoomSelectForm SetMode ", "RoomSelectForm Hide"},
         ""},
        {"two fixtures",
         [](SelectDispFixture& f) {
             // Both fixtures share a layer, so neither is the one selected fixture and neither
             // code may appear in the log.
             f.Select(f.Fixture(model::LayerRoom1, 210));
             f.Select(f.Fixture(model::LayerRoom1, 211));
         },
         kClosed, ""},
        {"a room and a fixture: the room only",
         [](SelectDispFixture& f) {
             // The fixture palette is unloaded as the layer holds two selected elements, but the
             // room is still found and its id 7 shown.
             f.Select(f.Room(model::LayerRoom1, 7));
             f.Select(f.Fixture(model::LayerRoom1, 210));
         },
         {"TextSelectForm Unload", "BihinSelectForm Unload", "RoomSelectForm SetMode select",
          "RoomSelectForm Dock", "RoomSelectForm Show", "RoomSelectForm SetRoomType 7"},
         ""},
        {"a room on floor 2",
         [](SelectDispFixture& f) {
             // The room sits in LayerRoom2, so the current floor has to be switched before
             // SelectDisp runs.
             f.editor.CurKai = model::kFloor2;
             f.Select(f.Room(model::LayerRoom2, 12));
         },
         {"TextSelectForm Unload", "BihinSelectForm Unload", "RoomSelectForm SetMode select",
          "RoomSelectForm Dock", "RoomSelectForm Show", "RoomSelectForm SetRoomType 12"},
         ""},
        {"a room while the room window is open: its mode kept",
         [](SelectDispFixture& f) {
             // With the window already visible, no SetMode, Dock or Show is expected, just the new
             // room type.
             rooms_testing::RoomOf(f.windows).visible = true;
             f.Select(f.Room(model::LayerRoom1, 7));
         },
         {"TextSelectForm Unload", "BihinSelectForm Unload", "RoomSelectForm SetRoomType 7"},
         ""},
        {"one fixture of the exterior layer shows its code, nothing else changes",
         [](SelectDispFixture& f) { f.Select(f.Fixture(model::LayerGaikou, 230)); },
         {"BihinSelectForm SetBihin 230", "RoomSelectForm SetMode ", "RoomSelectForm Hide"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectDispFixture f;
        // The text box is showing before every case, and its Tag is compared at the end: "0" after
        // one text, empty in the other cases.
        f.view.Overlay().txtInput.Visible = true;
        c.arrange(f);
        // Drops whatever arranging and selecting logged, so the comparison sees the lines of
        // SelectDisp alone. The whole list is compared, which makes a missing, extra or reordered
        // line a failure.
        f.windows.log.lines.clear();
        editor::SelectDisp(f.editor);
        EXPECT_EQ(f.windows.log.lines, c.log);
        EXPECT_EQ(f.view.Overlay().txtInput.Tag, c.tag);
    }
}

// The size is asserted rather than expected, since reading the points of a shorter list would be
// out of range. The first two points are opposite corners of the box: y runs from 200 to 200 + 350
// = 550.
TEST(SelectDisp, ASelectedTextGivesTheEditorItsBoxCorners) {
    SelectDispFixture f;
    f.Select(f.Text(model::LayerRoom1));
    editor::SelectDisp(f.editor);
    ASSERT_EQ(f.editor.InputPoints.size(), 3u);
    EXPECT_EQ(f.editor.InputPoints[0], (model::Point{100, 200}));
    EXPECT_EQ(f.editor.InputPoints[1], (model::Point{700, 550}));
}

}  // namespace
