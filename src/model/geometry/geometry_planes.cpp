#include "model/geometry/geometry_planes.h"

#include <cmath>
#include <stdexcept>

#include "model/geometry/geometry_arith.h"
#include "platform/check.h"

namespace model {

// Each product is scaled down before it is summed, as the stored planes were made. The products are
// taken in doubles (exact below 2^53): in 32-bit integers an outline past about 100 m overflowed.
FacePlane MakePlaneEquation(std::span<const Vertex3> vertices) {
    KEST_CHECK(vertices.size() >= 3);
    FacePlane f;
    constexpr int kEdges[3][2] = {{2, 0}, {0, 1}, {1, 2}};
    const auto product = [](int64_t difference, int64_t sum) {
        return static_cast<double>(difference) * static_cast<double>(sum) / 10000.0;
    };
    for (const auto& edge : kEdges) {
        const Vertex3& i = vertices[edge[0]];
        const Vertex3& j = vertices[edge[1]];
        f.a += product(int64_t{i.height} - j.height, int64_t{i.z} + j.z);
        f.b += product(int64_t{i.z} - j.z, int64_t{i.x} + j.x);
        f.c += product(int64_t{i.x} - j.x, int64_t{i.height} + j.height);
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
