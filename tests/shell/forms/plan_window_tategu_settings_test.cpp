// "建具属性" of the Option menu in the real plan window: with labels for fittings on the outer
// perimeter only, a door between two rooms has none; "全ての建具" chosen and "OK" labels it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "editor/plugins.h"
#include "editor/services/fitting_labels.h"
#include "elements/fittings/forms/tategu_set_dlg.h"
#include "elements/fittings/tategu_maker.h"
#include "elements/rooms/room_window_work.h"
#include "forms_fixture.h"
#include "model/element_builders.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "started_editor.h"

namespace {

namespace fs = std::filesystem;
using model::Point;
using shell_forms_test::StartedEditor;

// Runs in two halves on one door: first with the stored setting "0", where its label bit must stay
// clear, then after the modal dialog has been driven to the other choice, where the same bit must
// be set.
TEST(PlanWindowTateguSettings, AllFittingsChosenLabelsAnInnerDoor) {
    shell_forms_test::App();
    const fs::path sql = fs::path(KEST_SOURCE_DIR) / "data" / "engine";
    StartedEditor w({sql / "00_schema.sql", sql / "10_rooms.sql", sql / "20_fittings.sql"});
    // Stored before Start so the window comes up with this value; the "1" read back at the end can
    // then only come from the dialog run.
    ASSERT_TRUE(w.settings.Save("BRASKOPRO", "Heimen", "TateguKosyou", "0"));
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[2]->click();
    model::Plan& plan = w.run.plan;
    editor::Editor& e = *w.run.editor;
    // The outlines share the edge x = 3640 from y = 0 to 2730. The door below runs along it from y
    // = 900 to 1720, so it has a room on both sides.
    for (const std::vector<Point>& outline :
         {std::vector<Point>{{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}},
          std::vector<Point>{{3640, 0}, {6370, 0}, {6370, 2730}, {3640, 2730}}}) {
        const auto room = model_testing::AddElement(plan, model::LayerRoom3, model::KindRoom, outline);
        plan.elements.At(room).KindIndex = model::NewRoomRecord(plan, room);
        plan.records.RoomRecords[plan.elements.At(room).KindIndex].Name = "洋室";
        rooms::RoomWorkOf(w.run.plugins)->services.UpdateRoomInfo(room);
    }
    const auto door =
        model_testing::AddElement(plan, model::LayerTategu3, model::KindTategu, {{3640, 900}, {3640, 1720}});
    // The element finds its record through KindIndex and the record points back through Owner;
    // both are set before the calls that work on the door.
    plan.elements.At(door).KindIndex = model::NewTateguRecord(plan);
    plan.records.TateguRecords[plan.elements.At(door).KindIndex].Owner = door;
    fittings::SetTateguSheet(e, door, 2 * 64 + 1 * 8 + 4);
    // A reference, not a copy, so the last flag check sees what the dialog run changed.
    const model::TateguRecord& r = plan.records.TateguRecords[plan.elements.At(door).KindIndex];
    e.services.fittings->UpdateTateguKosyou(e, door, true);
    // The label text exists even now, so the clear bit below is not just the result of an empty
    // label.
    ASSERT_FALSE(r.Kosyou.empty());
    EXPECT_EQ(r.KosyouFlag & 1, 0);  // between two rooms: no label

    bool drove = false;
    // Queued before the dialog opens, because RunPlugged blocks while it is modal; the timer fires
    // inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<fittings::TateguSetDlg*>(QApplication::activeModalWidget());
        // A failed assertion here leaves only the lambda, so drove stays false and stops the test
        // after RunPlugged returns.
        ASSERT_TRUE(dialog);
        dialog->findChild<QRadioButton*>("SSOption1_1")->click();
        dialog->findChild<QPushButton*>("Command1_0")->click();
        drove = true;
    });
    ASSERT_TRUE(editor::RunPlugged(e, "TateguZokusei"));
    ASSERT_TRUE(drove);
    EXPECT_EQ(w.settings.Get("BRASKOPRO", "Heimen", "TateguKosyou", ""), "1");
    EXPECT_EQ(r.KosyouFlag & 1, 1);
    EXPECT_TRUE(w.prompt.shown.empty());
}

}  // namespace
