// The roof through the real plan window offscreen on the two-storey sample: the roof button shows the
// roof window at the canvas's corner below the toolbar; the outline becomes floor 1's eaves and
// "自動屋根伏せ" roofs it; a dormer, a chimney and a skylight are placed by presses; the whole roof is
// rebuilt with the parts kept on their faces; an eaves base selected in the roof selection is opened by
// "軒設定変更..." in the roof window. The window's pictures are roof_window_*.png.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <vector>

#include "dialogs_support.h"
#include "editor/editor.h"
#include "editor/plugins.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_clear.h"
#include "elements/roofs/forms/yane_select_form.h"
#include "elements/roofs/roof_face_plane.h"
#include "forms_fixture.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"
#include "shell/forms/canvas_screen_pos.h"
#include "started_editor.h"

namespace {

using model::Point;
using shell_forms_test::StartedEditor;

struct RoofsWindow : StartedEditor {
    model::Plan& plan() { return run.plan; }
    editor::Editor& editor() { return *run.editor; }
    roofs::YaneSelectForm* Palette() { return zumen().findChild<roofs::YaneSelectForm*>(); }
    void Click(Point at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseMove, at);
        Mouse(QEvent::MouseButtonPress, at, button);
        Mouse(QEvent::MouseButtonRelease, at, button);
    }
    std::vector<model::ElementIndex> Of(model::LayerIndex layer, model::ElementKind kind,
                                        model::FloorIndex floor) {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex e : model::LayerElements(plan(), layer)) {
            const model::PlanElement& el = plan().elements.At(e);
            if (el.Kind() == kind && el.SubTypeFloor() == floor) out.push_back(e);
        }
        return out;
    }
    // The middle of the face's corners: inside it, as the automatic faces are convex.
    Point Inside(model::ElementIndex face) {
        const auto v = model::ElementVertices(plan().elements.At(face));
        int64_t x = 0, y = 0;
        for (const Point p : v) {
            x += p.x;
            y += p.y;
        }
        const auto n = static_cast<int64_t>(v.size());
        return {static_cast<int32_t>(x / n), static_cast<int32_t>(y / n)};
    }
    // A point of floor 1's roof that no floor-2 face covers, the face under it first: the faces in turn,
    // and a third of the way from a face's middle to its corners in turn, so that no two turns meet.
    std::pair<model::ElementIndex, Point> LowerFacePoint(size_t turn) {
        std::vector<std::pair<model::ElementIndex, Point>> found;
        for (model::ElementIndex face : Of(model::LayerYane, model::KindYaneFace, model::kFloor1)) {
            const Point p = Inside(face);
            if (roofs::FindYaneFaceAt(plan(), p, model::kFloor1) != face) continue;
            if (roofs::FindYaneFaceAt(plan(), p, model::kFloor2) != model::kNoElement) continue;
            found.push_back({face, p});
        }
        if (found.empty()) return {model::kNoElement, {}};
        const auto [face, middle] = found[turn % found.size()];
        const auto v = model::ElementVertices(plan().elements.At(face));
        const Point corner = v[turn % v.size()];
        const Point p{middle.x + (corner.x - middle.x) / 3, middle.y + (corner.y - middle.y) / 3};
        if (roofs::FindYaneFaceAt(plan(), p, model::kFloor1) == face &&
            roofs::FindYaneFaceAt(plan(), p, model::kFloor2) == model::kNoElement)
            return {face, p};
        return {face, middle};
    }
    void Picture(QWidget& widget, const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(shell_testing::MatchesPicture(widget, std::string("roof_window_") + name + ".png"));
    }
};

TEST(PlanWindowRoofs, EavesRoofPartsRebuildAndEavesChangeOnTheTwoStoreySample) {
    shell_forms_test::App();
    RoofsWindow w;
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[0]->click();
    ASSERT_EQ(w.editor().CurKai, model::kFloor1);

    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kInputYane"));
    roofs::YaneSelectForm* palette = w.Palette();
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(palette->isVisible());
    // Placed at the plan canvas's left edge, just below the plan toolbar.
    const QToolBar* bar = w.zumen().Toolbar().Widget();
    EXPECT_EQ(palette->pos(), QPoint(w.zumen().mainCanvas->mapToGlobal(QPoint(0, 0)).x(),
                                     bar->mapToGlobal(QPoint(0, bar->height())).y()));
    EXPECT_EQ(shell::GetCanvasScreenPos(w.zumen()), (Point{palette->pos().x() * editor::kTwipsPerPixel,
                                                           palette->pos().y() * editor::kTwipsPerPixel}));

    // The floor's outline becomes its eaves base, which the automatic hip roof covers.
    palette->Button("select")->trigger();
    palette->Command1()->click();
    const auto bases = w.Of(model::LayerYane, model::KindNokiBase, model::kFloor1);
    ASSERT_EQ(bases.size(), 1u);
    palette->Button("yosemune")->trigger();
    const auto faces = w.Of(model::LayerYane, model::KindYaneFace, model::kFloor1);
    ASSERT_FALSE(faces.empty());

    // A dormer, a chimney and a skylight by a press each on a face of the lower roof.
    const auto [dormerFace, dormerAt] = w.LowerFacePoint(0);
    const auto [chimneyFace, chimneyAt] = w.LowerFacePoint(1);
    const auto [windowFace, windowAt] = w.LowerFacePoint(2);
    ASSERT_NE(windowFace, model::kNoElement) << "a face of floor 1 outside floor 2";
    palette->Button("douma")->trigger();
    ASSERT_EQ(w.editor().CurState, editor::EditorState::StateDouma);
    w.Click(dormerAt);
    palette->Button("kEntotu")->trigger();
    w.Click(chimneyAt);
    palette->Button("kMado")->trigger();
    w.Click(windowAt);
    const auto dormers = w.Of(model::LayerYaneParts, model::KindDouma, model::kFloor1);
    const auto chimneys = w.Of(model::LayerYaneParts, model::KindEntotu, model::kFloor1);
    const auto windows = w.Of(model::LayerYaneParts, model::KindRoofWindow, model::kFloor1);
    ASSERT_EQ(dormers.size(), 1u);
    ASSERT_EQ(chimneys.size(), 1u);
    ASSERT_EQ(windows.size(), 1u);
    const model::DoumaRecord& dormer =
        w.plan().records.DoumaRecords[w.plan().elements.At(dormers[0]).KindIndex];
    EXPECT_EQ(dormer.YaneFace, dormerFace.value());
    EXPECT_EQ(dormer.Width, 1820) << "the palette's width";
    EXPECT_EQ(w.plan().records.EntotuRecords[w.plan().elements.At(chimneys[0]).KindIndex].Size, 600);
    w.Picture(w.zumen(), "floor1_parts");
    w.Picture(*palette, "palette");

    // The whole roof rebuilt: floor 2 gets its roof, the parts stay linked to a face of floor 1.
    ASSERT_TRUE(editor::RunPlugged(w.editor(), "RemakeAllYane"));
    EXPECT_FALSE(w.Of(model::LayerYane, model::KindYaneFace, model::kFloor2).empty());
    const model::DoumaRecord& rebuilt =
        w.plan().records.DoumaRecords[w.plan().elements.At(dormers[0]).KindIndex];
    ASSERT_NE(rebuilt.YaneFace, -1);
    EXPECT_EQ(w.plan().elements.At(model::ElementIndex{rebuilt.YaneFace}).SubType, 1);
    const model::RoofWindowRecord& window =
        w.plan().records.RoofWindowRecords[w.plan().elements.At(windows[0]).KindIndex];
    EXPECT_NE(window.YaneFace, -1);
    EXPECT_EQ(w.Of(model::LayerYaneParts, model::KindDouma, model::kFloor1).size(), 1u);

    // The eaves base selected in the roof selection opens in the roof window for a change.
    palette->Button("select")->trigger();
    ASSERT_EQ(w.editor().CurState, editor::EditorState::StateYaneSelect);
    const model::ElementIndex eaves = w.Of(model::LayerYane, model::KindNokiBase, model::kFloor1)[0];
    editor::SetSelect(w.editor(), eaves);
    QAction* change = w.zumen().MenuItem("mnuNokiChange");
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->text(), QStringLiteral("軒設定変更..."));
    // What the item runs for the one selected eaves base.
    ASSERT_TRUE(editor::RunPlugged(w.editor(), "mnuNokiChange_Click"));
    EXPECT_EQ(palette->GetChangeMode(), 1);
    EXPECT_TRUE(palette->isVisible());
    const model::NokiBaseRecord& base =
        w.plan().records.NokiBaseRecords
            [w.plan().elements.At(w.Of(model::LayerYane, model::KindNokiBase, model::kFloor1)[0]).KindIndex];
    EXPECT_EQ(palette->Text5(0)->text(), QString::number(base.NokiHeight));
    w.Picture(*palette, "eaves_change");
    w.Picture(w.zumen(), "floor1");

    w.zumen().KaisuBtn[1]->click();
    ASSERT_EQ(w.editor().CurKai, model::kFloor2);
    w.Picture(w.zumen(), "floor2");
}

// In the roof selection a right press opens the roof popup on the selection as it stands: it picks nothing,
// and the hidden "軒設定変更..." is given its state by the one selected eaves base, which it shows once
// shown.
TEST(PlanWindowRoofs, ARightPressOnTheSelectedEavesBaseOpensThePopupWithTheEavesChange) {
    shell_forms_test::App();
    RoofsWindow w;
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[0]->click();
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kInputYane"));
    roofs::YaneSelectForm* palette = w.Palette();
    ASSERT_NE(palette, nullptr);
    palette->Button("select")->trigger();
    palette->Command1()->click();
    const auto bases = w.Of(model::LayerYane, model::KindNokiBase, model::kFloor1);
    ASSERT_EQ(bases.size(), 1u);
    const model::ElementIndex eaves = bases[0];
    palette->Button("select")->trigger();
    ASSERT_EQ(w.editor().CurState, editor::EditorState::StateYaneSelect);
    QMenu* popup = w.zumen().Menus().Menu("mnuPopupYaneEdit");
    ASSERT_NE(popup, nullptr);
    QAction* change = w.zumen().MenuItem("mnuNokiChange");
    ASSERT_NE(change, nullptr);
    const model::ElementLayerHead& picked = w.plan().elements.PickHeads[model::LayerYane];
    const Point at = w.Inside(eaves);

    // Picked by a left press, the eaves base alone.
    w.Click(at);
    ASSERT_EQ(picked.Count, 1);
    ASSERT_EQ(picked.Head, eaves);
    w.Click(at, Qt::RightButton);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(picked.Count, 1);
    EXPECT_EQ(picked.Head, eaves);
    EXPECT_FALSE(change->isVisible());
    EXPECT_TRUE(w.window().view.ItemEnabled("mnuNokiChange"));
    EXPECT_TRUE(w.window().view.ItemEnabled("mnuDeleteYane"));
    popup->hide();
    change->setVisible(true);
    EXPECT_TRUE(change->isEnabled());
    change->setVisible(false);

    // Under the roof faces: the eaves base selected with a face, then alone; the right press keeps either.
    palette->Button("yosemune")->trigger();
    palette->Button("select")->trigger();
    const auto faces = w.Of(model::LayerYane, model::KindYaneFace, model::kFloor1);
    ASSERT_FALSE(faces.empty());
    editor::ClearAllSelect(w.editor());
    editor::SetSelect(w.editor(), eaves);
    editor::SetSelect(w.editor(), faces[0]);
    w.Click(at, Qt::RightButton);
    EXPECT_EQ(picked.Count, 2);
    EXPECT_FALSE(w.window().view.ItemEnabled("mnuNokiChange"));
    popup->hide();
    editor::SetSelect(w.editor(), faces[0]);
    w.Click(at, Qt::RightButton);
    EXPECT_EQ(picked.Count, 1);
    EXPECT_EQ(picked.Head, eaves);
    EXPECT_TRUE(w.window().view.ItemEnabled("mnuNokiChange"));
    popup->hide();
}

}  // namespace
