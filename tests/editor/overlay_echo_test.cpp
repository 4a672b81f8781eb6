// Every pointer echo that changes the overlay asks the view to repaint at once: the overlay reaches
// the screen only through a repaint, and nothing else asks for one between two clicks.
#include "editor/redraw/overlay_echo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editor/input/area_zoom.h"
#include "editor/selection/selection.h"
#include "model/records/kind_records.h"
#include "pointer_fixture.h"
#include "selection_fixture.h"
#include "support/gui_app.h"

namespace editor_testing {
namespace {

using enum editor::EditorState;

// Each case runs on a fresh fixture: begin brings the editor to the state before the gesture, then
// one move to the given point must change the overlay. begin makes its own moves and presses, so
// the log is cleared after it and a "Refresh" found later belongs to the tested move.
struct OverlayCase {
    std::string name;
    std::function<void(PointerFixture&)> begin;  // what comes before the move
    model::Point to;                             // where the move goes
};

TEST(OverlayEcho, EveryEchoOfAMoveAsksForARepaint) {
    testing_support::GuiApp gui;
    const std::vector<OverlayCase> cases{
        {"the snap marker before the first corner",
         [](PointerFixture& f) { f.Enter(StateRoomBox); },
         {910, 910}},
        {"a room rectangle after its first corner",
         [](PointerFixture& f) {
             f.Enter(StateRoomBox);
             f.Click(455, 455);
         },
         {2275, 3185}},
        {"a polygon's segment",
         [](PointerFixture& f) {
             f.Enter(StateRoomPolygon);
             f.Click(455, 455);
             f.Click(3185, 455);
         },
         {3185, 2730}},
        {"a selection band",
         [](PointerFixture& f) {
             f.Enter(StateSelect);
             f.Click(-1000, -1000);
         },
         {-3000, -3000}},
        {"an area-zoom band",
         [](PointerFixture& f) {
             f.Enter(StateSelect);
             editor::BeginAreaZoom(f.editor);
             f.Click(0, 0);
         },
         {4000, 3000}},
        {"a dragged room",
         [](PointerFixture& f) {
             // The selected room spans 3640 by 2730, so the press at (1000, 1500) falls inside it,
             // and the move then goes 1000 further along both axes.
             const model::ElementIndex room =
                 f.Add(model::LayerRoom1, model::KindRoom, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
             f.El(room).KindIndex = model::NewRoomRecord(f.plan, room);
             f.Enter(StateSelect);
             editor::SetSelect(f.editor, room);
             f.Click(1000, 1500);
         },
         {2000, 2500}},
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        PointerFixture f;
        c.begin(f);
        // Overlay() returns a reference to the view's live items, so the state before the move has
        // to be copied; a reference would compare the overlay with itself.
        const planview::OverlayItems before = f.Overlay();
        f.view.log.clear();
        f.Move(static_cast<float>(c.to.x), static_cast<float>(c.to.y));
        // Without this check a move that left the overlay as it was would prove nothing about the
        // repaint, so a new case must really change what is shown.
        ASSERT_FALSE(editor::SameOverlay(f.Overlay(), before)) << "the move shows something new";
        EXPECT_NE(std::find(f.view.log.begin(), f.view.log.end(), "Refresh"), f.view.log.end());
    }
}

}  // namespace
}  // namespace editor_testing
