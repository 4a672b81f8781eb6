// The redraw of the plan screen from the editor's state: the programme of each state, and the end of
// the redraw (marks, snap-step label, undo, redo and delete controls).
#include "editor/redraw/screen_redraw.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "editor/services/auxiliary_snapping.h"
#include "editor/state_table.h"
#include "editor_fixture.h"
#include "elements/annotations/annotations_plugin.h"
#include "model/grid_pitch.h"
#include "planview/plan_painters.h"
#include "planview/plan_screen.h"
#include "platform/canvas_recording.h"

namespace {

using editor::EditorState;
using planview::LayerProgramme;

// Keeps the last value set for each control. The redraw adds a key to buttons or items only by
// setting it, so a test can tell a control left alone from one turned off.
class FakeControls final : public editor::RedrawControls {
  public:
    void SetSnapLabel(std::string_view c) override { label = c; }
    bool ButtonEnabled(std::string_view key) const override {
        // Looked up with find, since operator[] would add the key and cannot be used in a const
        // method; an unset button counts as disabled.
        const auto it = buttons.find(std::string(key));
        return it != buttons.end() && it->second;
    }
    void SetButtonEnabled(std::string_view key, bool on) override { buttons[std::string(key)] = on; }
    void SetItemEnabled(std::string_view name, bool on) override { items[std::string(name)] = on; }

    // A redraw with a step of 910 writes "910." with a point, so this starting text lets
    // HeldGateChangesNothing tell that no label was written.
    std::string label = "910";
    std::map<std::string, bool> buttons;
    std::map<std::string, bool> items;
};

struct ScreenFixture : editor_testing::EditorFixture {
    ScreenFixture() {
        canvas.Scale(0, 0, 800 * 27.0f, 600 * 27.0f);
        model::GridRecord t;
        t.BaseSize = 910;
        t.DivCount = 4;
        t.Divisors = {1, 2, 3, 4, 0};
        t.OriginCount = 3;
        t.Origins = {{0, 0}, {455, 910}, {100, 0}};
        plan.grid.GridTypes = {t};
        model::UpdateGridPitch(plan);
    }
    void Redraw(editor::UndoState undo = {}) {
        // Empties the log so that Lines() holds this redraw alone; otherwise marks of an earlier
        // redraw would still be found.
        canvas.ClearLog();
        editor::RedrawPlanScreen(editor, redraw, undo);
    }
    // Takes an index into Divisors, not a divisor. The pitch is worked out from the grid record,
    // so it must be updated after CurDiv changes and before the redraw.
    void Divide(int16_t division) {
        plan.grid.GridTypes[0].CurDiv = division;
        model::UpdateGridPitch(plan);
    }

    // Members are built in the order declared: screen takes canvas and painters, and redraw takes
    // screen and controls, so each must come after what it uses.
    platform::RecordingCanvas canvas{QSize(800, 600)};
    planview::NoPainters painters;
    planview::PlanScreen screen{canvas, painters};
    FakeControls controls;
    editor::ScreenRedraw redraw{
        screen, {}, planview::NoRedrawServices(), controls, editor::DefaultRedrawRenewals()};
};

TEST(ScreenRedraw, EachStateShowsItsProgramme) {
    const std::set<EditorState> roof{EditorState::StateYaneOutlineBox, EditorState::StateYaneOutlinePolygon,
                                     EditorState::StateYaneSelect,     EditorState::StateDouma,
                                     EditorState::StateKeraba,         EditorState::StateEntotu,
                                     EditorState::StateRoofWindow,     EditorState::StateNokiBox,
                                     EditorState::StateNokiPolygon,    EditorState::StateYaneBox,
                                     EditorState::StateYanePolygon};
    const std::set<EditorState> reference{EditorState::StateKabeAttr,     EditorState::StateGridBase,
                                          EditorState::StateHojyoSelect,  EditorState::StateHojyoInput,
                                          EditorState::StateHojyoOffset,  EditorState::StateGaikouBox,
                                          EditorState::StateGaikouPolygon};
    for (const editor::StateFacts& facts : editor::AllStates()) {
        // A state in neither set must show the plan programme. As the loop walks the state table,
        // a new state that shows another programme fails here until it is added to a set.
        const LayerProgramme expected = roof.contains(facts.state)        ? LayerProgramme::Roof
                                        : reference.contains(facts.state) ? LayerProgramme::Reference
                                                                          : LayerProgramme::Plan;
        EXPECT_EQ(editor::ProgrammeOf(facts.state), expected) << facts.name;
    }
}

TEST(ScreenRedraw, RequestCarriesTheStateGroupsAndSwitches) {
    ScreenFixture f;
    struct Case {
        EditorState state;
        bool exteriorArea, kabeAttr, hojyoSelect, exteriorParts;
    };
    // StateRoomBox belongs to none of the four groups, so it catches a switch that is on for every
    // state.
    for (const Case c : {Case{EditorState::StateGaikouBox, true, false, false, false},
                         Case{EditorState::StateGaikouPolygon, true, false, false, false},
                         Case{EditorState::StateKabeAttr, false, true, false, false},
                         Case{EditorState::StateHojyoSelect, false, false, true, false},
                         Case{EditorState::StateGaikouInput, false, false, false, true},
                         Case{EditorState::StateSymbol, false, false, false, true},
                         Case{EditorState::StateRoomBox, false, false, false, false}}) {
        f.editor.CurState = c.state;
        const planview::RedrawRequest r = editor::RedrawRequestOf(f.editor, {});
        EXPECT_EQ(r.ExteriorArea, c.exteriorArea) << editor::NameOf(c.state);
        EXPECT_EQ(r.KabeAttr, c.kabeAttr) << editor::NameOf(c.state);
        EXPECT_EQ(r.HojyoSelect, c.hojyoSelect) << editor::NameOf(c.state);
        EXPECT_EQ(r.ExteriorParts, c.exteriorParts) << editor::NameOf(c.state);
    }
    f.editor.CurKai = model::kFloor3;
    f.editor.ClearOnRedraw = false;
    annotations::Register(f.plugins);
    // The snap switch is reached through the hojyo service, so the registered one is put into the
    // editor and turned on before the request is built.
    f.editor.services.hojyo = f.plugins.Services().hojyo;
    f.editor.services.hojyo->SetSnapOn(true);
    const planview::RedrawRequest r = editor::RedrawRequestOf(f.editor, {true, true, true});
    EXPECT_EQ(r.floor, model::kFloor3);
    EXPECT_FALSE(r.GridDispOn);
    EXPECT_TRUE(r.HojyoSnapOn && r.ShitaeDispOn && r.gDispSunpouFlag && r.DebugMode);
}

TEST(ScreenRedraw, SnapStepLabelAfterEveryRedraw) {
    ScreenFixture f;
    // The key is an index: 2 picks divisor 3, and 910 / 3 shows as 303.3; 3 picks divisor 4,
    // giving 227.5. A whole step keeps its decimal point.
    for (const auto& [division, label] :
         std::map<int16_t, std::string>{{0, "910."}, {2, "303.3"}, {3, "227.5"}}) {
        f.Divide(division);
        f.Redraw();
        EXPECT_EQ(f.controls.label, label);
    }
}

TEST(ScreenRedraw, UndoRedoAndDeleteFollowThePlan) {
    ScreenFixture f;
    // Set beforehand so that the check below proves the redraw clears it.
    f.screen.gDispChangeFlag = true;
    f.Redraw({true, false});
    EXPECT_TRUE(f.controls.buttons["kUndo"]);
    EXPECT_FALSE(f.controls.buttons["kRedo"]);
    EXPECT_TRUE(f.controls.items["mnuUndo2"]);
    EXPECT_FALSE(f.controls.items["mnuRedo"]);
    // Asked with contains(), because operator[] would insert the key and read false, hiding
    // whether the redraw had set it.
    EXPECT_FALSE(f.controls.buttons.contains("kDelete"));  // left alone outside the select state
    EXPECT_FALSE(f.screen.gDispChangeFlag);

    f.editor.CurState = EditorState::StateSelect;
    f.Redraw({false, true});
    EXPECT_FALSE(f.controls.items["mnuUndo2"]);
    EXPECT_TRUE(f.controls.items["mnuRedo"]);
    EXPECT_FALSE(f.controls.buttons["kDelete"]);
    // A count of 1 on a single layer is enough to enable deleting.
    f.plan.elements.PickHeads[model::LayerGaisyu3].Count = 1;
    f.Redraw();
    EXPECT_TRUE(f.controls.buttons["kDelete"]);
}

TEST(ScreenRedraw, HeldGateChangesNothing) {
    ScreenFixture f;
    f.screen.gDrawLevel = -1;
    // Both undo and redo are offered, so a redraw that got past the gate would fill buttons.
    f.Redraw({true, true});
    EXPECT_EQ(f.controls.label, "910");
    EXPECT_TRUE(f.controls.buttons.empty());
    EXPECT_TRUE(f.canvas.Lines().empty());
}

TEST(ScreenRedraw, VertexMarksInThePointMove) {
    ScreenFixture f;
    // The third vertex lies beyond MoveVertexCount, so it must get no mark although the list holds
    // it.
    f.editor.MoveVertices = {{10, 20}, {30, 40}, {99, 99}};
    f.editor.MoveVertexCount = 2;
    f.Redraw();
    // Shows that the redraw did draw, so the missing circle below is due to the state and not to
    // an empty log.
    EXPECT_TRUE(f.canvas.Lines().size() > 0);
    const auto hasCircle = [&](const std::string& l) {
        // Fetched again at each call, so the same lambda serves the redraws before and after the
        // state changes.
        const auto lines = f.canvas.Lines();
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    };
    EXPECT_FALSE(hasCircle("Circle (10,20) 100 0x0000FF"));
    f.editor.CurState = EditorState::StatePointMove;
    f.Redraw();
    EXPECT_TRUE(hasCircle("Circle (10,20) 100 0x0000FF"));
    EXPECT_TRUE(hasCircle("Circle (30,40) 100 0x0000FF"));
    EXPECT_FALSE(hasCircle("Circle (99,99) 100 0x0000FF"));
    EXPECT_EQ(f.canvas.FillStyle(), platform::FillPattern::Solid);
}

}  // namespace
