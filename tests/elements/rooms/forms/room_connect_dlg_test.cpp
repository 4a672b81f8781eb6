/*
 * Runs the room merge through CmdRoomConnect with a real dialog, then checks which calls reached
 * the plan window and which fittings are left in the plan. Each test builds a small plan, queues
 * the user's actions on a zero timer and starts the command; the actions run once the command
 * turns the event loop with the dialog open. The chosen entry's id and name arrive at
 * LoggedWindow, whose log is compared afterwards. WidgetsApp comes first in each test, because Qt
 * widgets need a running application object.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "editor/selection/selection_lists.h"
#include "elements/rooms/forms/room_connect_dlg_form.h"
#include "elements/rooms/room_connect.h"
#include "elements/rooms/tategu_marks.h"
#include "forms_support.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/recording_sheet_rows.h"
#include "model/records/kind_records.h"

namespace {

using rooms_testing::MatchesPicture;
using rooms_testing::WidgetsApp;

// The plan window's side of the merge: the union itself belongs to the editor, so this one only marks
// the fittings between the selected rooms as the union does, and logs.
class LoggedWindow : public rooms::PlanWindowSteps {
  public:
    explicit LoggedWindow(model::Plan& plan) : plan_(plan) {}
    void UndoPoint() override { calls.push_back("UndoPoint"); }
    void DrawZumen() override { calls.push_back("DrawZumen"); }
    void ClearAllSelect() override { calls.push_back("ClearAllSelect"); }
    // Marking takes nothing out of the plan by itself: the tests below show a marked fitting going
    // with the box ticked and staying with it unticked.
    void CmdRoomConnectSub(int16_t id, const std::string& name) override {
        rooms::MarkTateguBetweenRooms(plan_, model::kFloor1);
        calls.push_back("CmdRoomConnectSub " + std::to_string(id) + " " + name);
    }
    std::vector<std::string> calls;

  private:
    model::Plan& plan_;
};

// Ids run one ahead of the list rows, so row 2 is 台所 with id 3; a mix-up of row and id would show
// in the logged call.
const std::vector<rooms::RoomListItem> kCatalogue = {{"洋室", 1}, {"和室", 2}, {"台所", 3}};

// The window keeps a reference to the plan beside it, so a copied MergePlan would still mark
// fittings in the plan it was copied from.
struct MergePlan {
    model::Plan plan;
    model_test::RecordingSheetRows rows;
    LoggedWindow window{plan};
    // Adds the element first, since the room record is made for an existing element, then links
    // the two through KindIndex. The outline is moved into the element.
    model::ElementIndex Room(std::vector<model::Point> outline, int16_t heyaId, int16_t sizeDisp = 0) {
        const auto e = model_testing::AddElement(plan, 1, model::KindRoom, std::move(outline));
        const auto r = model::NewRoomRecord(plan, e);
        plan.elements.At(e).KindIndex = r;
        plan.records.RoomRecords[r].HeyaID = heyaId;
        plan.records.RoomRecords[r].SizeDisp = sizeDisp;
        return e;
    }
    // Copies the layer's chain into a vector, so one comparison checks both which fittings remain
    // and their order.
    std::vector<model::ElementIndex> Fittings() {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex e : model::LayerElements(plan, model::LayerTategu1)) out.push_back(e);
        return out;
    }
};

// Two rooms sharing a wall with a door in it and a window outside: merged with "不要な建具を削除"
// ticked, the door goes and the window stays; the entries of the selected rooms are offered, one per
// room, a hidden-label room adding none.
TEST(RoomConnectDlgForm, MergesWithTheChosenEntryAndDeletesTheDoorsBetween) {
    WidgetsApp app;
    MergePlan p;
    const auto a = p.Room({{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}}, 1);
    const auto b = p.Room({{3000, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}}, 1);
    // The last argument is SizeDisp 3, the hidden label: this room is selected like the others but
    // adds no entry to the list.
    const auto hidden = p.Room({{0, 3000}, {3000, 3000}, {3000, 4000}, {0, 4000}}, 2, 3);
    // Runs along x = 3000 from y = 1000 to 2000, on the wall both rooms share; the window below
    // lies on y = 0, an edge of the first room alone.
    model_testing::AddElement(p.plan, model::LayerTategu1, model::KindTategu, {{3000, 1000}, {3000, 2000}});
    const auto window =
        model_testing::AddElement(p.plan, model::LayerTategu1, model::KindTategu, {{1000, 0}, {2000, 0}});
    for (model::ElementIndex e : {a, b, hidden}) editor::ToggleSelect(p.plan, e);

    rooms::RoomConnectDlgForm form;
    // Must be queued before CmdRoomConnect, which does not return until the dialog is closed; the
    // final click closes it.
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(form.SelectOption()->isChecked());
        // Both offered rooms have id 1, so the list keeps duplicates: one entry for each room, not
        // for each id.
        ASSERT_EQ(form.List(0)->count(), 2);
        EXPECT_EQ(form.List(0)->item(0)->text(), "洋室");
        EXPECT_EQ(form.List(0)->currentRow(), 0);
        EXPECT_EQ(form.List(1)->count(), 3);
        form.TateguCheck()->setChecked(true);
        EXPECT_TRUE(MatchesPicture(form, "room_connect_dlg.png"));
        form.ConnectButton()->click();
    });
    rooms::RoomConnectRun run{p.plan, p.rows, model::kFloor1, p.window};
    rooms::CmdRoomConnect(run, form, kCatalogue);
    // The union comes before the undo point and the redraw; the exact comparison also rules out a
    // ClearAllSelect.
    EXPECT_EQ(p.window.calls,
              (std::vector<std::string>{"CmdRoomConnectSub 1 洋室", "UndoPoint", "DrawZumen"}));
    EXPECT_EQ(p.Fittings(), std::vector<model::ElementIndex>{window});
}

TEST(RoomConnectDlgForm, OffersTheCatalogueWhenNoRoomIsSelected) {
    WidgetsApp app;
    MergePlan p;
    const auto door = model_testing::AddElement(p.plan, model::LayerTategu1, model::KindTategu,
                                                {{3000, 1000}, {3000, 2000}});
    // Marked by hand, as no room is selected that could have a door between it and another.
    p.plan.elements.At(door).Flags |= model::FlagDeleteMark;
    rooms::RoomConnectDlgForm form;
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(form.AllOption()->isChecked());
        EXPECT_FALSE(form.SelectOption()->isEnabled());
        form.List(1)->setCurrentRow(2);
        // The double click takes the place of the connect button. Row 2 is made current first, and
        // id 3 is what reaches the window.
        emit form.List(1)->itemDoubleClicked(form.List(1)->item(2));
    });
    rooms::RoomConnectRun run{p.plan, p.rows, model::kFloor1, p.window};
    rooms::CmdRoomConnect(run, form, kCatalogue);
    // Unticked: even a marked fitting stays.
    EXPECT_EQ(p.window.calls,
              (std::vector<std::string>{"CmdRoomConnectSub 3 台所", "UndoPoint", "DrawZumen"}));
    EXPECT_EQ(p.Fittings(), std::vector<model::ElementIndex>{door});
}

TEST(RoomConnectDlgForm, CancelChangesNothing) {
    WidgetsApp app;
    MergePlan p;
    editor::ToggleSelect(p.plan, p.Room({{0, 0}, {10, 0}, {10, 10}}, 2));
    rooms::RoomConnectDlgForm form;
    QTimer::singleShot(0, &form, [&] { form.findChild<QPushButton*>("SSCommand2")->click(); });
    rooms::RoomConnectRun run{p.plan, p.rows, model::kFloor1, p.window};
    rooms::CmdRoomConnect(run, form, kCatalogue);
    EXPECT_TRUE(p.window.calls.empty());
    EXPECT_FALSE(form.GetOK());
    // The methods without a caller in the merge.
    form.SetAllList("浴室", 9);
    // Four entries less one leave three, and 浴室 moves up from row 3 to row 2.
    form.DelFromAllRoomList(2);
    EXPECT_EQ(form.List(1)->count(), 3);
    EXPECT_EQ(form.List(1)->item(2)->text(), "浴室");
}

}  // namespace
