// Form objects and selectable texts through the sheet's pointer: the object bar's insertion on a
// scrolled view, the focus frame on the topmost object under the pointer, presses in the form-object
// state that run nothing, and a click on a selectable text in a preview and in the print-form editor.
#include "sheet/editor/sheet_object_tool.h"

#include <gtest/gtest.h>

#include <string>

#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet_drawing_fixture.h"

namespace sheet_editor {
namespace {

using sheet_editor_testing::SheetDrawingFixture;

// Accepts only the kinds ObjCheck and ObjScript. A placement ignores the kind and gives a box 600
// wide and 240 high whose first corner is the left and top passed in, with fractions cut off.
class BoxTemplates final : public sheet::FormObjectTemplates {
  public:
    bool MakeCadObject(std::string_view kind) override { return kind == "ObjCheck" || kind == "ObjScript"; }
    model::BoundingBox PlaceTemplate(std::string_view, float, float left, float top) override {
        const model::Point at{static_cast<int32_t>(left), static_cast<int32_t>(top)};
        return {at, {at.x + 600, at.y + 240}};
    }
};

// The window keeps a pointer to templates and a lambda holding this, so a copied fixture would
// still call into the one it was copied from.
struct ObjectFixture : SheetDrawingFixture {
    ObjectFixture() {
        pw.objectTemplates = &templates;
        pw.checkExClick = [this](float x, float y) { return CheckExClick(pw, x, y); };
    }
    BoxTemplates templates;
};

TEST(SheetFormObjects, ACheckBoxInsertedOnAViewScrolledRightLandsAtTheVisibleTopLeft) {
    ObjectFixture f;
    f.SetView(1.5f, 24000, 600);
    InsertObject(f.pw, "ObjCheck");
    const std::vector<model::SheetOp> ops = f.Ops();
    ASSERT_EQ(ops.size(), 1u);
    ASSERT_EQ(ops[0].OpCode, model::SheetOpObject);
    const model::SheetObject& o = f.plan.sheet.SheetObjects.Records[static_cast<size_t>(ops[0].EntityIndex)];
    // The position has to equal the scroll offset given to SetView; an insertion that ignored the
    // scrolling would not land at 24000, 600.
    EXPECT_EQ(o.Pos, (model::Point{24000, 600}));
    EXPECT_EQ(o.Kind, "ObjCheck");
}

TEST(SheetFormObjects, ThePointerFramesTheTopmostOfTwoOverlappingObjectsAndPressesRunNothing) {
    ObjectFixture f;
    // The first object covers 0 to 2000 both ways and the second 1000 to 3000, so the pointer at
    // 1500, 1500 is inside both and the later one must win.
    sheet::AddSheetObject(f.plan.sheet, {0, 0}, 2000, 2000, "ObjText");
    const model::SheetEntryIndex top =
        sheet::AddSheetObject(f.plan.sheet, {1000, 1000}, 2000, 2000, "ObjScript");
    f.plan.sheet.SheetObjects.Records[static_cast<size_t>(f.Op(top).EntityIndex)].Text1 = "(delete-page)";
    f.Tool(25);
    f.state.pointer.PointerState = SheetStateOperateObjects;
    f.Move(1500, 1500);
    EXPECT_EQ(f.state.objects.FocusedObject, top.value());
    // Taken by reference, so the last check sees the overlay as it is after the pointer has left
    // both objects.
    const SheetOverlayBox& frame = f.editorView.overlay.Shape2;
    EXPECT_TRUE(frame.visible);
    EXPECT_EQ(frame.min, (model::Point{1000, 1000}));
    EXPECT_EQ(frame.max, (model::Point{3000, 3000}));
    // The copy and the redraw count are taken after the move, so only the three presses are
    // measured. The right press before DebugMode is set adds no redraw, which leaves two.
    const model::SheetStore before = f.plan.sheet;
    const int redraws = f.view.redraws;
    f.Press(1500, 1500);
    f.Press(1500, 1500, SheetButton::Right);
    f.run.DebugMode = true;
    f.Press(1500, 1500, SheetButton::Right);
    EXPECT_EQ(f.view.redraws, redraws + 2) << "a left press, and a right one in the debug mode, redraw";
    EXPECT_TRUE(f.plan.sheet == before) << "the script object's texts ran nothing";
    f.Move(9000, 9000);
    EXPECT_FALSE(frame.visible);
}

// The stored text holds a mark and key before the semicolon and the present value after it. The
// box contains 2000, 1300, where both tests press, and dialog.text is the answer the dialog will
// give.
struct SelectableFixture : ObjectFixture {
    SelectableFixture() {
        entry = Text({1000, 1000}, {4000, 1600}, "??s工事名;○○邸");
        dialog.text = "△△邸";
        Tool(11);
    }
    const std::string& Stored() const {
        return plan.sheet.SheetTexts.Records[static_cast<size_t>(Op(entry).EntityIndex)].Text;
    }
    model::SheetEntryIndex entry;
};

TEST(SheetSelectableTexts, InAPreviewAClickOpensTheStockValuesAndStoresTheChoice) {
    SelectableFixture f;
    f.Press(2000, 1300);
    EXPECT_EQ(f.dialog.listKey, "工事名");
    EXPECT_EQ(f.dialog.stringGiven, "○○邸");
    // Only the part after the semicolon is replaced; the mark and the key stay as they were.
    EXPECT_EQ(f.Stored(), "??s工事名;△△邸");
    EXPECT_FALSE(f.Selected(f.entry));
}

TEST(SheetSelectableTexts, InThePrintFormEditorAClickSelectsTheText) {
    SelectableFixture f;
    // Only the mode differs from the preview test, so the same press at the same point now selects
    // and opens no dialog.
    f.state.job.FormMode = kModePrintForm;
    f.Press(2000, 1300);
    EXPECT_TRUE(f.dialog.calls.empty());
    EXPECT_EQ(f.Stored(), "??s工事名;○○邸");
    EXPECT_TRUE(f.Selected(f.entry));
}

}  // namespace
}  // namespace sheet_editor
