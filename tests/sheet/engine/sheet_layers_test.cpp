/*
 * Checks the layers of a sheet: resetting the workspace, layer flags, reading entries of the
 * current layer, and copying a layer or its selection. A layer holds a list of ops, and each op
 * refers by index to an entity in tables shared by the whole store. A copy can therefore either
 * share entities or duplicate them, and the entity indices and table counts tell which happened.
 * Several tests set flags on the ops directly after building the page. Lines that must be told
 * apart carry their number in the x of their second point.
 */
#include "sheet/engine/sheet_layers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_layer_copy.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using sheet_testing::Entries;
using sheet_testing::Layer;

TEST(SheetLayers, StandingLayersReplaceEverythingAfterAClear) {
    model::SheetStore s = sheet_testing::StoreWithPage();
    for (int i = 0; i < 5; ++i) model::NewSheetLayer(s, "x");
    AddSheetText(s, {0, 0}, {1, 1}, "t", {"f", 9}, 0, 0);
    // The group is left open on purpose, as the reset also has to end group building. The mask
    // starts at 7 so that its clearing shows.
    BeginSheetGroup(s);
    int16_t floorMask = 7;
    ResetSheetWorkspace(s, floorMask);

    EXPECT_EQ(floorMask, 0);
    EXPECT_EQ(s.LayerTable.Count, 3);
    EXPECT_EQ(s.LayerTable.Capacity, 10);
    EXPECT_EQ(s.CurSheetLayer, model::SheetLayerIndex{0});
    struct Expected {
        const char* name;
        int16_t flags;
        float scale;
    } layers[] = {{"用紙枠", 4, 1.0f}, {"用紙", 0, 1.0f}, {"敷地図", 4, 0.01f}};
    for (int16_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Layer(s, i).Name, layers[i].name);
        EXPECT_EQ(Layer(s, i).Flags, layers[i].flags);
        EXPECT_EQ(Layer(s, i).Scale, layers[i].scale);
    }
    EXPECT_EQ((std::array{s.PaperFrameLayer, s.PaperLayer, s.SiteSheetLayer}),
              (std::array{model::SheetLayerIndex{0}, model::SheetLayerIndex{1}, model::SheetLayerIndex{2}}));
    EXPECT_EQ(s.SheetTexts.Count, 0);
    EXPECT_EQ(s.FontPool.Count, 0);
    EXPECT_FALSE(s.GroupBuilding);
}

TEST(SheetLayers, FlagsAndWholeLayerCopies) {
    model::SheetStore s = sheet_testing::StoreWithPage();
    AddSheetLine(s, {0, 0}, {1, 1}, 1, 0, 0);
    ShowSheetLayer(s, model::SheetLayerIndex{0});
    SetSheetLayerTemplate(s, model::SheetLayerIndex{0}, OnOff::On);
    // Showing the layer and making it a template set separate bits that add up to 5; hiding it and
    // switching the template off clear both.
    EXPECT_EQ(Layer(s, 0).Flags, 5);
    HideSheetLayer(s, model::SheetLayerIndex{0});
    SetSheetLayerTemplate(s, model::SheetLayerIndex{0}, OnOff::Off);
    EXPECT_EQ(Layer(s, 0).Flags, 0);

    Layer(s, 0).Scale = 0.02f;
    auto copy = model::NewSheetLayer(s, "copy");
    CopySheetLayer(s, model::SheetLayerIndex{0}, copy);
    EXPECT_EQ(Layer(s, copy).Name, "copy");
    EXPECT_EQ(Layer(s, copy).Scale, 0.02f);
    // The copied entries are equal, entity index included, and the line table still holds one
    // line, so the copy shares the line.
    EXPECT_EQ(Entries(s, copy), Entries(s, 0));
    EXPECT_EQ(s.SheetLines.Count, 1);
    EXPECT_EQ(GetCurSheetScale(s), 0.02f);
    EXPECT_EQ(GetSheetElementCount(s, copy), 1);
    // The failed check ends the process, so this statement runs in a child process and its error
    // output is searched for the text.
    EXPECT_DEATH(ShowSheetLayer(s, model::kNoSheetLayer), "check failed");
}

TEST(SheetLayers, EntryAccessorsReadTheCurrentLayer) {
    model::SheetStore s = sheet_testing::StoreWithPage();
    for (int i = 0; i < 4; ++i) AddSheetLine(s, {0, 0}, {i, 1}, 1, 0, 0);
    model::SheetLayer& page = Layer(s, 0);
    page.Ops[1].OpFlags = model::kSheetOpSelected;
    // A reference entry still counts as selected, but its info call returns false.
    page.Ops[2].OpFlags = model::kSheetOpSelected | model::kSheetOpReference;
    page.Ops[3].OpFlags = model::kSheetOpSelected;
    // The deleted mark is a bit added to the op code. It makes the entry count as unselected
    // although its selected flag is still set.
    page.Ops[3].OpCode |= model::kSheetOpDeleted;
    SetSheetElementAttr(s, model::SheetEntryIndex{1}, 9);
    SetSheetElementLocked(s, model::SheetEntryIndex{1}, OnOff::On);
    struct Case {
        int16_t entry;
        bool info;
        bool selected;
    } cases[] = {{0, false, false}, {1, true, true}, {2, false, true}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SheetElementInfo info;
        EXPECT_EQ(GetSheetElementInfo(s, model::SheetEntryIndex{c.entry}, info), c.info);
        // The entity index is filled in even where the call returns false.
        EXPECT_EQ(info.EntityIndex, c.entry);
        EXPECT_EQ(IsSheetElementSelected(s, model::SheetEntryIndex{c.entry}), c.selected);
    }
    SheetElementInfo info;
    EXPECT_EQ(GetSheetElement(s, model::SheetEntryIndex{1}, info), 9);
    EXPECT_EQ(info.OpFlags, model::kSheetOpSelected | model::kSheetOpLocked);
    EXPECT_TRUE(IsSheetElementLocked(s, model::SheetEntryIndex{1}));
    SetSheetElementLocked(s, model::SheetEntryIndex{1}, OnOff::Off);
    EXPECT_EQ(GetSheetElementFlags(s, model::SheetEntryIndex{1}), model::kSheetOpSelected);
    EXPECT_EQ(GetSheetElementIndex(s, model::SheetEntryIndex{2}), 2);
    // The sum is an int, so the cast is needed for the braces to accept it.
    EXPECT_DEATH(GetSheetElementAttr(s, model::SheetEntryIndex{static_cast<int16_t>(page.Capacity + 1)}),
                 "check failed");
}

// Page: line0, G(line1, line2), G*(line3), line4 where G* is selected and line1 (a member) is selected.
model::SheetStore SelectionFixture() {
    model::SheetStore s = sheet_testing::StoreWithPage();
    AddSheetLine(s, {0, 0}, {0, 1}, 1, 0, 0);
    BeginSheetGroup(s);
    AddSheetLine(s, {0, 0}, {1, 1}, 1, 0, 0);
    AddSheetLine(s, {0, 0}, {2, 1}, 1, 0, 0);
    EndSheetGroup(s);
    BeginSheetGroup(s);
    AddSheetLine(s, {0, 0}, {3, 1}, 1, 0, 0);
    EndSheetGroup(s);
    AddSheetLine(s, {0, 0}, {4, 1}, 1, 0, 0);
    model::SheetLayer& page = Layer(s, 0);
    page.Ops[2].OpFlags |= model::kSheetOpSelected;  // line 1, inside an unselected group
    page.Ops[4].OpFlags |= model::kSheetOpSelected;  // the second group
    page.Ops[6].OpFlags |= model::kSheetOpSelected;  // line 4
    return s;
}

TEST(SheetLayers, SelectionCopiesTakeTopLevelEntriesAndWholeGroups) {
    for (EntityCopy mode : {EntityCopy::Shared, EntityCopy::Duplicated}) {
        model::SheetStore s = SelectionFixture();
        auto dst = model::NewSheetLayer(s, "dst");
        // Entries 4, 5 and 6 are taken. The unselected member at 5 comes along with its selected
        // group, while the selected member at 2 stays behind because its group is not selected.
        CopySheetSelection(s, model::SheetLayerIndex{0}, dst, mode);
        std::vector<model::SheetOp> copied = Entries(s, dst);
        ASSERT_EQ(copied.size(), 3u);
        EXPECT_EQ(copied[0].OpCode, model::SheetOpGroup);
        // For a group header this number is its member count, so it is 1 in both modes.
        EXPECT_EQ(copied[0].EntityIndex, 1);
        EXPECT_EQ(copied[1].OpFlags, model::kSheetOpMember);
        EXPECT_EQ(Layer(s, dst).Capacity, 3);
        bool duplicated = mode == EntityCopy::Duplicated;
        EXPECT_EQ(copied[1].EntityIndex, duplicated ? 5 : 3);
        EXPECT_EQ(copied[2].EntityIndex, duplicated ? 6 : 4);
        EXPECT_EQ(s.SheetLines.Records[static_cast<size_t>(copied[2].EntityIndex)].P2.x, 4);
    }
}

TEST(SheetLayers, ReplacingContentsKeepsLiveEntriesAndGroupsWhole) {
    model::SheetStore s = SelectionFixture();
    model::SheetLayer& page = Layer(s, 0);
    page.Scale = 0.05f;
    page.Ops[0].OpCode |= model::kSheetOpDeleted;  // a deleted top-level entry goes
    // The header still counts two members, so dropping one alone would pull the next entry into
    // the group. The deleted member is therefore expected in the copy, which is entries 1 to 6
    // unchanged.
    page.Ops[3].OpCode |= model::kSheetOpDeleted;  // a deleted member goes with its group
    auto dst = model::NewSheetLayer(s, "dst");
    // The flags and the name belong to the target and stay; the scale comes from the source.
    Layer(s, dst).Flags = 8;
    ReplaceSheetLayerContents(s, model::SheetLayerIndex{0}, dst, EntityCopy::Shared);
    std::vector<model::SheetOp> source = Entries(s, 0);
    EXPECT_EQ(Entries(s, dst), std::vector<model::SheetOp>(source.begin() + 1, source.end()));
    EXPECT_EQ(Layer(s, dst).Scale, 0.05f);
    EXPECT_EQ(Layer(s, dst).Flags, 8);
    EXPECT_EQ(Layer(s, dst).Name, "dst");

    // An empty source still empties the target and hands over its scale.
    auto empty = model::NewSheetLayer(s, "empty");
    Layer(s, empty).Scale = 0.5f;
    ReplaceSheetLayerContents(s, empty, dst, EntityCopy::Duplicated);
    EXPECT_EQ(Layer(s, dst).Count, 0);
    EXPECT_EQ(Layer(s, dst).Scale, 0.5f);
}

}  // namespace
