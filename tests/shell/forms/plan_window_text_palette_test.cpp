// The text palette through the real plan window on the sample: the text command docks it beside the
// plan; a double-clicked text shows its style there; size, colour and alignment changed in the palette
// reach the text's symbol sheet when the edit ends, and one undo takes them back. The window with the
// palette docked beside the open editor is pictures/text_palette_docked.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "editor/editor.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_lists.h"
#include "elements/annotations/forms/text_select_form_window.h"
#include "elements/annotations/text_palette.h"
#include "elements/annotations/text_sheet.h"
#include "forms_fixture.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/bihin_table.h"
#include "platform/forms/ribbon_button.h"
#include "started_editor.h"
#include "support/picture_check.h"

namespace {

using namespace shell_forms_test;

struct TextPaletteWindow : StartedEditor {
    editor::Editor& Editor() { return *run.editor; }
    annotations::TextPaletteWindow& Palette() {
        return dynamic_cast<annotations::TextPaletteWindow&>(annotations::TextPaletteOf(Editor().windows));
    }
    void Move(model::Point at) {
        const QPoint p = Pixel(at);
        QMouseEvent move(QEvent::MouseMove, QPointF(p), zumen().mainCanvas->mapToGlobal(QPointF(p)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(zumen().mainCanvas, &move);
    }
    void Click(model::Point at, Qt::MouseButton button = Qt::LeftButton) {
        Move(at);
        const QPoint p = Pixel(at);
        QTest::mousePress(zumen().mainCanvas, button, {}, p);
        QTest::mouseRelease(zumen().mainCanvas, button, {}, p);
    }
    void DoubleClick(model::Point at) {
        const QPoint p = Pixel(at);
        QTest::mouseDClick(zumen().mainCanvas, Qt::LeftButton, {}, p);
    }
    std::vector<model::ElementIndex> Texts() {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex el : model::LayerElements(run.plan, model::KaiToRoomLayer(Editor().CurKai)))
            if (model::IsTextBihin(run.plan, el)) out.push_back(el);
        return out;
    }
    annotations::TextSheetEntries Entries(model::ElementIndex el) {
        return annotations::FindTextSheetEntries(run.plan.sheet, annotations::FindTextSheetOf(run.plan, el));
    }
};

// Answers the next colour dialog with a colour.
void AnswerColourDialog(QColor colour) {
    QTimer::singleShot(0, [colour] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(colour);
        dialog->accept();
    });
}

TEST(PlanWindowTextPalette, ADoubleClickedTextTakesSizeColourAndAlignmentAndUndoTakesThemBack) {
    App();
    TextPaletteWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = w.Editor();
    const size_t before = w.Texts().size();
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kText"));
    ASSERT_EQ(e.CurState, editor::EditorState::StateText);
    ASSERT_TRUE(w.Palette().IsVisible());
    annotations::TextSelectForm* form = w.Palette().LoadedForm();
    ASSERT_NE(form, nullptr);

    // A text typed at a point of the plan and committed by the next click.
    const model::Point at = w.Middle();
    w.Click(at);
    ASSERT_TRUE(e.view.Overlay().txtInput.Visible);
    QPlainTextEdit* edit = w.zumen().findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->insertPlainText("見本");
    w.Click({at.x + 5460, at.y + 2730});
    w.Click({at.x + 5460, at.y + 2730}, Qt::RightButton);
    ASSERT_EQ(w.Texts().size(), before + 1);
    model::ElementIndex text = model::kNoElement;
    for (model::ElementIndex el : w.Texts())
        if (w.Entries(el).text != nullptr && w.Entries(el).text->Text == "見本") text = el;
    ASSERT_NE(text, model::kNoElement);
    const model::SheetText stored = *w.Entries(text).text;
    const model::SheetPolygon storedBack = *w.Entries(text).back;

    // Selected by a plain click and double-clicked: the editor opens and the palette shows the text's
    // style. The click goes to the middle of the text's box: at this zoom a pixel is about 100 mm, and a
    // point 100 mm inside a corner may fall on the pixel whose plan point lies outside.
    w.zumen().Button("kSelect")->trigger();
    ASSERT_EQ(e.CurState, editor::EditorState::StateSelect);
    const model::BihinPlacedSize box = model::GetBihinPlacedSize(w.run.plan, text);
    const model::Point inside{at.x + box.width / 2, at.y + box.depth / 2};
    w.Click(inside);
    ASSERT_TRUE(editor::IsSelected(model::ElementAt(w.run.plan, text)));
    w.DoubleClick(inside);
    ASSERT_TRUE(e.view.Overlay().txtInput.Visible);
    ASSERT_TRUE(w.Palette().IsVisible());
    form = w.Palette().LoadedForm();
    ASSERT_NE(form, nullptr);

    const int sixteen = form->SizeBox()->findText("16");
    form->SizeBox()->setCurrentIndex(sixteen);
    emit form->SizeBox()->activated(sixteen);
    AnswerColourDialog(QColor(200, 0, 0));
    form->ColorRibbon(1)->click();
    form->Button("kCenter")->trigger();
    w.zumen().mainCanvas->repaint();
    EXPECT_TRUE(testing_support::MatchesPicture(w.frame().grab().toImage(),
                                                "shell/forms/pictures/text_palette_docked.png", {400, 16}));

    // The edit ends when the selection is cleared by a click on empty plan.
    w.Click({at.x - 9100, at.y - 9100});
    const annotations::TextSheetEntries changed = w.Entries(text);
    ASSERT_NE(changed.text, nullptr);
    EXPECT_EQ(changed.text->FontSize, 16.0f);
    EXPECT_EQ(changed.text->Color, platform::Rgb(200, 0, 0));
    EXPECT_EQ(changed.text->Align & 3, 2);
    EXPECT_EQ(changed.text->Text, "見本");

    // The keys go to the window the user works in, which the colour dialog gave back.
    w.frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.frame()));
    w.Key(Qt::Key_Z, Qt::ControlModifier);
    const annotations::TextSheetEntries undone = w.Entries(text);
    ASSERT_NE(undone.text, nullptr);
    EXPECT_EQ(undone.text->FontSize, stored.FontSize);
    EXPECT_EQ(undone.text->Color, stored.Color);
    EXPECT_EQ(undone.text->Align, stored.Align);
    ASSERT_NE(undone.back, nullptr);
    EXPECT_EQ(undone.back->FillColor, storedBack.FillColor);
}

}  // namespace

namespace {

// The palette's B reaches the open editor at once, as the user sees it, and the text committed keeps
// it; the press shows only the point mark where the text starts, never a band from an older point.
TEST(PlanWindowTextPalette, TheOpenEditorTakesBoldAtOnceAndThePressShowsNoBand) {
    App();
    TextPaletteWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = w.Editor();
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kText"));
    ASSERT_EQ(e.CurState, editor::EditorState::StateText);
    const model::Point at = w.Middle();
    e.SecondPoint = {at.x - 5460, at.y - 5460};  // left by an earlier input
    w.Click(at);
    ASSERT_TRUE(e.view.Overlay().txtInput.Visible);
    const planview::OverlayShape& mark = e.view.Overlay().rectShape;
    EXPECT_LT(mark.Width * 1.0, 20 * w.run.editor->view.PlanContext().ZoomX) << mark.Width;
    QPlainTextEdit* edit = w.zumen().findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->insertPlainText("見本");
    QCoreApplication::processEvents();
    ASSERT_FALSE(edit->font().bold());
    annotations::TextSelectForm* form = w.Palette().LoadedForm();
    ASSERT_NE(form, nullptr);
    // Clicked as the user clicks it, on its button in the palette's tool bar.
    QAction* b = form->Button("kBold");
    QWidget* button = nullptr;
    for (QToolBar* bar : form->findChildren<QToolBar*>())
        if (bar->actions().contains(b)) button = bar->widgetForAction(b);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(b->isChecked());
    EXPECT_TRUE(edit->font().bold());

    const size_t before = w.Texts().size();
    w.Click({at.x + 5460, at.y + 2730});
    w.Click({at.x + 5460, at.y + 2730}, Qt::RightButton);
    ASSERT_EQ(w.Texts().size(), before + 1);
    bool bold = false;
    for (model::ElementIndex el : w.Texts())
        if (w.Entries(el).text != nullptr && w.Entries(el).text->Text == "見本")
            bold = w.Entries(el).text->Bold != 0;
    EXPECT_TRUE(bold);
}

}  // namespace
