#pragma once
// The 3-D solids of the wall lines by wall type: full walls from the floor up under the roof, hanging
// walls from the ceiling down, handrail panels, the one outer face of a wall the roof leaves at its side,
// and the gable vent plate hung under a wall face's apex.
#include <cstdint>
#include <optional>

#include "elements/walls/wall_profile.h"
#include "model/geometry/geometry_types.h"
#include "model/indices.h"
#include "model/point.h"
#include "platform/polygon_region.h"
#include "threed/model/wall_faces.h"

namespace walls {

// Height 0 stands for the storey's eaves level; lift raises the wall, extraLift its foot alone.
void BuildKabeSolid(const threed::WallBuildEnv& env, model::FloorIndex floor, model::Point p, model::Point q,
                    int32_t height, int32_t lift, int32_t extraLift, int16_t openingsFlag);
// A hanging wall of the given depth below the floor of the storey above; no top face.
void BuildSagarikabe(const threed::WallBuildEnv& env, model::FloorIndex floor, model::Point p, model::Point q,
                     int32_t height);
// Both faces of a thin panel from bottom up by height.
void BuildTesuriPanel(const threed::WallBuildEnv& env, model::Point p, model::Point q, int32_t bottom,
                      int32_t height);
// The outer face of a roof-side wall from the floor's lowest eaves base up under the roof, its vent plate,
// and the end faces outside the floor outline.
void BuildYaneSideKabe(const threed::WallBuildEnv& env, model::FloorIndex floor, model::Point p,
                       model::Point q);
// The vent plate under the apex of the wall face, of the ヤギリ texture's size; the face or -1. The caller
// keys it and hangs it on the wall.
int32_t BuildYagiri(const threed::WallBuildEnv& env, model::FloorIndex floor,
                    const threed::WallPolygon& polygon);

// Whether the wall line's middle lies outside the region (always, without one).
bool IsKabeOutsideRegion(const platform::PolygonRegion* region, const model::Plan& plan,
                         model::ElementIndex element);
bool SameXZ(const model::Vertex3& a, const model::Vertex3& b);
// Within 4 in each of x, height and z.
bool NearVertex3(const model::Vertex3& a, const model::Vertex3& b);

}  // namespace walls
