// The edit menu: what its opening enables and checks from the selection, its commands' undo points,
// and the paste from the system clipboard.
#include "sheet/editor/sheet_edit_menu.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <memory>
#include <string>

#include "fake_text_dialog.h"
#include "scripted_sheet_dialogs.h"
#include "sheet/editor/command_keys.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_regroup.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_pointer_fixture.h"

namespace {

namespace keys = sheet_editor::keys;

// The base fixture keeps a pointer to the dialogs member, so a test scripts an answer by writing
// to f.dialogs before it clicks, and the fixture has to stay where it was built.
struct MenuFixture : sheet_editor_testing::SheetPointerFixture {
    MenuFixture() { pw.dialogs = &dialogs; }
    void Select(model::SheetEntryIndex e) { sheet::SelectSheetElement(plan.sheet, e, sheet::OnOff::On); }
    // The state is a snapshot of the selection at the call. A test that changes a selection, a
    // lock or an attribute has to open the menu again to see the effect.
    sheet_editor::EditMenuState Open() { return sheet_editor::mnuPopup_Click(pw); }
    // A figure group (attribute 8) holding one frame of that attribute code, selected.
    void Figure(int16_t code) {
        // Grouping puts the group's header in front of its member, so on an empty page the header
        // becomes entry 0 and the area moves to entry 1. The two attribute calls below count on
        // that, so Figure must run before anything else is drawn.
        Select(sheet::AddSheetArea(plan.sheet, {1000, 1000}, {5000, 4000}));
        ASSERT_TRUE(sheet::GroupSheetSelection(plan.sheet));
        sheet::SetSheetElementAttr(plan.sheet, model::SheetEntryIndex{0}, 8);
        sheet::SetSheetElementAttr(plan.sheet, model::SheetEntryIndex{1}, code);
    }
    sheet_editor_testing::ScriptedSheetDialogs dialogs;
};

// A key missing from the map reads as false, so EXPECT_FALSE also passes for an item the menu did
// not mention. The transparent comparator lets the string_view be looked up without building a
// string.
bool On(const std::map<std::string, bool, std::less<>>& m, std::string_view key) {
    const auto found = m.find(key);
    return found != m.end() && found->second;
}

// Two lines satisfy the rounding item. A line and a polygon are also two selected entries but do
// not, so the kind counts as well as the number.
TEST(EditMenuPass, CornerRoundingWantsExactlyTwoLineLikeEntries) {
    MenuFixture f;
    f.Select(f.Line({0, 0}, {1000, 0}));
    f.Select(f.Line({1000, 0}, {1000, 1000}));
    sheet_editor::EditMenuState m = f.Open();
    EXPECT_TRUE(On(m.enabled, keys::kMnuMarume));
    EXPECT_TRUE(On(m.enabled, keys::kMnuGrouping));
    EXPECT_FALSE(On(m.enabled, keys::kMnuUngroup));

    MenuFixture g;
    g.Select(g.Line({0, 0}, {1000, 0}));
    g.Select(g.Polygon({{0, 0}, {1000, 0}, {1000, 1000}}));
    EXPECT_FALSE(On(g.Open().enabled, keys::kMnuMarume));
}

TEST(EditMenuPass, FigureFramesEnableAndCheckTheScale) {
    // The code packs the figure's kind in the bits below 5 and its scale in bits 5 to 8. For
    // example 10 | (4 << 5) is 138, which is kind 10 with scale code 4, the code that checks the
    // 1/75 item for a plan.
    struct Case {
        const char* name;
        int16_t code;
        bool modelBuilt;
        bool scaleOn;
        bool checks75;
    } cases[] = {
        {"plan at 1/75", 10 | (4 << 5), false, true, true},
        {"elevation at 1/75, model built", 13 | (4 << 5), true, true, false},
        {"elevation, no model", 13 | (4 << 5), false, false, false},
        {"perspective", 17 | (4 << 5), true, false, false},
    };
    for (const Case& c : cases) {
        MenuFixture f;
        // The ready flag and the plane count are set together, as -1 and 12 or as 0 and 0, so that
        // they agree about whether a model exists. The elevation cases depend on them: the same
        // code 13 | (4 << 5) enables the scale with a model and not without one.
        f.plan.wide.Model3DReady = c.modelBuilt ? -1 : 0;
        f.plan.wide.PlaneCount = c.modelBuilt ? 12 : 0;
        f.Figure(c.code);
        const sheet_editor::EditMenuState m = f.Open();
        EXPECT_EQ(On(m.enabled, keys::kMnuScale), c.scaleOn) << c.name;
        // The check mark does not follow the scale code alone. The elevation with its model built
        // also holds code 4 and has the scale enabled, yet its 1/75 item stays unchecked.
        EXPECT_EQ(On(m.checked, keys::kMnuChange75), c.checks75) << c.name;
        EXPECT_FALSE(On(m.enabled, keys::kMnuRotation)) << c.name;
    }
    // A floor plan's display bits check their items.
    MenuFixture f;
    // The value is 11 + 1024 + 8192 = 9227, which fits in 16 bits. Its scale bits are all zero,
    // which stands for 1/100, hence the checked kMnuChange100 below.
    f.Figure(static_cast<int16_t>(11 | 0x400 | 0x2000));
    const sheet_editor::EditMenuState m = f.Open();
    EXPECT_TRUE(On(m.checked, keys::kMnuDispGaikou));
    EXPECT_TRUE(On(m.checked, keys::kMnuDispToorisin));
    EXPECT_FALSE(On(m.checked, keys::kMnuDispHasira));
    // Enabled and checked are separate answers: this item can be clicked because a plan is
    // selected, but it has no check because its own bit is clear.
    EXPECT_TRUE(On(m.enabled, keys::kMnuDispHasira));
    EXPECT_TRUE(On(m.checked, keys::kMnuChange100));
}

TEST(EditMenuPass, TextsAndLockedGroups) {
    MenuFixture f;
    // The alignment holds the horizontal position in its low three bits and the vertical one from
    // bit 3 up. Here 2 | (2 << 3) is 18, and the vertical value 2 is the bottom position that the
    // menu checks.
    f.Select(f.Text({0, 0}, {1000, 500}, "下", 2 | (2 << 3)));
    sheet_editor::EditMenuState m = f.Open();
    EXPECT_TRUE(On(m.enabled, keys::kMnuStrEditObject));
    EXPECT_TRUE(On(m.checked, keys::kMnuStrVBtm));
    EXPECT_FALSE(On(m.checked, keys::kMnuStrVTop));

    MenuFixture g;
    g.Select(g.Line({0, 0}, {1000, 0}));
    ASSERT_TRUE(sheet::GroupSheetSelection(g.plan.sheet));
    EXPECT_TRUE(On(g.Open().enabled, keys::kMnuUngroup));
    // The lock goes on the header, entry 0, while the selection stays as it was. The changed
    // answer therefore comes from the lock alone.
    sheet::SetSheetElementLocked(g.plan.sheet, model::SheetEntryIndex{0}, sheet::OnOff::On);
    EXPECT_FALSE(On(g.Open().enabled, keys::kMnuUngroup));
}

TEST(EditMenuCommands, UngroupAndVerticalPositionTakeTheirUndoPoint) {
    MenuFixture f;
    f.Select(f.Line({0, 0}, {1000, 0}));
    ASSERT_TRUE(sheet::GroupSheetSelection(f.plan.sheet));
    // Setting up the group may leave undo points of its own. With them cleared, the undo below can
    // step back only to a point taken by the ungroup command.
    sheet::ClearSheetUndo(f.plan.sheet);
    sheet_editor::EditMenuClick(f.pw, keys::kMnuUngroup);
    sheet::UndoSheet(f.plan.sheet);
    // Ungrouping takes the header away, so entry 0 being a group header again shows that the undo
    // restored the state before the command.
    EXPECT_EQ(f.Op(model::SheetEntryIndex{0}).OpCode, model::SheetOpGroup);

    MenuFixture g;
    const model::SheetEntryIndex t = g.Text({0, 0}, {1000, 500}, "上", 1);
    g.Select(t);
    sheet_editor::EditMenuClick(g.pw, keys::kMnuStrVTop);
    const model::SheetText& text = g.plan.sheet.SheetTexts.Records[static_cast<size_t>(g.Op(t).EntityIndex)];
    // The command replaces the vertical part and keeps the horizontal one: 1 becomes 1 | (1 << 3),
    // which is 9.
    EXPECT_EQ(text.Align, 1 | (1 << 3));
    sheet::UndoSheet(g.plan.sheet);
    // The record is looked up again through the entry instead of through the reference above, so
    // the check does not rely on the undo leaving the record in the same place.
    EXPECT_EQ(g.plan.sheet.SheetTexts.Records[static_cast<size_t>(g.Op(t).EntityIndex)].Align, 1);
}

TEST(EditMenuCommands, TextEditGoesThroughTheTextDialogAndCancelledChangesNothing) {
    MenuFixture f;
    const model::SheetEntryIndex t = f.Text({0, 0}, {10, 10}, "旧");
    f.Select(t);
    sheet_editor::EditMenuClick(f.pw, keys::kMnuStrEditObject);
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet)) << "no dialog: cancelled";
    sheet_editor_testing::TextDialogScript script;
    // The factory makes a new dialog for every click, but they share this script by reference.
    // Changes to script.ok and script.text thus reach the next dialog, and script.calls gathers
    // the calls of both clicks.
    f.pw.textDialog = [&script] { return std::make_unique<sheet_editor_testing::FakeTextDialog>(script); };
    script.ok = false;
    sheet_editor::EditMenuClick(f.pw, keys::kMnuStrEditObject);
    EXPECT_EQ(script.stringGiven, "旧");
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet)) << "cancelled";
    script.ok = true;
    script.text = "新しい";
    script.colour = 0xFF;
    sheet_editor::EditMenuClick(f.pw, keys::kMnuStrEditObject);
    EXPECT_EQ(std::count(script.calls.begin(), script.calls.end(), "SetupDatabase"), 0) << "not a print form";
    const model::SheetText& text = f.plan.sheet.SheetTexts.Records[static_cast<size_t>(f.Op(t).EntityIndex)];
    EXPECT_EQ(text.Text, "新しい");
    EXPECT_EQ(text.Color, 0xFF);
    // The text began in a box 10 wide. An accepted edit has to widen the box to the new string,
    // not just swap the words.
    EXPECT_GT(text.P2.x, 10);
    EXPECT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
}

TEST(EditMenuCommands, RotationAsksTheAngleDialog) {
    MenuFixture f;
    const model::SheetEntryIndex line = f.Line({0, 0}, {2000, 0});
    f.Select(line);
    // The scripted angle is still at its default here, and the command must then leave without
    // taking an undo point.
    sheet_editor::EditMenuClick(f.pw, keys::kMnuRotation);
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    // The angle is in radians, so this is half a turn. About the line's middle at (1000, 0) the
    // two ends change places, and the exact comparison below also needs the results rounded to
    // whole units.
    f.dialogs.angle = 3.14159265f;
    sheet_editor::EditMenuClick(f.pw, keys::kMnuRotation);
    const model::SheetLine& l = f.plan.sheet.SheetLines.Records[static_cast<size_t>(f.Op(line).EntityIndex)];
    EXPECT_EQ(l.P1, (model::Point{2000, 0}));
    EXPECT_EQ(l.P2, (model::Point{0, 0}));
}

TEST(PasteClip, APictureAt96DpiLandsAtTheOriginInTwips) {
    MenuFixture f;
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // 3780 dots per metre is about 96 dpi, and an inch has 1440 twips, so a pixel is 15 twips. The
    // 200 by 100 picture becomes 3000 by 1500.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    // Starting in the middle of a line tool makes the switch to the select tool visible; from the
    // select state the check below would prove nothing.
    f.state.pointer.PointerState = sheet_editor::SheetStateLineStart;
    sheet_editor::mnuPasteClip_Click(f.pw, {picture, std::nullopt});
    // The select tool's button is pressed.
    EXPECT_EQ(f.state.pointer.PointerState, sheet_editor::SheetStateSelect);
    EXPECT_TRUE(f.editorView.ButtonPressed(sheet_editor::SheetToolbar::Palette, "SSRibbon1(0)"));
    ASSERT_EQ(f.plan.sheet.LayerTable.At(f.page).Count, 1);
    const model::SheetImage& im =
        f.plan.sheet.SheetImages.Records[static_cast<size_t>(f.Op(model::SheetEntryIndex{0}).EntityIndex)];
    EXPECT_EQ(im.Pos, (model::Point{0, 0}));
    EXPECT_EQ(im.Width, 3000);
    EXPECT_EQ(im.Height, 1500);
    EXPECT_TRUE(f.Selected(model::SheetEntryIndex{0}));
    // A picture that tells no resolution counts as 96 dpi.
    picture.setDotsPerMeterX(0);
    picture.setDotsPerMeterY(0);
    sheet_editor::mnuPasteClip_Click(f.pw, {picture, std::nullopt});
    EXPECT_EQ(
        f.plan.sheet.SheetImages.Records[static_cast<size_t>(f.Op(model::SheetEntryIndex{1}).EntityIndex)]
            .Width,
        3000);
}

TEST(PasteClip, ATextBoxRunsFromTheOriginAndNothingPastesNothing) {
    MenuFixture f;
    // This is the place left by an earlier text. The pasted box must be measured from the origin,
    // since its right edge would lie past 4000 if the old rectangle were used.
    f.state.pointer.TextRect = {model::Point{4000, 4000}, model::Point{5000, 5000}};
    sheet_editor::mnuPasteClip_Click(f.pw, {std::nullopt, std::string("貼付")});
    const model::SheetText& t =
        f.plan.sheet.SheetTexts.Records[static_cast<size_t>(f.Op(model::SheetEntryIndex{0}).EntityIndex)];
    EXPECT_EQ(t.P1, (model::Point{0, 0}));
    EXPECT_GT(t.P2.x, 0);
    EXPECT_LT(t.P2.x, 4000) << "not pushed out by the last text's place";

    MenuFixture g;
    const int redraws = g.view.redraws;
    // With neither a picture nor a text the paste has to return before it takes an undo point or
    // redraws. The redraw count is read beforehand because building the fixture may already have
    // drawn.
    sheet_editor::mnuPasteClip_Click(g.pw, {});
    EXPECT_EQ(g.view.redraws, redraws);
    EXPECT_FALSE(sheet::HasSheetUndo(g.plan.sheet));
}

}  // namespace

namespace {

TEST(EditMenuCommands, TheDataCheckReportsABadEntryInAMessage) {
    MenuFixture f;
    f.Line({0, 0}, {1000, 0});
    f.Line({0, 500}, {1000, 500});
    // Two sound lines come first, so the single message expected later can only stem from the
    // entry damaged in between.
    sheet_editor::EditMenuClick(f.pw, keys::kMnuDataCheck);
    EXPECT_TRUE(f.prompt.shown.empty());
    // An entry naming a line past the table.
    f.plan.sheet.LayerTable.At(f.page).Ops[1].EntityIndex = 900;
    sheet_editor::EditMenuClick(f.pw, keys::kMnuDataCheck);
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_NE(f.prompt.shown[0].text.find("(1)"), std::string::npos);
}

}  // namespace
