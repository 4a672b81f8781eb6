#pragma once
// The selection commands of the plan window: selecting an element with its whole group, the rubber-band
// selections, select-all, and the layers of the current floor. Each batch holds the redraw (gDrawLevel)
// for its whole length and redraws once at its end.
#include <cstdint>

#include "editor/editor.h"
#include "editor/selection/rect_select.h"
#include "model/element_kind.h"

namespace editor {

// Whether a newly selected element gets its handle labels.
enum class HandleMarks { Make, None };

// Toggles the element, or every element of its outermost group: a member climbs to the element heading
// its ring, and the ring's elements are flipped each on its own, head first, with one redraw.
void SetSelect(Editor& e, model::ElementIndex element, HandleMarks handles = HandleMarks::Make);

// The rubber band from FirstPoint to SecondPoint toggles what lies wholly inside it (rect_select.h says
// what that is; kAnyKind takes every kind), then redraws.
void SelectInRect(Editor& e, model::LayerIndex layer, model::ElementKind kind, HandleMarks handles);
void SelectInRectBySub(Editor& e, model::LayerIndex layer, model::ElementKind kind, int16_t subType);
void SelectHasiraInRect(Editor& e, model::FloorIndex floor);
void SelectYaneInRect(Editor& e);

// Edit menu "全てを選択" (Ctrl+A): clicks the toolbar's select button when another state runs, then
// selects what the state then running selects: the current floor's elements in StateSelect, its roof
// elements in StateYaneSelect (left running when the select button is disabled), nothing in others.
void mnuAllSelect_Click(Editor& e);

// Selects the floor's elements as select-all does, without the exterior layer and without a redraw: the
// floor copy measures the floor by it.
void AllSelectHeimen(Editor& e, model::FloorIndex floor);

// The rooms, fittings and walls layers of the current floor.
model::LayerIndex GetRoomType(const Editor& e);
model::LayerIndex GetTateguType(const Editor& e);
model::LayerIndex GetGaisyuType(const Editor& e);

}  // namespace editor
