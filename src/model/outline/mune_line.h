#pragma once
// The ridge or hip line between two roof faces that share an edge.
#include <cstdint>

#include "model/indices.h"
#include "model/point.h"

namespace model {

struct Plan;

// Flags word of a ridge or hip line element of the model roof layer.
inline constexpr int16_t kMuneLineFlags = 16;

// Makes a line element p1-p2 in the model roof layer, linked to face A (Link) and face B (Extra), for the
// storey. An axis-parallel edge makes no line when face A's height at p1 differs from face B's at p2 (the
// edge is an eaves step, not a ridge). No line either when the pool is full, or when a face has no roof-face
// record or a vertical plane to measure a height on. The new element, or kNoElement.
ElementIndex MakeMuneLine(Plan& plan, Point p1, Point p2, ElementIndex faceA, ElementIndex faceB,
                          FloorIndex storey);

}  // namespace model
