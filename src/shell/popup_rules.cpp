/*
 * Decides which popup a press opens and which of its items are usable, reading the plan without
 * changing it. For the edit popup the work is split: GatherEditPopupInputs collects counts and
 * facts from the plan, the caller adds the undo, openings and visibility flags, and
 * EditPopupStates derives the item states from those inputs alone. The roof, fixture and
 * auxiliary-line popups need so few facts that they build their states directly. StackingTarget
 * and SelectedKaidan pick the element for items that act on a single one.
 */
#include "shell/popup_rules.h"

#include <array>
#include <string>
#include <string_view>

#include "editor/command_keys.h"
#include "editor/redraw/screen_redraw.h"
#include "editor/selection/group_rings.h"
#include "editor/selection/hit_tests.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "shell/command_keys.h"

namespace shell {
namespace {

// One state's popup, with a flag for each kind of press that may open it; state 35, for example,
// answers a canvas press but not one on a handle.
struct PopupRow {
    int16_t state;
    std::string_view popup;
    bool canvas;
    bool handle;
};
// States 10 roof, 11 fitting, 18 fixture, 20 and 43 wall, 51 wall (handles only), 33 exterior and 35
// auxiliary-line selection; 0 is the select state.
constexpr std::array<PopupRow, 9> kPopups = {{
    {0, editor::keys::kMnuPopupEdit, true, true},
    {10, editor::keys::kMnuPopupYaneEdit, true, true},
    {11, editor::keys::kMnuPopupTateguEdit, true, true},
    {18, keys::kMnuPopupBihinEdit, true, true},
    {20, editor::keys::kMnuPopupKabeEdit, true, true},
    {43, editor::keys::kMnuPopupKabeEdit, true, true},
    {51, editor::keys::kMnuPopupKabeEdit, false, true},
    {33, editor::keys::kMnuPopupGaikouEdit, true, true},
    {35, editor::keys::kMnuPopupHojyoEdit, true, false},
}};

model::ElementKind KindOf(const model::Plan& plan, model::ElementIndex e) {
    return plan.elements.At(e).Kind();
}

int CountPicked(const model::Plan& plan, model::LayerIndex layer, model::ElementKind kind) {
    int n = 0;
    for (model::ElementIndex e : model::PickedElements(plan, layer))
        if (KindOf(plan, e) == kind) ++n;
    return n;
}

// Leaves the check mark unset, which differs from a mark of false: the item's state then says
// nothing about its mark.
ItemState Enabled(bool on) {
    return {on, std::nullopt};
}

}  // namespace

std::string PopupForState(int16_t state, PopupSource source) {
    // A name label opens the edit popup whatever the state is, so the table is not consulted.
    if (source == PopupSource::NameLabel) return std::string(editor::keys::kMnuPopupEdit);
    for (const PopupRow& row : kPopups)
        if (row.state == state && (source == PopupSource::Canvas ? row.canvas : row.handle))
            return std::string(row.popup);
    return "";
}

// Fixtures are counted twice over by layer: one on the rooms layer adds to B, one on the exterior
// layer adds to X. Rules that test B therefore do not see exterior fixtures.
SelectionCounts CountSelectDataExist(const model::Plan& plan, model::FloorIndex floor) {
    const model::LayerIndex rooms = model::KaiToRoomLayer(floor);
    SelectionCounts c;
    c.R = CountPicked(plan, rooms, model::KindRoom);
    c.B = CountPicked(plan, rooms, model::KindBihin);
    c.L = CountPicked(plan, rooms, model::KindLine);
    c.D = CountPicked(plan, rooms, model::KindSunpou);
    c.K = CountPicked(plan, rooms, model::KindKabeatu);
    c.S = CountPicked(plan, rooms, model::KindKaidan);
    c.T = CountPicked(plan, model::KaiToTateguLayer(floor), model::KindTategu);
    for (model::LayerIndex layer = model::LayerGaisyu1; layer <= model::LayerGaisyu3; ++layer)
        c.W += CountPicked(plan, layer, model::KindKabe);
    for (model::ElementKind kind : {model::KindBihin, model::KindGaikouPart, model::KindGaikouArea})
        c.X += CountPicked(plan, model::LayerGaikou, kind);
    return c;
}

// Without a NUL, find gives npos and substr keeps the whole text; with one after "ab", only "ab"
// is left.
std::string ModifyString(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

// The flags left to the caller start as false, so until they are filled in EditPopupStates
// disables undo and the joining of openings and leaves out the dimension item.
EditPopupInputs GatherEditPopupInputs(const model::Plan& plan, model::FloorIndex floor, int16_t compassCode) {
    EditPopupInputs in;
    in.counts = CountSelectDataExist(plan, floor);
    in.compassMark =
        editor::FindKindElement(plan, model::LayerGaikou, model::KindBihin, compassCode) != model::kNoElement;
    in.selectedRoomInGroup = editor::HasSelectedGroup(plan, model::KindRoom);
    const model::ElementIndex room =
        editor::GetFirstSelectedOfKind(plan, model::KaiToRoomLayer(floor), model::KindRoom);
    if (room != model::kNoElement) {
        const model::RecordIndex r = plan.elements.At(room).KindIndex;
        // The record index is checked before use; if the records do not hold it, the display mode
        // stays empty and no mode item is marked.
        if (plan.records.RoomRecords.Holds(r)) in.firstRoomSizeDisp = plan.records.RoomRecords[r].SizeDisp;
    }
    return in;
}

PopupStates EditPopupStates(const EditPopupInputs& in) {
    const SelectionCounts& c = in.counts;
    const bool any = c.Any();
    // A compass mark on the exterior layer turns off both copy items, whatever else is selected.
    const bool copy = any && !in.compassMark;
    PopupStates s;
    // Looking an item up also creates its entry, so an item never asked for here is absent from
    // the result rather than disabled.
    auto at = [&s](std::string_view item) -> ItemState& { return s[std::string(item)]; };
    if (in.sunpouValueShown) at(keys::kMnuSunpouValue) = Enabled(c.D == 1);
    at(keys::kMnuDelete) = Enabled(any);
    at(keys::kMnuKaiten) = Enabled(any);
    at(editor::keys::kMnuCopy) = Enabled(copy);
    at(editor::keys::kMnuRevCopy) = Enabled(copy);
    // One picked room is enough, but a selected room that belongs to a group blocks the command.
    at(keys::kMnuRoomConnect) = Enabled(c.R >= 1 && !in.selectedRoomInGroup);
    at(keys::kMnuTateguChange) = Enabled(c.T == 1);
    // A picked room rules this out even beside a single fixture: R = 1 and B = 1 gives disabled.
    at(keys::kMnuBihinChange) = Enabled(c.R == 0 && c.B == 1);
    for (std::string_view item :
         {keys::kMnuRoomAttrChange, editor::keys::kMnuEditRoomName, keys::kMnuHabakiMawaribuchi})
        at(item) = Enabled(c.R == 1);
    at(keys::kMnuUndo) = Enabled(in.canUndo);
    at(keys::kMnuKaidanChange) = Enabled(c.S == 1);
    at(keys::kMnuKaikouConnect) = Enabled(in.kaikouConnectable);
    at(keys::kMnuDispRoomName) = Enabled(c.R == 1);
    if (c.R == 1) {
        // Marks by mode 0 to 3; another mode, or no room found, marks none.
        constexpr std::array<std::string_view, 4> kModeItems = {
            keys::kMnuRoomNameOnly, keys::kMnuRoomNameSize, keys::kMnuRoomNameSizeOnly,
            keys::kMnuRoomNameHide};
        // An empty mode compares unequal to each number, so it needs no test of its own. With mode
        // 2, kMnuRoomNameSizeOnly gets true and the other three an explicit false.
        for (int16_t mode = 0; mode < 4; ++mode)
            at(kModeItems[size_t(mode)]) = {true, in.firstRoomSizeDisp == mode};
    }
    return s;
}

// Changing the eaves needs exactly one pick on the roof layer, and that pick must be an eaves
// base; two eaves bases disable it. Deleting and rotating only need CountAllSelectData to be above
// zero.
PopupStates YanePopupStates(const model::Plan& plan) {
    const model::ElementLayerHead& roof = plan.elements.PickHeads[model::LayerYane];
    // The head is tested before KindOf, which looks the element up and needs a real index.
    const bool oneEavesBase =
        roof.Count == 1 && roof.Head != model::kNoElement && KindOf(plan, roof.Head) == model::KindNokiBase;
    const bool any = editor::CountAllSelectData(plan) > 0;
    return {{std::string(keys::kMnuNokiChange), Enabled(oneEavesBase)},
            {std::string(keys::kMnuDeleteYane), Enabled(any)},
            {std::string(keys::kMnuYaneKaiten), Enabled(any)}};
}

PopupStates BihinPopupStates(const model::Plan& plan, model::FloorIndex floor) {
    // Anything picked on the rooms layer counts here, whatever its kind.
    return {{std::string(keys::kMnuDeleteBihin),
             Enabled(plan.elements.PickHeads[model::KaiToRoomLayer(floor)].Count > 0)}};
}

PopupStates HojyoPopupStates(bool auxiliaryLineSelected) {
    return {{std::string(keys::kMnuDeleteHojyo), Enabled(auxiliaryLineSelected)}};
}

int16_t StackingTarget(const model::Plan& plan, model::FloorIndex floor) {
    const model::ElementIndex rooms = plan.elements.PickHeads[model::KaiToRoomLayer(floor)].Head;
    if (rooms != model::kNoElement) return rooms.value();
    // Needs no test of its own: an empty exterior list yields the -1 that callers check for.
    return plan.elements.PickHeads[model::LayerGaikou].Head.value();
}

// Takes the first match on the list; the edit popup enables the stairs item only when exactly one
// is picked, so the choice is then unambiguous.
int16_t SelectedKaidan(const model::Plan& plan, model::FloorIndex floor) {
    for (model::ElementIndex e : model::PickedElements(plan, model::KaiToRoomLayer(floor)))
        if (KindOf(plan, e) == model::KindKaidan) return e.value();
    return -1;
}

}  // namespace shell
