/*
 * Keeps the vertex pool and face table that a 3-D build fills. Vertices enter either through a
 * linear search of the whole pool or through hash buckets that know only the points hashed since
 * BeginHashedVertices; both return an index that faces store. For faces, a builder reserves
 * records, fills the one at PlaneCount, computes its normal and raises PlaneCount itself. Growing
 * a table can move its contents, so indices stay valid across additions while references may not.
 */
#include "threed/model/scene_store.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/check.h"

namespace threed {

namespace {

constexpr int32_t kVertexCapacityAfterReset = 2000;
constexpr int32_t kPlaneCapacityAfterReset = 10;

bool FitsInt32(int64_t v) {
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// Removes rounding noise from a unit component: 5e-10 becomes 0 and -0.9999999999 becomes -1, so a
// face square to an axis gets exact values.
double Snapped(double v) {
    if (std::fabs(v) < 1e-9) return 0.0;
    if (std::fabs(std::fabs(v) - 1.0) < 1e-9) return v < 0 ? -1.0 : 1.0;
    return v;
}

}  // namespace

Scene::Scene(model::Plan& plan) : plan_(plan) {
    // Done here because Reset3DScene leaves the hash alone, and the heads would otherwise start at
    // 0, a possible vertex index.
    VertexHashHeads.fill(-1);
    Reset3DScene();
}

void Scene::Reset3DScene() {
    Vertices.assign(static_cast<size_t>(kVertexCapacityAfterReset) + 1, model::Vertex3{});
    VertexCount = 0;
    VertexCapacity = kVertexCapacityAfterReset;
    // Records 0 to 3 stay occupied, so an empty scene has a PlaneCount of 4 and the first face
    // gets index 4.
    PlaneCount = PlaneBase;
    PlaneCapacity = kPlaneCapacityAfterReset;
    Planes.assign(static_cast<size_t>(PlaneCapacity) + 1, Plane3{});
    Planes[0].Frame.ClassNext = 0;
    Planes[0].Frame.ClassPrev = 0;
    ResetSceneBounds();
    plan_.wide.Model3DReady = 0;
    MirrorPlaneCount();
    if (renderer_ != nullptr) renderer_->ResetForNewScene();
}

void Scene::ResetSceneBounds() {
    // The inverted extremes make the first point replace both the minimum and the maximum on each
    // axis.
    ModelMinX = ModelMinY = ModelMinZ = std::numeric_limits<int32_t>::max();
    ModelMaxX = ModelMaxY = ModelMaxZ = std::numeric_limits<int32_t>::min();
}

void Scene::WidenSceneBounds(int32_t x, int32_t y, int32_t z) {
    if (x < ModelMinX) ModelMinX = x;
    if (y < ModelMinY) ModelMinY = y;
    if (z < ModelMinZ) ModelMinZ = z;
    // Tested separately from the minimum, not as an else: the first point after a reset has to set
    // both ends.
    if (x > ModelMaxX) ModelMaxX = x;
    if (y > ModelMaxY) ModelMaxY = y;
    if (z > ModelMaxZ) ModelMaxZ = z;
}

// Builders raise PlaneCount directly, so the plan's copy stays behind until this is called.
void Scene::MirrorPlaneCount() {
    plan_.wide.PlaneCount = PlaneCount;
}

int32_t Scene::FindLinear(int32_t x, int32_t y, int32_t z) const {
    for (int32_t i = 0; i < VertexCount; ++i) {
        const model::Vertex3& v = Vertices[static_cast<size_t>(i)];
        if (v.x == x && v.height == y && v.z == z) return i;
    }
    return -1;
}

int32_t Scene::Append(int32_t x, int32_t y, int32_t z, int32_t growth) {
    // The table keeps one slot beyond the capacity, which is why the check leaves room for growth
    // plus 1.
    if (VertexCount == VertexCapacity) {
        KEST_CHECK(VertexCapacity <= std::numeric_limits<int32_t>::max() - growth - 1);
        VertexCapacity += growth;
        Vertices.resize(static_cast<size_t>(VertexCapacity) + 1);
    }
    // No hash link is made, so AddVertexHashed does not find this vertex and may add a second one
    // at the same point.
    const int32_t v = VertexCount;
    Vertices[static_cast<size_t>(v)] = model::Vertex3{x, y, z};
    ++VertexCount;
    return v;
}

int32_t Scene::AddVertex(int32_t x, int32_t y, int32_t z) {
    if (const int32_t found = FindLinear(x, y, z); found >= 0) return found;
    const int32_t v = Append(x, y, z, 100);
    WidenSceneBounds(x, y, z);
    return v;
}

int32_t Scene::AddVertexNoBound(int32_t x, int32_t y, int32_t z) {
    if (const int32_t found = FindLinear(x, y, z); found >= 0) return found;
    return Append(x, y, z, 30);
}

void Scene::BeginHashedVertices() {
    VertexHashHeads.fill(-1);
    // Older vertices get blank links, but with all heads at -1 no ring leads to them.
    VertexHashLinks.assign(static_cast<size_t>(VertexCount) + 1, VertexHashLink{});
}

int16_t Scene::VertexHash(int32_t x, int32_t y, int32_t z) {
    // Products are formed in 64 bits, and a point whose terms leave 32 bits goes to bucket 0. For
    // (200, 50, 20) the terms are 1400 and 150 + 220 = 370; their exclusive or is 1034, and 1034 %
    // 1021 = 13. Sharing a bucket costs only time, as the coordinates are compared afterwards.
    const int64_t x7 = int64_t{x} * 7;
    const int64_t y3 = int64_t{y} * 3;
    const int64_t z11 = int64_t{z} * 11;
    if (!FitsInt32(x7) || !FitsInt32(y3) || !FitsInt32(z11) || !FitsInt32(y3 + z11)) return 0;
    const int32_t mixed = static_cast<int32_t>(x7) ^ static_cast<int32_t>(y3 + z11);
    // The absolute value of the smallest int32_t does not fit its type, so it is caught before
    // abs.
    if (mixed == std::numeric_limits<int32_t>::min()) return 0;
    return static_cast<int16_t>(std::abs(mixed) % kVertexHashBuckets);
}

// A head or link left from an earlier scene may name a vertex the pool no longer has.
bool Scene::HashIndexValid(int32_t v) const {
    // The last test is needed because Append grows the pool without the links, so a vertex can
    // lack a link record.
    return v >= 0 && v < VertexCount && static_cast<size_t>(v) < VertexHashLinks.size();
}

int32_t Scene::AddVertexHashed(int32_t x, int32_t y, int32_t z) {
    const int16_t bucket = VertexHash(x, y, z);
    const int32_t head = VertexHashHeads[static_cast<size_t>(bucket)];
    if (HashIndexValid(head)) {
        int32_t v = head;
        // A bucket is a ring; the bound stops a ring that damage broke open.
        for (int32_t steps = 0; steps <= VertexCount; ++steps) {
            const model::Vertex3& p = Vertices[static_cast<size_t>(v)];
            if (p.x == x && p.height == y && p.z == z) return v;
            v = VertexHashLinks[static_cast<size_t>(v)].Next;
            // Back at the head means that the whole ring was compared; an invalid link also ends
            // the search, and the point is then added as new.
            if (v == head || !HashIndexValid(v)) break;
        }
    }
    if (VertexCount == VertexCapacity) {
        KEST_CHECK(VertexCapacity <= std::numeric_limits<int32_t>::max() - 101);
        VertexCapacity += 100;
        Vertices.resize(static_cast<size_t>(VertexCapacity) + 1);
    }
    // LinkHashed indexes the links by the new vertex, so they have to cover it first.
    if (static_cast<size_t>(VertexCount) + 1 >= VertexHashLinks.size())
        VertexHashLinks.resize(static_cast<size_t>(VertexCapacity) + 1);
    const int32_t v = VertexCount;
    Vertices[static_cast<size_t>(v)] = model::Vertex3{x, y, z};
    ++VertexCount;
    LinkHashed(v, bucket);
    return v;
}

void Scene::LinkHashed(int32_t v, int16_t bucket) {
    int32_t& head = VertexHashHeads[static_cast<size_t>(bucket)];
    VertexHashLink& link = VertexHashLinks[static_cast<size_t>(v)];
    // The count already includes v, so a stale head equal to v would look valid; head != v catches
    // that and starts a new ring.
    const bool ringValid =
        HashIndexValid(head) && head != v && HashIndexValid(VertexHashLinks[static_cast<size_t>(head)].Prev);
    if (!ringValid) {
        link.Prev = v;
        link.Next = v;
    } else {
        // The new vertex goes between the last one and the old head, then becomes the head. With
        // head 7 and last 3, adding 9 gives 3, 9, 7 in Next order.
        const int32_t last = VertexHashLinks[static_cast<size_t>(head)].Prev;
        link.Next = head;
        link.Prev = last;
        VertexHashLinks[static_cast<size_t>(last)].Next = v;
        VertexHashLinks[static_cast<size_t>(head)].Prev = v;
    }
    head = v;
}

int32_t Scene::AddVertexHashedBounds(int32_t x, int32_t y, int32_t z) {
    const int32_t v = AddVertexHashed(x, y, z);
    // Widened for a found vertex too, since it may have come in through AddVertexHashed, which
    // leaves the bounds alone.
    WidenSceneBounds(x, y, z);
    return v;
}

void Scene::ReservePlanes(int16_t n) {
    KEST_CHECK(n >= 0);
    // Using >= keeps a spare record: with PlaneCount 4 and capacity 10, n = 5 fits, while n = 6
    // raises the capacity to 26. The resize may move the records, so Plane3 references taken
    // earlier must not be used afterwards.
    if (int64_t{PlaneCount} + n >= PlaneCapacity) {
        KEST_CHECK(int64_t{PlaneCapacity} + n + 10 < std::numeric_limits<int32_t>::max());
        PlaneCapacity += n + 10;
        Planes.resize(static_cast<size_t>(PlaneCapacity) + 1);
    }
    for (int32_t i = PlaneCount; i < PlaneCount + n; ++i) Planes[static_cast<size_t>(i)].MarkIndex = -1;
}

// Sums one term per edge, starting from the last corner so that the outline closes. A triangle at
// height 2400 through (x, z) = (0, 0), (0, 1000), (1000, 0) gives b = 1000 and a = c = 0, so the
// normal is (0, 1, 0) and the fourth value -2400.
void Scene::ComputePlaneNormal(std::span<const int32_t> indices, int16_t& count,
                               std::array<double*, 4> equation) const {
    for (double* e : equation) *e = 0.0;
    if (count < 3) return;
    KEST_CHECK(static_cast<size_t>(count) <= indices.size());
    double a = 0, b = 0, c = 0;
    int32_t i = indices[static_cast<size_t>(count - 1)];
    for (int16_t k = 0; k < count; ++k) {
        const int32_t j = indices[static_cast<size_t>(k)];
        if (i != j) {
            const model::Vertex3& p = VertexAt(i);
            const model::Vertex3& q = VertexAt(j);
            a += (double(p.height) - q.height) * (double(p.z) + q.z) / 1000.0;
            b += (double(p.z) - q.z) * (double(p.x) + q.x) / 1000.0;
            c += (double(p.x) - q.x) * (double(p.height) + q.height) / 1000.0;
        }
        i = j;
    }
    const double length = std::sqrt(a * a + b * b + c * c);
    if (length > 0.00001) {
        a = Snapped(a / length);
        b = Snapped(b / length);
        c = Snapped(c / length);
    } else {
        // The count is what tells a degenerate face: the equation is still written below, from
        // sums that were never brought to unit length.
        count = 0;
    }
    const model::Vertex3& first = VertexAt(indices[0]);
    *equation[0] = a;
    *equation[1] = b;
    *equation[2] = c;
    *equation[3] = -(first.x * a + first.height * b + first.z * c);
}

void Scene::ComputePlaneNormal(Plane3& plane, int16_t& count) const {
    ComputePlaneNormal(plane.VertexIndices, count,
                       {&plane.NormalX, &plane.NormalY, &plane.NormalZ, &plane.PlaneD});
}

// The limit is the table's size, not PlaneCount, so a builder can fill a reserved record before
// counting it.
Plane3& Scene::PlaneAt(int32_t index) {
    KEST_CHECK(index >= 0 && static_cast<size_t>(index) < Planes.size());
    return Planes[static_cast<size_t>(index)];
}

const Plane3& Scene::PlaneAt(int32_t index) const {
    KEST_CHECK(index >= 0 && static_cast<size_t>(index) < Planes.size());
    return Planes[static_cast<size_t>(index)];
}

const model::Vertex3& Scene::VertexAt(int32_t index) const {
    // Slots between VertexCount and the table's end pass this check as well; they hold no vertex
    // of the scene.
    KEST_CHECK(index >= 0 && static_cast<size_t>(index) < Vertices.size());
    return Vertices[static_cast<size_t>(index)];
}

}  // namespace threed
