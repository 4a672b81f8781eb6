/*
 * Resolves overlaps between fitting faces and the wall faces that lie in the same plane.
 * CutFittingFace brings the outlines of both into the fitting face's 2-D frame, where they either
 * cross, so that the wall face is replaced by its parts outside the fitting, or the fitting lies
 * within and becomes a hole, or nothing changes. SplitWallFace writes the parts back as planes and
 * shares the old face's holes out among them. One GaisyuSet carries the result from the crossing
 * test through the subtraction to the split, and is emptied before the next wall face.
 */
#include "elements/fittings/fitting_cut.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/geometry/geometry.h"
#include "model/geometry/geometry_boxes.h"
#include "model/geometry/polygon_booleans.h"
#include "model/geometry/polygon_helpers.h"
#include "model/geometry/polygon_offset.h"
#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/plan.h"
#include "model/textures/texture_marks.h"
#include "threed/model/plane_builders.h"
#include "threed/model/plane_frames.h"
#include "threed/model/texture_mark_apply.h"

namespace fittings {

namespace {

constexpr int16_t kKabeFaceKind = 12;
constexpr int16_t kBorderFaceKind = 13;
constexpr int32_t kHoleBoxTolerance = 3;
// Beyond the outline engine's own snapping distances.
constexpr int32_t kApartTolerance = 32;
constexpr int16_t kInsideMargin = 3;
constexpr int32_t kFragmentSerialLast = 32000;

const model::TextureMark& MarkAt(const threed::Scene& scene, int16_t m) {
    return scene.plan().textureMarks.TextureMarks[static_cast<size_t>(m)];
}

// A mark can hold a negative plane index or one past the present count; both mean that it has no
// face in this scene.
bool Live(const threed::Scene& scene, int32_t plane) {
    return plane >= 0 && plane < scene.PlaneCount;
}

// The plane's vertices in p's frame, reversed: the positive outline the polygon operations take.
std::vector<model::Point> FrameOutline(const threed::Scene& scene, int32_t p, int32_t plane) {
    std::vector<model::Point> out;
    for (const threed::PlanePoint& q : threed::WorldToPlanePoints(scene, p, plane)) out.push_back({q.u, q.v});
    model::ReversePoints(out);
    return out;
}

// The wall faces in p's plane, in mark order.
std::vector<int32_t> Candidates(const FittingCutEnv& env, int32_t p) {
    const threed::Scene& scene = env.scene;
    const model::TextureMarkTable& t = scene.plan().textureMarks;
    std::vector<int32_t> found;
    for (int16_t j = 0; j < t.TextureMarkCount; ++j) {
        const model::TextureMark& m = t.TextureMarks[static_cast<size_t>(j)];
        if (m.InUse == 0 || (m.PartKind != kKabeFaceKind && m.PartKind != kBorderFaceKind)) continue;
        const int32_t q = m.PlaneIndex;
        if (q == p || !Live(scene, q)) continue;
        const threed::Plane3& plane = scene.PlaneAt(q);
        // Mark and plane must name each other, or the mark's index is out of date. Faces that are
        // holes of p itself are passed over.
        if (plane.MarkIndex != j || plane.ParentPlane == p) continue;
        if (IsSamePlane(scene, p, q, env.KabeHalfWidth)) found.push_back(q);
    }
    return found;
}

// Whether a mark of the key is already the mark of a face of this scene.
bool KeyTaken(const threed::Scene& scene, int16_t source, int16_t kind, int16_t serial) {
    const int16_t m = model::FindTextureMark(scene.plan(), source, kind, serial);
    if (m < 0) return false;
    const int32_t plane = MarkAt(scene, m).PlaneIndex;
    return Live(scene, plane) && scene.PlaneAt(plane).MarkIndex == m;
}

// The fragment's serial follows from its parent's and its number, so that each build keys it the same
// and the user's texture on it comes back.
int16_t FragmentSerial(const threed::Scene& scene, const model::TextureMark& parent, int32_t k) {
    const int32_t span = kFragmentSerialLast - kFragmentSerialBase + 1;
    // Parent serial 2 and fragment 1 give the offset 2 * 16 + 1 = 33. The second remainder brings
    // a negative serial's offset back into the range.
    int32_t serial = kFragmentSerialBase + (((int32_t{parent.PartSerial} * 16 + k) % span) + span) % span;
    // Different parents can reach the same number: serial 2 with k = 17 and serial 3 with k = 1
    // both give 49. The search takes the next free serial and wraps from the last to the base;
    // with none free it ends on the one it began with.
    for (int32_t tries = 0; tries < span; ++tries) {
        if (!KeyTaken(scene, parent.PartSource, parent.PartKind, static_cast<int16_t>(serial))) break;
        serial = serial == kFragmentSerialLast ? kFragmentSerialBase : serial + 1;
    }
    return static_cast<int16_t>(serial);
}

// A new plane copied from q, without holes and without q's mark.
int32_t CopyPlane(threed::Scene& scene, int32_t q) {
    // Room is made before the slot at PlaneCount is written, and the count rises only once the
    // copy is in place.
    scene.ReservePlanes(1);
    const int32_t t = scene.PlaneCount;
    threed::Plane3 copy = scene.PlaneAt(q);
    // A plane that is its own parent is nobody's hole.
    copy.ParentPlane = t;
    copy.NextHole = -1;
    copy.MarkIndex = -1;
    scene.PlaneAt(t) = std::move(copy);
    ++scene.PlaneCount;
    return t;
}

// q replaced by the fragments of Q less P that the set holds; the holes each fragment does not take go
// on to the next.
platform::Status SplitWallFace(const FittingCutEnv& env, int32_t p, int32_t q, model::GaisyuSet& set) {
    threed::Scene& scene = env.scene;
    // Has to come before the holes are collected, or P would be handed to a fragment as one of q's
    // old holes although it now cuts through the edge.
    if (scene.PlaneAt(p).ParentPlane == q) {
        threed::RemovePlaneHole(scene, q, p);
        scene.PlaneAt(p).Flags = static_cast<uint16_t>(scene.PlaneAt(p).Flags & ~threed::Opening);
    }
    const int16_t m = threed::GetPlaneTextureMark(scene, q);
    // Copied by value, because applying marks in the loop may change the table it comes from.
    const model::TextureMark parent = m >= 0 ? MarkAt(scene, m) : model::TextureMark{};
    // Read before the loop, since ReattachPlaneHoles clears q's chain with the first fragment.
    std::vector<int32_t> holes = GetPlaneHoles(scene, scene.PlaneAt(q).NextHole);
    int32_t k = 0;
    std::vector<model::Point> outline;
    while (model::GetGaisyuCount(set) > 0) {
        const int16_t before = model::GetGaisyuCount(set);
        int16_t n = 0;
        model::ChainGaisyuPolygon(set, outline, n);
        if (model::GetGaisyuCount(set) >= before && n == 0) break;  // nothing more can be chained
        const std::span<const model::Point> fragment(outline.data(),
                                                     static_cast<size_t>(std::max<int16_t>(n, 0)));
        // A ring with fewer than three points, or without positive area, makes no plane and uses
        // up no number.
        if (n <= 2 || model::TwicePolygonArea(fragment) <= 0) continue;
        // The first fragment takes over q itself, with its index and mark, so the user's texture
        // stays on it. Later ones are copies; it does not matter that q has a new outline by then,
        // because each copy's outline is replaced at once.
        const int32_t t = k == 0 ? q : CopyPlane(scene, q);
        SetPlaneOutline2D(scene, t, fragment);
        ReattachPlaneHoles(scene, t, fragment, holes);
        if (k > 0 && m >= 0) {
            const int16_t serial = FragmentSerial(scene, parent, k);
            threed::ApplyTextureMark(scene, env.textures, parent.PartSource, parent.PartKind, serial, t);
        }
        ++k;
    }
    return {};
}

}  // namespace

platform::Status CutFittingFaces(const FittingCutEnv& env) {
    // Fixed before the loop, so marks that the cutting appends are not visited.
    const int16_t count = env.scene.plan().textureMarks.TextureMarkCount;
    platform::Status status;
    for (int16_t i = 0; i < count; ++i) {
        const model::TextureMark& m = MarkAt(env.scene, i);
        if (m.InUse == 0 || m.PartKind != PartKindFittingFace || !Live(env.scene, m.PlaneIndex)) continue;
        // Results are joined instead of returned at the first failure, so one failing face does
        // not keep the others from being cut.
        status.Join(CutFittingFace(env, m.PlaneIndex));
    }
    return status;
}

platform::Status CutFittingFace(const FittingCutEnv& env, int32_t p) {
    threed::Scene& scene = env.scene;
    const threed::Plane3& fitting = scene.PlaneAt(p);
    // Only upright faces are cut; a face that leans has a normal with a vertical part.
    if (fitting.CornerCount <= 0 || std::abs(fitting.NormalY) > 1e-6) return {};
    // Gathered before any cut. Splitting adds planes, and the fragments need no second pass
    // against P, which has already been taken out of them.
    const std::vector<int32_t> candidates = Candidates(env, p);
    if (candidates.empty()) return {};
    const std::vector<model::Point> outlineP = FrameOutline(scene, p, p);
    model::BoundingBox boxP;
    model::PointsBoundingBox(outlineP, boxP, model::BoxStart::FromFirstVertex);
    model::GaisyuSet set;
    for (const int32_t q : candidates) {
        const std::vector<model::Point> outlineQ = FrameOutline(scene, p, q);
        if (outlineQ.empty()) continue;
        // Outlines whose boxes lie apart neither cross nor hold each other: nothing would change.
        model::BoundingBox boxQ;
        model::PointsBoundingBox(outlineQ, boxQ, model::BoxStart::FromFirstVertex);
        if (!BoxesOverlap(boxP.min, boxP.max, boxQ.min, boxQ.max, kApartTolerance)) continue;
        const platform::Result<bool> crossed = model::GaisyuIntersect(set, outlineP, outlineQ);
        KEST_TRY(crossed);
        if (crossed.value()) {
            // The order matters: the wall's outline comes first and the fitting's is taken from
            // it.
            const platform::Result<bool> left = model::GaisyuSubtract(set, outlineQ, outlineP);
            KEST_TRY(left);
            if (left.value()) KEST_TRY(SplitWallFace(env, p, q, set));
        } else if (model::GetGaisyuCount(set) > 0 && IsPolygonInside(outlineP, outlineQ) &&
                   scene.PlaneAt(p).ParentPlane != q) {
            // P lies within Q, so the wall keeps its outline and P becomes its hole. NextHole is a
            // single link, so a plane can hang in one chain at a time and must leave its former
            // parent first.
            const int32_t parent = scene.PlaneAt(p).ParentPlane;
            if (parent != p && Live(scene, parent)) threed::RemovePlaneHole(scene, parent, p);
            threed::AddPlaneHole(scene, q, p);
            scene.PlaneAt(p).Flags = static_cast<uint16_t>(scene.PlaneAt(p).Flags | threed::Opening);
        }
        // The crossing test leaves outlines in the set even when nothing is split.
        model::EraseGaisyu(set);
    }
    return {};
}

// Planes facing opposite ways do not match, because the normals are compared with their signs. The
// distance limit is half of kabeHalfWidth: 60 allows anything under 30.
bool IsSamePlane(const threed::Scene& scene, int32_t a, int32_t b, int16_t kabeHalfWidth) {
    const threed::Plane3& pa = scene.PlaneAt(a);
    const threed::Plane3& pb = scene.PlaneAt(b);
    return std::abs(pa.NormalX - pb.NormalX) < 0.001 && std::abs(pa.NormalZ - pb.NormalZ) < 0.001 &&
           std::abs(pa.NormalY - pb.NormalY) < 0.001 &&
           std::abs(pa.PlaneD - pb.PlaneD) < static_cast<double>(kabeHalfWidth) / 2;
}

std::vector<int32_t> GetPlaneHoles(const threed::Scene& scene, int32_t first) {
    std::vector<int32_t> holes;
    // A chain longer than the table has a loop; it ends there.
    for (int32_t at = first; at != -1 && holes.size() <= scene.Planes.size(); at = scene.PlaneAt(at).NextHole)
        holes.push_back(at);
    return holes;
}

// Starts p off with no holes and gives it those from the list that lie inside its outline. Taken
// holes leave the list, so the caller can offer the rest to the next fragment; an empty outline
// takes none.
void ReattachPlaneHoles(threed::Scene& scene, int32_t p, std::span<const model::Point> outline,
                        std::vector<int32_t>& holes) {
    scene.PlaneAt(p).ParentPlane = p;
    scene.PlaneAt(p).NextHole = -1;
    if (outline.empty()) return;
    model::BoundingBox box;
    model::PointsBoundingBox(outline, box, model::BoxStart::FromFirstVertex);
    size_t i = 0;
    while (i < holes.size()) {
        const int32_t h = holes[i];
        std::vector<model::Point> hole;
        for (const threed::PlanePoint& q : threed::WorldToPlanePoints(scene, p, h))
            hole.push_back({q.u, q.v});
        bool inside = false;
        if (!hole.empty()) {
            model::BoundingBox hb;
            model::PointsBoundingBox(hole, hb, model::BoxStart::FromFirstVertex);
            // The box test is the cheap one and settles most distant holes before a region has to
            // be made.
            inside = BoxesOverlap(box.min, box.max, hb.min, hb.max, kHoleBoxTolerance) &&
                     IsPolygonInside(hole, outline);
        }
        if (!inside) {
            ++i;
            continue;
        }
        threed::AddPlaneHole(scene, p, h);
        // The last hole moves into the gap, so i stays where it is to look at that one next.
        holes[i] = holes.back();
        holes.pop_back();
    }
}

// Tests the middle of each edge of a, not its corners, so corners lying exactly on b's border do
// not decide. An edge from (0,0) to (101,0) is tested at (50,0).
bool IsPolygonInside(std::span<const model::Point> a, std::span<const model::Point> b) {
    const double area = model::TwicePolygonArea(b);
    // The sign follows b's winding, so that the margin goes to the same side of the border for
    // either direction.
    const int16_t grow = static_cast<int16_t>(area > 0 ? -kInsideMargin : area < 0 ? kInsideMargin : 0);
    const platform::PolygonRegion region = model::MakePolygonRegion(b, grow);
    if (!region.Valid() || a.empty()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const model::Point& s = a[i];
        const model::Point& e = a[(i + 1) % a.size()];
        // Added in 64 bits, since two large coordinates could overflow 32.
        const int32_t x = static_cast<int32_t>((int64_t{s.x} + e.x) / 2);
        const int32_t y = static_cast<int32_t>((int64_t{s.y} + e.y) / 2);
        if (!model::PointInRegion(region, x, y)) return false;
    }
    return true;
}

// Adds new vertices instead of moving the old ones, so another plane that names those keeps its
// shape. The indices are stored in reverse, undoing the reversal in FrameOutline.
void SetPlaneOutline2D(threed::Scene& scene, int32_t p, std::span<const model::Point> outline) {
    std::vector<threed::PlanePoint> points;
    points.reserve(outline.size());
    for (const model::Point& q : outline) points.push_back({q.x, q.y});
    std::vector<model::Vertex3> world(points.size());
    const int32_t count = static_cast<int32_t>(points.size());
    threed::PlaneToWorldPoints(scene, p, points, world, count);
    std::vector<int32_t> indices(points.size());
    for (int32_t i = 0; i < count; ++i)
        indices[static_cast<size_t>(count - 1 - i)] =
            scene.AddVertex(world[static_cast<size_t>(i)].x, world[static_cast<size_t>(i)].height,
                            world[static_cast<size_t>(i)].z);
    threed::Plane3& plane = scene.PlaneAt(p);
    plane.VertexIndices = std::move(indices);
    plane.CornerCount = static_cast<int16_t>(count);
}

// Boxes that just touch overlap, and so do boxes up to tolerance apart: with 3, a box ending at
// 100 meets one starting at 103 but not one at 104.
bool BoxesOverlap(model::Point min1, model::Point max1, model::Point min2, model::Point max2,
                  int32_t tolerance) {
    return max1.x >= min2.x - tolerance && max1.y >= min2.y - tolerance && max2.x >= min1.x - tolerance &&
           max2.y >= min1.y - tolerance;
}

}  // namespace fittings
