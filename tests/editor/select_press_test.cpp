/*
 * Sends mouse presses to the editor on a small plan and checks what ends up selected, which step
 * the editor is in and whether the plan's selection is still consistent. The floor used by the
 * selection tests gives its elements names, so a case can list the selection before and after as
 * plain words. A rubber band takes two presses, one to open it and one to close it. The last test
 * sets up a half-finished fitting or fixture change by hand and checks how a single press ends it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "editor/selection/selection.h"
#include "editor/selection/selection_lists.h"
#include "editor/services/fixture_inputs.h"
#include "elements/fittings/plugged_fittings.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/plugged_fixtures.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"
#include "pointer_fixture.h"
#include "selection_fixture.h"

namespace editor_testing {
namespace {

using editor::KeyModifiers;
using editor::MouseButton;
using enum editor::EditorState;
using Points = std::vector<model::Point>;

// One floor: two rooms side by side, a dimension whose line runs inside the first room, a pair of
// fittings in the first room's lower wall and stairs outside both rooms.
struct SelectFloor : PointerFixture {
    // Room A is added after the dimension, yet a press at (1000, 100) must pick the dimension, so
    // taking the latest element can't pass. The dimension's third point puts its line at y 100,
    // right under that press. The pair lies on y 2730, the lower wall of room A, and a press at x
    // 1200 falls between its second and third points. The names are filled in last because they
    // are keyed by the indices the calls above return.
    SelectFloor() {
        stairs = Add(model::LayerRoom1, model::KindKaidan, Box(4000, 3000, 1000, 1000));
        pair = AddFittingPair(plan, model::LayerTategu1, {500, 2730}, {1000, 2730}, {1500, 2730});
        dimension = Add(model::LayerRoom1, model::KindSunpou, {{0, 0}, {3640, 0}, {0, 100}});
        roomB = Add(model::LayerRoom1, model::KindRoom, Box(3640, 0, 1820, 2730));
        roomA = Add(model::LayerRoom1, model::KindRoom, Box(0, 0, 3640, 2730));
        names = {{roomA, "roomA"},   {roomB, "roomB"},     {dimension, "dimension"},
                 {stairs, "stairs"}, {pair.first, "fit1"}, {pair.second, "fit2"}};
    }

    // The selected elements by name, sorted.
    std::vector<std::string> Selected() {
        // The map runs in index order, which depends on the order of creation. Sorting removes
        // that, so the expected lists in the cases must be alphabetical.
        std::vector<std::string> out;
        for (const auto& [element, name] : names)
            if (editor::IsSelected(El(element))) out.push_back(name);
        std::sort(out.begin(), out.end());
        return out;
    }
    // An unknown name gives kNoElement, which the test passes straight on to El, so names in a
    // case must match those set in the constructor.
    model::ElementIndex ByName(const std::string& name) {
        for (const auto& [element, n] : names)
            if (n == name) return element;
        return model::kNoElement;
    }
    // Calls the press handler directly so that modifiers can be given. No release is sent, which
    // is why a case can end with a drag or a band still under way.
    void ClickWith(float x, float y, KeyModifiers modifiers) {
        Move(x, y);
        editor::mainCanvas_MouseDown(editor, At(x, y, MouseButton::Left, modifiers));
    }

    model::ElementIndex roomA = model::kNoElement, roomB = model::kNoElement, dimension = model::kNoElement,
                        stairs = model::kNoElement;
    std::pair<model::ElementIndex, model::ElementIndex> pair;
    std::map<model::ElementIndex, std::string> names;
};

struct Press {
    float x;
    float y;
    KeyModifiers modifiers;
};

// In these cases stepAfter is 0 once the press is finished, 1 while a band is open and 5 when a
// drag has started.
struct SelectCase {
    std::string name;
    editor::EditorState state;
    std::vector<std::string> before;  // selected first, each with its group
    std::vector<Press> presses;       // left presses, each after a move to its point
    std::vector<std::string> after;
    int16_t stepAfter;
};

// The flags are positional: Ctrl is the second, and the Alt test below sets the third.
constexpr KeyModifiers kCtrl{false, true, false};

TEST(SelectPress, PicksByTheStateOrderAndTogglesGroupsAndBands) {
    // The band from (-100, -100) to (3700, 2800) encloses room A, the dimension and both fittings.
    // Room B reaches x 5460 and the stairs start at y 3000, so both stay out. With Ctrl and both
    // rooms selected, room A is dropped, the other three are added and room B is left alone. The
    // larger band to (6000, 5000) encloses the stairs as well, yet room select takes just the
    // rooms.
    const std::vector<SelectCase> cases{
        {"a dimension before the room under it", StateSelect, {}, {{1000, 100, {}}}, {"dimension"}, 0},
        {"the room away from the dimension", StateSelect, {"roomB"}, {{1000, 1500, {}}}, {"roomA"}, 0},
        {"ctrl on a member drops its whole group",
         StateSelect,
         {"fit1", "roomA"},
         {{1200, 2730, kCtrl}},
         {"roomA"},
         0},
        {"ctrl on a member adds its whole group",
         StateSelect,
         {"roomB"},
         {{1200, 2730, kCtrl}},
         {"fit1", "fit2", "roomB"},
         0},
        {"ctrl on nothing keeps the selection, the band toggles what is inside",
         StateSelect,
         {"roomA", "roomB"},
         {{-100, -100, kCtrl}, {3700, 2800, {}}},
         {"dimension", "fit1", "fit2", "roomB"},
         0},
        {"a press on nothing clears, the band selects what is inside",
         StateSelect,
         {"roomB"},
         {{-100, -100, {}}, {3700, 2800, {}}},
         {"dimension", "fit1", "fit2", "roomA"},
         0},
        {"a band still open", StateSelect, {"roomB"}, {{-100, -100, kCtrl}}, {"roomB"}, 1},
        {"a selected element starts the drag and keeps the rest",
         StateSelect,
         {"roomA", "roomB"},
         {{1000, 1500, {}}},
         {"roomA", "roomB"},
         5},
        {"ctrl on a selected element drops it",
         StateSelect,
         {"roomA", "roomB"},
         {{1000, 1500, kCtrl}},
         {"roomB"},
         0},
        {"room select picks stairs too", StateRoomSelect, {}, {{4500, 3500, {}}}, {"stairs"}, 0},
        {"room select's band takes rooms only",
         StateRoomSelect,
         {},
         {{-100, -100, {}}, {6000, 5000, {}}},
         {"roomA", "roomB"},
         0},
        {"fitting select picks only fittings", StateTateguSelect, {}, {{1000, 1500, {}}}, {}, 1},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        SelectFloor f;
        f.Enter(c.state);
        // Selecting one member brings in its group, so a later name in the list may already be
        // selected and is passed over.
        for (const std::string& name : c.before)
            if (!editor::IsSelected(f.El(f.ByName(name)))) editor::SetSelect(f.editor, f.ByName(name));
        for (const Press& p : c.presses) f.ClickWith(p.x, p.y, p.modifiers);
        EXPECT_EQ(f.Selected(), c.after);
        EXPECT_EQ(f.editor.CurStep, c.stepAfter);
        EXPECT_TRUE(SelectionConsistent(f.plan));
        // Must hold in every case, including the one that ends with the band open.
        EXPECT_EQ(f.view.drawLevel, 0);
    }
}

// The press at (1000, 10) is 10 off the upper wall, and its foot on that wall is (1000, 0). In the
// selected room it goes between (0, 0) and (3640, 0), turning four corners into five. Without a
// prior selection the outline is unchanged and the press just selects the room.
TEST(SelectPress, AltInsertsTheFootIntoASelectedRoomOnly) {
    constexpr KeyModifiers kAlt{false, false, true};
    for (const bool selectedBefore : {true, false}) {
        SCOPED_TRACE(selectedBefore ? "selected" : "unselected");
        SelectFloor f;
        f.Enter(StateSelect);
        if (selectedBefore) editor::SetSelect(f.editor, f.roomA);
        f.ClickWith(1000, 10, kAlt);
        const model::PlanElement& a = f.El(f.roomA);
        const Points expected = selectedBefore ? Points{{0, 0}, {1000, 0}, {3640, 0}, {3640, 2730}, {0, 2730}}
                                               : Box(0, 0, 3640, 2730);
        // Compares the first Count points, the part of the array that is in use.
        EXPECT_EQ(Points(a.Points.begin(), a.Points.begin() + a.Count), expected);
        EXPECT_EQ(f.Selected(), std::vector<std::string>{"roomA"});
    }
}

TEST(SelectPress, RightPressOpensTheStateMenuAndAbandonsABand) {
    SelectFloor f;
    f.Enter(StateSelect);
    f.Click(1000, 1500, MouseButton::Right);
    f.Enter(StateRoomSelect);
    f.Click(1000, 1500, MouseButton::Right);
    EXPECT_EQ(std::count(f.view.log.begin(), f.view.log.end(), "ShowPopupMenu mnuPopupEdit"), 1);
    // Counts popups of whatever name. Together with the check above, it shows that the two right
    // presses opened one menu between them, the edit menu.
    EXPECT_EQ(std::count_if(f.view.log.begin(), f.view.log.end(),
                            [](const std::string& l) { return l.starts_with("ShowPopupMenu"); }),
              1);

    // A left press at this second point would have selected what the band encloses. The right
    // press must instead hide the rectangle, return to idle and select nothing.
    f.Enter(StateSelect);
    f.Click(-100, -100);
    f.Click(3700, 2800, MouseButton::Right);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
    EXPECT_FALSE(f.Overlay().rectShape.Visible);
    EXPECT_TRUE(f.Selected().empty());
}

TEST(SelectPress, ARefusedDragWhileATextIsEditedLeavesTheGateAndStep) {
    SelectFloor f;
    f.Enter(StateSelect);
    editor::SetSelect(f.editor, f.roomA);
    f.Overlay().txtInput.Visible = true;
    // Taken after the selection is made, so that redraws caused by the setup don't count. The same
    // press on a selected room starts a drag in the table above; here the visible text box must
    // keep the step idle with no redraw.
    const int redraws = f.view.redraws;
    f.Click(1000, 1500);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
    EXPECT_EQ(f.view.redraws, redraws);
    EXPECT_EQ(f.view.drawLevel, 0);
}

// ---- The end of a fitting or fixture change ----

struct ChangeCase {
    std::string name;
    int16_t step;
    MouseButton button;
    bool replaced;
};

// A left press puts a new element in place of the edited one, while other buttons keep the old one
// and show it again. Either way the layer ends with two elements.
TEST(SelectPress, AChangeReplacesOnlyTheEditedElementAndAnyOtherPressGivesItBack) {
    const std::vector<ChangeCase> cases{
        {"fitting, left", editor::StepTateguModify, MouseButton::Left, true},
        {"fitting, right", editor::StepTateguModify, MouseButton::Right, false},
        {"fitting, middle", editor::StepTateguModify, MouseButton::Middle, false},
        {"fixture, left", editor::StepBihinChange, MouseButton::Left, true},
        {"fixture, right", editor::StepBihinChange, MouseButton::Right, false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        PointerFixture f;
        fittings_testing::PlugFittings(f.plugins, f.editor);
        fixtures_testing::PlugFixtures(f.plugins, f.windows);
        f.editor.services.fixtures = f.plugins.Services().fixtures;
        const bool fitting = c.step == editor::StepTateguModify;
        const model::LayerIndex layer = fitting ? model::LayerTategu1 : model::LayerRoom1;
        const model::ElementKind kind = fitting ? model::KindTategu : model::KindBihin;
        // Added before the edited one, so that the edited element is at the front of the layer
        // when nothing is replaced.
        const model::ElementIndex other = f.Add(layer, kind, {{2000, 2730}, {2500, 2730}});
        // Where the change put it, apart from where it stood, so the new element shows by its points.
        const model::ElementIndex edited = f.Add(layer, kind, {{400, 2730}, {900, 2730}});
        f.Enter(StateSelect);
        // Both are selected, so code that replaced the selection instead of EditElement would lose
        // the other one and fail.
        editor::SetSelect(f.editor, other);
        editor::SetSelect(f.editor, edited);
        // Puts the editor in the middle of a change: the old element hidden, EditElement pointing
        // at it, the step set and the new end points stored.
        f.El(edited).Flags |= model::FlagHidden;
        f.editor.EditElement = edited;
        f.editor.CurStep = c.step;
        f.editor.FirstPoint = {500, 2730};
        f.editor.SecondPoint = {1000, 2730};
        fixtures::RunOf(f.editor).CurBihinCode = 300;
        // Zeroed after the setup, so a replacement must add exactly one undo point and a cancelled
        // change none.
        f.view.undoPoints = 0;

        // The press is well away from y 2730, so the expected ends (500, 2730) and (1000, 2730)
        // have to come from FirstPoint and SecondPoint, not from the pointer.
        f.Press(700, 2000, c.button);

        const std::vector<model::ElementIndex> elements = f.Layer(layer);
        EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
        EXPECT_EQ(f.editor.EditElement, model::kNoElement);
        EXPECT_TRUE(std::count(elements.begin(), elements.end(), other) == 1) << "the other one stays";
        EXPECT_EQ(elements.size(), 2u);
        EXPECT_EQ(f.view.undoPoints, c.replaced ? 1 : 0);
        for (model::ElementIndex element : elements) {
            EXPECT_EQ(f.El(element).Flags & model::FlagHidden, 0) << "nothing stays hidden";
            EXPECT_EQ(f.El(element).Kind(), kind);
        }
        // The front of the layer is the replacement after a left press and otherwise the edited
        // element, whose points still start at x 400.
        const model::ElementIndex newest = elements.front();
        EXPECT_EQ(Points(f.El(newest).Points.begin(), f.El(newest).Points.begin() + 2),
                  (c.replaced ? Points{{500, 2730}, {1000, 2730}} : Points{{400, 2730}, {900, 2730}}));
        EXPECT_TRUE(SelectionConsistent(f.plan));
    }
}

}  // namespace
}  // namespace editor_testing
