/*
 * Ties the faces of the scene to the plan's texture marks, so that texture settings made by the
 * user survive a rebuild. ApplyTextureMark finds the mark by source, kind and serial; a user's
 * mark is written onto the face, while otherwise the face's settings are written into the mark as
 * defaults. RecordPlaneTextureMark clears the defaults bit, which makes the next ApplyTextureMark
 * for that key take the user's path. Face and mark point at each other through MarkIndex and
 * PlaneIndex, and the visibility functions go from mark to face by the latter. Axis points are
 * stored relative to the face, so they can be placed again on a rebuilt one.
 */
#include "threed/model/texture_mark_apply.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/element_kind.h"
#include "model/element_store.h"
#include "model/plan_file/block_tags.h"
#include "model/textures/texture_marks.h"
#include "platform/result.h"
#include "threed/model/plane_builders.h"
#include "threed/model/plane_frames.h"

namespace threed {

namespace {

struct Extents {
    int32_t u = 0;
    int32_t v = 0;
};

// The face's extents in its texture frame, as its texture outline gives them.
Extents TextureExtents(const Scene& scene, int32_t plane) {
    const Plane3& p = scene.PlaneAt(plane);
    // A face without corners has no first corner to start from and gets zero extents.
    if (p.CornerCount <= 0) return {};
    const TextureFrame f = PlaneTextureFrame(scene, plane);
    PlanePoint lo = f.Of(scene.VertexAt(p.VertexIndices[0]));
    PlanePoint hi = lo;
    for (int16_t k = 1; k < p.CornerCount; ++k) {
        const PlanePoint q = f.Of(scene.VertexAt(p.VertexIndices[static_cast<size_t>(k)]));
        lo = {std::min(lo.u, q.u), std::min(lo.v, q.v)};
        hi = {std::max(hi.u, q.u), std::max(hi.v, q.v)};
    }
    // The differences are taken in 64 bits because two 32-bit coordinates can lie further apart
    // than 32 bits hold.
    return {FrameCoordinate(int64_t{hi.u} - lo.u), FrameCoordinate(int64_t{hi.v} - lo.v)};
}

// Null for an index the table does not hold, so callers must test it. The pointer goes into the
// table and must not be used after a load, which may resize the table.
const model::TextureEntry* EntryOf(const Scene& scene, int32_t texture) {
    const auto& entries = scene.plan().textures.TextureEntries;
    if (texture < 0 || static_cast<size_t>(texture) >= entries.size()) return nullptr;
    return &entries[static_cast<size_t>(texture)];
}

// Turns the extent into a number of texels and compares it with the picture's side: extent 1000
// with texel 128000 gives 1000 * 32768 / 128000 = 256, an exact fit for a side of 256. A texel
// size of 0 never fits, which also avoids the division.
bool Fits(int32_t extent, int32_t texel, int16_t side, int64_t tolerance, bool strict) {
    if (texel == 0) return false;
    const int64_t d = std::llabs(int64_t{extent} * 32768 / texel - side);
    // With tolerance 2, strict accepts a difference of 0 or 1 and the other form accepts 2 as
    // well.
    return strict ? d < tolerance : d <= tolerance;
}

int16_t FitModeOf(const Scene& scene, int32_t plane, const Extents& e, int64_t tolerance, bool strict) {
    const Plane3& p = scene.PlaneAt(plane);
    const model::TextureEntry* t = EntryOf(scene, p.TextureIndex);
    // Without an entry the sides count as 0, so only an extent of nearly no texels can fit.
    const int16_t tw = t != nullptr ? t->Width : int16_t{0};
    const int16_t th = t != nullptr ? t->Height : int16_t{0};
    int16_t mode = 0;
    if (Fits(e.v, p.TexelSizeV, th, tolerance, strict)) mode |= 1;
    if (Fits(e.u, p.TexelSizeU, tw, tolerance, strict)) mode |= 2;
    return mode;
}

// The mark frame of a face: its plane frame about the texture axis origin.
struct MarkFrame {
    PlaneAxes axes;
    model::Vertex3 origin;
    std::array<int32_t, 3> Of(const model::Vertex3& p) const {
        // Subtracting as doubles keeps coordinates far apart from overflowing.
        const double x = double(p.x) - origin.x, y = double(p.height) - origin.height,
                     z = double(p.z) - origin.z;
        return {FrameCoordinate(x * axes.hx + y * axes.hy + z * axes.hz),
                FrameCoordinate(x * axes.sx + y * axes.sy + z * axes.sz), 0};
    }
};

MarkFrame MarkFrameOf(const Scene& scene, int32_t plane, double threshold) {
    const Plane3& f = scene.PlaneAt(plane);
    // The origin is stored by value, so a frame already made does not follow later changes to the
    // face's axis.
    return {PlaneFrameAxes(f.NormalX, f.NormalY, f.NormalZ, threshold), scene.VertexAt(f.AxisOrigin)};
}

std::array<int32_t, 6> AxisInMarkFrame(const Scene& scene, int32_t plane) {
    const Plane3& p = scene.PlaneAt(plane);
    const MarkFrame frame = MarkFrameOf(scene, plane, kFrameIntoThreshold);
    // The axis origin is also the frame's origin, so its three numbers come out as 0; the end
    // point carries the direction and length.
    const auto o = frame.Of(scene.VertexAt(p.AxisOrigin));
    const auto e = frame.Of(scene.VertexAt(p.AxisEnd));
    return {o[0], o[1], o[2], e[0], e[1], e[2]};
}

model::TextureMark& MarkAt(Scene& scene, int16_t m) {
    return scene.plan().textureMarks.TextureMarks[static_cast<size_t>(m)];
}

// The face's own settings into its mark, its axis as AxisInMarkFrame gave it.
void TakeFaceSettings(Scene& scene, int32_t plane, const std::array<int32_t, 6>& axis,
                      model::TextureMark& mark) {
    const Plane3& p = scene.PlaneAt(plane);
    // Any value but 0 counts as in use, which is what UpdateMarkedPlaneVisibility tests.
    mark.InUse = -1;
    mark.PlaneIndex = plane;
    mark.TextureIndex = p.TextureIndex;
    mark.PlaneFlags = static_cast<int16_t>(p.Flags);
    mark.TextureOffsetU = p.TextureOffsetU;
    mark.TextureOffsetV = p.TextureOffsetV;
    mark.TexelSizeU = p.TexelSizeU;
    mark.TexelSizeV = p.TexelSizeV;
    mark.AxisPoints = axis;
}

// A corner of the face when the point is one (a user's axis mostly runs between corners), so that the
// whole pool is searched only for a point off the corners; either way an equal vertex is shared.
int32_t AxisVertex(Scene& scene, int32_t plane, const model::Vertex3& v) {
    // Indices below 0 or past the vertex count are skipped before the vertex is read.
    for (const int32_t corner : scene.PlaneAt(plane).VertexIndices)
        if (corner >= 0 && corner < scene.VertexCount && scene.VertexAt(corner) == v) return corner;
    return scene.AddVertexNoBound(v.x, v.height, v.z);
}

void PutUserMark(Scene& scene, TextureLoader& textures, int16_t m, int32_t plane) {
    model::TextureMark& mark = MarkAt(scene, m);
    if (const model::TextureEntry* t = EntryOf(scene, mark.TextureIndex); t != nullptr && t->Loaded == 0) {
        std::string folder;
        // The name is copied because the load may resize the table and rewrites the entry the name
        // is stored in.
        const std::string name = t->FileName;
        mark.TextureIndex = textures.LoadTexture(name, folder);
    }
    mark.InUse = -1;
    mark.PlaneIndex = plane;
    Plane3& p = scene.PlaneAt(plane);
    // A texture index the table does not hold (a damaged file) leaves the builder's texture.
    if (EntryOf(scene, mark.TextureIndex) != nullptr) p.TextureIndex = mark.TextureIndex;
    p.TextureOffsetU = mark.TextureOffsetU;
    p.TextureOffsetV = mark.TextureOffsetV;
    p.TexelSizeU = mark.TexelSizeU;
    p.TexelSizeV = mark.TexelSizeV;
    // Either side can set the ProjectedTexture bits; all other flags of the face are cleared.
    p.Flags = static_cast<uint16_t>((p.Flags | static_cast<uint16_t>(mark.PlaneFlags)) & ProjectedTexture);
    // A pending axis is taken from the face this once and the bit is dropped. From the next build
    // on, the stored points are put onto the face instead.
    if ((mark.MarkFlags & model::MarkAxisPending) != 0) {
        mark.AxisPoints = AxisInMarkFrame(scene, plane);
        mark.MarkFlags = static_cast<uint8_t>(mark.MarkFlags & ~model::MarkAxisPending);
    } else {
        // Both points are worked out before the axis changes, because MarkFrameToPlane measures
        // from the face's current AxisOrigin. Setting the new origin first would shift the end
        // point.
        const model::Vertex3 o = MarkFrameToPlane(scene, plane, mark.AxisPoints[0], mark.AxisPoints[1]);
        const model::Vertex3 e = MarkFrameToPlane(scene, plane, mark.AxisPoints[3], mark.AxisPoints[4]);
        const int32_t io = AxisVertex(scene, plane, o);
        const int32_t ie = AxisVertex(scene, plane, e);
        Plane3& q = scene.PlaneAt(plane);
        q.AxisOrigin = io;
        q.AxisEnd = ie;
    }
    scene.PlaneAt(plane).MarkIndex = m;
}

}  // namespace

// The reverse of MarkFrame::Of: from the origin, u steps along the h axis and v along the s axis.
// With origin (100, 0, 50), h (1, 0, 0) and s (0, 1, 0), the point u 20, v 30 lands at x 120,
// height 30, z 50.
model::Vertex3 MarkFrameToPlane(const Scene& scene, int32_t plane, int32_t u, int32_t v) {
    const MarkFrame f = MarkFrameOf(scene, plane, kFrameBackThreshold);
    const PlaneAxes& a = f.axes;
    return {FrameCoordinate(f.origin.x + u * a.hx + v * a.sx),
            FrameCoordinate(f.origin.height + u * a.hy + v * a.sy),
            FrameCoordinate(f.origin.z + u * a.hz + v * a.sz)};
}

int16_t PlaneFitMode(const Scene& scene, int32_t plane, int64_t tolerance, bool strict) {
    return FitModeOf(scene, plane, TextureExtents(scene, plane), tolerance, strict);
}

int16_t ApplyTextureMark(Scene& scene, TextureLoader& textures, int16_t source, int16_t kind, int16_t serial,
                         int32_t plane) {
    if (plane == -1) return 0;
    // Both frames first: a face they cannot hold leaves the mark table as it was.
    const Extents e = TextureExtents(scene, plane);
    const std::array<int32_t, 6> axis = AxisInMarkFrame(scene, plane);
    Plane3& p = scene.PlaneAt(plane);
    // A zero texel size becomes 1 before the fit is judged, since Fits refuses a zero one.
    if (p.TexelSizeU == 0) p.TexelSizeU = 1;
    if (p.TexelSizeV == 0) p.TexelSizeV = 1;
    int16_t fit = FitModeOf(scene, plane, e, 2, false);
    // A fit in one direction only is kept when both texel sizes are equal; otherwise the face
    // counts as not fitted. A fit in both directions (3) has no such condition.
    if ((fit == 1 || fit == 2) && p.TexelSizeU != p.TexelSizeV) fit = 0;

    model::Plan& plan = scene.plan();
    int16_t m = model::FindTextureMark(plan, source, kind, serial);
    // A mark found without the defaults bit holds the user's settings, so it is put on the face
    // and not overwritten.
    if (m >= 0 && (MarkAt(scene, m).MarkFlags & model::MarkHoldsDefaults) == 0) {
        PutUserMark(scene, textures, m, plane);
        return -1;
    }
    if (m < 0) {
        m = model::AllocTextureMark(plan);
    } else {
        // A mark used again is unlinked before it is rewritten and linked once more at the end,
        // where a new mark is linked too.
        model::UnlinkTextureMark(plan, m);
    }
    model::TextureMark& mark = MarkAt(scene, m);
    mark.PartSource = source;
    mark.PartKind = kind;
    mark.PartSerial = serial;
    // Recorded before the fitting calls below, so the mark holds the builder's texel sizes, with
    // the kind of fit beside them in FitMode.
    TakeFaceSettings(scene, plane, axis, mark);
    mark.MarkFlags = static_cast<uint8_t>(mark.MarkFlags | model::MarkHoldsDefaults);
    mark.FitMode = fit;
    scene.PlaneAt(plane).MarkIndex = m;
    const char* why = "a fit beyond the face's limits leaves its texels as the builder set them";
    // At most one of the three calls runs, and with fit 0 none does. The extents are those
    // measured at the start.
    if (fit == 1) platform::Discard(FitPlaneTextureV(scene, plane, e.v), why);
    if (fit == 2) platform::Discard(FitPlaneTextureU(scene, plane, e.u), why);
    if (fit == 3) platform::Discard(FitPlaneTextureUV(scene, plane, e.u, e.v), why);
    model::LinkTextureMark(plan, m);
    return m;
}

void RecordPlaneTextureMark(Scene& scene, int32_t plane) {
    const int16_t m = scene.PlaneAt(plane).MarkIndex;
    if (m < 0) return;
    // Worked out before the stamp and the mark change, so a face whose frame overflows leaves both
    // alone.
    const std::array<int32_t, 6> axis = AxisInMarkFrame(scene, plane);
    model::BumpChangeStamp(scene.plan(), model::TagTextureMarks);
    model::TextureMark& mark = MarkAt(scene, m);
    TakeFaceSettings(scene, plane, axis, mark);
    // From here on the mark counts as the user's, and ApplyTextureMark will put it on the face
    // instead of refreshing it.
    mark.MarkFlags = static_cast<uint8_t>(mark.MarkFlags & ~model::MarkHoldsDefaults);
    mark.FitMode = PlaneFitMode(scene, plane, 2, true);
}

int16_t GetPlaneTextureMark(const Scene& scene, int32_t plane) {
    return scene.PlaneAt(plane).MarkIndex;
}

// selected is indexed by element number, and any value but 0 selects. An element past its end
// counts as not selected.
void UpdateMarkedPlaneVisibility(Scene& scene, std::span<const int16_t> selected, bool show) {
    const model::TextureMarkTable& t = scene.plan().textureMarks;
    for (int16_t i = 0; i < t.TextureMarkCount; ++i) {
        const model::TextureMark& m = t.TextureMarks[static_cast<size_t>(i)];
        if (m.InUse == 0 || m.PlaneIndex < 0 || m.PartSource < 0) continue;
        if (static_cast<size_t>(m.PartSource) >= selected.size() ||
            selected[static_cast<size_t>(m.PartSource)] == 0)
            continue;
        // A mark may name a plane the scene does not hold at the moment; it is passed over.
        if (m.PlaneIndex >= scene.PlaneCount) continue;
        Plane3& p = scene.PlaneAt(m.PlaneIndex);
        // Only the Hidden bit changes, so hiding and then showing a face keeps its other flags.
        p.Flags = show ? static_cast<uint16_t>(p.Flags & ~Hidden) : static_cast<uint16_t>(p.Flags | Hidden);
    }
}

void SetGaikou3DVisible(Scene& scene, bool visible) {
    const model::Plan& plan = scene.plan();
    // One slot for each element of the pool, so an element's index can be used directly; elements
    // of other kinds or layers stay 0 and their faces are left as they are.
    std::vector<int16_t> marks(plan.elements.ElementPool.size(), 0);
    for (model::ElementIndex i : model::LayerElements(plan, model::LayerGaikou)) {
        const model::ElementKind kind = plan.elements.At(i).Kind();
        if (kind == model::KindGaikouPart || kind == model::KindGaikouArea)
            marks[static_cast<size_t>(i.value())] = -1;
    }
    UpdateMarkedPlaneVisibility(scene, marks, visible);
}

}  // namespace threed
