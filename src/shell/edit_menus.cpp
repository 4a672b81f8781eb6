/*
 * Answers the Input and Edit menus from the plan's selection, the current floor and the command
 * state. Opening the Edit menu counts the picked elements by layer and kind and derives from them
 * which items are enabled; the counts are taken afresh on each opening. Items without a handler of
 * their own are looked up in a table that gives the toolbar key to dispatch, so a new forwarding
 * item needs only a new row there.
 */
#include "shell/edit_menus.h"

#include <algorithm>
#include <string>

#include "editor/command_keys.h"
#include "editor/selection/hit_tests.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/last_input.h"
#include "model/records/bihin_names.h"
#include "shell/command_keys.h"
#include "shell/toolbar_dispatch.h"

namespace shell {
namespace {

using enum editor::EditorState;

struct ForwardedItem {
    std::string_view item;
    std::string_view key;
};

// Searched from the top by item name, so an item should appear once; a second row for it would
// never be reached.
constexpr ForwardedItem kForwardedItems[] = {
    {keys::kMnuInputRoom, editor::keys::kInputRoom},
    {keys::kMnuInputKabe, editor::keys::kInputKabe},
    {keys::kMnuInputTategu, editor::keys::kInputTategu},
    {keys::kMnuInputBihin, editor::keys::kInputBihin},
    {keys::kMnuInputKaidan, editor::keys::kInputKaidan},
    {keys::kMnuInputLine, editor::keys::kLine},
    {keys::kMnuInputSunpou, editor::keys::kSunpou},
    {keys::kMnuInputKiso, keys::kInputKiso},
    {keys::kMnuInputYane, editor::keys::kInputYane},
    {editor::keys::kMnuShikichi, editor::keys::kGaikou},
    {keys::kMnuPlusYouInput, keys::kInputPlusYou},
    {keys::kMnuInputHojyosen, editor::keys::kHojyosen},
    {keys::kMnuHouiInput, editor::keys::kInputHoui},
    {keys::kMnuRoomSiyou, keys::kDispRoomInfo},
    {keys::kMnuPointMove, keys::kPointMove},
    {editor::keys::kMnuUndo2, editor::keys::kUndo},
    {editor::keys::kMnuRedo, editor::keys::kRedo},
};

// The states in which vertices may be moved.
constexpr editor::EditorState kPointMoveStates[] = {
    StateSelect,
    StateRoomBox,
    StateRoomPolygon,
    StateTateguInput,
    StateKabeAttr,
    editor::EditorState{9},
    StateYaneSelect,
    editor::EditorState{12},
    editor::EditorState{13},
    StateDouma,
    StateKeraba,
    StateKabeInput,
    StateBihinInput,
    StateRoomDivide,
    StateEntotu,
    StateRoofWindow,
    StateNokiBox,
    StateNokiPolygon,
    StateHasira,
    StateYaneBox,
    StateYanePolygon,
    StateRoomArc,
};

constexpr std::string_view kCompassMarkName = "方位マーク";

}  // namespace

// The compass mark stands on the exterior layer as a fixture of its own code; a plan whose fixture
// table has no such entry holds none.
bool HasCompassMark(const model::Plan& plan) {
    // Two steps, because the name gives only a position in the fixture table, while the elements
    // on the layer are searched by the Code stored at that position.
    const int16_t record = model::FindBihinByName(plan, kCompassMarkName);
    if (record < 0) return false;
    const int16_t code = plan.bihin.BihinTable[static_cast<size_t>(record)].Code;
    return editor::FindKindElement(plan, model::LayerGaikou, model::KindBihin, code) != model::kNoElement;
}

// Only picked elements count, not everything on the layer. A layer outside the range of layer
// heads gives 0, so callers can pass a layer derived from a floor without checking it first.
int16_t CountSelectDataExist(const model::Plan& plan, model::LayerIndex layer, model::ElementKind kind) {
    if (layer.value() < 0 || layer.value() >= model::kLayerHeadCount) return 0;
    int16_t count = 0;
    for (model::ElementIndex e : model::PickedElements(plan, layer))
        if (plan.elements.At(e).Kind() == kind) ++count;
    return count;
}

// Rooms, fixtures, lines and dimensions are counted on the current floor's room layer, and
// KindTategu on a layer of its own for that floor. The results only switch menu items; the
// selection is left as it is.
void mnuEdit_Click(PlanWindow& w) {
    const model::Plan& plan = w.run.plan;
    const model::FloorIndex floor = w.editor.CurKai;
    const model::LayerIndex rooms = model::KaiToRoomLayer(floor);
    auto count = [&](model::LayerIndex layer, model::ElementKind kind) {
        return CountSelectDataExist(plan, layer, kind);
    };
    // Walls are summed over all layers from LayerGaisyu1 to LayerGaisyu3, whatever the current
    // floor is, so a wall picked there enables deleting on every floor.
    int32_t walls = 0;
    for (model::LayerIndex layer = model::LayerGaisyu1; layer <= model::LayerGaisyu3; ++layer)
        walls += count(layer, model::KindKabe);
    const bool deletable = count(rooms, model::KindRoom) != 0 ||
                           count(model::KaiToTateguLayer(floor), model::KindTategu) != 0 ||
                           count(rooms, model::KindBihin) != 0 ||
                           walls + count(rooms, model::KindLine) + count(rooms, model::KindSunpou) != 0;
    w.view.SetItemEnabled(keys::kMnuDelete1, deletable);
    // KindKaidan counts for copying but not for deleting: with only such an element picked,
    // copying is enabled and deleting is not. A compass mark anywhere on the exterior layer turns
    // copying off, even when the mark itself is not picked.
    const bool copyable = (deletable || count(rooms, model::KindKaidan) != 0) && !HasCompassMark(plan);
    w.view.SetItemEnabled(keys::kMnuCopy1, copyable);
    w.view.SetItemEnabled(keys::kMnuUndo1, model::IsLastInputRecorded(w.editor.LastInput));
    // Depends on the command state alone; a new state in which vertices may be moved has to be
    // added to kPointMoveStates.
    const editor::EditorState state = w.editor.CurState;
    w.view.SetItemEnabled(keys::kMnuPointMove,
                          std::find(std::begin(kPointMoveStates), std::end(kPointMoveStates), state) !=
                              std::end(kPointMoveStates));
}

void mnuChangeKabeAttr_Click(PlanWindow& w) {
    // The button ends up disabled whatever its state was before, so nothing else should count on
    // it staying enabled.
    w.view.SetButtonEnabled(keys::kKabeChange, true);
    ClickToolbarButton(w, keys::kKabeChange);
    w.view.SetButtonEnabled(keys::kKabeChange, false);
}

void mnuInput_Click(PlanWindow& w) {
    // Visits every storey so that the old floor loses its mark as the new one gains it. The item
    // name is built from the floor's number: 2 gives "mnuInputKai_2".
    for (model::FloorIndex floor : model::kStoreys)
        w.view.SetItemChecked("mnuInputKai_" + std::to_string(floor.value()), floor == w.editor.CurKai);
}

// An empty result means the item is not in the table, and the caller has to handle it in another
// way.
std::optional<std::string_view> ForwardedKeyOf(std::string_view item) {
    for (const ForwardedItem& f : kForwardedItems)
        if (f.item == item) return f.key;
    return std::nullopt;
}

}  // namespace shell
