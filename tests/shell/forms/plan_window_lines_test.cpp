// The line tool through the real plan window offscreen: the toolbar's line key makes the line tool and
// docks the line palette into the frame's pane beside the plan, which shows every control of it; its box
// ribbon switches the tool to boxes; the selection command releases the tool and unloads the palette. The
// frame with the palette docked is pictures/line_palette_docked.png.
#include <gtest/gtest.h>

#include <QTest>

#include "editor/input_operation.h"
#include "elements/annotations/forms/line_select_form.h"
#include "forms_fixture.h"
#include "platform/forms/ribbon_button.h"
#include "started_editor.h"
#include "support/picture_check.h"

namespace {

using namespace shell_forms_test;

struct LinesWindow : StartedEditor {
    annotations::LineSelectForm* Palette() { return frame().findChild<annotations::LineSelectForm*>(); }
};

// Every control the palette shows lies inside the part of the frame's pane that is on screen.
::testing::AssertionResult ShownWhole(QWidget& pane, QWidget& palette) {
    QRect seen = pane.rect();
    for (QWidget* up = pane.parentWidget(); up != nullptr; up = up->parentWidget())
        seen &= QRect(pane.mapFrom(up, QPoint(0, 0)), up->size());
    for (QWidget* control : palette.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&palette)) continue;
        const QRect at(control->mapTo(&pane, QPoint(0, 0)), control->size());
        if (!seen.contains(at))
            return ::testing::AssertionFailure()
                   << control->objectName().toStdString() << " at " << at.x() << "," << at.y() << " "
                   << at.width() << "x" << at.height() << " outside the pane's " << seen.width() << "x"
                   << seen.height();
    }
    return ::testing::AssertionSuccess();
}

TEST(PlanWindowLines, TheLineKeyDocksTheLinePaletteAndItsBoxRibbonKeepsTheTool) {
    App();
    LinesWindow w;
    ASSERT_TRUE(w.Start());
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kLine"));
    editor::Editor& e = *w.run.editor;
    ASSERT_NE(e.CurOperation, nullptr);
    EXPECT_EQ(e.CurOperation->Class(), editor::OperationClass::OpLineClass);
    annotations::LineSelectForm* palette = w.Palette();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(w.frame().isAncestorOf(palette));
    EXPECT_EQ(palette->GetMode(), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ShownWhole(*w.frame().PalettePane(), *palette));

    palette->KindOption(6)->click();
    palette->ArrowOption(7)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(testing_support::MatchesPicture(w.frame().grab().toImage(),
                                                "shell/forms/pictures/line_palette_docked.png", {400, 16}));

    const editor::InputOperation* tool = e.CurOperation.get();
    palette->Ribbon(1)->click();
    EXPECT_EQ(e.CurOperation.get(), tool);
    EXPECT_EQ(w.Palette(), palette);
    EXPECT_EQ(palette->GetMode(), 1);

    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kSelect"));
    QCoreApplication::processEvents();
    EXPECT_EQ(e.CurOperation, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.Palette(), nullptr);
}

}  // namespace
