#include "shell/popup_items.h"

#include <array>
#include <functional>

#include "shell/popup_rules.h"

namespace shell {
namespace {

struct Item {
    std::string_view name;
    std::function<void(const model::Plan&, model::FloorIndex, PopupCommands&)> run;
};

using P = const model::Plan&;
using C = PopupCommands&;

const std::array<Item, 29>& Items() {
    static const std::array<Item, 29> items = {{
        {"mnuUndo", [](P, model::FloorIndex, C c) { c.Undo(); }},
        {"mnuCopy", [](P, model::FloorIndex, C c) { c.CmdCopy(); }},
        {"mnuRevCopyUp", [](P, model::FloorIndex, C c) { c.RevCopyToSide(0); }},
        {"mnuRevCopyRight", [](P, model::FloorIndex, C c) { c.RevCopyToSide(1); }},
        {"mnuRevCopyDown", [](P, model::FloorIndex, C c) { c.RevCopyToSide(2); }},
        {"mnuRevCopyLeft", [](P, model::FloorIndex, C c) { c.RevCopyToSide(3); }},
        {"mnuKaiten", [](P, model::FloorIndex, C c) { c.CmdKaiten(); }},
        {"mnuDelete", [](P, model::FloorIndex, C c) { c.CmdDeleteSelected(); }},
        {"mnuRoomConnect", [](P, model::FloorIndex, C c) { c.CmdRoomConnect(); }},
        {"mnuRoomNameOnly", [](P, model::FloorIndex, C c) { c.SetRoomSizeDisp(0); }},
        {"mnuRoomNameSize", [](P, model::FloorIndex, C c) { c.SetRoomSizeDisp(1); }},
        {"mnuRoomNameSizeOnly", [](P, model::FloorIndex, C c) { c.SetRoomSizeDisp(2); }},
        {"mnuRoomNameHide", [](P, model::FloorIndex, C c) { c.SetRoomSizeDisp(3); }},
        {"mnuEditRoomName", [](P, model::FloorIndex, C c) { c.EditRoomName(); }},
        {"mnuRoomAttrChange", [](P, model::FloorIndex, C c) { c.ChangeRoomAttr(); }},
        {"mnuKaikouConnect", [](P, model::FloorIndex, C c) { c.CmdKaikouConnect(); }},
        {"mnuTateguChange",
         [](P, model::FloorIndex, C c) {
             c.SetTateguChangeMode(1);
             c.ModifyTategu();
         }},
        {"mnuBihinChange", [](P, model::FloorIndex, C c) { c.CmdChangeBihin(); }},
        {"mnuKaidanChange",
         [](P p, model::FloorIndex floor, C c) {
             c.EditKaidan(SelectedKaidan(p, floor));
             c.DrawZumen();
         }},
        {"mnuSunpouValue", [](P, model::FloorIndex, C c) { c.ChangeSunpouValue(); }},
        {"mnuMoveTop",
         [](P p, model::FloorIndex floor, C c) {
             const int16_t e = StackingTarget(p, floor);
             if (e == -1) return;
             c.MoveTop(e);
             c.DrawZumen();
         }},
        {"mnuMoveBottom",
         [](P p, model::FloorIndex floor, C c) {
             const int16_t e = StackingTarget(p, floor);
             if (e == -1) return;
             c.MoveBottom(e);
             c.DrawZumen();
         }},
        {"mnuYaneKaiten", [](P, model::FloorIndex, C c) { c.YaneKaiten(); }},
        {"mnuNokiChange", [](P, model::FloorIndex, C c) { c.NokiChange(); }},
        {"mnuDeleteYane",
         [](P, model::FloorIndex, C c) {
             c.CmdDeleteSelected();
             c.EndNokiChange();
         }},
        {"mnuDeleteGaikou",
         [](P, model::FloorIndex, C c) {
             c.CmdDeleteSelected();
             c.CompactGaikouPalette();
         }},
        // No undo point: auxiliary lines are not part of the snapshots.
        {"mnuDeleteHojyo",
         [](P, model::FloorIndex, C c) {
             c.DeleteSelectedHojyo();
             c.DrawZumen();
         }},
        {"mnuHojyoTouriChange",
         [](P, model::FloorIndex, C c) {
             c.ToggleHojyoTouri();
             c.DrawZumen();
         }},
        {"mnuMoveHojyo", [](P, model::FloorIndex, C) {}},
    }};
    return items;
}

}  // namespace

bool RunPopupItem(std::string_view item, const model::Plan& plan, model::FloorIndex floor,
                  PopupCommands& commands) {
    // The deletes of the fitting, fixture and wall popups are the edit popup's.
    if (item == "mnuDeleteTategu" || item == "mnuDeleteBihin" || item == "mnuDeleteKabe") item = "mnuDelete";
    for (const Item& i : Items()) {
        if (i.name != item) continue;
        i.run(plan, floor, commands);
        return true;
    }
    return false;
}

}  // namespace shell
