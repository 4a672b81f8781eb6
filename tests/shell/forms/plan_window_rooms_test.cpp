// Rooms in the real plan window: two rooms with a door between them and a window outside, merged
// through the canvas popup "部屋合成" with "不要な建具を削除" ticked, the merged room divided along the
// old wall, and Ctrl+Z bringing the merged room back; a room drawn with the mouse, refreshed as it is
// made, and its vertex handle dragged; a fitting given its catalogue sheet. Each step's picture is
// pictures/rooms_<step>.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "dialogs_support.h"
#include "editor/commands/simple_commands.h"
#include "editor/selection/element_delete.h"
#include "editor/selection/selection.h"
#include "editor/services/room_hits.h"
#include "elements/fittings/fittings_run.h"
#include "elements/fittings/tategu_maker.h"
#include "elements/rooms/forms/room_connect_dlg_form.h"
#include "elements/rooms/forms/room_palette_window.h"
#include "elements/rooms/forms/rooms_forms_plugin.h"
#include "elements/rooms/room_label.h"
#include "elements/rooms/room_palette_data.h"
#include "elements/rooms/room_window_work.h"
#include "forms_fixture.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "model/undo_ring.h"
#include "planview/view_zoom.h"
#include "shell/file_commands.h"
#include "shell/mode_palette.h"
#include "shell/selection_transforms.h"
#include "shell/waiting_commands.h"
#include "started_editor.h"

namespace {

namespace fs = std::filesystem;
using model::Point;
using shell_forms_test::StartedEditor;

constexpr model::FloorIndex kFloor = model::kFloor3;
constexpr model::LayerIndex kRooms = model::LayerRoom3;       // the rooms layer of floor 3
constexpr model::LayerIndex kFittings = model::LayerTategu3;  // its fittings layer

std::vector<fs::path> EngineWithRoomList() {
    const fs::path sql = fs::path(KEST_SOURCE_DIR) / "data" / "engine";
    return {sql / "00_schema.sql", sql / "10_rooms.sql", sql / "20_fittings.sql"};
}

std::vector<Point> RoomBox(int32_t x, int32_t y, int32_t w, int32_t h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

std::vector<model::ElementIndex> Layer(const model::Plan& plan, model::LayerIndex layer) {
    std::vector<model::ElementIndex> out;
    for (model::ElementIndex e : model::LayerElements(plan, layer)) out.push_back(e);
    return out;
}

struct RoomsWindow : StartedEditor {
    RoomsWindow() : StartedEditor(EngineWithRoomList()) {}

    model::Plan& plan() { return run.plan; }
    bool dragging = false;
    const model::RoomRecord& Room(model::ElementIndex e) {
        return plan().records.RoomRecords[plan().elements.At(e).KindIndex];
    }
    std::vector<double> Areas() {
        std::vector<double> areas;
        for (model::ElementIndex e : Layer(plan(), kRooms)) areas.push_back(Room(e).Menseki);
        std::sort(areas.begin(), areas.end());
        return areas;
    }
    model::ElementIndex AddRoom(std::vector<Point> outline, const rooms::RoomListItem& entry) {
        const auto e = model_testing::AddElement(plan(), kRooms, model::KindRoom, std::move(outline));
        plan().elements.At(e).KindIndex = model::NewRoomRecord(plan(), e);
        model::RoomRecord& r = plan().records.RoomRecords[plan().elements.At(e).KindIndex];
        r.Name = entry.name;
        r.HeyaID = entry.id;
        r.SizeDisp = model::SizeDispJyousuWithUnit;
        rooms::RoomWorkOf(run.plugins)->services.UpdateRoomInfo(e);
        return e;
    }
    model::ElementIndex AddFitting(Point a, Point b) {
        const auto e = model_testing::AddElement(plan(), kFittings, model::KindTategu, {a, b});
        plan().elements.At(e).KindIndex = model::NewTateguRecord(plan());
        return e;
    }
    // A plain move, or a press or release of the left button, at a plan point of the canvas.
    void Mouse(QEvent::Type type, Point at) {
        const platform::Canvas& c = zumen().mainCanvas->Canvas();
        const QPointF local(c.PixelX(at.x) + 2, c.PixelY(at.y) + 2);
        const bool move = type == QEvent::MouseMove;
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, local, zumen().mainCanvas->mapToGlobal(local),
                          move ? Qt::NoButton : Qt::LeftButton, move && dragging ? Qt::LeftButton : held,
                          Qt::NoModifier);
        QApplication::sendEvent(zumen().mainCanvas, &event);
    }
    void Click(Point at) {
        Mouse(QEvent::MouseMove, at);
        Mouse(QEvent::MouseButtonPress, at);
        Mouse(QEvent::MouseButtonRelease, at);
    }
    void Drag(Point from, Point to) {
        Mouse(QEvent::MouseMove, from);
        Mouse(QEvent::MouseButtonPress, from);
        dragging = true;
        Mouse(QEvent::MouseMove, to);
        dragging = false;
        Mouse(QEvent::MouseButtonRelease, to);
    }
    Point Vertex(model::ElementIndex e, size_t i) { return plan().elements.At(e).Points[i]; }
    void Picture(const char* step) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(shell_testing::MatchesPicture(frame(), std::string("rooms_") + step + ".png"));
    }
};

TEST(PlanWindowRooms, MergedThroughThePopupDividedAndUndone) {
    shell_forms_test::App();
    RoomsWindow w;
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[2]->click();
    ASSERT_EQ(w.run.editor->CurKai, kFloor);
    const platform::Result<std::vector<rooms::RoomListItem>> list = rooms::FillRoomList(w.run.engine, "");
    ASSERT_TRUE(list && !list.value().empty());
    const rooms::RoomListItem entry = list.value().front();

    const auto left = w.AddRoom(RoomBox(0, 0, 3640, 2730), entry);
    const auto right = w.AddRoom(RoomBox(3640, 0, 2730, 2730), entry);
    const auto door = w.AddFitting({3640, 900}, {3640, 1700});
    const auto outside = w.AddFitting({1000, 0}, {2600, 0});
    w.run.editor->view.UndoPoint();
    w.zumen().Button("kDispFit")->trigger();
    w.Picture("1_two_rooms");

    w.zumen().Button("kSelect")->trigger();
    ASSERT_EQ(w.run.editor->CurState, editor::EditorState::StateSelect);
    editor::SetSelect(*w.run.editor, left, editor::HandleMarks::None);
    editor::SetSelect(*w.run.editor, right, editor::HandleMarks::None);
    QTest::mousePress(w.zumen().mainCanvas, Qt::RightButton, {}, w.zumen().mainCanvas->rect().center());
    QMenu* popup = w.zumen().Menus().Menu("mnuPopupEdit");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    QAction* merge = w.zumen().MenuItem("mnuRoomConnect");
    ASSERT_TRUE(merge->isEnabled());
    EXPECT_FALSE(w.zumen().MenuItem("mnuEditRoomName")->isEnabled());  // two rooms selected
    popup->close();
    bool answered = false;
    QTimer::singleShot(0, [&answered] {
        auto* dialog = qobject_cast<rooms::RoomConnectDlgForm*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->TateguCheck()->setChecked(true);
        dialog->ConnectButton()->click();
        answered = true;
    });
    merge->trigger();
    ASSERT_TRUE(answered);

    const std::vector<model::ElementIndex> merged = Layer(w.plan(), kRooms);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_DOUBLE_EQ(w.Room(merged[0]).Menseki, 3640.0 * 2730 + 2730.0 * 2730);
    EXPECT_EQ(w.Room(merged[0]).HeyaID, entry.id);
    EXPECT_EQ(Layer(w.plan(), kFittings), std::vector<model::ElementIndex>{outside});
    static_cast<void>(door);
    EXPECT_TRUE(w.prompt.shown.empty());
    w.Picture("2_merged");
    const QImage mergedPicture = w.Canvas();

    editor::CmdDivideRoom(*w.run.editor);
    ASSERT_EQ(w.run.editor->CurState, editor::EditorState::StateRoomDivide);
    // What the divide press does with a line drawn along the old wall: the cut, the room that was cut
    // deleted, the undo point and the redraw.
    ASSERT_TRUE(rooms::RoomWorkOf(w.run.plugins)
                    ->services.DivideRoom(merged[0], std::vector<Point>{{3640, 0}, {3640, 2730}}));
    ASSERT_TRUE(editor::DeleteElementOutOfGroup(w.plan(), w.run.sheetRows, merged[0]));
    w.run.editor->view.UndoPoint();
    w.run.editor->view.DrawZumen();
    EXPECT_EQ(w.Areas(), (std::vector<double>{2730.0 * 2730, 3640.0 * 2730}));
    w.Picture("3_divided");
    EXPECT_NE(w.Canvas(), mergedPicture);

    EXPECT_TRUE(w.zumen().Button("kUndo")->isEnabled());
    EXPECT_TRUE(w.zumen().MenuItem("mnuUndo2")->isEnabled());
    // The keys go to the window the user works in, which the dialog and the popup gave back.
    w.frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.frame()));
    w.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Areas(), std::vector<double>{3640.0 * 2730 + 2730.0 * 2730});
    EXPECT_EQ(Layer(w.plan(), kFittings), std::vector<model::ElementIndex>{outside});
    EXPECT_EQ(w.Canvas(), mergedPicture);
    w.Picture("4_undone");
}

// The arc-room press hands its merge to the rooms' hits; in the running program they reach the
// plan window's own merge.
TEST(PlanWindowRooms, TheRoomHitsMergeSelectedRooms) {
    shell_forms_test::App();
    RoomsWindow w;
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[2]->click();
    const platform::Result<std::vector<rooms::RoomListItem>> list = rooms::FillRoomList(w.run.engine, "");
    ASSERT_TRUE(list && !list.value().empty());
    const rooms::RoomListItem entry = list.value().front();
    const auto left = w.AddRoom(RoomBox(0, 0, 3640, 2730), entry);
    const auto right = w.AddRoom(RoomBox(3640, 0, 2730, 2730), entry);
    editor::SetSelect(*w.run.editor, left, editor::HandleMarks::None);
    editor::SetSelect(*w.run.editor, right, editor::HandleMarks::None);

    w.run.editor->services.rooms->CmdRoomConnectSub(*w.run.editor, entry.id, entry.name);

    const std::vector<model::ElementIndex> merged = Layer(w.plan(), kRooms);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_DOUBLE_EQ(w.Room(merged[0]).Menseki, 3640.0 * 2730 + 2730.0 * 2730);
    EXPECT_EQ(w.Room(merged[0]).HeyaID, entry.id);
    EXPECT_TRUE(w.prompt.shown.empty());
}

TEST(PlanWindowRooms, DrawnRoomIsRefreshedAndItsVertexDragged) {
    shell_forms_test::App();
    RoomsWindow w;
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[2]->click();
    planview::ZoomToRect(w.windows.Host()->Screen().Screen(), {-910, -910}, {5460, 4550});
    w.run.editor->view.DrawZumen();
    // The plan opened at start-up is in select mode; the room ribbon starts the room box input.
    w.frame().Ribbon(shell::kRibbonRoom)->click();
    ASSERT_EQ(w.run.editor->CurState, editor::EditorState::StateRoomBox);
    QListWidget* names = rooms::RoomPaletteWindowOf(w.run.plugins)->Form().RoomList();
    ASSERT_GT(names->count(), 0);
    names->setCurrentRow(0);

    const int16_t undoBefore = w.run.undo.UndoPosition;
    w.Click({0, 0});
    w.Click({3640, 2730});
    const std::vector<model::ElementIndex> drawn = Layer(w.plan(), kRooms);
    ASSERT_EQ(drawn.size(), 1u);
    const model::ElementIndex room = drawn[0];
    EXPECT_EQ(w.run.undo.UndoPosition, undoBefore + 1);
    EXPECT_EQ(w.Room(room).Name, names->item(0)->text().toStdString());
    // The rooms' refresh ran: area, name point inside the outline and a label to show.
    EXPECT_DOUBLE_EQ(w.Room(room).Menseki, 3640.0 * 2730);
    const Point label = w.Room(room).LabelPos;
    EXPECT_GT(label.x, 0);
    EXPECT_LT(label.x, 3640);
    EXPECT_GT(label.y, 0);
    EXPECT_LT(label.y, 2730);
    EXPECT_FALSE(w.Room(room).LabelText.empty());
    w.Picture("5_drawn");

    // Selected, its corner handle dragged by one module moves the vertex on release, in one undo step.
    w.zumen().Button("kSelect")->trigger();
    editor::SetSelect(*w.run.editor, room);
    w.run.editor->view.DrawZumen();
    size_t corner = 0;
    while (corner < 4 && w.Vertex(room, corner) != Point{3640, 2730}) ++corner;
    ASSERT_LT(corner, 4u);
    w.Drag({3640, 2730}, {4550, 3640});
    EXPECT_EQ(w.Vertex(room, corner), (Point{4550, 3640}));
    EXPECT_EQ(w.run.undo.UndoPosition, undoBefore + 2);
    EXPECT_GT(w.Room(room).Menseki, 3640.0 * 2730);
    w.Picture("6_vertex_dragged");
    w.frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.frame()));
    w.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Vertex(room, corner), (Point{3640, 2730}));
    EXPECT_TRUE(w.prompt.shown.empty());
}

// An L-shaped room drawn vertex by vertex on floor 3, copied, mirrored to the left and copied to floor
// 2, saved and opened again: every room keeps its name and its mat count.
TEST(PlanWindowRooms, APolygonRoomCopiedMirroredAndFloorCopiedKeepsNameAndCountThroughASave) {
    shell_forms_test::App();
    RoomsWindow w;
    // The program folder's mat-count formula and the formula language it is written in.
    const fs::path shipped = fs::path(KEST_SOURCE_DIR) / "data";
    fs::copy_file(shipped / "keisan.txt", w.dir / "keisan.txt");
    fs::copy_file(shipped / "data" / "heimen.ini", w.dir / "data" / "heimen.ini");
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[2]->click();
    planview::ZoomToRect(w.windows.Host()->Screen().Screen(), {-910, -910}, {9100, 7280});
    w.run.editor->view.DrawZumen();
    QListWidget* names = rooms::RoomPaletteWindowOf(w.run.plugins)->Form().RoomList();
    ASSERT_GT(names->count(), 0);
    names->setCurrentRow(0);
    const std::string name = names->item(0)->text().toStdString();

    editor::CmdInputRoomPolygon(*w.run.editor);
    ASSERT_EQ(w.run.editor->CurState, editor::EditorState::StateRoomPolygon);
    const std::vector<Point> outline{{0, 0}, {3640, 0}, {3640, 1820}, {1820, 1820}, {1820, 3640}, {0, 3640}};
    for (Point p : outline) w.Click(p);
    w.Click(outline[0]);
    const std::vector<model::ElementIndex> drawn = Layer(w.plan(), kRooms);
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(w.plan().elements.At(drawn[0]).Count, 6);
    const std::string label = w.Room(drawn[0]).LabelText;
    w.plan().records.RoomRecords[w.plan().elements.At(drawn[0]).KindIndex].SizeDisp =
        model::SizeDispJyousuWithUnit;
    rooms::RoomWorkOf(w.run.plugins)->services.UpdateRoomInfo(drawn[0]);
    // Three 1820 squares, each two mats of 910 × 1820: six mats.
    const std::string shown = name + "6帖";
    ASSERT_EQ(rooms::SplitRoomLabel(w.Room(drawn[0]).LabelText).text, shown) << label;

    // The L-shaped rooms of a floor, each with its name and shown label.
    const auto ls = [&w](model::LayerIndex layer) {
        std::vector<std::pair<std::string, std::string>> out;
        for (model::ElementIndex e : Layer(w.plan(), layer)) {
            const model::PlanElement& el = w.plan().elements.At(e);
            if (el.Kind() != model::KindRoom || el.Count != 6) continue;
            const model::RoomRecord& r = w.Room(e);
            EXPECT_DOUBLE_EQ(r.Menseki, 3640.0 * 3640 - 1820.0 * 1820);
            out.emplace_back(r.Name, rooms::SplitRoomLabel(r.LabelText).text);
        }
        return out;
    };
    const std::vector<std::pair<std::string, std::string>> three(3, {name, shown});

    w.zumen().Button("kSelect")->trigger();
    editor::SetSelect(*w.run.editor, drawn[0]);
    shell::CmdCopy(w.window());
    ASSERT_EQ(ls(kRooms).size(), 2u);
    shell::RevCopyToSide(w.window(), 3);
    EXPECT_EQ(ls(kRooms), three);
    shell::CmdCopyKaiToKai(w.window(), kFloor, model::kFloor2);
    EXPECT_EQ(ls(model::LayerRoom2), three);
    ASSERT_TRUE(shell::CmdFileSave(w.window()));
    for (const auto& m : w.prompt.shown) ADD_FAILURE() << m.text;

    shell::CmdOpenFile(w.window(), w.StartedEditor::plan.string());
    EXPECT_EQ(ls(kRooms), three);
    EXPECT_EQ(ls(model::LayerRoom2), three);
    EXPECT_TRUE(w.prompt.shown.empty());
}

TEST(PlanWindowRooms, NewFittingTakesTheSheetOfThePlansEdition) {
    shell_forms_test::App();
    RoomsWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = *w.run.editor;
    // A two-leaf metal sliding window, 1820 by 1170; the plan asks for the catalogue's second edition.
    fittings::RunOf(e).CurTategu.Type = 0;
    fittings::RunOf(e).CurTategu.Kinzoku = 1;
    fittings::RunOf(e).CurTategu.Maisu = 2;
    fittings::RunOf(e).CurTategu.Width = 1820;
    fittings::RunOf(e).CurTategu.Height = 1170;
    w.plan().wide.TateguKeyFilter = 2;
    e.FirstPoint = {0, 0};
    e.SecondPoint = {1820, 0};
    const model::ElementIndex fitting = fittings::MakeTategu(e);
    ASSERT_NE(fitting, model::kNoElement);
    const model::TateguRecord& r = w.plan().records.TateguRecords[w.plan().elements.At(fitting).KindIndex];
    EXPECT_EQ(r.SheetID, 2 * 64 + 32 + 2 * 8 + 4);
    EXPECT_EQ(r.Width, 1820);
    EXPECT_EQ(r.Height, 1170);
    // Another sheet brings its catalogue size.
    fittings::SetTateguSheet(e, fitting, 2 * 64 + 1 * 8 + 4);
    EXPECT_EQ(r.Width, 1365);
    EXPECT_EQ(r.Height, 1170);
    EXPECT_TRUE(w.prompt.shown.empty());
}

}  // namespace
