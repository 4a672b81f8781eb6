/*
 * Checks which commands a popup menu item runs, in which order and with which arguments.
 * RunPopupItem gets the item's name, the plan with its selection, the floor and a LoggedCommands,
 * which carries nothing out and writes the calls into one string. The test compares that string
 * with the expected text of each item, so a missing, extra or swapped call fails.
 */
#include "shell/popup_items.h"

#include <gtest/gtest.h>

#include "editor/selection/selection_lists.h"
#include "model/element_builders.h"

namespace {

// Leaves the plan untouched, so the selection made at the start of the test holds for all rows of
// the table.
class LoggedCommands : public shell::PopupCommands {
  public:
    void CmdCopy() override { Log("CmdCopy"); }
    void RevCopyToSide(int16_t side) override { Log("RevCopyToSide " + std::to_string(side)); }
    void CmdKaiten() override { Log("CmdKaiten"); }
    void CmdDeleteSelected() override { Log("CmdDeleteSelected"); }
    void CmdRoomConnect() override { Log("CmdRoomConnect"); }
    void SetRoomSizeDisp(int16_t mode) override { Log("SetRoomSizeDisp " + std::to_string(mode)); }
    void EditRoomName() override { Log("EditRoomName"); }
    void ChangeRoomAttr() override { Log("ChangeRoomAttr"); }
    void CmdKaikouConnect() override { Log("CmdKaikouConnect"); }
    void SetTateguChangeMode(int16_t mode) override { Log("SetTateguChangeMode " + std::to_string(mode)); }
    void ModifyTategu() override { Log("ModifyTategu"); }
    void CmdChangeBihin() override { Log("CmdChangeBihin"); }
    void EditKaidan(int16_t e) override { Log("EditKaidan " + std::to_string(e)); }
    void ChangeSunpouValue() override { Log("ChangeSunpouValue"); }
    void MoveTop(int16_t e) override { Log("MoveTop " + std::to_string(e)); }
    void MoveBottom(int16_t e) override { Log("MoveBottom " + std::to_string(e)); }
    void Undo() override { Log("Undo"); }
    void YaneKaiten() override { Log("YaneKaiten"); }
    void NokiChange() override { Log("NokiChange"); }
    void EndNokiChange() override { Log("EndNokiChange"); }
    void CompactGaikouPalette() override { Log("CompactGaikouPalette"); }
    void DeleteSelectedHojyo() override { Log("DeleteSelectedHojyo"); }
    void ToggleHojyoTouri() override { Log("ToggleHojyoTouri"); }
    void DrawZumen() override { Log("DrawZumen"); }

    std::string log;

  private:
    // Puts the separator before every call but the first, which gives texts such as
    // "SetTateguChangeMode 1; ModifyTategu" without a trailing mark.
    void Log(const std::string& s) { log += (log.empty() ? "" : "; ") + s; }
};

TEST(RunPopupItem, RunsEachItemsCommand) {
    model::Plan plan;
    // Added but not selected yet: the mnuKaidanChange row of the table therefore expects
    // EditKaidan with -1, the value for no stairs selected.
    const auto stairs = model_testing::AddElement(plan, 1, model::KindKaidan, {{0, 0}, {10, 0}});
    const auto part = model_testing::AddElement(plan, model::LayerGaikou, model::KindGaikouPart, {{0, 0}});
    editor::ToggleSelect(plan, part);
    // An empty text stands for an item that runs no command. The size modes do not follow the
    // order of the rows: name with size is 1, size only is 2.
    const std::vector<std::pair<const char*, std::string>> items = {
        {"mnuRevCopyUp", "RevCopyToSide 0"},
        {"mnuRevCopyRight", "RevCopyToSide 1"},
        {"mnuRevCopyDown", "RevCopyToSide 2"},
        {"mnuRevCopyLeft", "RevCopyToSide 3"},
        {"mnuRoomNameOnly", "SetRoomSizeDisp 0"},
        {"mnuRoomNameSizeOnly", "SetRoomSizeDisp 2"},
        {"mnuRoomNameSize", "SetRoomSizeDisp 1"},
        {"mnuRoomNameHide", "SetRoomSizeDisp 3"},
        {"mnuTateguChange", "SetTateguChangeMode 1; ModifyTategu"},
        {"mnuDeleteTategu", "CmdDeleteSelected"},
        {"mnuDeleteKabe", "CmdDeleteSelected"},
        {"mnuDeleteYane", "CmdDeleteSelected; EndNokiChange"},
        {"mnuDeleteGaikou", "CmdDeleteSelected; CompactGaikouPalette"},
        {"mnuDeleteHojyo", "DeleteSelectedHojyo; DrawZumen"},
        {"mnuHojyoTouriChange", "ToggleHojyoTouri; DrawZumen"},
        {"mnuKaidanChange", "EditKaidan -1; DrawZumen"},
        // Nothing selected on the floor: the exterior part moves.
        {"mnuMoveTop", "MoveTop " + std::to_string(part.value()) + "; DrawZumen"},
        {"mnuMoveBottom", "MoveBottom " + std::to_string(part.value()) + "; DrawZumen"},
        {"mnuRevCopy", ""},
        {"mnuHabakiMawaribuchi", ""},
    };
    for (const auto& [item, expected] : items) {
        // A new log for each row; a shared one would carry the calls of earlier items into the
        // comparison.
        LoggedCommands c;
        // The return value tells whether the item had a command: true for the rows with a text,
        // false for mnuRevCopy and mnuHabakiMawaribuchi.
        EXPECT_EQ(shell::RunPopupItem(item, plan, model::kFloor1, c), !expected.empty()) << item;
        EXPECT_EQ(c.log, expected) << item;
    }
    // The same item now has stairs to act on, so the index passed on changes from -1 to that of
    // the element. The exterior part stays selected and does not matter here.
    editor::ToggleSelect(plan, stairs);
    LoggedCommands c;
    shell::RunPopupItem("mnuKaidanChange", plan, model::kFloor1, c);
    EXPECT_EQ(c.log, "EditKaidan " + std::to_string(stairs.value()) + "; DrawZumen");
}

}  // namespace
