#pragma once
// The parts along the edges of a roof face built with a level soffit: a fascia hanging from the roof top
// on level edges and on sloped edges at a concave lower corner, a verge board on sloped edges at a
// convex lower corner, and at the eaves a level soffit strip under the overhang with the face that closes
// it up to the sloped underside. Option values other than 1 take the eaves slab and verge board of
// eaves_slab.h instead of the board, strip and closing face here.
#include <cstdint>
#include <vector>

#include "model/geometry/geometry_types.h"
#include "model/indices.h"
#include "platform/polygon_region.h"
#include "threed/model/wall_faces.h"

namespace roofs {

// One roof face while MakeYane3D builds it; nothing of it outlives the call.
struct YaneFaceBuild {
    model::RecordIndex record;  // the roof-face record of the face the model face was cut from
    model::FloorIndex floor;
    std::vector<model::Point> points;  // the plan outline
    std::vector<int32_t> tops;         // roof-top height at each point
    std::vector<int32_t> topVertices;  // the top face's vertex of each point
    double k = 0;                      // rise per unit run
    model::FacePlane plane;            // a·x + b·h + c·y + d = 0, b > 0
    int32_t level = 0;                 // the storey's eaves level
    double V = 0;                      // vertical thickness
    int32_t A = 0;                     // the face's own thickness
    int32_t T = 0;                     // the default roof thickness
    int16_t O = 0;                     // eaves overhang; lowered on small faces
    double Xb = 0, Zb = 0;             // unit direction of the base line
    int32_t rise = 0;                  // highest less lowest underside height
    int16_t option = 0;                // the level-soffit option, not 0 here
    platform::PolygonRegion wallRegion;

    // The height of the roof plane above the plan point (without the level).
    double HeightAt(double x, double y) const { return -(plane.a * x + plane.c * y + plane.d) / plane.b; }
    size_t size() const { return points.size(); }
};

// The cross product of the unit directions from P to A and from P to B; 0 for coincident points.
float CornerCross(model::Point p, model::Point a, model::Point b);
// The scene vertex of `vertex` moved up by dz (rounded).
int32_t RaiseVertex3(threed::Scene& scene, int32_t vertex, double dz);

// The six-point verge board under the edge from start (its lower end) to end, in the edge's vertical
// plane: the roof top along the edge, the thickness T below it square to the slope, and a foot `width`
// long and `foot` deep under the lower end. forward chooses the vertex order. thick is not read.
void MakeHafu3D(const threed::WallBuildEnv& env, model::Point start, model::Point end, int32_t startTop,
                int32_t endTop, bool forward, int16_t width, double thick, int32_t foot);

// The parts of every edge of the face in edge order (edge i from point i to i+1).
void BuildYaneEdgeParts(const threed::WallBuildEnv& env, YaneFaceBuild& face);

}  // namespace roofs
