// Rooms in the real plan window: two rooms with a door between them and a window outside, merged
// through the canvas popup "部屋合成" with "不要な建具を削除" ticked, the merged room divided along the
// old wall, and Ctrl+Z bringing the merged room back. Pictures of each step are written beside the
// build (shell_rooms_<step>.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "editor/element_delete.h"
#include "editor/selection.h"
#include "editor/simple_commands.h"
#include "elements/rooms/forms/room_connect_dlg_form.h"
#include "elements/rooms/room_fields.h"
#include "elements/rooms/room_palette_data.h"
#include "forms_fixture.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"
#include "started_editor.h"

namespace {

namespace fs = std::filesystem;
using model::Point;
using shell_forms_test::StartedEditor;

constexpr int16_t kFloor = 3;
constexpr int16_t kRooms = 3;     // the rooms layer of floor 3
constexpr int16_t kFittings = 6;  // its fittings layer

std::vector<fs::path> EngineWithRoomList() {
    const fs::path sql = fs::path(KEST_SOURCE_DIR) / "data" / "engine";
    return {sql / "00_schema.sql", sql / "10_rooms.sql"};
}

std::vector<Point> Box(int32_t x, int32_t y, int32_t w, int32_t h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

std::vector<int16_t> Layer(const model::Plan& plan, int16_t layer) {
    std::vector<int16_t> out;
    for (int16_t e : model::LayerElements(plan, layer)) out.push_back(e);
    return out;
}

struct RoomsWindow : StartedEditor {
    RoomsWindow() : StartedEditor(EngineWithRoomList()) {}

    model::Plan& plan() { return run.plan; }
    const model::RoomRecord& Room(int16_t e) {
        return plan().records.RoomRecords[plan().elements.ElementPool[size_t(e)].KindIndex];
    }
    std::vector<double> Areas() {
        std::vector<double> areas;
        for (int16_t e : Layer(plan(), kRooms)) areas.push_back(Room(e).Menseki);
        std::sort(areas.begin(), areas.end());
        return areas;
    }
    int16_t AddRoom(std::vector<Point> outline, const rooms::RoomListItem& entry) {
        const int16_t e = model_testing::AddElement(plan(), kRooms, model::KindRoom, std::move(outline));
        plan().elements.ElementPool[size_t(e)].KindIndex = model::NewRoomRecord(plan(), e);
        model::RoomRecord& r = plan().records.RoomRecords[plan().elements.ElementPool[size_t(e)].KindIndex];
        rooms::RoomName(r) = entry.name;
        rooms::HeyaID(r) = entry.id;
        rooms::SizeDisp(r) = rooms::SizeDispJyousuWithUnit;
        windows.Host()->Rooms().services.UpdateRoomInfo(e);
        return e;
    }
    int16_t AddFitting(Point a, Point b) {
        const int16_t e = model_testing::AddElement(plan(), kFittings, model::KindTategu, {a, b});
        plan().elements.ElementPool[size_t(e)].KindIndex = model::NewTateguRecord(plan());
        return e;
    }
    void Picture(const char* step) {
        QCoreApplication::processEvents();
        const fs::path png = fs::current_path() / (std::string("shell_rooms_") + step + ".png");
        if (!frame().grab().save(QString::fromStdString(png.string()))) ADD_FAILURE() << png;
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

    const int16_t left = w.AddRoom(Box(0, 0, 3640, 2730), entry);
    const int16_t right = w.AddRoom(Box(3640, 0, 2730, 2730), entry);
    const int16_t door = w.AddFitting({3640, 900}, {3640, 1700});
    const int16_t outside = w.AddFitting({1000, 0}, {2600, 0});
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

    const std::vector<int16_t> merged = Layer(w.plan(), kRooms);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_DOUBLE_EQ(w.Room(merged[0]).Menseki, 3640.0 * 2730 + 2730.0 * 2730);
    EXPECT_EQ(rooms::HeyaID(w.Room(merged[0])), entry.id);
    EXPECT_EQ(Layer(w.plan(), kFittings), std::vector<int16_t>{outside});
    static_cast<void>(door);
    EXPECT_TRUE(w.prompt.shown.empty());
    w.Picture("2_merged");
    const QImage mergedPicture = w.Canvas();

    editor::CmdDivideRoom(*w.run.editor);
    ASSERT_EQ(w.run.editor->CurState, editor::EditorState::StateRoomDivide);
    // What the divide press does with a line drawn along the old wall: the cut, the room that was cut
    // deleted, the undo point and the redraw.
    ASSERT_TRUE(w.windows.Host()->Rooms().services.DivideRoom(merged[0],
                                                              std::vector<Point>{{3640, 0}, {3640, 2730}}));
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
    EXPECT_EQ(Layer(w.plan(), kFittings), std::vector<int16_t>{outside});
    EXPECT_EQ(w.Canvas(), mergedPicture);
    w.Picture("4_undone");
}

}  // namespace
