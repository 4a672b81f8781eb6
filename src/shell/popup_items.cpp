/*
 * Maps the name of a popup item to the command it runs, by a table of small functions that keep no
 * state. RunPopupItem first folds the special delete names into the general one, then searches the
 * table in order and hands the matching entry the plan, the floor and the command interface. Some
 * entries forward directly, some work out their element from the pick lists through popup_rules,
 * and some chain two calls whose order matters. The plan is only read here; changes happen behind
 * PopupCommands.
 */
#include "shell/popup_items.h"

#include <array>
#include <functional>

#include "editor/command_keys.h"
#include "shell/command_keys.h"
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

// The table is built once, on the first call. Its size is written in the type twice and must
// follow the entries: with too few, the rest of the array would hold an empty name and an empty
// function, which throws when called.
const std::array<Item, 29>& Items() {
    static const std::array<Item, 29> items = {{
        {keys::kMnuUndo, [](P, F, C c) { c.Undo(); }},
        {editor::keys::kMnuCopy, [](P, F, C c) { c.CmdCopy(); }},
        {keys::kMnuRevCopyUp, [](P, F, C c) { c.RevCopyToSide(0); }},
        {keys::kMnuRevCopyRight, [](P, F, C c) { c.RevCopyToSide(1); }},
        {keys::kMnuRevCopyDown, [](P, F, C c) { c.RevCopyToSide(2); }},
        {keys::kMnuRevCopyLeft, [](P, F, C c) { c.RevCopyToSide(3); }},
        {keys::kMnuKaiten, [](P, F, C c) { c.CmdKaiten(); }},
        {keys::kMnuDelete, [](P, F, C c) { c.CmdDeleteSelected(); }},
        {keys::kMnuRoomConnect, [](P, F, C c) { c.CmdRoomConnect(); }},
        {keys::kMnuRoomNameOnly, [](P, F, C c) { c.SetRoomSizeDisp(0); }},
        {keys::kMnuRoomNameSize, [](P, F, C c) { c.SetRoomSizeDisp(1); }},
        {keys::kMnuRoomNameSizeOnly, [](P, F, C c) { c.SetRoomSizeDisp(2); }},
        {keys::kMnuRoomNameHide, [](P, F, C c) { c.SetRoomSizeDisp(3); }},
        {editor::keys::kMnuEditRoomName, [](P, F, C c) { c.EditRoomName(); }},
        {keys::kMnuRoomAttrChange, [](P, F, C c) { c.ChangeRoomAttr(); }},
        {keys::kMnuKaikouConnect, [](P, F, C c) { c.CmdKaikouConnect(); }},
        {keys::kMnuTateguChange,
         [](P, F, C c) {
             // Set first, so that the mode is already in place when ModifyTategu runs.
             c.SetTateguChangeMode(1);
             c.ModifyTategu();
         }},
        {keys::kMnuBihinChange, [](P, F, C c) { c.CmdChangeBihin(); }},
        {keys::kMnuKaidanChange,
         [](P p, F floor, C c) {
             // SelectedKaidan gives -1 when no stairs are picked, and that value is passed on as
             // it is.
             c.EditKaidan(SelectedKaidan(p, floor));
             c.DrawZumen();
         }},
        {keys::kMnuSunpouValue, [](P, F, C c) { c.ChangeSunpouValue(); }},
        {editor::keys::kMnuMoveTop,
         [](P p, F floor, C c) {
             const int16_t e = StackingTarget(p, floor);
             // With nothing picked there is no element to move, so the redraw is skipped too.
             if (e == -1) return;
             c.MoveTop(e);
             c.DrawZumen();
         }},
        {editor::keys::kMnuMoveBottom,
         [](P p, F floor, C c) {
             const int16_t e = StackingTarget(p, floor);
             if (e == -1) return;
             c.MoveBottom(e);
             c.DrawZumen();
         }},
        {keys::kMnuYaneKaiten, [](P, F, C c) { c.YaneKaiten(); }},
        {keys::kMnuNokiChange, [](P, F, C c) { c.NokiChange(); }},
        {keys::kMnuDeleteYane,
         [](P, F, C c) {
             // The delete comes before the eaves mode ends, so no edit element is left pointing at
             // something just removed.
             c.CmdDeleteSelected();
             c.EndNokiChange();
         }},
        {keys::kMnuDeleteGaikou,
         [](P, F, C c) {
             c.CmdDeleteSelected();
             c.CompactGaikouPalette();
         }},
        // No undo point: auxiliary lines are not part of the snapshots.
        {keys::kMnuDeleteHojyo,
         [](P, F, C c) {
             c.DeleteSelectedHojyo();
             c.DrawZumen();
         }},
        {keys::kMnuHojyoTouriChange,
         [](P, F, C c) {
             c.ToggleHojyoTouri();
             c.DrawZumen();
         }},
        {keys::kMnuMoveHojyo, [](P, F, C) {}},
    }};
    return items;
}

}  // namespace

// True means that an entry was found and run, not that the plan changed: a stacking item with
// nothing picked still gives true.
bool RunPopupItem(std::string_view item, const model::Plan& plan, model::FloorIndex floor,
                  PopupCommands& commands) {
    // The deletes of the fitting, fixture and wall popups are the edit popup's.
    if (item == keys::kMnuDeleteTategu || item == keys::kMnuDeleteBihin || item == keys::kMnuDeleteKabe)
        item = keys::kMnuDelete;
    for (const Item& i : Items()) {
        if (i.name != item) continue;
        i.run(plan, floor, commands);
        return true;
    }
    return false;
}

}  // namespace shell
