#pragma once
// The selection as the plan holds it: bit 0x20 of an element's Flags together with its entry on the pick
// list of its own layer (layers 1 to 14), newest first. The operations here keep the two together; the
// editor's SetSelect adds whole groups, handles and the redraw on top of them.
#include <cstdint>

#include "model/plan.h"

namespace editor {

inline constexpr model::LayerIndex kFirstPickLayer = model::LayerRoom1;
inline constexpr model::LayerIndex kLastPickLayer = model::LayerKiso;

inline bool IsSelected(const model::PlanElement& e) {
    return (e.Flags & model::FlagSelected) != 0;
}

enum class Toggled { Selected, Unselected, Unchanged };

// Flips one element: selecting sets the bit and lists it at the head of its layer's list; unselecting
// clears the bit and unlists it (an element whose bit was set but which is missing from the list only
// loses the bit). An element whose layer carries no selection is left alone.
Toggled ToggleSelect(model::Plan& plan, model::ElementIndex element);

// Takes the element off the layer's pick list where it stands, its bit and the other entries as they
// are; nothing when it is not listed there.
void DeatchDataFromSelectLink(model::Plan& plan, model::LayerIndex layer, model::ElementIndex element);

// Unselects every listed element and empties the pick lists of layers 1 to 14.
void ClearSelectionLists(model::Plan& plan);

}  // namespace editor
