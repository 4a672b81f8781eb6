/*
 * Runs the room menu's commands on the selected room and checks the record, the label text and the
 * steps asked of the plan window. Window and dialog are replaced by classes that only log, so the
 * order of calls can be compared and no dialog waits for input. With no room selected a command
 * returns false and touches neither.
 */
#include "elements/rooms/room_menu_commands.h"

#include <gtest/gtest.h>

#include "editor/selection/selection_lists.h"
#include "room_plan_fixture.h"

namespace {

using rooms_testing::Box;
using rooms_testing::RoomPlan;

class LoggedWindow : public rooms::PlanWindowSteps {
  public:
    void UndoPoint() override { calls.push_back("UndoPoint"); }
    void DrawZumen() override { calls.push_back("DrawZumen"); }
    void ClearAllSelect() override { calls.push_back("ClearAllSelect"); }
    // Logs the name alone; the arguments are dropped.
    void CmdRoomConnectSub(int16_t, const std::string&) override { calls.push_back("CmdRoomConnectSub"); }
    std::vector<std::string> calls;
};

class LoggedAttrDialog : public rooms::RoomAttrDialog {
  public:
    // Returns at once and keeps the data it was given, so a test reads what the user would have
    // seen.
    void ShowModal(const rooms::RoomAttrData& d) override { shown.push_back(d); }
    std::vector<rooms::RoomAttrData> shown;
};

TEST(RoomMenuCommands, SizeDisplayOfTheSelectedRoom) {
    RoomPlan t;
    LoggedWindow window;
    // Fixes the count shown in the label, whatever the room's area.
    t.quantities.fixedJyousu = 6;
    const auto room = t.AddRoom(Box(0, 0, 3640, 2730));
    EXPECT_FALSE(
        rooms::SetSelectedRoomSizeDisp(t.refresh, window, model::kFloor1, model::SizeDispJyousuOnly));
    EXPECT_TRUE(window.calls.empty());
    editor::ToggleSelect(t.plan, room);
    for (const auto& [mode, visible] :
         std::vector<std::pair<int16_t, std::string>>{{model::SizeDispJyousuOnly, "洋室6"},
                                                      {model::SizeDispHidden, "洋室"},
                                                      {model::SizeDispJyousuWithUnit, "洋室6帖"}}) {
        EXPECT_TRUE(rooms::SetSelectedRoomSizeDisp(t.refresh, window, model::kFloor1, mode));
        EXPECT_EQ(t.room(room).SizeDisp, mode);
        // A label is the visible text, the byte 0x01, then the font. Comparing one byte past the
        // text pins its end: "洋室6" would otherwise pass where "洋室6帖" stands.
        EXPECT_EQ(t.room(room).LabelText.substr(0, visible.size() + 1), visible + '\x01');
    }
    // Three modes with two steps each; the undo point comes before the redraw.
    EXPECT_EQ(window.calls.size(), 6u);
    EXPECT_EQ(window.calls[0], "UndoPoint");
    EXPECT_EQ(window.calls[1], "DrawZumen");
}

// A room whose record holds only its label, as a plan that kept no names has it, shows its name with
// the count after "帖数を表示" and keeps it from then on.
TEST(RoomMenuCommands, ARoomWithOnlyItsLabelKeepsItsNameThroughTheSizeDisplay) {
    RoomPlan t;
    LoggedWindow window;
    t.quantities.fixedJyousu = 12;
    const auto room = t.AddRoom(Box(0, 0, 5460, 3640), "");
    t.room(room).LabelText = "ＬＤＫ\x01ＭＳ Ｐゴシック,9";
    editor::ToggleSelect(t.plan, room);
    // The first pass has to take the name from the label, up to the 0x01. By the second pass the
    // label reads "ＬＤＫ12帖", so the name must come from the record by then or the count would
    // become part of it.
    for (const auto& [mode, visible] :
         std::vector<std::pair<int16_t, std::string>>{{model::SizeDispJyousuWithUnit, "ＬＤＫ12帖"},
                                                      {model::SizeDispJyousuOnly, "ＬＤＫ12"},
                                                      {model::SizeDispNameOnly, "ＬＤＫ"}}) {
        EXPECT_TRUE(rooms::SetSelectedRoomSizeDisp(t.refresh, window, model::kFloor1, mode));
        EXPECT_EQ(t.room(room).LabelText.substr(0, visible.size() + 1), visible + '\x01');
        EXPECT_EQ(t.room(room).Name, "ＬＤＫ");
    }
}

TEST(RoomMenuCommands, AttributeDialogShowsTheRoomsQuantities) {
    RoomPlan t;
    LoggedWindow window;
    LoggedAttrDialog dialog;
    const auto room = t.AddRoom(Box(0, 0, 3640, 2730));
    EXPECT_FALSE(rooms::ChangeSelectedRoomAttr(t.refresh, window, model::kFloor1, dialog));
    EXPECT_TRUE(dialog.shown.empty());
    model::RoomRecord& r = t.room(room);
    // Lengths are in mm and areas in mm²: 2 x (3640 + 2730) = 12740, times the height 2400 gives
    // 30.576e6, and 3640 x 2730 = 9.9372e6.
    r.SyuiL = 12740;
    r.KetujoL = 1690;
    r.YukaHeight = 450;
    r.KabeHeight = 2400;
    r.KabeM = 30.576e6f;
    r.KetujoM = 3.5e6f;
    r.TenjoM = 9.9372e6f;
    r.TenjoKetujoM = 1e6f;
    r.YukaM = 9.9372e6f;
    r.YukaKetujoM = 0.5e6f;
    r.Style = 9;
    r.Color = 0x00C0FFEE;
    r.Flag = 0x71;
    r.YukaMap = 4;
    r.HeyaID = 12;
    editor::ToggleSelect(t.plan, room);
    EXPECT_TRUE(rooms::ChangeSelectedRoomAttr(t.refresh, window, model::kFloor1, dialog));
    ASSERT_EQ(dialog.shown.size(), 1u);
    const rooms::RoomAttrData& d = dialog.shown[0];
    EXPECT_EQ(d.DataHeyaNo, room);
    EXPECT_EQ(d.DataHeyaID, 12);
    EXPECT_FLOAT_EQ(d.DataSyuiL, 12740);
    EXPECT_FLOAT_EQ(d.DataKetujoL, 1690);
    EXPECT_EQ(d.DataYukaH, 450);
    EXPECT_EQ(d.DataKabeH, 2400);
    // The dialog gets areas in m², divided by 1e6. Wall area and wall openings are passed
    // separately, while ceiling and floor arrive with their openings taken off: 9.9372 - 1 =
    // 8.9372 and 9.9372 - 0.5 = 9.4372.
    EXPECT_FLOAT_EQ(d.DataKabeM, 30.576f);
    EXPECT_FLOAT_EQ(d.DataKetujoM, 3.5f);
    EXPECT_FLOAT_EQ(d.DataTenjoM, 8.9372f);
    EXPECT_FLOAT_EQ(d.DataYukaM, 9.4372f);
    EXPECT_EQ(d.Style, 9);
    EXPECT_EQ(d.Color, 0x00C0FFEE);
    EXPECT_EQ(d.Flag, 0x71);
    EXPECT_EQ(d.DataYukaMap, 4);
    // The quantities are brought up to date first, and one undo point follows whatever the dialog did;
    // the selection goes with the dialog.
    EXPECT_EQ(t.quantities.sekisan, std::vector<model::ElementIndex>{room});
    EXPECT_EQ(window.calls, (std::vector<std::string>{"UndoPoint", "ClearAllSelect"}));
}

}  // namespace
