#include "model/geometry/geometry_planes.h"

#include <cmath>
#include <stdexcept>

#include "model/geometry/geometry_arith.h"
#include "platform/check.h"

namespace model {

// Each product is a 32-bit one, scaled down before it is summed, as the stored planes were made.
FacePlane MakePlaneEquation(std::span<const Vertex3> vertices) {
    KEST_CHECK(vertices.size() >= 3);
    FacePlane f;
    constexpr int kEdges[3][2] = {{2, 0}, {0, 1}, {1, 2}};
    for (const auto& edge : kEdges) {
        const Vertex3& i = vertices[edge[0]];
        const Vertex3& j = vertices[edge[1]];
        f.a += MulLong(SubLong(i.height, j.height), AddLong(i.z, j.z)) / 10000.0;
        f.b += MulLong(SubLong(i.z, j.z), AddLong(i.x, j.x)) / 10000.0;
        f.c += MulLong(SubLong(i.x, j.x), AddLong(i.height, j.height)) / 10000.0;
    }
    const double l = std::sqrt(f.a * f.a + f.b * f.b + f.c * f.c);
    f.a = DivideChecked(f.a, l);
    f.b = DivideChecked(f.b, l);
    f.c = DivideChecked(f.c, l);
    f.d = -(f.a * vertices[0].x + f.b * vertices[0].height + f.c * vertices[0].z);
    return f;
}

double PlaneZAt(const FacePlane& plane, Point p) {
    return std::trunc(DivideChecked(-(plane.a * p.x + plane.c * p.y + plane.d), plane.b));
}

}  // namespace model
