// Texts typed in the plan canvas area offscreen: a click with the text command opens the in-place
// editor at the snapped point; typed lines grow it; the next click commits the element; a right click
// drops the text. The window's picture with the editor open is pictures/text_editor_open.png.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "editor/forms/canvas_window.h"
#include "editor/services/text_inputs.h"
#include "elements/annotations/forms/in_place_text.h"
#include "elements/annotations/plan_texts.h"
#include "elements/annotations/plugged_annotations.h"
#include "elements/annotations/text_command.h"
#include "model/element_chain.h"
#include "model/records/bihin_table.h"

namespace {

struct TextWindow : editor_testing::CanvasWindow {
    TextWindow() : CanvasWindow(2) {
        annotations_testing::PlugAnnotations(plugins, windows);
        editor.services.texts = &texts;
        inPlace = annotations::AttachInPlaceText(*area, editor);
        editor.CurState = editor::EditorState::StateText;
        view.DrawZumen();
    }
    // A press of the button at a plan point, as the canvas hands it to the text command's arm.
    void Press(model::Point at, editor::MouseButton button = editor::MouseButton::Left) {
        annotations::TextPresses()[0].press(editor,
                                            {button, {}, static_cast<float>(at.x), static_cast<float>(at.y)});
        view.DrawZumen();
        area->mainCanvas->repaint();
    }
    planview::OverlayTextBox& Box() { return view.overlay.txtInput; }
    QPlainTextEdit* Edit() { return area->mainCanvas->findChild<QPlainTextEdit*>("txtInput"); }

    annotations::PlanTexts texts;
    std::shared_ptr<void> inPlace;
};

TEST(TextWindow, ClickOpensTheEditorTypingGrowsItAndTheNextClickCommits) {
    TextWindow f;
    f.Press({930, 440});
    ASSERT_TRUE(f.Box().Visible);
    EXPECT_EQ(f.Box().Corners[0], (model::Point{910, 455}));
    ASSERT_TRUE(f.Edit()->isVisible());
    EXPECT_EQ(f.Edit()->geometry().topLeft(), f.WidgetPixel({910, 455}));
    const QSize opened = f.Edit()->size();
    EXPECT_GE(f.Box().Width, 12.0f);

    QTest::keyClicks(f.Edit(), "kestrum");
    QTest::keyClick(f.Edit(), Qt::Key_Return);
    QTest::keyClicks(f.Edit(), "texts in place");
    EXPECT_EQ(f.Box().Text, "kestrum\r\ntexts in place");
    EXPECT_GT(f.Edit()->height(), opened.height());
    // The editor is wide enough for the cursor after the last character: nothing scrolls out of sight.
    EXPECT_EQ(f.Edit()->horizontalScrollBar()->value(), 0);
    const std::array<model::Point, 2> grown = f.Box().Corners;
    QTest::keyClick(f.Edit(), Qt::Key_Backspace);
    EXPECT_EQ(f.Box().Corners, grown);
    f.area->mainCanvas->repaint();
    EXPECT_TRUE(testing_support::MatchesPicture(f.widget.grab().toImage(),
                                                "elements/annotations/forms/pictures/text_editor_open.png",
                                                editor_testing::kWindowTolerance));

    f.Press({2730, 1820});
    const model::ElementIndex el = f.plan.elements.LayerHeads[model::LayerRoom1].Head;
    ASSERT_NE(el, model::kNoElement);
    EXPECT_TRUE(model::IsTextBihin(f.plan, el));
    EXPECT_EQ(model::ElementAt(f.plan, el).Points[0], (model::Point{910, 455}));
    EXPECT_TRUE(f.Edit()->isVisible());
    EXPECT_EQ(f.Edit()->toPlainText(), "");

    QTest::keyClicks(f.Edit(), "dropped");
    f.Press({0, 0}, editor::MouseButton::Right);
    EXPECT_FALSE(f.Edit()->isVisible());
    EXPECT_EQ(f.plan.elements.LayerHeads[model::LayerRoom1].Head, el);
}

}  // namespace
