/*
 * Adds exterior parts and area slabs to the 3-D scene. BuildGaikouPart takes place, turn and scale
 * from the element's first two points and its record, then hands the file's text to the reader
 * that the extension selects. BuildGaikouArea turns an outline into a prism: it adds a lower and
 * an upper ring of vertices, and AreaFace makes one plane from them for each face. Serials are
 * drawn from env.builds in a fixed order, so the order of the faces is part of their identity.
 */
#include "elements/placed_parts/exterior_parts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "model/geometry/geometry.h"
#include "model/geometry/polygon_helpers.h"
#include "model/plan.h"
#include "platform/capped_file.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "threed/model/jx3_model.h"
#include "threed/model/part_builders.h"
#include "threed/model/plane_builders.h"
#include "threed/model/quarnel_model.h"
#include "threed/model/tdd_model.h"

namespace fixtures {

using threed::kJimenSlot;
using threed::kSlabTexelSize;
using threed::Plane3;
using threed::Scene;

namespace {

constexpr platform::FileCap kGaikouModelCap{"3-D part file", 256 * platform::kMebibyte};
// A bit tested with a mask, unlike kConcreteArea, which is compared with the whole SubType.
constexpr int16_t kNotBuiltIn3D = 0x20;
constexpr int16_t kConcreteArea = 2;
constexpr std::string_view kConcreteTexture = "地面\\コンクリート1.jpg";
constexpr int16_t kHeightScaled = 1;

// Names shorter than three characters are taken whole, since size() - 3 would wrap round. The dot
// is not looked at. The unsigned char parameter matters for multibyte names, whose bytes can be
// negative as plain char, which tolower does not accept.
std::string LowerLastThree(std::string_view name) {
    std::string t(name.substr(name.size() >= 3 ? name.size() - 3 : 0));
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return t;
}

// The wanted size over the modelled extent; 1 when either gives nothing to scale by.
float Scale(int32_t wanted, int32_t from, int32_t to) {
    // Subtracted as double because the difference of two int32_t values can overflow. A wanted 900
    // over bounds of 0 to 1800 gives 0.5.
    const double extent = double(to) - from;
    return wanted > 0 && extent != 0 ? static_cast<float>(wanted / extent) : 1.0f;
}

// Fills the plane just past the counted ones and counts it at the end. The vertices must be in
// order round the face, at least three of them; the first two also become the plane's axis. The
// plane is its own parent and starts without holes.
void AreaFace(const GaikouBuildEnv& env, std::span<const int32_t> vertices, int16_t texture, int16_t kind,
              int32_t serial) {
    Scene& scene = env.scene;
    scene.ReservePlanes(1);
    const int32_t index = scene.PlaneCount;
    Plane3& p = scene.PlaneAt(index);
    p.VertexIndices.assign(vertices.begin(), vertices.end());
    p.CornerCount = static_cast<int16_t>(vertices.size());
    p.ParentPlane = index;
    p.NextHole = -1;
    p.Flags = 0;
    p.AxisOrigin = vertices[0];
    p.AxisEnd = vertices[1];
    p.TextureOffsetU = 0;
    p.TextureOffsetV = 0;
    int16_t count = p.CornerCount;
    scene.ComputePlaneNormal(p, count);
    p.TextureIndex = texture;
    // When the call fails, the sizes are written directly, so the face still has the slab's texel
    // size.
    if (!SetPlaneTexelSize(scene, index, kSlabTexelSize, kSlabTexelSize).ok()) {
        p.TexelSizeU = kSlabTexelSize;
        p.TexelSizeV = kSlabTexelSize;
    }
    ++scene.PlaneCount;
    // Comes after the count is raised, so the marked index is already that of a counted plane.
    env.builds.ApplyTextureMark(env.builds.GetPartSource(), kind, serial, index);
}

}  // namespace

platform::Status BuildGaikouPart(const GaikouBuildEnv& env, model::ElementIndex element) {
    const model::Plan& plan = env.scene.plan();
    if (!plan.elements.Holds(element)) return platform::Error("placed part: no such element");
    const model::PlanElement& el = plan.elements.At(element);
    // Two points are needed: the first is the place, the second gives the direction.
    if (!plan.records.GaikouPartRecords.Holds(el.KindIndex) || el.Count < 2)
        return platform::Error("placed part: no part record");
    const model::GaikouPartRecord& r = plan.records.GaikouPartRecords[el.KindIndex];
    const auto points = model::ElementVertices(el);
    const double dx = double(points[1].x) - points[0].x, dy = double(points[1].y) - points[0].y;
    // Points (0, 0) and (3, 4) give a length of 5 and the direction (0.6, 0.8). Different
    // whole-number points lie at least 1 apart, so the rounded length is 0 only for equal points.
    const double ld = platform::RoundHalfEven(std::sqrt(dx * dx + dy * dy));
    // Two equal points give no direction: the part faces along +x.
    const auto angle = static_cast<float>(ld == 0 ? 0.0 : model::AngleOfVector(dx / ld, dy / ld));
    // Scene order is x, height, z: the plan's y becomes the third coordinate.
    const std::array<int32_t, 3> place{points[0].x, r.GLHeight, points[0].y};
    const float fx = Scale(r.Width, r.ModelBounds[0].x, r.ModelBounds[1].x);
    const float fz = Scale(r.Depth, r.ModelBounds[0].y, r.ModelBounds[1].y);
    const float fh = el.SubType == kHeightScaled ? Scale(r.Height, r.Low, r.High) : 1.0f;

    // Tested before the extension, so a name outside the data folder is an error even for a file
    // type that builds nothing.
    const std::optional<std::filesystem::path> path =
        platform::ResolveUnder(env.reading.dataFolder, r.ModelFile);
    if (!path || !platform::IsInside(env.reading.dataFolder, *path))
        return platform::Error("placed part: the model file \"" + r.ModelFile +
                               "\" lies outside the data folder");
    const std::string kind = LowerLastThree(r.ModelFile);
    // An unknown extension returns success without the file being opened.
    if (kind != "jx3" && kind != "tdd" && kind != "3dq") return {};
    platform::Result<std::string> text = platform::ReadCappedFile(*path, kGaikouModelCap);
    if (!text) return text.error();
    ResetModelImport(env.scene, env.reading.import);
    // The readers get different placing data: jx3 the place, the turn and a scale of 1, tdd also
    // the three factors, 3dq neither place nor turn.
    if (kind == "jx3") {
        float scale = 1;
        return ReadJx3Model(env.reading, text.value(), scale, place, angle, element.value());
    }
    if (kind == "tdd")
        return ReadTddModel(env.reading, text.value(), {element.value(), place, angle, 0, 0, fx, fh, fz});
    ResetModelImport(env.reading.scene, env.reading.import);
    float scale = 1;
    return ReadQuarnelModel(env.reading, text.value(), scale);
}

void BuildGaikouArea(const GaikouBuildEnv& env, model::ElementIndex element) {
    Scene& scene = env.scene;
    const model::Plan& plan = scene.plan();
    if (!plan.elements.Holds(element)) return;
    const model::PlanElement& el = plan.elements.At(element);
    if ((el.SubType & kNotBuiltIn3D) != 0 || !plan.records.GaikouAreaRecords.Holds(el.KindIndex)) return;
    const model::GaikouAreaRecord& r = plan.records.GaikouAreaRecords[el.KindIndex];
    // The palette's "GL+" is the underside, its "高さ" the thickness.
    const auto t = static_cast<int16_t>(std::clamp<int32_t>(r.Height, std::numeric_limits<int16_t>::min(),
                                                            std::numeric_limits<int16_t>::max()));
    // With AboSwitch a thickness of 150 gives a base of -150 and a top at 0; without it a GLHeight
    // of 100 gives a slab from 100 to 250.
    const int32_t base = env.AboSwitch ? -t : r.GLHeight;
    const auto vertices = model::ElementVertices(el);
    std::vector<model::Point> poly(vertices.begin(), vertices.end());
    // The polygon is cut to the count CleanupPolygon returns, a negative one counting as 0. Fewer
    // than three points enclose no area, and nothing is built.
    poly.resize(static_cast<size_t>(std::max<int16_t>(model::CleanupPolygon(poly), 0)));
    const size_t m = poly.size();
    if (m < 3) return;
    std::vector<int32_t> bottom(m), top(m);
    for (size_t i = 0; i < m; ++i) {
        // The outline is walked backwards: with four points, i = 0 takes poly[3]. Both rings use
        // the same order, so bottom[i] lies directly under top[i] and the sides can pair them by
        // index.
        const model::Point p = poly[m - 1 - i];
        bottom[i] = scene.AddVertex(p.x, base, p.y);
        top[i] = scene.AddVertex(p.x, base + t, p.y);
    }
    const auto texture = static_cast<int16_t>(
        el.SubType == kConcreteArea ? env.builds.LoadTexture(kConcreteTexture, "")
                                    : env.builds.LoadTexture(env.builds.SurfaceTextureFile(kJimenSlot), ""));
    for (size_t i = 0; i < m; ++i) {
        // Drawn even when the slab is flat and the side is skipped, so the later serials do not
        // depend on the thickness: with four corners, top and underside always take the fifth and
        // sixth.
        const int32_t serial = env.builds.NextPartSerial();
        if (t == 0) continue;
        const size_t j = (i + 1) % m;
        const std::array<int32_t, 4> side{bottom[i], bottom[j], top[j], top[i]};
        AreaFace(env, side, texture, PartKindGaikouSide, serial);
    }
    AreaFace(env, top, texture, PartKindGaikouTop, env.builds.NextPartSerial());
    // Reversed against the top's order, so that the underside faces the opposite way.
    const std::vector<int32_t> under(bottom.rbegin(), bottom.rend());
    AreaFace(env, under, texture, PartKindGaikouBottom, env.builds.NextPartSerial());
}

}  // namespace fixtures
