#pragma once
// Which elements a finished rubber band toggles, in walk order. A vertex is inside when
// left <= x < right and top <= y < bottom. An element in no group is taken when all its vertices are
// inside; a group only as a whole, through the element heading its ring, when every vertex of every
// member at any depth is inside (a group element has none); members are never taken on their own. A
// band without width or height takes nothing.
#include <cstdint>
#include <vector>

#include "model/plan.h"
#include "model/point.h"

namespace editor {

inline constexpr model::ElementKind kAnyKind{-1};

// The elements of the layer of the kind (any for kAnyKind); the kind is the ring head's.
std::vector<model::ElementIndex> InRectOfKind(const model::Plan& plan, model::LayerIndex layer,
                                              model::ElementKind kind, model::Point first,
                                              model::Point second);
// The same restricted to the subtype; with kAnyKind every element, the subtype not tested.
std::vector<model::ElementIndex> InRectOfKindSub(const model::Plan& plan, model::LayerIndex layer,
                                                 model::ElementKind kind, int16_t subType, model::Point first,
                                                 model::Point second);
// The columns (porch columns and every column kind) of the floor's walls layer.
std::vector<model::ElementIndex> HasiraInRect(const model::Plan& plan, model::FloorIndex floor,
                                              model::Point first, model::Point second);
// The roof faces of the floor the user made, each taken when its own vertices are inside, whatever its
// group.
std::vector<model::ElementIndex> YaneInRect(const model::Plan& plan, model::FloorIndex floor,
                                            model::Point first, model::Point second);

}  // namespace editor
