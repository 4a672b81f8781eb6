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
using F = model::FloorIndex;

const std::array<Item, 29>& Items() {
    static const std::array<Item, 29> items = {{
        {"mnuUndo", [](P, F, C c) { c.Undo(); }},
        {"mnuCopy", [](P, F, C c) { c.CmdCopy(); }},
        {"mnuRevCopyUp", [](P, F, C c) { c.RevCopyToSide(0); }},
        {"mnuRevCopyRight", [](P, F, C c) { c.RevCopyToSide(1); }},
        {"mnuRevCopyDown", [](P, F, C c) { c.RevCopyToSide(2); }},
        {"mnuRevCopyLeft", [](P, F, C c) { c.RevCopyToSide(3); }},
        {"mnuKaiten", [](P, F, C c) { c.CmdKaiten(); }},
        {"mnuDelete", [](P, F, C c) { c.CmdDeleteSelected(); }},
        {"mnuRoomConnect", [](P, F, C c) { c.CmdRoomConnect(); }},
        {"mnuRoomNameOnly", [](P, F, C c) { c.SetRoomSizeDisp(0); }},
        {"mnuRoomNameSize", [](P, F, C c) { c.SetRoomSizeDisp(1); }},
        {"mnuRoomNameSizeOnly", [](P, F, C c) { c.SetRoomSizeDisp(2); }},
        {"mnuRoomNameHide", [](P, F, C c) { c.SetRoomSizeDisp(3); }},
        {"mnuEditRoomName", [](P, F, C c) { c.EditRoomName(); }},
        {"mnuRoomAttrChange", [](P, F, C c) { c.ChangeRoomAttr(); }},
        {"mnuKaikouConnect", [](P, F, C c) { c.CmdKaikouConnect(); }},
        {"mnuTateguChange",
         [](P, F, C c) {
             c.SetTateguChangeMode(1);
             c.ModifyTategu();
         }},
        {"mnuBihinChange", [](P, F, C c) { c.CmdChangeBihin(); }},
        {"mnuKaidanChange",
         [](P p, F floor, C c) {
             c.EditKaidan(SelectedKaidan(p, floor));
             c.DrawZumen();
         }},
        {"mnuSunpouValue", [](P, F, C c) { c.ChangeSunpouValue(); }},
        {"mnuMoveTop",
         [](P p, F floor, C c) {
             const int16_t e = StackingTarget(p, floor);
             if (e == -1) return;
             c.MoveTop(e);
             c.DrawZumen();
         }},
        {"mnuMoveBottom",
         [](P p, F floor, C c) {
             const int16_t e = StackingTarget(p, floor);
             if (e == -1) return;
             c.MoveBottom(e);
             c.DrawZumen();
         }},
        {"mnuYaneKaiten", [](P, F, C c) { c.YaneKaiten(); }},
        {"mnuNokiChange", [](P, F, C c) { c.NokiChange(); }},
        {"mnuDeleteYane",
         [](P, F, C c) {
             c.CmdDeleteSelected();
             c.EndNokiChange();
         }},
        {"mnuDeleteGaikou",
         [](P, F, C c) {
             c.CmdDeleteSelected();
             c.CompactGaikouPalette();
         }},
        // No undo point: auxiliary lines are not part of the snapshots.
        {"mnuDeleteHojyo",
         [](P, F, C c) {
             c.DeleteSelectedHojyo();
             c.DrawZumen();
         }},
        {"mnuHojyoTouriChange",
         [](P, F, C c) {
             c.ToggleHojyoTouri();
             c.DrawZumen();
         }},
        {"mnuMoveHojyo", [](P, F, C) {}},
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
