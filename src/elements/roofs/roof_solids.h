#pragma once
// A roof face of the model roof as a solid slab of the 3-D scene: its top lifted by the roof thickness
// above the face's plane, an underside, and along its edges either side faces (a flat face, or the level
// soffit off) or the edge parts of roof_edge_parts.h (a sloped face with the level soffit on).
#include <cstdint>

#include "model/indices.h"
#include "threed/model/wall_faces.h"

namespace roofs {

// The model face (layer 13, its Link the roof face whose record holds the plane) built under the current
// part source, which the driver sets to that Link first; the faces take serials 1, 2, ... in the order
// they are emitted. The index of the top face, for the record's PlaneIndex; 0 when nothing was built: a
// face without points or record, a plane that faces down or stands vertical, or a degenerate top face.
int32_t MakeYane3D(const threed::WallBuildEnv& env, model::ElementIndex modelFace);

}  // namespace roofs
