// The exterior commands on the fake view and palettes: entering the exterior states, and the height
// change of one selected exterior element, pending from the palette's load to the next press or the
// end of the exterior select state.
#include "elements/placed_parts/gaikou_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/commands/simple_commands.h"
#include "editor/pointer_fixture.h"
#include "editor/selection/selection.h"
#include "editor/selection_fixture.h"
#include "editor/services/fixture_inputs.h"
#include "elements/placed_parts/fixtures_plugin.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/plugged_fixtures.h"
#include "model/change_stamps.h"
#include "model/records/kind_records.h"

namespace {

using editor::EditorState;
using editor_testing::AddElement;
using editor_testing::Box;
using Lines = std::vector<std::string>;

// Adds the exterior commands to the pointer fixture. The plugin is registered first, because the
// editor's fixtures service is then read from the plugin table. The tests put elements straight
// into the plan, set the fake palette's heights by hand and read its calls from the window log.
struct GaikouFixture : editor_testing::PointerFixture {
    GaikouFixture() {
        fixtures_testing::PlugFixtures(plugins, windows);
        editor.services.fixtures = plugins.Services().fixtures;
    }
    model::ElementIndex Area(int32_t glHeight, int32_t height) {
        const model::ElementIndex a =
            AddElement(plan, model::LayerGaikou, model::KindGaikouArea, Box(0, 0, 1820, 910));
        const model::RecordIndex r = model::NewGaikouAreaRecord(plan, a);
        plan.records.GaikouAreaRecords[r].GLHeight = glHeight;
        plan.records.GaikouAreaRecords[r].Height = height;
        // The link from the element to its record is set here by hand; the height change finds the
        // record to write through KindIndex. Part does the same with its own kind of record.
        plan.elements.At(a).KindIndex = r;
        return a;
    }
    // Unlike an area, a part is only a base line of two points.
    model::ElementIndex Part(int32_t glHeight, int32_t height) {
        const model::ElementIndex p =
            AddElement(plan, model::LayerGaikou, model::KindGaikouPart, {{0, 0}, {910, 0}});
        const model::RecordIndex r = model::NewGaikouPartRecord(plan, p);
        plan.records.GaikouPartRecords[r].GLHeight = glHeight;
        plan.records.GaikouPartRecords[r].Height = height;
        plan.elements.At(p).KindIndex = r;
        return p;
    }
    // A compass mark lies on the exterior layer but gets no record, so its KindIndex stays
    // kNoRecord and there are no heights to load or store.
    model::ElementIndex Compass() {
        return AddElement(plan, model::LayerGaikou, model::KindBihin, {{5000, 5000}, {5600, 5000}}, 250);
    }
    void Select(model::ElementIndex element) {
        editor::SetSelect(editor, element, editor::HandleMarks::None);
    }
    // One stamp serves the whole exterior: it is filed under the areas, yet the compass mark test
    // expects it to move too.
    int32_t ExteriorStamp() const { return plan.stamps.At(model::TagGaikouAreas); }
    // Keeps the palette's lines only and cuts the 17 characters of its name and the space, so
    // "GaikouSelectForm Show" becomes "Show".
    Lines GaikouCalls() const {
        Lines out;
        for (const std::string& l : windows.log.lines)
            if (l.rfind("GaikouSelectForm ", 0) == 0) out.push_back(l.substr(17));
        return out;
    }
};

// An area sets mode 2 and a part mode 1, each followed by its two heights. A compass mark only
// shows the palette, which keeps whatever mode and heights it had.
TEST(CmdChangeGaikou, LoadsThePaletteByKind) {
    struct Case {
        const char* name;
        int kind;  // 0 area, 1 part, 2 compass mark
        Lines calls;
    } cases[] = {
        {"an area", 0, {"SetMode 2", "SetGLHeight 20", "SetHeight 30", "Show"}},
        {"a part", 1, {"SetMode 1", "SetGLHeight 20", "SetHeight 30", "Show"}},
        {"a compass mark", 2, {"Show"}},
    };
    for (const Case& c : cases) {
        GaikouFixture f;
        const model::ElementIndex e = c.kind == 0   ? f.Area(20, 30)
                                      : c.kind == 1 ? f.Part(20, 30)
                                                    : f.Compass();
        f.Select(e);
        // Cleared after the selection, so that the comparison sees only the calls of the command
        // itself.
        f.windows.log.lines.clear();
        fixtures::CmdChangeGaikou(f.editor);
        // EditElement is the mark of a pending change: it names the element that the palette's
        // heights will later be written to.
        EXPECT_EQ(f.editor.EditElement, e) << c.name;
        EXPECT_EQ(f.GaikouCalls(), c.calls) << c.name;
    }
}

TEST(CmdChangeGaikou, AnAreaTakesThePaletteHeightsOnThePressElsewhere) {
    GaikouFixture f;
    // Entering through the state change, and not by setting CurState, lets the clicks below reach
    // the exterior select state.
    f.Enter(EditorState::StateGaikouSelect);
    const model::ElementIndex area = f.Area(0, 0);
    // The point lies inside the area's box of 1820 x 910, so this click selects the area and loads
    // its zeros into the palette.
    f.Click(900, 450);
    ASSERT_EQ(f.editor.EditElement, area);
    // Set only after the click: loading the palette would overwrite heights entered earlier.
    fixtures_testing::GaikouOf(f.windows).glHeight = 150;
    fixtures_testing::GaikouOf(f.windows).height = 100;
    const int32_t before = f.ExteriorStamp();
    // Far from any element. The press first writes the pending heights to the area and then ends
    // the change, which is why EditElement is empty afterwards.
    f.Click(20000, 20000);
    const model::GaikouAreaRecord& r = f.plan.records.GaikouAreaRecords[f.plan.elements.At(area).KindIndex];
    EXPECT_EQ(r.GLHeight, 150);
    EXPECT_EQ(r.Height, 100);
    EXPECT_NE(f.ExteriorStamp(), before);
    EXPECT_EQ(f.editor.EditElement, model::kNoElement);
}

TEST(ChangeGaikouInfo, ACompassMarkKeepsItsRecordsYetTheExteriorStampMoves) {
    GaikouFixture f;
    // A bystander with heights of its own: because the compass mark has no record, a write through
    // a wrong index could land here.
    const model::ElementIndex area = f.Area(5, 6);
    const model::ElementIndex compass = f.Compass();
    f.Select(compass);
    fixtures::CmdChangeGaikou(f.editor);
    fixtures_testing::GaikouOf(f.windows).glHeight = 150;
    fixtures_testing::GaikouOf(f.windows).height = 100;
    const int32_t before = f.ExteriorStamp();
    // Called directly, without a press, so that only the function's own effect is measured.
    fixtures::ChangeGaikouInfo(f.editor);
    const model::GaikouAreaRecord& r = f.plan.records.GaikouAreaRecords[f.plan.elements.At(area).KindIndex];
    EXPECT_EQ(r.GLHeight, 5);
    EXPECT_EQ(r.Height, 6);
    EXPECT_EQ(f.plan.elements.At(compass).KindIndex, model::kNoRecord);
    EXPECT_NE(f.ExteriorStamp(), before);
}

// With no EditElement the function must not move the stamp, because a moved stamp reports a change
// of the exterior.
TEST(ChangeGaikouInfo, NothingPendingChangesNothing) {
    GaikouFixture f;
    const int32_t before = f.ExteriorStamp();
    fixtures::ChangeGaikouInfo(f.editor);
    EXPECT_EQ(f.ExteriorStamp(), before);
}

TEST(CmdChangeGaikou, LeavingTheExteriorSelectStateAppliesThePendingChange) {
    GaikouFixture f;
    // The state has to be entered first, because the pending change is applied by leaving it.
    f.Enter(EditorState::StateGaikouSelect);
    const model::ElementIndex part = f.Part(0, 0);
    f.Select(part);
    fixtures::CmdChangeGaikou(f.editor);
    fixtures_testing::GaikouOf(f.windows).glHeight = 40;
    fixtures_testing::GaikouOf(f.windows).height = 1200;
    // Choosing the ordinary select command leaves the exterior state without a further press in
    // the view. The heights must be stored before the selection is dropped, since afterwards
    // nothing names the part any more.
    editor::cmdSelect(f.editor);
    const model::GaikouPartRecord& r = f.plan.records.GaikouPartRecords[f.plan.elements.At(part).KindIndex];
    EXPECT_EQ(r.GLHeight, 40);
    EXPECT_EQ(r.Height, 1200);
    EXPECT_EQ(f.editor.EditElement, model::kNoElement);
    // The pick list is emptied as well as EditElement, so that the part does not stay selected in
    // the new state.
    EXPECT_EQ(f.plan.elements.PickHeads[model::LayerGaikou].Count, 0);
}

TEST(ExteriorStates, EachCommandEntersItsState) {
    struct Case {
        void (*command)(editor::Editor&);
        EditorState state;
        bool paletteShown;
    } cases[] = {
        {fixtures::CmdGaikouInput, EditorState::StateGaikouInput, true},
        {fixtures::CmdGaikouSelect, EditorState::StateGaikouSelect, true},
        {fixtures::CmdGaikouBoxInput, EditorState::StateGaikouBox, false},
        {fixtures::CmdGaikouPolyInput, EditorState::StateGaikouPolygon, false},
    };
    for (const Case& c : cases) {
        GaikouFixture f;
        // Starts from a state that is none of the four, so that each command has to change it.
        f.editor.CurState = EditorState::StateSelect;
        fixtures::RunOf(f.editor).CurGaikouPart.ModelFile = "外構部品\\fence.jx3";
        f.editor.FirstPoint = {100, 200};
        c.command(f.editor);
        EXPECT_EQ(f.editor.CurState, c.state);
        EXPECT_TRUE(f.editor.ClearOnRedraw);
        // Input and select work with the palette and show it; the box and polygon states leave it
        // hidden.
        EXPECT_EQ(fixtures_testing::GaikouOf(f.windows).visible, c.paletteShown) << int(c.state);
        EXPECT_GE(f.view.redraws, 1);
    }
    GaikouFixture f;
    fixtures::RunOf(f.editor).CurGaikouPart.ModelFile = "外構部品\\fence.jx3";
    f.editor.FirstPoint = {100, 200};
    fixtures::CmdGaikouInput(f.editor);
    // Entering the input state forgets the part chosen before, and the second point starts on the
    // first one, 100, 200, instead of at an old position.
    EXPECT_TRUE(fixtures::RunOf(f.editor).CurGaikouPart.ModelFile.empty());
    EXPECT_EQ(f.editor.SecondPoint, (model::Point{100, 200}));
    EXPECT_EQ(f.windows.docked, editor::SideWindow::GaikouSelectForm);
}

TEST(SelectClear, AlwaysRedraws) {
    GaikouFixture f;
    // The first call has nothing to clear and the second has a pending element. Both must redraw,
    // which makes two in all.
    fixtures::SelectClear(f.editor);
    f.editor.EditElement = f.Area(0, 0);
    fixtures::SelectClear(f.editor);
    EXPECT_EQ(f.editor.EditElement, model::kNoElement);
    EXPECT_EQ(f.view.redraws, 2);
}

}  // namespace
