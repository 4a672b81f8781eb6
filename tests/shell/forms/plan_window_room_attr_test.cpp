// "部屋属性変更" of the canvas popup in the real plan window: the dialog changes the selected room
// live (name display, style, floor texture), "OK" takes one undo point, and Ctrl+Z takes all of it back.
// The dialog's picture is pictures/room_attr_form.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "dialogs_support.h"
#include "editor/redraw/screen_redraw.h"
#include "editor/selection/selection.h"
#include "elements/rooms/forms/click_frame.h"
#include "elements/rooms/forms/room_attr_form.h"
#include "elements/rooms/forms/rooms_forms_plugin.h"
#include "elements/rooms/room_palette_data.h"
#include "elements/rooms/room_window_work.h"
#include "forms_fixture.h"
#include "model/change_stamps.h"
#include "model/element_builders.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "started_editor.h"

namespace {

namespace fs = std::filesystem;
using shell_forms_test::StartedEditor;

// The schema script comes first because the two data scripts after it fill its tables. The rooms
// script matters here: the test takes its room's name and id from the engine's list.
std::vector<fs::path> EngineWithRooms() {
    const fs::path sql = fs::path(KEST_SOURCE_DIR) / "data" / "engine";
    return {sql / "00_schema.sql", sql / "10_rooms.sql", sql / "20_fittings.sql"};
}

TEST(PlanWindowRoomAttr, TheDialogChangesTheRoomLiveAndOneUndoTakesItBack) {
    shell_forms_test::App();
    StartedEditor w(EngineWithRooms());
    ASSERT_TRUE(w.Start());
    // The buttons count from zero, so index 2 is floor 3, the floor whose layer LayerRoom3
    // receives the room below.
    w.zumen().KaisuBtn[2]->click();
    model::Plan& plan = w.run.plan;
    editor::Editor& e = *w.run.editor;
    QImage floor(16, 16, QImage::Format_RGB32);
    floor.fill(QColor(30, 160, 60));
    ASSERT_TRUE(floor.save(QString::fromStdString((w.dir / "floor.bmp").string()), "BMP"));
    // Stands in for the file chooser, which would otherwise wait for a user. It also checks that a
    // room without a texture offers an empty initial name, and it answers with the bitmap saved
    // above, by file name alone.
    w.run.plugins.Keep<rooms::RoomTextureBrowser>().choose = [](QWidget*, const std::string& initial) {
        EXPECT_EQ(initial, "");
        return std::optional<std::string>("floor.bmp");
    };

    const platform::Result<std::vector<rooms::RoomListItem>> list = rooms::FillRoomList(w.run.engine, "");
    ASSERT_TRUE(list && !list.value().empty());
    const auto room = model_testing::AddElement(plan, model::LayerRoom3, model::KindRoom,
                                                {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
    plan.elements.At(room).KindIndex = model::NewRoomRecord(plan, room);
    // Looks the record up afresh on each call, so the checks read what the plan holds after the
    // dialog and after the undo, not a reference taken earlier.
    auto record = [&]() -> model::RoomRecord& {
        return plan.records.RoomRecords[plan.elements.At(room).KindIndex];
    };
    record().Name = list.value().front().name;
    record().HeyaID = list.value().front().id;
    record().SizeDisp = model::SizeDispJyousuWithUnit;
    record().Style = 8;  // 黒, horizontal lines
    record().Color = 0x80C0FF;
    record().YukaMap = model::kNoYukaMap;
    // Runs after the fields are set, as the label is built from them; labelBefore below relies on
    // it.
    rooms::RoomWorkOf(w.run.plugins)->services.UpdateRoomInfo(room);
    // This undo point is the state Ctrl+Z must return to. Marking the plan saved afterwards means
    // that a modified plan at the end can only come from the dialog.
    e.view.UndoPoint();
    model::MarkPlanSaved(plan);
    w.zumen().Button("kSelect")->trigger();
    w.zumen().Button("kDispFit")->trigger();
    const std::string labelBefore = record().LabelText;
    const QImage before = w.Canvas();

    editor::SetSelect(e, room, editor::HandleMarks::None);
    QTest::mousePress(w.zumen().mainCanvas, Qt::RightButton, {}, w.zumen().mainCanvas->rect().center());
    QMenu* popup = w.zumen().Menus().Menu("mnuPopupEdit");
    ASSERT_NE(popup, nullptr);
    QAction* item = w.zumen().MenuItem("mnuRoomAttrChange");
    ASSERT_TRUE(item->isEnabled());
    popup->close();
    bool drove = false;
    // Triggering the item blocks in the modal dialog, so the driver is queued first and runs
    // inside the dialog's own event loop. A failed ASSERT leaves only this lambda, which is why
    // drove is checked afterwards.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<rooms::RoomAttrForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), "部屋属性変更");
        // The marks are not the raw Style values: a room of Style 8 shows mark 0.
        EXPECT_EQ(dialog->MarkedStyle(), 0);
        dialog->findChild<QRadioButton*>("roomMeiDsp_3")->click();
        // The label is rebuilt at once.
        EXPECT_EQ(record().SizeDisp, model::SizeDispHidden);
        EXPECT_NE(record().LabelText, labelBefore);
        dialog->roomStyleSelectLbl_Click(2);
        EXPECT_EQ(record().Style, 2);  // "カラー"
        // The chooser above answers within the click, so the texture is already set on the next
        // line.
        dialog->findChild<QPushButton*>("cmdTexture_0")->click();
        EXPECT_NE(record().YukaMap, model::kNoYukaMap);
        EXPECT_TRUE(shell_testing::MatchesPicture(*dialog, "room_attr_form.png"));
        dialog->findChild<QPushButton*>("Command3")->click();
        drove = true;
    });
    item->trigger();
    ASSERT_TRUE(drove);
    EXPECT_TRUE(model::IsPlanModified(plan));
    EXPECT_EQ(editor::CountAllSelectData(plan), 0);
    // Lets pending repaints finish before the canvas is grabbed for the comparison.
    QCoreApplication::processEvents();
    const QImage changed = w.Canvas();
    EXPECT_NE(changed, before);

    w.frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.frame()));
    // A single Ctrl+Z has to restore style, size display, texture and label together; an undo
    // point for each change would bring back only the last one.
    w.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(record().Style, 8);
    EXPECT_EQ(record().SizeDisp, model::SizeDispJyousuWithUnit);
    EXPECT_EQ(record().YukaMap, model::kNoYukaMap);
    EXPECT_EQ(record().LabelText, labelBefore);
    EXPECT_TRUE(w.prompt.shown.empty());
}

}  // namespace
