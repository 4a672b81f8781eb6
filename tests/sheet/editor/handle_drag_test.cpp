// Dragging the selection handles: the tag read, the ghost that follows, and the release's edit of the
// entity or scale of its box, with an undo point only when the page changes.
#include "sheet/editor/handle_drag.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "sheet/editor/sheet_handles.h"
#include "sheet/engine/sheet_chains.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_images.h"
#include "sheet/engine/sheet_regroup.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_pointer_fixture.h"

namespace {

using sheet_editor::SheetButton;
using sheet_editor::SheetModifiers;

// Tests name a handle by its tag, kind, index and handle number, and then check the records in the
// sheet store. Entries are referred to by SheetEntryIndex, and the helpers follow EntityIndex from
// there to the record.
struct DragFixture : sheet_editor_testing::SheetPointerFixture {
    void Select(model::SheetEntryIndex e) { sheet::SelectSheetElement(plan.sheet, e, sheet::OnOff::On); }
    // Handles built for the selection, and the one whose tag is `tag`.
    int16_t HandleOf(const std::string& tag) {
        // Rebuilt on each call, because an earlier drag or a new selection may have changed the
        // handles. The tag is compared as a whole string, so the padding of its index must match
        // too. A missing tag fails the test without stopping it and gives -1.
        sheet_editor::RemakeSelectMark(pw);
        const std::vector<std::string> tags = Tags();
        for (size_t i = 0; i < tags.size(); ++i)
            if (tags[i] == tag) return static_cast<int16_t>(i);
        ADD_FAILURE() << "no handle " << tag;
        return -1;
    }
    // A whole press, move and release. The press position is left at (0, 0) because the handle is
    // named by its index; the modifier keys are given to the move and the release but not to the
    // press.
    void Drag(const std::string& tag, model::Point to, SheetModifiers keys = {}) {
        const int16_t h = HandleOf(tag);
        sheet_editor::Handle_MouseDown(pw, h, {SheetButton::Left, {}, 0, 0});
        sheet_editor::Handle_MouseMove(pw, {SheetButton::Left, keys, float(to.x), float(to.y)});
        sheet_editor::Handle_MouseUp(pw, {SheetButton::Left, keys, float(to.x), float(to.y)});
    }
    // Reaches the record through the entry on each call, so a check made after a drag or an undo
    // reads the current state.
    const model::SheetLine& LineOf(model::SheetEntryIndex e) {
        return plan.sheet.SheetLines.Records[static_cast<size_t>(Op(e).EntityIndex)];
    }
    const model::SheetPolygon& PolygonOf(model::SheetEntryIndex e) {
        return plan.sheet.SheetPolygons.Records[static_cast<size_t>(Op(e).EntityIndex)];
    }
    model::SheetEntryIndex Image(model::Point pos, int32_t w, int32_t h) {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The parameter w hides the fixture's member of the same name, hence this->w. The 4 x 4
        // pixels of the picture have no bearing on the size on the page, which is w by h.
        return sheet::AddSheetImage(plan.sheet, this->w.services.options.pictures, pos, w, h, "", picture);
    }
    bool HasUndo() { return sheet::HasSheetUndo(plan.sheet); }
};

TEST(HandleTag, ParsesThreeFields) {
    // A tag needs exactly three fields, with numbers in the last two. Leading zeros are still
    // decimal, so 00012 is 12, and a kind of two blanks is valid. Too few fields, a fourth field,
    // a letter for the index and an empty last field all give no tag.
    struct Case {
        const char* tag;
        bool parses;
        const char* kind;
        int32_t index;
        int16_t number;
    } cases[] = {
        {"Ln,00012,1", true, "Ln", 12, 1}, {"Pl,7,3", true, "Pl", 7, 3}, {"  ,00000,0", true, "  ", 0, 0},
        {"Gr,00004,2", true, "Gr", 4, 2},  {"  ", false, "", 0, 0},      {"Ln,x,1", false, "", 0, 0},
        {"Ln,1,2,3", false, "", 0, 0},     {"Ln,1,", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<sheet_editor::HandleTag> tag = sheet_editor::ParseHandleTag(c.tag);
        ASSERT_EQ(tag.has_value(), c.parses) << c.tag;
        // Reached without a tag just for the cases that expect none, since the assertion above has
        // already compared the two.
        if (!tag) continue;
        EXPECT_EQ(tag->kind, c.kind);
        EXPECT_EQ(tag->index, c.index);
        EXPECT_EQ(tag->number, c.number);
    }
    EXPECT_EQ(sheet_editor::DragKindOf("Fg"), sheet_editor::DragImageCorner);
    EXPECT_EQ(sheet_editor::DragKindOf("  "), sheet_editor::DragNothing);
}

TEST(AspectLock, TheLeadingAxisSetsTheOther) {
    float x = 400;
    float y = 100;
    // The box is 200 by 100 and x leads, so y becomes 400 * 100 / 200 = 200. In the next call y
    // leads with -300 and x becomes -300 * 200 / 100 = -600, so a drag to the negative side keeps
    // its direction.
    sheet_editor::AspectLock({0, 0}, x, y, 200, 100);
    EXPECT_FLOAT_EQ(x, 400);
    EXPECT_FLOAT_EQ(y, 200);
    x = -100;
    y = -300;
    sheet_editor::AspectLock({0, 0}, x, y, 200, 100);
    EXPECT_FLOAT_EQ(x, -600);
    EXPECT_FLOAT_EQ(y, -300);
    // No ratio on a box without height: the point stays.
    x = 500;
    y = 70;
    sheet_editor::AspectLock({0, 0}, x, y, 200, 0);
    EXPECT_FLOAT_EQ(x, 500);
    EXPECT_FLOAT_EQ(y, 70);
}

TEST(HandleDrag, LineEndOntoTheOtherEndChangesNothingAndTakesNoUndoPoint) {
    DragFixture f;
    const model::SheetEntryIndex line = f.Line({1000, 1000}, {3000, 1000});
    f.Select(line);
    // Handle 1 is the end P2. Dropped on P1 it would leave a line of no length, so the edit is
    // refused, yet the drag still ends and both handles remain.
    f.Drag("Ln,00000,1", {1000, 1000});
    EXPECT_EQ(f.LineOf(line).P2, (model::Point{3000, 1000}));
    EXPECT_FALSE(f.HasUndo());
    EXPECT_EQ(f.state.handles.DragHandle, -1);
    EXPECT_EQ(f.state.handles.HandleCount, 2);
    // Elsewhere the end moves, after an undo point that takes it back.
    f.Drag("Ln,00000,1", {3000, 2000});
    EXPECT_EQ(f.LineOf(line).P2, (model::Point{3000, 2000}));
    ASSERT_TRUE(f.HasUndo());
    // The undo brings back the end as it was before the second drag, which shows that the undo
    // point was taken ahead of the edit.
    sheet::UndoSheet(f.plan.sheet);
    EXPECT_EQ(f.LineOf(line).P2, (model::Point{3000, 1000}));
}

TEST(HandleDrag, GhostFollowsAndNothingChangesBeforeTheRelease) {
    DragFixture f;
    const model::SheetEntryIndex line = f.Line({1000, 1000}, {3000, 1000});
    f.Select(line);
    sheet_editor::Handle_MouseDown(f.pw, f.HandleOf("Ln,00000,0"), {SheetButton::Left, {}, 0, 0});
    EXPECT_EQ(f.editorView.shape, sheet_editor::SheetPointerShape::Cross);
    // The pointer at (1530, 470) snaps to (1500, 500), for the ghost here and for the record at
    // the release. The other tests drop on round hundreds, which snapping leaves alone.
    sheet_editor::Handle_MouseMove(f.pw, {SheetButton::Left, {}, 1530, 470});
    const sheet_editor::SheetOverlayLine& ghost = f.editorView.overlay.Line1[0];
    EXPECT_TRUE(ghost.visible);
    EXPECT_EQ(ghost.a, (model::Point{1500, 500}));
    EXPECT_EQ(ghost.b, (model::Point{3000, 1000}));
    EXPECT_EQ(f.LineOf(line).P1, (model::Point{1000, 1000}));
    sheet_editor::Handle_MouseUp(f.pw, {SheetButton::Left, {}, 1530, 470});
    // The ghost is hidden, not removed, so the check after the stray move can still read its last
    // position.
    EXPECT_FALSE(f.editorView.overlay.Line1[0].visible);
    EXPECT_EQ(f.LineOf(line).P1, (model::Point{1500, 500}));
    EXPECT_EQ(f.editorView.shape, sheet_editor::SheetPointerShape::SizeAll);
    // Moves without a drag are ignored.
    sheet_editor::Handle_MouseMove(f.pw, {SheetButton::Left, {}, 9000, 9000});
    EXPECT_EQ(f.editorView.overlay.Line1[0].a, (model::Point{1500, 500}));
}

TEST(HandleDrag, AltDeletesAVertexOfThreeAndMovesOneOfTwo) {
    DragFixture f;
    const model::SheetEntryIndex tri = f.Polygon({{0, 0}, {2000, 0}, {1000, 1000}});
    const int32_t record = f.Op(tri).EntityIndex;
    // One flag for each of the three vertices and a trailing 0. Deleting vertex 1 must take out
    // the flag at the same place, so {1, 2, 3, 0} becomes {1, 3, 0} and the remaining flags stay
    // with their vertices.
    f.plan.sheet.SheetPolygonExtras[static_cast<size_t>(record)].VertexFlags = {1, 2, 3, 0};
    f.Select(tri);
    // The index in a polygon's tag is written without leading zeros, unlike the five digits in the
    // line tags.
    const std::string tag = "Pl," + std::to_string(record) + ",1";
    sheet_editor::Handle_MouseDown(f.pw, f.HandleOf(tag), {SheetButton::Left, {}, 0, 0});
    // Both neighbouring edges show as exclusive-or ghosts.
    ASSERT_EQ(f.editorView.overlay.Line1.size(), 2u);
    EXPECT_TRUE(f.editorView.overlay.Line1[0].exclusiveOr);
    EXPECT_EQ(f.editorView.overlay.Line1[0].a, (model::Point{0, 0}));
    EXPECT_EQ(f.editorView.overlay.Line1[1].b, (model::Point{1000, 1000}));
    // The third modifier is Alt. It is read at the release, and the vertex goes wherever the
    // pointer is, so (2500, 500) plays no part in the result.
    sheet_editor::Handle_MouseUp(f.pw, {SheetButton::Left, {false, false, true}, 2500, 500});
    EXPECT_EQ(f.editorView.overlay.Line1.size(), 1u);
    const model::SheetPolygon& pg = f.PolygonOf(tri);
    ASSERT_EQ(pg.PointCount, 2);
    EXPECT_EQ(pg.Points[0], (model::Point{0, 0}));
    EXPECT_EQ(pg.Points[1], (model::Point{1000, 1000}));
    EXPECT_EQ(f.plan.sheet.SheetPolygonExtras[static_cast<size_t>(record)].VertexFlags,
              (std::vector<int16_t>{1, 3, 0}));

    // Two vertices left: Alt moves the vertex.
    f.Drag(tag, {2500, 500}, {false, false, true});
    EXPECT_EQ(f.PolygonOf(tri).PointCount, 2);
    EXPECT_EQ(f.PolygonOf(tri).Points[1], (model::Point{2500, 500}));
}

TEST(HandleDrag, TextCornerPastTheOtherGivesANormalisedBox) {
    DragFixture f;
    const model::SheetEntryIndex text = f.Text({1000, 1000}, {3000, 2000}, "文字");
    f.Select(text);
    // Handle 1 is the corner (3000, 2000). Dropped at (500, 400) it passes the fixed corner (1000,
    // 1000) on both axes, so the two swap roles and P1 still holds the smaller coordinates.
    f.Drag("Tx,00000,1", {500, 400});
    const model::SheetText& t = f.plan.sheet.SheetTexts.Records[static_cast<size_t>(f.Op(text).EntityIndex)];
    EXPECT_EQ(t.P1, (model::Point{500, 400}));
    EXPECT_EQ(t.P2, (model::Point{1000, 1000}));
}

TEST(HandleDrag, AnImageHandleScalesEverySelectedEntityAboutItsFixedCorner) {
    DragFixture f;
    const model::SheetEntryIndex image = f.Image({1000, 1000}, 2000, 1000);
    const model::SheetEntryIndex line = f.Line({1000, 3000}, {2000, 3000});
    const model::SheetEntryIndex poly = f.Polygon({{3000, 1000}, {4000, 1000}, {4000, 2000}});
    for (model::SheetEntryIndex e : {image, line, poly}) f.Select(e);
    // Corner 1 from (3000, 2000) to (5000, 3000): twice the size about (1000, 1000).
    f.Drag("Fg,00000,1", {5000, 3000});
    const model::SheetImage& im = f.plan.sheet.SheetImages.Records[0];
    EXPECT_EQ(im.Pos, (model::Point{1000, 1000}));
    EXPECT_EQ(im.Width, 4000);
    EXPECT_EQ(im.Height, 2000);
    EXPECT_EQ(f.LineOf(line).P1, (model::Point{1000, 5000}));
    EXPECT_EQ(f.LineOf(line).P2, (model::Point{3000, 5000}));
    EXPECT_EQ(f.PolygonOf(poly).Points[2], (model::Point{7000, 3000}));
}

TEST(HandleDrag, AGroupPastItsOppositeCornerIsMirroredAnImageOnlyResized) {
    DragFixture f;
    const model::SheetEntryIndex a = f.Line({3000, 3000}, {5000, 3000});
    const model::SheetEntryIndex b = f.Line({3000, 3000}, {3000, 4000});
    f.Select(a);
    f.Select(b);
    ASSERT_TRUE(sheet::GroupSheetSelection(f.plan.sheet));
    // The group's box (3000, 3000)-(5000, 4000); corner 2 dropped at (1000, 2000) about corner 0.
    f.Drag("Gr,00000,2", {1000, 2000}, {true, false, false});
    const model::BoundingBox box = sheet::GetSheetGroupExtent(f.plan.sheet, model::SheetEntryIndex{0});
    EXPECT_EQ(box.min, (model::Point{1000, 2000}));
    EXPECT_EQ(box.max, (model::Point{3000, 3000}));
    // The horizontal line now runs leftward from the fixed corner.
    EXPECT_EQ(f.plan.sheet.SheetLines.Records[0].P2, (model::Point{1000, 3000}));

    // A second fixture has its own empty page, so the image gets record 0 and its tag starts at
    // 00000.
    DragFixture g;
    const model::SheetEntryIndex image = g.Image({1000, 1000}, 2000, 1000);
    g.Select(image);
    // The factors are -4000 / 2000 = -2 and -2000 / 1000 = -2. An image takes their size alone,
    // which gives 4000 by 2000.
    g.Drag("Fg,00000,1", {-3000, -1000}, {true, false, false});
    const model::SheetImage& im = g.plan.sheet.SheetImages.Records[0];
    EXPECT_EQ(im.Width, 4000);
    EXPECT_EQ(im.Height, 2000);
    EXPECT_EQ(im.Pos, (model::Point{1000, 1000})) << "no mirror: the box keeps its fixed corner";
}

TEST(HandleDrag, CollinearLinesScaleInXAndAFlatBoxIsNeverDeleted) {
    DragFixture f;
    const model::SheetEntryIndex a = f.Line({1000, 1000}, {2000, 1000});
    const model::SheetEntryIndex b = f.Line({2000, 1000}, {3000, 1000});
    f.Select(a);
    f.Select(b);
    ASSERT_TRUE(sheet::GroupSheetSelection(f.plan.sheet));
    // The box has no height, so there is no factor for y and the 1700 is ignored; x scales by 4000
    // / 2000 = 2. The second pass, with Shift, finds the box already 4000 wide and must leave it
    // so, the aspect lock having no ratio to apply. The group stays selected as one entry, which
    // the next drag needs.
    for (const SheetModifiers keys : {SheetModifiers{}, SheetModifiers{true, false, false}}) {
        f.Drag("Gr,00000,1", {5000, 1700}, keys);
        const model::BoundingBox box = sheet::GetSheetGroupExtent(f.plan.sheet, model::SheetEntryIndex{0});
        EXPECT_EQ(box.min, (model::Point{1000, 1000}));
        EXPECT_EQ(box.max, (model::Point{5000, 1000}));
        EXPECT_EQ(sheet::CountSheetSelection(f.plan.sheet), 1);
    }
    // Squeezed onto its opposite corner, the group refuses the drag rather than go.
    sheet::ClearSheetUndo(f.plan.sheet);
    f.Drag("Gr,00000,1", {1000, 1000});
    EXPECT_EQ(sheet::GetSheetGroupExtent(f.plan.sheet, model::SheetEntryIndex{0}).max,
              (model::Point{5000, 1000}));
    EXPECT_FALSE(f.HasUndo());
}

TEST(HandleDrag, ShiftKeepsAChainsRatioAtTheReleaseOnly) {
    DragFixture f;
    const model::SheetEntryIndex a = f.Line({0, 0}, {2000, 0});
    const model::SheetEntryIndex b = f.Line({2000, 0}, {2000, 1000});
    // The two lines meet at (2000, 0), so chaining from the first takes in the second and the box
    // becomes (0, 0)-(2000, 1000).
    sheet::ChainSheetElement(f.plan.sheet, a);
    f.Select(a);
    f.Select(b);
    sheet_editor::Handle_MouseDown(f.pw, f.HandleOf("Ch,00000,2"), {SheetButton::Left, {}, 0, 0});
    const SheetModifiers shift{true, false, false};
    sheet_editor::Handle_MouseMove(f.pw, {SheetButton::Left, shift, 4000, 1000});
    // The ghost follows the pointer freely.
    EXPECT_EQ(f.editorView.overlay.Shape1.max, (model::Point{4000, 1000}));
    // x leads, so y becomes 4000 * 1000 / 2000 = 2000 in place of the pointer's 1000.
    sheet_editor::Handle_MouseUp(f.pw, {SheetButton::Left, shift, 4000, 1000});
    const model::BoundingBox box = sheet::GetSheetChainExtent(f.plan.sheet, a);
    EXPECT_EQ(box.max, (model::Point{4000, 2000}));

    // Without Shift the release goes where the pointer is.
    f.Drag("Ch,00000,2", {3000, 3000});
    EXPECT_EQ(sheet::GetSheetChainExtent(f.plan.sheet, a).max, (model::Point{3000, 3000}));
}

TEST(HandleDrag, InertHandlesDragNothingAndForeignKindsStartNoDrag) {
    DragFixture f;
    // The handles are written by hand and not built from a selection, so HandleCount has to be set
    // to match. HandleOf is avoided because it would rebuild them.
    f.editorView.overlay.Handle.resize(3);
    f.editorView.overlay.Handle[0].tag = "  ,00001,0";
    f.editorView.overlay.Handle[1].tag = "Si,00001,0";
    f.editorView.overlay.Handle[2].tag = "An,00001,0";
    f.state.handles.HandleCount = 3;
    for (int16_t h : {int16_t{1}, int16_t{2}}) {
        sheet_editor::Handle_MouseDown(f.pw, h, {SheetButton::Left, {}, 0, 0});
        EXPECT_EQ(f.state.handles.DragHandle, -1);
    }
    // The blank kind does start a drag, but of kind DragNothing. The release then resets
    // DragHandle and changes nothing on the page, so no undo point is taken.
    sheet_editor::Handle_MouseDown(f.pw, 0, {SheetButton::Left, {}, 0, 0});
    EXPECT_EQ(f.state.handles.DragHandle, 0);
    EXPECT_EQ(f.state.handles.DragKind, sheet_editor::DragNothing);
    sheet_editor::Handle_MouseUp(f.pw, {SheetButton::Left, {}, 500, 500});
    EXPECT_EQ(f.state.handles.DragHandle, -1);
    EXPECT_FALSE(f.HasUndo());
}

}  // namespace
