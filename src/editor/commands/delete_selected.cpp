#include "editor/commands/delete_selected.h"

#include <algorithm>
#include <array>
#include <vector>

#include "editor/selection/element_delete.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_lists.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"

namespace editor {
namespace {

// A layer named by its family on the current floor, or a fixed layer.
enum class LayerOf : int16_t { Rooms = -1, Fittings = -2, Walls = -3 };

constexpr int16_t Fixed(model::LayerNumber layer) {
    return layer;
}
constexpr int16_t Family(LayerOf family) {
    return static_cast<int16_t>(family);
}

struct DeleteRow {
    EditorState state;
    std::array<int16_t, 8> layers;  // 0 ends the list
};

// The select state deletes the rooms and fittings before the walls of every floor, the roof input,
// the roof attachments and the exterior.
constexpr DeleteRow kDeleteRows[] = {
    {EditorState::StateSelect,
     {Family(LayerOf::Rooms), Family(LayerOf::Fittings), Fixed(model::LayerGaisyu1),
      Fixed(model::LayerGaisyu2), Fixed(model::LayerGaisyu3), Fixed(model::LayerYane),
      Fixed(model::LayerYaneParts), Fixed(model::LayerGaikou)}},
    {EditorState::StateRoomSelect, {Family(LayerOf::Rooms)}},
    {EditorState::StateYaneSelect, {Fixed(model::LayerYane), Fixed(model::LayerYaneParts)}},
    {EditorState::StateTateguSelect, {Family(LayerOf::Fittings)}},
    {EditorState::StateKabeSelect, {Family(LayerOf::Walls)}},
    {EditorState::StateGaikouSelect, {Fixed(model::LayerGaikou)}},
};

model::LayerIndex LayerNumberOf(const Editor& e, int16_t entry) {
    switch (static_cast<LayerOf>(entry)) {
        case LayerOf::Rooms:
            return model::KaiToRoomLayer(e.CurKai);
        case LayerOf::Fittings:
            return model::KaiToTateguLayer(e.CurKai);
        case LayerOf::Walls:
            return model::KaiToGaisyuLayer(e.CurKai);
    }
    return model::LayerIndex{entry};
}

// Every element of the layer's pick list, each also out of its ring and off every other list, so no
// ring or list keeps a deleted element.
void DeletePicked(Editor& e, model::LayerIndex layer) {
    std::vector<model::ElementIndex> picked;
    for (model::ElementIndex i : model::PickedElements(e.plan, layer)) picked.push_back(i);
    for (model::ElementIndex i : picked) static_cast<void>(DeleteElementOutOfGroup(e.plan, e.rows, i));
    e.plan.elements.PickHeads[layer] = model::ElementLayerHead{model::kNoElement, 0};
    e.plan.elements.Ranks.Relisted(layer);
}

}  // namespace

void CmdDeleteSelected(Editor& e) {
    const auto row = std::find_if(std::begin(kDeleteRows), std::end(kDeleteRows),
                                  [&](const DeleteRow& r) { return r.state == e.CurState; });
    if (row == std::end(kDeleteRows)) return;
    const bool selectState = e.CurState == EditorState::StateSelect;
    if (selectState) {
        e.roomServices->MarkTateguOfDeletedRooms(e.CurKai);
        ChangeMarkBToSelect(e, model::KaiToTateguLayer(e.CurKai));
    }
    for (int16_t entry : row->layers)
        if (entry != 0) DeletePicked(e, LayerNumberOf(e, entry));
    if (selectState || e.CurState == EditorState::StateYaneSelect) {
        // The delete of the select states borrows the last-input list, so undoing the last input
        // is no longer offered.
        e.LastInput.Count = 0;
        e.LastInput.LastInputFlag = 0;
    }
    e.view.UndoPoint();
    if (selectState && e.view.Overlay().txtInput.Visible) {
        e.view.Overlay().txtInput.Tag.clear();
        e.view.Overlay().txtInput.Visible = false;
    }
    DrawZumen(e);
}

void ChangeMarkBToSelect(Editor& e, model::LayerIndex layer) {
    HeldRedraw held(e.view);
    std::vector<model::ElementIndex> marked;
    for (model::ElementIndex i : model::LayerElements(e.plan, layer)) marked.push_back(i);
    for (model::ElementIndex i : marked) {
        const model::PlanElement& el = model::ElementAt(e.plan, i);
        if (!IsSelected(el) && (el.Flags & model::FlagDeleteMark)) SetSelect(e, i, HandleMarks::Make);
    }
}

}  // namespace editor
