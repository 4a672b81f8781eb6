// What printing registers: the command "CalcZumenExtents" run by key on a plan window's editor, and
// the figure source lent with the window's plan.
#include "print/print_plugin.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "editor/plugins.h"
#include "model/element_builders.h"
#include "platform/canvas_recording.h"
#include "print/print_figure_source.h"
#include "print/print_run.h"
#include "support/gui_app.h"

namespace {

TEST(PrintPlugin, TheExtentsCommandRunsByKeyAndTheFiguresDrawTheLentPlan) {
    testing_support::GuiApp gui;
    editor_testing::EditorFixture f;
    print::Register(f.plugins);
    model_testing::AddElement(f.plan, model::LayerGaisyu2, model::KindKabe, {{100, 200}, {3000, 200}});
    print::PrintRun& run = f.plugins.Keep<print::PrintRun>();
    run.FigureSettings.FigHeimenScale10 = 500;
    ASSERT_TRUE(editor::RunPlugged(f.editor, "CalcZumenExtents"));
    EXPECT_EQ(run.FigureSettings.FloorMask, 2);
    EXPECT_EQ(run.FigureSettings.FloorExtents[1].right, 3000);
    EXPECT_EQ(run.FigureSettings.FigHeimenScale10, 1000);

    // The figure source is the registry's, and draws only while a window lends its plan.
    EXPECT_EQ(f.plugins.Lent<sheet::FigureSource>(), &f.plugins.Keep<print::PrintFigureSource>());
    platform::RecordingCanvas canvas;
    sheet::FigureSource& source = *f.plugins.Lent<sheet::FigureSource>();
    source.DrawHeimenToCanvas(canvas, 1, 1);
    EXPECT_TRUE(canvas.Lines().empty());
    {
        editor::WindowParts parts(f.plugins, f.editor);
        source.DrawHeimenToCanvas(canvas, 1, 1);
        EXPECT_FALSE(canvas.Lines().empty());
    }
    canvas.ClearLog();
    source.DrawHeimenToCanvas(canvas, 1, 1);
    EXPECT_TRUE(canvas.Lines().empty());
    EXPECT_FALSE(source.PrepareRitumenViews());
}

}  // namespace
