// Plan texts typed in the in-place editor: the editor's layout, the element and sheet a commit makes,
// the vertical turn, the edit round trip and the palette's settings in editor and element mode.
#include "elements/annotations/plan_texts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editor/editor_fixture.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_clear.h"
#include "editor/services/text_inputs.h"
#include "elements/annotations/plugged_annotations.h"
#include "elements/annotations/text_command.h"
#include "elements/annotations/text_sheet.h"
#include "model/element_chain.h"
#include "model/element_kind.h"
#include "model/records/bihin_table.h"
#include "model/sheet_layer_slots.h"
#include "planview/label_font.h"
#include "support/gui_app.h"

namespace {

using annotations::PlanTexts;

// The GUI application comes first: the editor's canvas measures fonts.
struct TextFixture : testing_support::GuiApp, editor_testing::EditorFixture {
    PlanTexts texts;

    TextFixture() {
        annotations_testing::PlugAnnotations(plugins, windows);
        // Code that is not handed a PlanTexts, such as clearing the selection or a double click,
        // reaches the texts through this service pointer. Without it those tests would have
        // nothing to call.
        editor.services.texts = &texts;
        editor.CurState = editor::EditorState::StateText;
        plan.grid.GridModule = 910;
        plan.grid.SnapStep = 455;
        // 10 mm per pixel, as the plan canvas at a middle zoom.
        view.canvas.Scale(-4000.0f, -3000.0f, 4000.0f, 3000.0f);
    }
    // The one in-place editor that all texts share. An empty Tag means a new text is being typed;
    // a number in it names the element being edited or selected.
    planview::OverlayTextBox& Box() { return view.overlay.txtInput; }
    annotations::RecordingTextPalette& Palette() { return annotations_testing::TextOf(windows); }
    // Goes through the press handler the annotations publish, not through PlanTexts directly, so
    // the tests also cover that route, including the snapping.
    void Press(float x, float y, editor::MouseButton button = editor::MouseButton::Left) {
        annotations::TextPresses()[0].press(editor, {button, {}, x, y});
    }
    // Setting Text alone does not resize anything here; the change handler has to be called by
    // hand, as the real text box would do after a keystroke.
    void Type(const std::string& text) {
        Box().Text = text;
        texts.TextChanged(editor);
    }
    // The sheet measure of a text in the editor's font.
    annotations::TextMeasure Measure(std::string_view text) {
        // Measuring uses whatever font the canvas holds, so the editor's font is set first.
        // Expected sizes therefore follow the fonts of the machine instead of being fixed numbers.
        view.canvas.SetFont(Box().Font);
        return annotations::MeasureText(view.canvas, text);
    }
    // Returns the head of the first room layer, which is kNoElement while the layer is empty. The
    // tests commit one text each, so the head is that text.
    model::ElementIndex Committed() {
        const model::ElementIndex head = plan.elements.LayerHeads[model::LayerRoom1].Head;
        return head;
    }
    // For a text, the element's SubType holds a record code and not a row number, so the row is
    // searched for. A negative row means there is no such record and gives null.
    const model::BihinRecord* RecordOf(model::ElementIndex el) {
        const int16_t r = model::FindBihinByCode(plan, model::ElementAt(plan, el).SubType);
        return r < 0 ? nullptr : &plan.bihin.BihinTable[static_cast<size_t>(r)];
    }
    // The way from element to sheet and on to its two entries, the back polygon and the text. The
    // entries are read from the live plan, so call this again after a change instead of keeping an
    // old result.
    annotations::TextSheetEntries EntriesOf(model::ElementIndex el) {
        return annotations::FindTextSheetEntries(plan.sheet, annotations::FindTextSheetOf(plan, el));
    }
    int CountTextRecords() const {
        int n = 0;
        for (int16_t i = 0; i < plan.bihin.BihinCount; ++i)
            n += plan.bihin.BihinTable[static_cast<size_t>(i)].Kind == model::BihinKindText ? 1 : 0;
        return n;
    }
    // Places a committed text of the given box at (x0, y0) and selects it for the palette.
    model::ElementIndex MakeText(const std::string& text, model::Point at = {910, 455}) {
        Press(static_cast<float>(at.x), static_cast<float>(at.y));
        Type(text);
        texts.AddTextElement(editor);
        const model::ElementIndex el = Committed();
        Box().Tag = std::to_string(el.value());
        // The element stores only the top edge of its box as two points, so the lower corner takes
        // its x from the second point and its y from the first point plus the record's height.
        Box().Corners = {model::ElementAt(plan, el).Points[0],
                         model::Point{model::ElementAt(plan, el).Points[1].x,
                                      model::ElementAt(plan, el).Points[0].y + RecordOf(el)->Height}};
        return el;
    }
};

TEST(PlanTexts, ClickOpensTheEditorAtTheSnappedPointAsWideAsThreeCharacters) {
    TextFixture f;
    // With a snap step of 455, the press at (930, 440) goes to the nearest grid point, (910, 455).
    f.Press(930, 440);
    ASSERT_TRUE(f.Box().Visible);
    EXPECT_EQ(f.Box().Corners[0], (model::Point{910, 455}));
    // A new editor is as wide as three full-width characters and as high as one line, so there is
    // room to type before it has to grow.
    const annotations::TextMeasure wide = f.Measure("あああ");
    const annotations::TextMeasure high = f.Measure("あ");
    EXPECT_GT(wide.width, 0);
    EXPECT_EQ(f.Box().Corners[1], (model::Point{910 + wide.width, 455 + high.height}));
    EXPECT_GE(f.Box().Width, 12.0f);
    EXPECT_EQ(f.Box().Left, 910.0f);
    EXPECT_EQ(f.Box().Top, 455.0f);
    EXPECT_EQ(f.Box().Tag, "");
}

TEST(PlanTexts, TypingGrowsTheEditorAndDeletingNeverShrinksIt) {
    TextFixture f;
    f.Press(0, 0);
    const std::string twoLines = "abc\r\nこれは長い行です";
    f.Type(twoLines);
    const annotations::TextMeasure m = f.Measure(twoLines);
    EXPECT_GE(f.Box().Height, static_cast<float>(m.height));
    EXPECT_GT(m.height, f.Measure("abc").height);
    // The box size is a float and the corners are whole plan units; the corners take the rounded
    // value, so the two stay within half a unit of each other.
    EXPECT_EQ(f.Box().Corners[1].y - f.Box().Corners[0].y, std::lround(f.Box().Height));
    EXPECT_GE(f.Box().Corners[1].x - f.Box().Corners[0].x, m.width);
    // Copied before the shorter text is typed, because Corners belongs to the shared editor and is
    // updated in place.
    const std::array<model::Point, 2> grown = f.Box().Corners;
    f.Type("a");
    EXPECT_EQ(f.Box().Corners, grown);
}

TEST(PlanTexts, CommitMakesOneElementWithItsOwnRecordAndSheet) {
    struct Case {
        bool noFill;
        int16_t align;
        int16_t polyFlags;
        int16_t storedAlign;
    };
    // The stored alignment is the palette's value with 8 added, so 0 becomes 8 and 2 becomes 10.
    // The back polygon has flags 3 when filled and 9 when the palette says no fill.
    for (const Case c : {Case{false, 0, 3, 8}, Case{true, 2, 9, 10}}) {
        TextFixture f;
        f.Palette().noFill = c.noFill;
        f.Palette().align = c.align;
        f.Palette().fontSize = 12.0f;
        f.Press(910, 455);
        f.Type("あいう");
        // Has to be copied now: the press below commits this text and then moves the same editor
        // box to the next point.
        const std::array<model::Point, 2> box = f.Box().Corners;
        const int undo = f.view.undoPoints;
        f.Press(3640, 1820);  // the next click commits and opens the next editor
        const model::ElementIndex el = f.Committed();
        ASSERT_NE(el, model::kNoElement);
        const model::PlanElement& e = model::ElementAt(f.plan, el);
        const int32_t w = box[1].x - box[0].x, h = box[1].y - box[0].y;
        EXPECT_EQ(e.Flags, model::KindCode(model::KindBihin));
        EXPECT_EQ(e.Count, 2);
        EXPECT_EQ(e.Points[0], box[0]);
        // Both points share the y of the upper corner: an element of this kind holds the top edge,
        // and its depth is kept in the place record.
        EXPECT_EQ(e.Points[1], (model::Point{box[1].x, box[0].y}));
        const model::BihinPlaceRecord& place = f.plan.records.BihinPlaceRecords[e.KindIndex];
        EXPECT_EQ(place.Width, w);
        EXPECT_EQ(place.Depth, h);
        EXPECT_EQ(place.SheetId, -1);
        const model::BihinRecord* record = f.RecordOf(el);
        ASSERT_NE(record, nullptr);
        EXPECT_GE(record->Code, model::kFirstCatalogueBihinCode);
        EXPECT_EQ(record->Kind, model::BihinKindText);
        // Each committed text gets a catalogue record of its own, used once, so changing one text
        // cannot alter another.
        EXPECT_EQ(record->Uses, 1);
        EXPECT_EQ(record->Right, w);
        EXPECT_EQ(record->Height, h);
        // The record and its sheet layer are tied together only by this name, ":b" followed by the
        // record's code.
        const model::SheetLayerIndex layer =
            model::FindSheetLayer(f.plan.sheet, ":b" + std::to_string(record->Code));
        ASSERT_GE(layer.value(), 0);
        const model::SheetLayer& l = f.plan.sheet.LayerTable.At(layer);
        ASSERT_EQ(l.Count, 2);
        EXPECT_EQ(l.Ops[0].OpCode, model::SheetOpPolygon);
        EXPECT_EQ(l.Ops[1].OpCode, model::SheetOpText);
        const annotations::TextSheetEntries entries = f.EntriesOf(el);
        EXPECT_EQ(entries.back->PolyFlags, c.polyFlags);
        // A fresh commit writes the sheet in coordinates of its own, from (0, 0) to (w, h).
        // Writing back an edit stores plan positions instead, as the edit test below shows, so
        // code reading a sheet must take the difference of the corners for the size.
        EXPECT_EQ(entries.back->Points[2], (model::Point{w, h}));
        EXPECT_EQ(entries.text->P1, (model::Point{0, 0}));
        EXPECT_EQ(entries.text->P2, (model::Point{w, h}));
        EXPECT_EQ(entries.text->Text, "あいう");
        EXPECT_EQ(entries.text->FontSize, 12.0f);
        EXPECT_EQ(entries.text->Align, c.storedAlign);
        // The element, its record and its sheet together take a single undo step, and opening the
        // next editor adds none.
        EXPECT_EQ(f.view.undoPoints, undo + 1);
        EXPECT_TRUE(f.Box().Visible);  // the second click's editor
        EXPECT_EQ(f.Box().Corners[0], (model::Point{3640, 1820}));
    }
}

TEST(PlanTexts, EmptyTextOrOtherButtonMakesNothing) {
    TextFixture f;
    f.Press(0, 0);
    // Committing with nothing typed closes the editor without making an element.
    f.texts.AddTextElement(f.editor);
    EXPECT_FALSE(f.Box().Visible);
    f.Press(0, 0);
    f.Type("消える");
    // The right button drops the typed text. The press after it finds the editor hidden, so it has
    // nothing to commit and starts again with an empty text.
    f.Press(0, 0, editor::MouseButton::Right);
    EXPECT_FALSE(f.Box().Visible);
    f.Press(910, 0);  // opens a new editor, commits nothing
    EXPECT_EQ(f.Box().Text, "");
    EXPECT_EQ(f.Committed(), model::kNoElement);
    EXPECT_EQ(f.CountTextRecords(), 0);
    EXPECT_EQ(f.view.undoPoints, 0);
}

TEST(PlanTexts, FullPoolLeavesNoRecordOrSheetBehind) {
    TextFixture f;
    f.Press(0, 0);
    f.Type("満杯");
    // The pool is filled only after the text has been typed, so the lack of room first shows at
    // the commit. The filler goes to another layer.
    while (model::FreeElementSlots(f.plan, 1) > 0)
        ASSERT_NE(model::NewElement(f.plan, model::LayerKiso), model::kNoElement);
    const int16_t layers = f.plan.sheet.LayerTable.Count;
    f.texts.AddTextElement(f.editor);
    EXPECT_FALSE(f.Box().Visible);
    EXPECT_EQ(f.CountTextRecords(), 0);
    // A record or sheet layer left here would have no element pointing to it, so a failed commit
    // must leave both counts as they were.
    EXPECT_EQ(f.plan.sheet.LayerTable.Count, layers);
    EXPECT_EQ(f.view.undoPoints, 0);
}

TEST(PlanTexts, VerticalTextStoresTheTurnedBoxAndReopensUpright) {
    TextFixture f;
    f.Press(910, 455);
    f.Type("縦");
    // A leading @ in a Windows font name selects the vertical variant of the font, and that is how
    // the texts know to turn the box.
    f.Box().Font.name = "@ＭＳ Ｐゴシック";
    // Set by hand so that the numbers do not depend on the font: 2110 - 910 = 1200 wide and 805 -
    // 455 = 350 high.
    f.Box().Corners = {model::Point{910, 455}, model::Point{2110, 805}};  // 1200 x 350
    f.texts.AddTextElement(f.editor);
    const model::ElementIndex el = f.Committed();
    const model::PlanElement& e = model::ElementAt(f.plan, el);
    // The editor stays upright while typing, but the element stores the turned box: 350 along the
    // top edge and 1200 deep.
    EXPECT_EQ(e.Points[1].x - e.Points[0].x, 350);
    const model::BihinPlaceRecord& place = f.plan.records.BihinPlaceRecords[e.KindIndex];
    EXPECT_EQ(place.Width, 350);
    EXPECT_EQ(place.Depth, 1200);
    EXPECT_EQ(f.plan.sheet.FontPool.Names[static_cast<size_t>(f.EntriesOf(el).text->FontIndex)],
              "@ＭＳ Ｐゴシック");

    // Opening the element again must undo the turn. Without that, the box would swap its sides
    // with every round of editing.
    f.texts.BeginTextEdit(f.editor, el);
    ASSERT_TRUE(f.Box().Visible);
    EXPECT_EQ(f.Box().Corners[1].x - f.Box().Corners[0].x, 1200);
    EXPECT_EQ(f.Box().Corners[1].y - f.Box().Corners[0].y, 350);
    EXPECT_EQ(f.Box().Width, 1200.0f);
    EXPECT_EQ(f.Box().Height, 350.0f);
    EXPECT_EQ(f.Box().Text, "縦");
    EXPECT_EQ(f.Palette().shown.font.name, "@ＭＳ Ｐゴシック");
}

TEST(PlanTexts, EditWritesTheTextBackAtThePlanPosition) {
    TextFixture f;
    const model::ElementIndex el = f.MakeText("前");
    f.texts.BeginTextEdit(f.editor, el);
    f.Type("後の文");
    f.texts.EndTextEdit(f.editor, el);
    const annotations::TextSheetEntries entries = f.EntriesOf(el);
    EXPECT_EQ(entries.text->Text, "後の文");
    // After an edit both sheet entries hold the editor's corners in plan coordinates, no longer
    // counted from (0, 0). The element's top edge has to follow as well, or the outline and the
    // text would differ in width.
    EXPECT_EQ(entries.text->P1, f.Box().Corners[0]);
    EXPECT_EQ(entries.text->P2, f.Box().Corners[1]);
    EXPECT_EQ(entries.back->Points[0], f.Box().Corners[0]);
    EXPECT_EQ(model::ElementAt(f.plan, el).Points[1].x, f.Box().Corners[1].x);
    EXPECT_TRUE(f.Box().Visible);  // the editor stays open
}

TEST(PlanTexts, ClearingTheSelectionWritesTheEditBackAndHidesTheEditor) {
    TextFixture f;
    const model::ElementIndex el = f.MakeText("元");
    f.texts.BeginTextEdit(f.editor, el);
    f.Type("書き戻し");
    // EndTextEdit is not called here; clearing the selection has to finish the open edit itself.
    // The empty Tag afterwards shows that the editor no longer belongs to the element.
    editor::ClearAllSelect(f.editor);
    EXPECT_FALSE(f.Box().Visible);
    EXPECT_EQ(f.Box().Tag, "");
    EXPECT_EQ(f.EntriesOf(el).text->Text, "書き戻し");
}

TEST(PlanTexts, DoubleClickOnTheSelectedTextOpensItInTheEditor) {
    TextFixture f;
    const model::ElementIndex el = f.MakeText("二重");
    // MakeText has already filled in the Tag, so it is emptied here; the number checked below can
    // then only come from the double click.
    f.Box().Tag.clear();
    f.editor.CurState = editor::EditorState::StateSelect;
    // The double click carries no position or element, so the text has to be selected first for it
    // to find one.
    editor::SetSelect(f.editor, el);
    editor::mainCanvas_DblClick(f.editor);
    EXPECT_TRUE(f.Box().Visible);
    EXPECT_EQ(f.Box().Text, "二重");
    EXPECT_EQ(f.Box().Tag, std::to_string(el.value()));
    EXPECT_EQ(f.Box().Corners[0], model::ElementAt(f.plan, el).Points[0]);
    EXPECT_TRUE(f.Palette().IsVisible());
}

TEST(TextSetProperty, EditorModeGrowsAndNeverShrinks) {
    TextFixture f;
    f.Press(0, 0);
    f.Type("文字");
    // The editor is open with a new text, so the setting applies to the editor alone. No element
    // exists yet, which is why the undo count stays at zero.
    f.texts.Text_SetProperty(f.editor, "FontSize", "20");
    const std::array<model::Point, 2> big = f.Box().Corners;
    const float width = f.Box().Width;
    EXPECT_GT(big[1].x - big[0].x, 0);
    // The smaller font needs less room, but the box keeps the size it reached at 20, the same rule
    // as for deleted characters.
    f.texts.Text_SetProperty(f.editor, "FontSize", "10");
    EXPECT_EQ(f.Box().Corners, big);
    EXPECT_EQ(f.Box().Width, width);
    EXPECT_EQ(f.view.undoPoints, 0);
}

TEST(TextSetProperty, ElementModeWritesTheSheetWithAnUndoPoint) {
    TextFixture f;
    const model::ElementIndex el = f.MakeText("設定");
    // A hidden editor whose Tag still names the element is what sends a setting to the element's
    // sheet instead of the editor.
    f.Box().Visible = false;
    const int undo = f.view.undoPoints;
    f.texts.Text_SetProperty(f.editor, "Fill", "False");
    EXPECT_EQ(f.EntriesOf(el).back->PolyFlags, 9);
    // A new back colour is stored even while the fill is off, and does not turn it on: the flags
    // stay at 9.
    f.texts.Text_SetProperty(f.editor, "BackColor", "255");
    EXPECT_EQ(f.EntriesOf(el).back->PolyFlags, 9);
    EXPECT_EQ(f.EntriesOf(el).back->FillColor, 255);
    f.texts.Text_SetProperty(f.editor, "Align", "2");
    EXPECT_EQ(f.EntriesOf(el).text->Align, 10);
    // Each of the three settings takes its own undo step.
    EXPECT_EQ(f.view.undoPoints, undo + 3);
}

TEST(TextSetProperty, SizeAfterAShrinkingDragRegrowsTheBox) {
    TextFixture f;
    const model::ElementIndex el = f.MakeText("大きな文字列");
    f.Box().Visible = false;
    model::PlanElement& e = model::ElementAt(f.plan, el);
    model::BihinPlaceRecord& place = f.plan.records.BihinPlaceRecords[e.KindIndex];
    // Copied as values before the record is overwritten, while e and place stay references, so the
    // checks after the call read what it wrote.
    const int32_t w = place.Width, h = place.Depth;
    // Stands in for a drag that made the box smaller than its text. The setting then has to bring
    // the place record, the element's top edge and the sheet back to the size the text needs, and
    // not keep 10 by 10.
    place.Width = 10;
    place.Depth = 10;
    f.texts.Text_SetProperty(f.editor, "Size", "10:10");
    EXPECT_EQ(place.Width, w);
    EXPECT_EQ(place.Depth, h);
    EXPECT_EQ(e.Points[1].x, e.Points[0].x + w);
    EXPECT_EQ(f.EntriesOf(el).text->P2, (model::Point{w, h}));
}

TEST(TextSetProperty, TurningToVerticalSwapsTheBox) {
    TextFixture f;
    const model::ElementIndex el = f.MakeText("あ");
    f.Box().Visible = false;
    model::PlanElement& e = model::ElementAt(f.plan, el);
    model::BihinPlaceRecord& place = f.plan.records.BihinPlaceRecords[e.KindIndex];
    // A box larger than one character needs, so the turn shows as a plain swap, 1200 x 700 to 700
    // x 1200, with no growth mixed in.
    place.Width = 1200;
    place.Depth = 700;
    f.texts.Text_SetProperty(f.editor, "FontName", "@ＭＳ Ｐゴシック");
    EXPECT_EQ(place.Width, 700);
    EXPECT_EQ(place.Depth, 1200);
    EXPECT_EQ(e.Points[1].x, e.Points[0].x + 700);
    // The size is checked as the difference of the corners, which holds whether the sheet counts
    // from (0, 0) or from the plan.
    EXPECT_EQ(f.EntriesOf(el).text->P2.x - f.EntriesOf(el).text->P1.x, 700);
    // Going back to the upright font swaps the sides again, so turning twice restores the first
    // box.
    f.texts.Text_SetProperty(f.editor, "FontName", "ＭＳ Ｐゴシック");
    EXPECT_EQ(place.Width, 1200);
    EXPECT_EQ(place.Depth, 700);
}

TEST(TextSetProperty, NothingSelectedTakesNoUndoPoint) {
    TextFixture f;
    // No editor is open and its Tag is empty, so there is no target. That has to be found out
    // before the undo point is taken, or the user would get undo steps that change nothing.
    f.texts.Text_SetProperty(f.editor, "FontSize", "20");
    f.texts.Text_SetProperty(f.editor, "Fill", "False");
    EXPECT_EQ(f.view.undoPoints, 0);
    EXPECT_EQ(f.CountTextRecords(), 0);
}

}  // namespace
