// The line tool through the real plan window offscreen: the toolbar's line key makes the line tool and
// docks the line palette into the frame's pane beside the plan; its box ribbon switches the tool to
// boxes; the selection command releases the tool and unloads the palette. The frame with the palette
// docked is pictures/line_palette_docked.png.
#include <gtest/gtest.h>

#include <QTest>

#include "annotations/forms/line_select_form.h"
#include "editor/input/input_operation.h"
#include "forms_fixture.h"
#include "platform/forms/ribbon_button.h"
#include "started_editor.h"
#include "support/picture_check.h"

namespace {

using namespace shell_forms_test;

struct LinesWindow : StartedEditor {
    annotations::LineSelectForm* Palette() { return frame().findChild<annotations::LineSelectForm*>(); }
};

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
