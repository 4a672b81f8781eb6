// The walls through the real plan window: the wall button docks the wall palette and two clicks draw
// a wall; the wall-thickness button brings its palette and two clicks with Yes make a 240 mark.
#include <gtest/gtest.h>

#include <QTest>

#include "editor/plugins.h"
#include "forms_fixture.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "started_editor.h"

namespace {

using namespace shell_forms_test;

struct WallsWindow : StartedEditor {
    QPoint Pixel(model::Point at) {
        const platform::Canvas& c = zumen().mainCanvas->Canvas();
        return QPoint(static_cast<int>(c.PixelX(at.x)), static_cast<int>(c.PixelY(at.y)));
    }
    model::Point Middle() {
        const platform::Canvas& c = zumen().mainCanvas->Canvas();
        return {static_cast<int32_t>(c.ScaleLeft() + c.ScaleWidth() / 2),
                static_cast<int32_t>(c.ScaleTop() + c.ScaleHeight() / 2)};
    }
    void Click(model::Point at) {
        const QPoint p = Pixel(at);
        QTest::mouseMove(zumen().mainCanvas, p);
        QTest::mousePress(zumen().mainCanvas, Qt::LeftButton, {}, p);
        QTest::mouseRelease(zumen().mainCanvas, Qt::LeftButton, {}, p);
    }
    int Count(model::LayerIndex layer, model::ElementKind kind) {
        int n = 0;
        for (model::ElementIndex e : model::LayerElements(run.plan, layer))
            n += run.plan.elements.At(e).Kind() == kind;
        return n;
    }
    bool Shown(std::string_view palette) {
        const editor::PaletteRow* row = run.plugins.FindPalette(palette);
        return row != nullptr && row->palette->IsVisible();
    }
};

TEST(PlanWindowWalls, TheWallButtonDocksTheWallPaletteAndTwoClicksDrawAWall) {
    App();
    WallsWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = *w.run.editor;
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kInputKabe"));
    ASSERT_EQ(e.CurState, editor::EditorState::StateKabeInput);
    EXPECT_TRUE(w.Shown("KabeSelectForm"));
    const model::LayerIndex walls = model::KaiToGaisyuLayer(e.CurKai);
    const int before = w.Count(walls, model::KindKabe);
    const model::Point m = w.Middle();
    w.Click(m);
    w.Click({m.x + 1820, m.y});
    EXPECT_EQ(w.Count(walls, model::KindKabe), before + 1);
}

TEST(PlanWindowWalls, TheWallThicknessButtonBringsItsPaletteAndTwoClicksWithYesMakeA240Mark) {
    App();
    WallsWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = *w.run.editor;
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kKabeatu"));
    ASSERT_NE(e.CurOperation, nullptr);
    EXPECT_TRUE(w.Shown("KabeAtuForm"));
    const model::LayerIndex rooms = model::KaiToRoomLayer(e.CurKai);
    const int before = w.Count(rooms, model::KindKabeatu);
    const model::Point m = w.Middle();
    w.prompt.answers = {platform::PromptAnswer::Yes};
    w.Click(m);
    w.Click({m.x + 1820, m.y});
    EXPECT_EQ(w.Count(rooms, model::KindKabeatu), before + 1);
    w.zumen().grab().save(QString::fromStdString((w.dir / "walls_window.png").string()));
}

}  // namespace
