#include "shell/popup_items.h"

#include <array>
#include <functional>

#include "shell/popup_rules.h"

namespace shell {
namespace {

struct Item {
    std::string_view name;
    std::function<void(const model::Plan&, int16_t, PopupCommands&)> run;
};

using P = const model::Plan&;
using C = PopupCommands&;

const std::array<Item, 29>& Items() {
    static const std::array<Item, 29> items = {{
        {"mnuUndo", [](P, int16_t, C c) { c.Undo(); }},
        {"mnuCopy", [](P, int16_t, C c) { c.CmdCopy(); }},
        {"mnuRevCopyUp", [](P, int16_t, C c) { c.RevCopyToSide(0); }},
        {"mnuRevCopyRight", [](P, int16_t, C c) { c.RevCopyToSide(1); }},
        {"mnuRevCopyDown", [](P, int16_t, C c) { c.RevCopyToSide(2); }},
        {"mnuRevCopyLeft", [](P, int16_t, C c) { c.RevCopyToSide(3); }},
        {"mnuKaiten", [](P, int16_t, C c) { c.CmdKaiten(); }},
        {"mnuDelete", [](P, int16_t, C c) { c.CmdDeleteSelected(); }},
        {"mnuRoomConnect", [](P, int16_t, C c) { c.CmdRoomConnect(); }},
        {"mnuRoomNameOnly", [](P, int16_t, C c) { c.SetRoomSizeDisp(0); }},
        {"mnuRoomNameSize", [](P, int16_t, C c) { c.SetRoomSizeDisp(1); }},
        {"mnuRoomNameSizeOnly", [](P, int16_t, C c) { c.SetRoomSizeDisp(2); }},
        {"mnuRoomNameHide", [](P, int16_t, C c) { c.SetRoomSizeDisp(3); }},
        {"mnuEditRoomName", [](P, int16_t, C c) { c.EditRoomName(); }},
        {"mnuRoomAttrChange", [](P, int16_t, C c) { c.ChangeRoomAttr(); }},
        {"mnuKaikouConnect", [](P, int16_t, C c) { c.CmdKaikouConnect(); }},
        {"mnuTateguChange",
         [](P, int16_t, C c) {
             c.SetTateguChangeMode(1);
             c.ModifyTategu();
         }},
        {"mnuBihinChange", [](P, int16_t, C c) { c.CmdChangeBihin(); }},
        {"mnuKaidanChange",
         [](P p, int16_t floor, C c) {
             c.EditKaidan(SelectedKaidan(p, floor));
             c.DrawZumen();
         }},
        {"mnuSunpouValue", [](P, int16_t, C c) { c.ChangeSunpouValue(); }},
        {"mnuMoveTop",
         [](P p, int16_t floor, C c) {
             const int16_t e = StackingTarget(p, floor);
             if (e == -1) return;
             c.MoveTop(e);
             c.DrawZumen();
         }},
        {"mnuMoveBottom",
         [](P p, int16_t floor, C c) {
             const int16_t e = StackingTarget(p, floor);
             if (e == -1) return;
             c.MoveBottom(e);
             c.DrawZumen();
         }},
        {"mnuYaneKaiten", [](P, int16_t, C c) { c.YaneKaiten(); }},
        {"mnuNokiChange", [](P, int16_t, C c) { c.NokiChange(); }},
        {"mnuDeleteYane",
         [](P, int16_t, C c) {
             c.CmdDeleteSelected();
             c.EndNokiChange();
         }},
        {"mnuDeleteGaikou",
         [](P, int16_t, C c) {
             c.CmdDeleteSelected();
             c.CompactGaikouPalette();
         }},
        // No undo point: auxiliary lines are not part of the snapshots.
        {"mnuDeleteHojyo",
         [](P, int16_t, C c) {
             c.DeleteSelectedHojyo();
             c.DrawZumen();
         }},
        {"mnuHojyoTouriChange",
         [](P, int16_t, C c) {
             c.ToggleHojyoTouri();
             c.DrawZumen();
         }},
        {"mnuMoveHojyo", [](P, int16_t, C) {}},
    }};
    return items;
}

}  // namespace

bool RunPopupItem(std::string_view item, const model::Plan& plan, int16_t floor, PopupCommands& commands) {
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
