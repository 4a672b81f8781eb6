// Presses on the sheet in the select state, scripted as a user gives them, each followed by the step,
// the selection and the handles it must leave.
#include "sheet/editor/sheet_press.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sheet/editor/command_keys.h"
#include "sheet/engine/sheet_chains.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_pointer_fixture.h"

namespace sheet_editor {
namespace {

using sheet_editor_testing::SheetPointerFixture;

constexpr SheetButton L = SheetButton::Left;
constexpr SheetButton R = SheetButton::Right;
// The three flags stand for Shift, Ctrl and Alt in that order, as the constants below show.
constexpr SheetModifiers kNone{};
constexpr SheetModifiers kCtrl{false, true, false};
constexpr SheetModifiers kAlt{false, false, true};
constexpr SheetModifiers kShiftAlt{true, false, true};

// One press and all that is checked after it. The selected entries must be listed in rising order
// and the tags in the order the handles are made, because both are compared as whole vectors.
struct Step {
    float x;
    float y;
    SheetButton button;
    SheetModifiers keys;
    int16_t selectStep;
    std::vector<int16_t> selected;  // entries
    std::vector<std::string> tags;
};

// The steps of a scenario run on one page without a reset, so each press starts from the selection
// and step the press before it left.
struct Scenario {
    const char* name;
    // The page: two lines, a group of two lines, four chained lines.
    std::vector<Step> steps;
};

// Entries: 0 (1000,1000)-(2000,1000); 1 (5000,5000)-(6000,5000); group header 2 with members 3, 4;
// 5..8 a box (10000,0)-(11000,1000) chained.
void BuildPage(SheetPointerFixture& f) {
    f.Line({1000, 1000}, {2000, 1000});
    f.Line({5000, 5000}, {6000, 5000});
    // The begin call adds the header as entry 2, and the two lines drawn before the end call
    // become its members 3 and 4.
    sheet::BeginSheetGroup(f.plan.sheet);
    f.Line({7000, 7000}, {8000, 7000});
    f.Line({7000, 8000}, {8000, 8000});
    sheet::EndSheetGroup(f.plan.sheet);
    const model::Point box[4] = {{10000, 0}, {11000, 0}, {11000, 1000}, {10000, 1000}};
    // The modulo closes the box: for i = 3 the line runs from corner 3 (10000,1000) back to corner
    // 0 (10000,0).
    for (int i = 0; i < 4; ++i) {
        const model::SheetEntryIndex e = f.Line(box[i], box[(i + 1) % 4]);
        // Four lines need only three links, so the last line is left unchained. Linking it too
        // would run the chain past the end of the box.
        if (i < 3) sheet::ChainSheetElement(f.plan.sheet, e);
    }
}

// A tag is a two-letter prefix, an entry number in five digits and a handle number from 0. A
// group's tags carry its header, entry 2, and a chain's carry its first line, entry 5, whichever
// member was pressed.
const std::vector<std::string> kLine0 = {"Ln,00000,0", "Ln,00000,1"};
const std::vector<std::string> kGroup = {"Gr,00002,0", "Gr,00002,1", "Gr,00002,2", "Gr,00002,3"};
const std::vector<std::string> kChain = {"Ch,00005,0", "Ch,00005,1", "Ch,00005,2", "Ch,00005,3"};

TEST(SheetSelectPress, GesturesLeaveTheStepSelectionAndHandles) {
    const std::vector<Scenario> scenarios = {
        {"a press on empty sheet opens a window the next left press completes",
         {{500, 500, L, kNone, SelectWindowPending, {}, {}},
          {2500, 1500, L, kNone, SelectIdle, {0}, kLine0}}},
        {"a right press abandons the window and leaves the selection as the first press left it",
         {{1500, 1000, L, kNone, SelectIdle, {0}, kLine0},
          {500, 3000, L, kNone, SelectWindowPending, {}, {}},
          {2500, 1500, R, kNone, SelectIdle, {}, {}}}},
        {"a Ctrl press on nothing keeps the selection and opens a window",
         {{1500, 1000, L, kNone, SelectIdle, {0}, kLine0},
          {3000, 3000, L, kCtrl, SelectWindowPending, {0}, kLine0}}},
        {"a member selects its outermost group; Ctrl toggles it whole",
         {{7500, 7000, L, kNone, SelectIdle, {2, 3, 4}, kGroup},
          {1500,
           1000,
           L,
           kCtrl,
           SelectIdle,
           {0, 2, 3, 4},
           {"Ln,00000,0", "Ln,00000,1", kGroup[0], kGroup[1], kGroup[2], kGroup[3]}},
          {7500, 8000, L, kCtrl, SelectIdle, {0}, kLine0}}},
        {"four chained lines get four corner handles; Ctrl toggles the chain whole",
         {{11000, 500, L, kNone, SelectIdle, {5, 6, 7, 8}, kChain},
          {10500, 0, L, kCtrl, SelectIdle, {}, {}}}},
        {"a press on the selection starts a move that the next press ends",
         {{1500, 1000, L, kNone, SelectIdle, {0}, kLine0},
          {1600, 1000, L, kNone, SelectMoving, {0}, kLine0},
          {3000, 3000, L, kNone, SelectIdle, {0}, kLine0}}},
        {"a window toggles what lies wholly inside, groups whole",
         {{4000, 4000, L, kNone, SelectWindowPending, {}, {}},
          {9000,
           9000,
           L,
           kNone,
           SelectIdle,
           {1, 2, 3, 4},
           {"Ln,00001,0", "Ln,00001,1", kGroup[0], kGroup[1], kGroup[2], kGroup[3]}}}},
    };
    for (const Scenario& sc : scenarios) {
        SheetPointerFixture f;
        // The page is rebuilt for each scenario, since a selection or a pending window left by the
        // last one would change what the first press means.
        BuildPage(f);
        f.state.pointer.PointerState = SheetStateSelect;
        int n = 0;
        for (const Step& st : sc.steps) {
            f.Press(st.x, st.y, st.button, st.keys);
            std::vector<int16_t> selected;
            // Nine is the page's entry count: two lines, a header with two members and four box
            // lines. An entry added to BuildPage goes unchecked until this bound grows with it.
            for (int16_t e = 0; e < 9; ++e)
                if (f.Selected(model::SheetEntryIndex{e})) selected.push_back(e);
            // These are expectations rather than assertions, so a failed step still lets the later
            // ones run. The press number in the message counts from 0.
            EXPECT_EQ(f.state.pointer.SelectStep, st.selectStep) << sc.name << ", press " << n;
            EXPECT_EQ(selected, st.selected) << sc.name << ", press " << n;
            EXPECT_EQ(f.Tags(), st.tags) << sc.name << ", press " << n;
            EXPECT_EQ(f.editorView.shape, SheetPointerShape::Arrow);
            ++n;
        }
        // This covers the right press too: while a window is pending it only abandons the window,
        // and the edit menu must stay closed.
        EXPECT_TRUE(f.editorView.popups.empty()) << sc.name;
    }
}

// Follows one move from start to end: the first press selects the group, the second lands on the
// same member and starts the move, and the third ends it.
TEST(SheetSelectPress, AMoveStartsSnappingAndShowsTheSelectionsBox) {
    SheetPointerFixture f;
    BuildPage(f);
    f.Press(7500, 7000);
    f.Press(7600, 7000);
    EXPECT_EQ(f.state.pointer.SelectStep, SelectMoving);
    EXPECT_FALSE(f.state.pointer.NoSnap);
    // The move is measured from the second press, so the selecting press at x = 7500 must not
    // remain here.
    EXPECT_EQ(f.state.pointer.PressPoint.x, 7600);
    // The group's lines span (7000,7000) to (8000,8000), so the first box point is the corner with
    // the smallest coordinates, not the point pressed.
    EXPECT_EQ(f.state.handles.BoxPts[0], (model::Point{7000, 7000}));
    // Held by reference, so the check after the third press reads the overlay as it is then.
    const SheetOverlayBox& box = f.editorView.overlay.Shape1;
    EXPECT_TRUE(box.visible);
    EXPECT_EQ(box.min, (model::Point{7000, 7000}));
    f.Press(9000, 9000);
    EXPECT_FALSE(box.visible);
    // Record 2 is the third line drawn, the group's first member. Its entry number is 3, because
    // the header takes an entry but no line record.
    EXPECT_EQ(f.plan.sheet.SheetLines.Records[2].P1, (model::Point{7000, 7000})) << "nothing moves";
}

TEST(SheetSelectPress, AltOnASelectedPolygonsEdgeInsertsAVertexThatOneUndoRemoves) {
    SheetPointerFixture f;
    const model::SheetEntryIndex pg = f.Polygon({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    // The press falls in the middle of the right edge, which selects the polygon. The Alt press
    // below needs that selection to act on an edge.
    f.Press(1000, 500);
    ASSERT_TRUE(f.Selected(pg));
    // The point lies 30 units off the top edge. The new vertex is expected at (400,0), so the
    // press is brought onto the edge and not taken as it is.
    f.Press(400, 30, L, kAlt);
    const model::SheetPolygon& p = f.plan.sheet.SheetPolygons.Records[0];
    ASSERT_EQ(p.PointCount, 5);
    // Only the first PointCount points belong to the polygon, so the copy stops at five. The new
    // vertex must stand between the two ends of the edge it splits.
    EXPECT_EQ(std::vector<model::Point>(p.Points.begin(), p.Points.begin() + 5),
              (std::vector<model::Point>{{0, 0}, {400, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
    const std::vector<int16_t>& flags = f.plan.sheet.SheetPolygonExtras[0].VertexFlags;
    // The assertion keeps the read of flags[1] inside the vector.
    ASSERT_GE(flags.size(), 6u);
    EXPECT_EQ(flags[1], 0);
    // One handle for each vertex, so the inserted one has its handle at once.
    EXPECT_EQ(f.Tags().size(), 5u);
    EXPECT_EQ(f.state.pointer.SelectStep, SelectIdle);
    sheet::UndoSheet(f.plan.sheet);
    // The polygon is looked up through its op and not as record 0, so the check holds whichever
    // record the entry points to after the undo.
    const model::SheetOp& op = f.plan.sheet.LayerTable.At(f.page).Ops[0];
    EXPECT_EQ(f.plan.sheet.SheetPolygons.Records[static_cast<size_t>(op.EntityIndex)].PointCount, 4);
}

// Shift with Alt restarts the numbering at D0, and Alt alone goes on from the counter.
TEST(SheetSelectPress, ThePrintFormLabelsDataFieldsInTurnAfterAnUndoPoint) {
    SheetPointerFixture f;
    f.state.job.FormMode = kModePrintForm;
    f.Text({0, 0}, {1000, 300}, "氏名");
    f.Text({0, 1000}, {1000, 1300}, "住所");
    // A leftover count that Shift must discard. Without the restart the first label would be D7.
    f.state.objects.TextNumber = 7;
    f.Press(500, 150, L, kShiftAlt);
    EXPECT_EQ(f.plan.sheet.SheetTexts.Records[0].Text, "D0");
    EXPECT_EQ(f.state.objects.TextNumber, 1);
    EXPECT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
    // A marker value: had the press set the pointer shape, Kept would be gone.
    f.editorView.shape = SheetPointerShape::Kept;
    f.Press(500, 1150, L, kAlt);
    EXPECT_EQ(f.plan.sheet.SheetTexts.Records[1].Text, "D1");
    EXPECT_EQ(f.editorView.shape, SheetPointerShape::Kept) << "the labelling leaves the pointer";
    EXPECT_EQ(f.state.pointer.SelectStep, SelectIdle);
    sheet::UndoSheet(f.plan.sheet);
    const model::SheetOp& op = f.plan.sheet.LayerTable.At(f.page).Ops[1];
    // One undo takes back only the last label, so the second text has its own wording again.
    EXPECT_EQ(f.plan.sheet.SheetTexts.Records[static_cast<size_t>(op.EntityIndex)].Text, "住所");
    // Outside the print form Alt picks as ever.
    f.state.job.FormMode = kModeHeimenPreview;
    f.Press(500, 150, L, kAlt);
    EXPECT_TRUE(f.Selected(model::SheetEntryIndex{0}));
}

TEST(SheetSelectPress, OtherButtonsOpenTheEditMenuAtThePointer) {
    SheetPointerFixture f;
    // No window or move is pending here, which is what lets the right press open the menu.
    f.Press(1234, 567, R);
    ASSERT_EQ(f.editorView.popups.size(), 1u);
    EXPECT_EQ(f.editorView.popups[0].first, keys::kMnuPopup);
    EXPECT_EQ(f.editorView.popups[0].second, (model::Point{1234, 567}));
    EXPECT_EQ(f.state.pointer.SelectStep, SelectIdle);
}

TEST(SheetSelectPress, AnchorModeAndStatesWithoutAPressTakeNothing) {
    SheetPointerFixture f;
    BuildPage(f);
    f.state.pointer.SelectStep = SelectAnchor;
    f.Press(1500, 1000);
    EXPECT_FALSE(f.Selected(model::SheetEntryIndex{0}));
    EXPECT_EQ(f.state.pointer.SelectStep, SelectAnchor);
    for (const int16_t state : {5, 6, 7, 8, 10, 12}) {
        f.state.pointer.PointerState = state;
        // The anchor step from the check above is cleared, so that the pointer state alone
        // accounts for the ignored press.
        f.state.pointer.SelectStep = SelectIdle;
        // State 10 turns the shape into an I-beam, so the marker is set again each round.
        // Otherwise state 12 would start with that shape and fail.
        f.editorView.shape = SheetPointerShape::Kept;
        f.Press(1500, 1000);
        EXPECT_FALSE(f.Selected(model::SheetEntryIndex{0})) << state;
        EXPECT_EQ(f.editorView.shape, state == 10 ? SheetPointerShape::IBeam : SheetPointerShape::Kept)
            << state;
    }
}

TEST(SheetSelectPress, APressOnAHandleGoesToTheHandle) {
    SheetPointerFixture f;
    BuildPage(f);
    f.Press(1500, 1000);
    std::vector<int16_t> pressed;
    f.pw.handlePress = [&](int16_t handle, const SheetPointerEvent&) { pressed.push_back(handle); };
    f.Press(2003, 1004);
    EXPECT_EQ(pressed, (std::vector<int16_t>{1}));
    EXPECT_EQ(f.state.handles.DragHandle, 1);
    EXPECT_EQ(f.state.pointer.SelectStep, SelectIdle) << "the canvas saw no press";
}

TEST(SheetSelectPress, ASelectableTextOfAFormTakesTheClick) {
    SheetPointerFixture f;
    BuildPage(f);
    f.pw.checkExClick = [](float x, float) { return x < 3000; };
    f.Press(1500, 1000);
    EXPECT_FALSE(f.Selected(model::SheetEntryIndex{0}));
    f.Press(5500, 5000);
    EXPECT_TRUE(f.Selected(model::SheetEntryIndex{1}));
}

}  // namespace
}  // namespace sheet_editor
