#pragma once
// The eaves slab and the verge board of roof faces whose level-soffit option is neither 0 nor 1: a flat
// slab under an eaves edge, cut back to what lies outside the floor outline, with triangles that close
// the gap up to the sloped underside along the outer wall; and a four-point board under a verge edge.
#include <array>
#include <cstdint>

#include "model/geometry/geometry_types.h"
#include "model/indices.h"
#include "threed/model/wall_faces.h"

namespace roofs {

// strip: the eaves edge's start and end, then the inner points at its end and at its start. top is the
// slab's top height, thickness its vertical thickness. Underside, top, the sides (none along the part of
// the eaves edge that starts at strip point 0), then the closing wall faces, each keyed in that order.
// Without a floor outline the whole strip is the slab; nothing is built when nothing of it is left.
void BuildNokiuraSlab(const threed::WallBuildEnv& env, model::FloorIndex floor, model::RecordIndex faceRecord,
                      const std::array<model::Point, 4>& strip, int32_t top, double thickness);

// The board under the verge edge p-q, which rises from hp at p to hq at q (by more than 0): its top the
// edge, its bottom from where the edge has risen by thickness down to the default roof thickness below q,
// square to the edge. forward chooses the vertex order; width and foot are not read.
void BuildKerabaBoard(const threed::WallBuildEnv& env, model::Point p, model::Point q, int32_t hp, int32_t hq,
                      bool forward, int16_t width, double thickness, int32_t foot);

}  // namespace roofs
