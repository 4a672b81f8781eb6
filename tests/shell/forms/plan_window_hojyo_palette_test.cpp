// The auxiliary-line palette through the real plan window on the sample: the toolbar key opens it over
// the canvas's top-left corner with the line-type panel; a grid axis chosen there is the type of the
// next line; its keys switch the editor's state and panel; leaving the auxiliary lines unloads it, so
// that it opens afresh. The window with the palette beside the plan is
// pictures/hojyo_palette_beside.png.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTest>

#include "editor/editor.h"
#include "elements/annotations/forms/hojyo_form_window.h"
#include "elements/annotations/hojyo_palette.h"
#include "forms_fixture.h"
#include "model/records/hojyo_line_ops.h"
#include "started_editor.h"
#include "support/picture_check.h"

namespace {

using namespace shell_forms_test;

struct HojyoPaletteWindow : StartedEditor {
    editor::Editor& Editor() { return *run.editor; }
    annotations::HojyoPaletteWindow& Palette() {
        return dynamic_cast<annotations::HojyoPaletteWindow&>(annotations::HojyoPaletteOf(Editor().windows));
    }
    void Click(model::Point at) {
        const QPoint p = Pixel(at);
        QTest::mouseMove(zumen().mainCanvas, p);
        QTest::mousePress(zumen().mainCanvas, Qt::LeftButton, {}, p);
        QTest::mouseRelease(zumen().mainCanvas, Qt::LeftButton, {}, p);
    }
    // The frame with the palette's window painted where it stands on the screen.
    QImage FrameWithPalette() {
        QImage image = frame().grab().toImage();
        QPainter p(&image);
        annotations::HojyoForm* form = Palette().LoadedForm();
        p.drawPixmap(form->pos() - frame().mapToGlobal(QPoint(0, 0)), form->grab());
        return image;
    }
};

TEST(PlanWindowHojyoPalette, OpensOverTheCanvasAndItsChoicesReachTheEditor) {
    App();
    HojyoPaletteWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = w.Editor();
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kHojyosen"));
    ASSERT_EQ(e.CurState, editor::EditorState::StateHojyoInput);
    annotations::HojyoForm* form = w.Palette().LoadedForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->parentWidget(), &w.zumen()) << "the plan window owns it";
    EXPECT_EQ(form->pos(), w.zumen().mainCanvas->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(form->Button("point2")->isChecked());
    EXPECT_TRUE(form->Panel(1)->isVisible());
    EXPECT_TRUE(testing_support::MatchesPicture(w.FrameWithPalette(),
                                                "shell/forms/pictures/hojyo_palette_beside.png"));

    form->Option1(0)->click();
    const int16_t before = w.run.plan.hojyo.HojyoLineCount;
    const model::Point a = w.Middle();
    w.Click(a);
    w.Click({a.x, a.y + 3640});
    ASSERT_EQ(w.run.plan.hojyo.HojyoLineCount, before + 1);
    EXPECT_EQ(model::HojyoLineAt(w.run.plan.hojyo, model::HojyoLineIndex{before}).TypeOrNextFree, 2)
        << "a grid axis";

    form->Button("para")->trigger();
    EXPECT_EQ(e.CurState, editor::EditorState::StateHojyoOffset);
    EXPECT_TRUE(form->Panel(0)->isVisible());
    form->Button("select")->trigger();
    EXPECT_EQ(e.CurState, editor::EditorState::StateHojyoSelect);
    EXPECT_FALSE(form->Panel(0)->isVisible());
    EXPECT_EQ(form->height(), form->Toolbar1()->height());

    // Another command unloads it; the next opening starts with "0" and ordinary lines.
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kSelect"));
    EXPECT_FALSE(w.Palette().IsVisible());
    EXPECT_EQ(w.Palette().LoadedForm(), nullptr);
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kHojyosen"));
    form = w.Palette().LoadedForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Text1()->text(), QStringLiteral("0"));
    EXPECT_TRUE(form->Option1(1)->isChecked());
}

}  // namespace
