// Form objects and selectable texts on a page of the real sheet engine: insertion at the view's
// top-left through measured templates, the topmost object under a point, the focus frame's box, and
// the stock-value dialog of a selectable text (scripted), with and without the ";".
#include "sheet/documents/form_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet {
namespace {

// Templates of a fixed size in sheet units, which record where they were placed.
class FakeTemplates final : public FormObjectTemplates {
  public:
    // Accepts six kinds. For another one, such as "ObjButton", it returns false, and the insertion
    // is expected to stop before PlaceTemplate is called.
    bool MakeCadObject(std::string_view kind) override {
        return kind == "ObjOption" || kind == "ObjCheck" || kind == "ObjCombo" || kind == "ObjText" ||
               kind == "ObjCommand" || kind == "ObjScript";
    }
    // Records the font size asked for and answers with a box of 900 by 300 whose corner is the
    // given point, cut to whole units. For 12000, 300 the box ends at 12900, 600.
    model::BoundingBox PlaceTemplate(std::string_view, float fontSize, float left, float top) override {
        sizes.push_back(fontSize);
        const model::Point at{static_cast<int32_t>(left), static_cast<int32_t>(top)};
        return {at, {at.x + 900, at.y + 300}};
    }
    std::vector<float> sizes;
};

// A dialog that answers from its fields. A test sets ok and answer beforehand, ShowModal returns
// at once, and given, key and database keep what the caller passed in. Font and alignment calls
// are ignored.
class ScriptedDialog final : public SheetTextDialog {
  public:
    bool OK() const override { return ok; }
    std::string GetString() const override { return answer; }
    void SetString(const std::string& text) override { given = text; }
    void SetFont(const model::SheetStore&, int32_t, platform::Color) override {}
    void SetAlign(int16_t) override {}
    void SetFontObj(const platform::CanvasFont&, platform::Color) override {}
    void GetFontObj(platform::CanvasFont&, platform::Color&) const override {}
    int16_t GetAlign() const override { return 0; }
    void GetFontInfo(model::SheetStore&, int32_t) const override {}
    void SetupDatabase(const std::filesystem::path& path) override { database = path; }
    void SetupListFromDatabase(const std::string& k) override { key = k; }
    void SetupListForMente() override {}
    void ShowModal() override {}

    bool ok = true;
    std::string answer;
    std::string given;
    std::string key;
    std::filesystem::path database;
};

// A new store with one layer made current, because the insert and search calls name no layer and
// work on CurSheetLayer.
struct Page {
    Page() {
        const model::SheetLayerIndex page = model::NewSheetLayer(store, "印刷フォーム:1");
        model::SetCurSheetLayer(store, page);
    }
    model::SheetStore store;
    FakeTemplates templates;
};

TEST(FormObjects, ACheckBoxOnAViewScrolledRightLandsAtTheVisibleTopLeft) {
    Page p;
    const model::SheetEntryIndex e = InsertFormObject(p.store, p.templates, "ObjCheck", 12000, 300, 1.5f);
    ASSERT_NE(e, model::kNoSheetEntry);
    const std::optional<model::BoundingBox> box = ObjectFrame(p.store, e);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->min, (model::Point{12000, 300}));
    EXPECT_EQ(box->max, (model::Point{12900, 600}));
    EXPECT_EQ(p.templates.sizes, (std::vector<float>{6.0f}));
    // The entry's slot leads to an operation of the current layer, and its EntityIndex leads to
    // the record in SheetObjects. The kind is stored on that record.
    EXPECT_EQ(p.store.SheetObjects
                  .Records[static_cast<size_t>(
                      p.store.LayerTable.At(p.store.CurSheetLayer).Ops[e.slot()].EntityIndex)]
                  .Kind,
              "ObjCheck");
    // A successful insertion can be undone; the next test shows that a refused one leaves no undo
    // point.
    EXPECT_TRUE(HasSheetUndo(p.store));
}

TEST(FormObjects, AnUnknownKindInsertsNothingAndTakesNoUndoPoint) {
    Page p;
    // The kind has to be checked before anything else happens: no template is placed, and no undo
    // point is taken that would undo nothing.
    EXPECT_EQ(InsertFormObject(p.store, p.templates, "ObjButton", 0, 0, 1), model::kNoSheetEntry);
    EXPECT_FALSE(HasSheetUndo(p.store));
    EXPECT_TRUE(p.templates.sizes.empty());
}

TEST(FormObjects, TheTopmostOfTwoOverlappingObjectsIsFoundThroughATextAboveThem) {
    Page p;
    // The first object covers 0 to 1000 and the second 500 to 1500 on both axes. Point 700, 700
    // lies in both, so the later one wins; 200, 200 lies only in the first.
    const model::SheetEntryIndex first = AddSheetObject(p.store, {0, 0}, 1000, 1000, "ObjText");
    const model::SheetEntryIndex second = AddSheetObject(p.store, {500, 500}, 1000, 1000, "ObjScript");
    // The text is added last and covers both points, so the search has to pass over entries that
    // are not objects instead of stopping at the top one.
    AddSheetText(p.store, {0, 0}, {2000, 2000}, "上", SheetFont{"ＭＳ ゴシック", 9}, 0, 0);
    EXPECT_EQ(SearchObject(p.store, 700, 700), second);
    EXPECT_EQ(SearchObject(p.store, 200, 200), first);
    EXPECT_EQ(SearchObject(p.store, 5000, 5000), model::kNoSheetEntry);
    EXPECT_FALSE(ObjectFrame(p.store, model::kNoSheetEntry).has_value());
    // Entry 2 is the text, the third entry added to this layer.
    EXPECT_FALSE(ObjectFrame(p.store, model::SheetEntryIndex{2}).has_value()) << "a text is framed never";
}

// One run of the value dialog: the text before, how the dialog is closed, the key and starting
// value it should receive, and the text that should be stored afterwards.
struct SelectableCase {
    const char* text;
    bool ok;
    const char* key;
    const char* given;
    const char* stored;
};

TEST(SelectableTexts, TheValueDialogKeepsTheKeyAndStoresTheChosenValue) {
    const SelectableCase cases[] = {
        {"??s工事名;○○邸", true, "工事名", "○○邸", "??s工事名;△△邸"},
        {"??s工事名;○○邸", false, "工事名", "○○邸", "??s工事名;○○邸"},
        {"??s工事名", true, "工事名", "", "??s工事名;△△邸"},
        {"??s;x", true, "", "x", "??s;△△邸"},
    };
    for (const SelectableCase& c : cases) {
        Page p;
        AddSheetText(p.store, {1000, 1000}, {3000, 1500}, c.text, SheetFont{"ＭＳ ゴシック", 9}, 0, 0);
        // The result is an index into SheetTexts.Records, not a layer entry, and -1 means that no
        // selectable text was found.
        const int32_t text = SelectableTextAt(p.store, 2000, 1200, 45);
        ASSERT_GE(text, 0) << c.text;
        ScriptedDialog dialog;
        dialog.ok = c.ok;
        dialog.answer = "△△邸";
        // The return value follows the dialog's OK, so a caller can tell whether the text was
        // changed.
        EXPECT_EQ(ExMakeEvent(p.store, text, dialog, "/prog/印刷テンプレート/初期値.mdb"), c.ok) << c.text;
        EXPECT_EQ(dialog.key, c.key) << c.text;
        EXPECT_EQ(dialog.given, c.given) << c.text;
        EXPECT_EQ(dialog.database, std::filesystem::path("/prog/印刷テンプレート/初期値.mdb"));
        EXPECT_EQ(p.store.SheetTexts.Records[static_cast<size_t>(text)].Text, c.stored) << c.text;
    }
}

TEST(SelectableTexts, OnlyATextBeginningWithTheCodeIsSelectable) {
    Page p;
    AddSheetText(p.store, {0, 0}, {1000, 500}, "会社名", SheetFont{"ＭＳ ゴシック", 9}, 0, 0);
    AddSheetText(p.store, {0, 1000}, {1000, 1500}, "x??s会社名;", SheetFont{"ＭＳ ゴシック", 9}, 0, 0);
    // The first two points lie inside the text boxes, so -1 comes from the wording: one text lacks
    // the code and the other has it after an "x". The third point misses both.
    EXPECT_EQ(SelectableTextAt(p.store, 500, 200, 45), -1);
    EXPECT_EQ(SelectableTextAt(p.store, 500, 1200, 45), -1);
    EXPECT_EQ(SelectableTextAt(p.store, 5000, 5000, 45), -1);
}

TEST(FormObjects, TheSelectedEntryUnderThePointIsReported) {
    Page p;
    const model::SheetEntryIndex e = AddSheetLine(p.store, {0, 0}, {1000, 0}, 0, 0, 0);
    // The line runs under this point but is not selected yet, so being hit is not enough.
    EXPECT_FALSE(IsSelectedAtPoint(p.store, 500, 10, 45));
    SelectSheetElement(p.store, e, OnOff::On);
    // The line lies at y = 0. With a reach of 45, a point 10 away hits it and a point 100 away
    // does not.
    EXPECT_TRUE(IsSelectedAtPoint(p.store, 500, 10, 45));
    EXPECT_FALSE(IsSelectedAtPoint(p.store, 500, 100, 45));
    EXPECT_EQ(SetObjectTarget(p.store), e);
}

}  // namespace
}  // namespace sheet
