// Plan texts through the real plan window offscreen on the sample: a text typed in place and deleted
// comes back with its sheet by Ctrl+Z; the mirror copy of a text edited in place leaves its source; a
// vertical face stores the turned box and reopens upright. The window's pictures are
// texts_window_*.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <string>
#include <vector>

#include "dialogs_support.h"
#include "editor/commands/delete_selected.h"
#include "editor/editor.h"
#include "editor/input/canvas_entry.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_clear.h"
#include "editor/transforms/mirror_rotate.h"
#include "elements/annotations/text_sheet.h"
#include "forms_fixture.h"
#include "model/element_chain.h"
#include "model/records/bihin_table.h"
#include "started_editor.h"

namespace {

using model::Point;
using shell_forms_test::StartedEditor;

// Drives the in-place text editor of the plan window with mouse and key events and checks the text
// elements and sheet entries they leave in the plan. Type opens the editor at a point and passes
// on to Commit, which finds the new element by comparing the layer with a list taken earlier; Open
// brings a stored text back into the editor. The helpers share one plan and one overlay text box.
// The edit widget follows that box only when the canvas paints, so a change made through an editor
// command needs Shown before the widget is checked.
struct TextsWindow : StartedEditor {
    model::Plan& plan() { return run.plan; }
    editor::Editor& editor() { return *run.editor; }
    QPlainTextEdit* Edit() { return zumen().mainCanvas->findChild<QPlainTextEdit*>("txtInput"); }
    planview::OverlayTextBox& Box() { return editor().view.Overlay().txtInput; }
    // The move goes ahead of the press, as with a real mouse, and Shown comes last so that a check
    // right after the click sees the widget in its new state.
    void Click(Point at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseMove, at);
        Mouse(QEvent::MouseButtonPress, at, button);
        Mouse(QEvent::MouseButtonRelease, at, button);
        Shown();
    }
    // The in-place editor follows its box when the canvas paints.
    void Shown() {
        zumen().mainCanvas->repaint();
        QCoreApplication::processEvents();
    }
    // A grid point in the canvas's upper left, clear of the sample's house, and one further right.
    Point Free(int column) {
        const platform::Canvas& c = zumen().mainCanvas->Canvas();
        const int32_t m = plan().grid.GridModule;
        // The cast cuts to whole grid modules before multiplying back. With a module of 910, a
        // left edge of 0 and a width of 20000, column 0 gives 2000 / 910, cut to 2, so x is 1820;
        // column 1 gives 4, so x is 3640. The row does not depend on the column.
        return {static_cast<int32_t>((c.ScaleLeft() + c.ScaleWidth() / 10) / m + 2 * column) * m,
                static_cast<int32_t>((c.ScaleTop() + c.ScaleHeight() / 10) / m) * m};
    }
    // Searches the first floor's room layer only, which is why each test presses KaisuBtn[0]
    // before it types. A text placed on another floor would not be found here, and Commit would
    // report a failure.
    std::vector<model::ElementIndex> Texts() {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex e : model::LayerElements(plan(), model::LayerRoom1))
            if (model::IsTextBihin(plan(), e)) out.push_back(e);
        return out;
    }
    // Types text at a free point and commits it with the next click, whose editor a right click drops.
    model::ElementIndex Type(Point at, const char* text) {
        // Taken before the first click, since Commit knows the new text only by its absence from
        // this list.
        const std::vector<model::ElementIndex> before = Texts();
        zumen().SSPanelTop_ButtonClick(zumen().Button("kText"));
        Click(at);
        EXPECT_TRUE(Edit()->isVisible());
        QTest::keyClicks(Edit(), text);
        return Commit(at, before);
    }
    // Returns the first text on the layer that is not in the caller's list. When there is none it
    // records a failure and returns kNoElement, which callers must test before using the index.
    model::ElementIndex Commit(Point at, const std::vector<model::ElementIndex>& before) {
        Click({at.x, at.y + 4 * plan().grid.GridModule});
        Click(at, Qt::RightButton);
        EXPECT_FALSE(Edit()->isVisible());
        for (model::ElementIndex e : Texts())
            if (std::find(before.begin(), before.end(), e) == before.end()) return e;
        ADD_FAILURE() << "no text committed";
        return model::kNoElement;
    }
    // Gives the marker when either the text entry or its back is missing, so comparing the result
    // with the expected wording also proves that both entries exist.
    std::string SheetText(model::ElementIndex e) {
        const annotations::TextSheetEntries entries =
            annotations::FindTextSheetEntries(plan().sheet, annotations::FindTextSheetOf(plan(), e));
        return entries.text != nullptr && entries.back != nullptr ? entries.text->Text : "<no sheet>";
    }
    // No mouse event is sent to the text: it is selected by its index and the double-click handler
    // is called directly. The old selection is cleared first, which also ends an edit still open.
    void Open(model::ElementIndex e) {
        editor::ClearAllSelect(editor());
        zumen().SSPanelTop_ButtonClick(zumen().Button("kSelect"));
        editor::SetSelect(editor(), e);
        editor::mainCanvas_DblClick(editor());
        Shown();
    }
    void Picture(const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(shell_testing::MatchesPicture(zumen(), std::string("texts_window_") + name + ".png"));
    }
};

TEST(PlanWindowTexts, ADeletedTextComesBackWithItsSheetByUndo) {
    shell_forms_test::App();
    TextsWindow w;
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[0]->click();
    const model::ElementIndex text = w.Type(w.Free(0), "kept text");
    ASSERT_NE(text, model::kNoElement);
    EXPECT_EQ(w.SheetText(text), "kept text");
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kSelect"));
    editor::SetSelect(w.editor(), text);
    // What the delete button runs; the button itself waits for the window's selection refresh.
    editor::CmdDeleteSelected(w.editor());
    // Holds only while the sample has no texts of its own on the first floor; the comparison with
    // a single text below rests on the same condition.
    EXPECT_TRUE(w.Texts().empty());
    w.Key(Qt::Key_Z, Qt::ControlModifier);
    w.Shown();
    ASSERT_EQ(w.Texts(), std::vector<model::ElementIndex>{text});
    EXPECT_EQ(w.SheetText(text), "kept text");
    EXPECT_FALSE(w.Edit()->isVisible());
    w.Picture("undone");
}

TEST(PlanWindowTexts, AnEditedMirrorCopyLeavesItsSource) {
    shell_forms_test::App();
    TextsWindow w;
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[0]->click();
    const model::ElementIndex source = w.Type(w.Free(0), "source");
    ASSERT_NE(source, model::kNoElement);
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kSelect"));
    editor::SetSelect(w.editor(), source);
    ASSERT_TRUE(editor::RevCopyToSide(w.editor(), editor::MirrorSide::Right).ok());
    const std::vector<model::ElementIndex> both = w.Texts();
    ASSERT_EQ(both.size(), 2u);
    // The order of the two on the layer is not assumed.
    const model::ElementIndex copy = both[0] == source ? both[1] : both[0];
    // Checked before the edit, together with the copied wording, so that a fault in copying is
    // told apart from one in editing.
    EXPECT_NE(w.plan().elements.At(copy).SubType, w.plan().elements.At(source).SubType)
        << "a code of its own";
    EXPECT_EQ(w.SheetText(copy), "source");

    w.Open(copy);
    ASSERT_TRUE(w.Edit()->isVisible());
    EXPECT_EQ(w.Edit()->toPlainText(), QStringLiteral("source"));
    // Typing then replaces the old wording; without the selection the keys would add to it.
    w.Edit()->selectAll();
    QTest::keyClicks(w.Edit(), "copy");
    w.Picture("mirror_copy_open");
    // Clearing the selection ends the edit and stores the typed text, so the sheets are compared
    // only after it.
    editor::ClearAllSelect(w.editor());
    w.Shown();
    EXPECT_FALSE(w.Edit()->isVisible());
    EXPECT_EQ(w.SheetText(copy), "copy");
    EXPECT_EQ(w.SheetText(source), "source");
}

TEST(PlanWindowTexts, AVerticalFaceStoresTheTurnedBoxAndReopensUpright) {
    shell_forms_test::App();
    TextsWindow w;
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[0]->click();
    const Point at = w.Free(0);
    const std::vector<model::ElementIndex> before = w.Texts();
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kText"));
    w.Click(at);
    ASSERT_TRUE(w.Edit()->isVisible());
    QTest::keyClicks(w.Edit(), "tate");
    // The leading @ names the vertical form of a Windows font. Font and corners are set while the
    // editor is still open, so that the commit below stores them.
    w.Box().Font.name = "@ＭＳ Ｐゴシック";
    w.Box().Corners = {at, Point{at.x + 1200, at.y + 350}};
    const model::ElementIndex text = w.Commit(at, before);
    ASSERT_NE(text, model::kNoElement);
    const model::PlanElement& e = w.plan().elements.At(text);
    // The box was 1200 wide and 350 high on screen; the stored element is turned, 350 along x and
    // 1200 deep, and the placement record must agree with its points.
    EXPECT_EQ(e.Points[1].x - e.Points[0].x, 350);
    const model::BihinPlaceRecord& place = w.plan().records.BihinPlaceRecords[e.KindIndex];
    EXPECT_EQ(place.Width, 350);
    EXPECT_EQ(place.Depth, 1200);

    w.Open(text);
    ASSERT_TRUE(w.Edit()->isVisible());
    // Opening turns the stored 350 by 1200 back to 1200 by 350.
    EXPECT_EQ(w.Box().Corners[1].x - w.Box().Corners[0].x, 1200);
    EXPECT_EQ(w.Box().Corners[1].y - w.Box().Corners[0].y, 350);
    // The box's sides stand at about 3.4 to 1, so twice the height leaves room for rounding, while
    // a widget left turned would be narrower than high and fail.
    EXPECT_GT(w.Edit()->width(), 2 * w.Edit()->height()) << "upright: wide as the box";
    EXPECT_EQ(w.Edit()->toPlainText(), QStringLiteral("tate"));
    w.Picture("vertical_open");
}

}  // namespace
