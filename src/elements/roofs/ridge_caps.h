#pragma once
// Ridge caps: a prism of roof material (120 wide at its foot, 80 at its top, 100 high) laid along every
// ridge or hip line of the model roof, set 30 into the roof's upper surface.
#include <cstdint>
#include <span>

#include "model/geometry/geometry_types.h"
#include "model/indices.h"
#include "threed/model/wall_faces.h"

namespace roofs {

inline constexpr int16_t PartKindMuneCap = 21;

// Every ridge or hip line of the model roof in list order, each under its own part source.
void BuildMuneCaps(const threed::WallBuildEnv& env);
// The cap from p to q on the plane of the roof face (a face with a roof-face record); level is the
// storey's eaves level. Five faces keyed with the fixed serials 0-4; none for a line of zero plan length.
void BuildMuneCap(const threed::WallBuildEnv& env, model::Point p, model::Point q, model::ElementIndex face,
                  int32_t level);
// Local points (x along the line, y up square to it, z across it) into model axes, rounded: c and s are
// the plan direction's x and minus its y.
void RotateMuneCapPoints(std::span<model::Vertex3> points, double sinPitch, double cosPitch, double s,
                         double c);

}  // namespace roofs
