#pragma once
// Drawing order: a layer list is drawn in list order, so moving an element within its list moves it
// in front of or behind the others (rooms and fixtures are drawn from the tail, their head in front).
#include <cstdint>

#include "model/plan.h"

namespace editor {

// To the head of its layer list; nothing for the head or the only element. The plan counts as changed.
void MoveTop(model::Plan& plan, model::ElementIndex element);
// To the tail; nothing for the tail or the only element. The plan counts as changed.
void MoveBottom(model::Plan& plan, model::ElementIndex element);

}  // namespace editor
