// The fittings through the real plan window on the sample: the fitting button docks the fitting
// palette; a row of its list, an option and three presses on a room edge place a labelled fitting;
// Ctrl+Z takes it away; the change of a placed fitting takes a new type from the palette.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <optional>
#include <vector>

#include "dialogs_support.h"
#include "editor/selection/selection.h"
#include "elements/fittings/fittings_run.h"
#include "elements/fittings/forms/tategu_palette_window.h"
#include "elements/fittings/tategu_palette.h"
#include "forms_fixture.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "platform/forms/canvas_widget.h"
#include "platform/forms/ribbon_button.h"
#include "started_editor.h"
#include "summary/engine_template.h"

namespace {

using namespace shell_forms_test;

constexpr int16_t kUncountedRoom = 0x80;  // a carport, a porch: no room to label a fitting by

// A stretch of a room edge along an axis, long enough for a fitting of 1820.
struct Edge {
    model::Point a;
    model::Point b;
};

struct FittingsWindow : StartedEditor {
    // Widths as drawn (WModify 1), so that a 1820 line meets the catalogue's 1820 sheets.
    FittingsWindow()
        : StartedEditor(summary::EngineScriptFiles(fs::path(KEST_SOURCE_DIR) / "data" / "engine")) {
        testing_support::WriteFile(dir / "data" / "Heimen.ini", "[Tategu]\r\nWModify=1\r\n");
    }

    editor::Editor& Editor() { return *run.editor; }
    fittings::TateguSelectForm& Palette() {
        return dynamic_cast<fittings::TateguPaletteWindow&>(fittings::TateguPaletteOf(Editor().windows))
            .Form();
    }
    void Move(model::Point at) {
        const QPoint p = Pixel(at);
        QMouseEvent move(QEvent::MouseMove, QPointF(p), zumen().mainCanvas->mapToGlobal(QPointF(p)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(zumen().mainCanvas, &move);
    }
    // The echo that follows the pointer sets what the press takes.
    void Click(model::Point at) {
        Move(at);
        const QPoint p = Pixel(at);
        QTest::mousePress(zumen().mainCanvas, Qt::LeftButton, {}, p);
        QTest::mouseRelease(zumen().mainCanvas, Qt::LeftButton, {}, p);
    }
    // A press on the list's row of the visible rows.
    void ClickRow(int row) {
        platform::CanvasWidget* list = Palette().PictureBox();
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() / 3, 80 * row + 40));
    }
    std::vector<model::ElementIndex> Fittings() {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex e : model::LayerElements(run.plan, model::KaiToTateguLayer(Editor().CurKai)))
            out.push_back(e);
        return out;
    }
    const model::TateguRecord& Record(model::ElementIndex e) {
        return run.plan.records.TateguRecords[run.plan.elements.At(e).KindIndex];
    }
    // The topmost horizontal edge of a counted room of the floor in sight (an outer wall) that is on
    // screen, holds 2730 and takes the first width point of a fitting.
    std::optional<Edge> RoomEdge() {
        const QRect screen = zumen().mainCanvas->rect().adjusted(20, 20, -20, -20);
        std::vector<Edge> edges;
        for (model::ElementIndex r : model::LayerElements(run.plan, model::KaiToRoomLayer(Editor().CurKai))) {
            if ((run.plan.elements.At(r).SubType & kUncountedRoom) != 0) continue;
            const model::PointList& p = run.plan.elements.At(r).Points.List();
            for (size_t i = 0; i < p.size(); ++i) {
                const model::Point a = p[i];
                const model::Point b = p[(i + 1) % p.size()];
                if (a.y != b.y || std::abs(b.x - a.x) < 2730) continue;
                if (!screen.contains(Pixel(a)) || !screen.contains(Pixel(b))) continue;
                edges.push_back(a.x < b.x ? Edge{a, b} : Edge{b, a});
            }
        }
        std::stable_sort(edges.begin(), edges.end(),
                         [](const Edge& l, const Edge& r) { return l.a.y < r.a.y; });
        for (const Edge& edge : edges) {
            Move({edge.a.x + 910, edge.a.y});
            if (Editor().view.Overlay().rectShape.Visible && Editor().FirstPoint.y == edge.a.y) return edge;
        }
        return std::nullopt;
    }
};

TEST(PlanWindowFittings, APlacedSlidingWindowTakesThePalettesChoiceAndItsLabelAndIsUndoneAndChanged) {
    App();
    FittingsWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = w.Editor();
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kInputTategu"));
    ASSERT_EQ(e.CurState, editor::EditorState::StateTateguInput);
    fittings::TateguSelectForm& palette = w.Palette();
    ASSERT_TRUE(palette.isVisible());
    EXPECT_TRUE(w.frame().isAncestorOf(&palette));

    // "二枚" of the sliding windows, with a storm shutter.
    palette.CategoryRibbon(0)->click();
    w.ClickRow(0);
    EXPECT_EQ(fittings::RunOf(e).CurTategu.Maisu, 1);
    w.ClickRow(1);
    EXPECT_EQ(palette.SelectedEntry(), 1);
    palette.OptionRibbon(0)->click();
    EXPECT_TRUE(palette.GetAmado());
    EXPECT_TRUE(testing_support::MatchesPicture(palette.grab().toImage(),
                                                "shell/forms/pictures/fittings_palette.png", {16, 8}));

    const std::optional<Edge> edge = w.RoomEdge();
    ASSERT_TRUE(edge);
    const model::Point p1{edge->a.x + 910, edge->a.y};
    const model::Point p2{p1.x + 1820, p1.y};
    const std::vector<model::ElementIndex> before = w.Fittings();
    w.Click(p1);
    w.Click(p2);
    w.Click({p1.x + 910, p1.y + 600});
    const std::vector<model::ElementIndex> after = w.Fittings();
    ASSERT_EQ(after.size(), before.size() + 1);
    const model::ElementIndex placed = after.front() == before.front() ? after.back() : after.front();
    const model::TateguRecord& r = w.Record(placed);
    EXPECT_EQ(r.Type, 0);
    EXPECT_EQ(r.Maisu, 2);
    EXPECT_NE(r.Flags & 2, 0);
    EXPECT_FALSE(r.Kosyou.empty());
    EXPECT_NE(r.KosyouFlag & 1, 0);
    EXPECT_EQ(w.run.plan.elements.At(placed).Points[0], p1);
    w.zumen().Button("kDispFit")->trigger();  // the whole plan, large enough to see the fitting
    EXPECT_TRUE(shell_testing::MatchesPicture(w.zumen(), "fittings_placed.png"));

    w.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Fittings().size(), before.size());

    // Placed again, selected and changed to a hinged door.
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kInputTategu"));
    w.Click(p1);
    w.Click(p2);
    w.Click({p1.x + 910, p1.y + 600});
    const std::vector<model::ElementIndex> again = w.Fittings();
    ASSERT_EQ(again.size(), before.size() + 1);
    const model::ElementIndex placedAgain = again.front() == before.front() ? again.back() : again.front();
    w.zumen().Button("kSelect")->trigger();
    editor::SetSelect(e, placedAgain, editor::HandleMarks::None);
    QTest::mousePress(w.zumen().mainCanvas, Qt::RightButton, {}, w.Pixel({p1.x + 910, p1.y}));
    QMenu* popup = w.zumen().Menus().Menu("mnuPopupEdit");
    ASSERT_NE(popup, nullptr);
    QAction* change = w.zumen().MenuItem("mnuTateguChange");
    ASSERT_TRUE(change->isEnabled());
    popup->close();
    change->trigger();
    EXPECT_EQ(e.CurStep, editor::StepTateguModify);
    fittings::TateguSelectForm& modify = w.Palette();
    EXPECT_TRUE(modify.CategoryRibbon(0)->isChecked());
    EXPECT_FALSE(modify.WidthBox()->isEnabled());
    modify.CategoryRibbon(4)->click();
    w.ClickRow(0);
    EXPECT_EQ(fittings::RunOf(e).CurTategu.Type, 6);
    w.Click({p1.x + 910, p1.y + 600});
    const std::vector<model::ElementIndex> changed = w.Fittings();
    ASSERT_EQ(changed.size(), before.size() + 1);
    bool found = false;
    for (model::ElementIndex f : changed) {
        // The sample's own fitting on that wall may start there too.
        if (w.run.plan.elements.At(f).Points[0] != p1 ||
            std::find(before.begin(), before.end(), f) != before.end())
            continue;
        EXPECT_EQ(w.Record(f).Type, 6);
        found = true;
    }
    EXPECT_TRUE(found);
}

}  // namespace
