/*
 * Puts the fittings of a floor into one wall face of the 3D scene. For each candidate fitting, the
 * wall's extent and line decide whether it belongs to the face, and its type then decides whether
 * it is built as an ordinary opening, a bay or a corner bay. The builders make textured planes
 * under the wall face, key them to the fitting, mark openings and load a 3D model where one is
 * named. The object keeps state between faces: a backing count per fitting and the set of corner
 * bays already built, so it has to live across the faces of one build.
 */
#include "elements/fittings/kabe_kaikou.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "elements/fittings/demado.h"
#include "elements/fittings/tategu_accessories.h"
#include "elements/fittings/tategu_models.h"
#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/plan.h"
#include "platform/numbers.h"
#include "summary/catalogue_lookups.h"
#include "threed/model/plane_builders.h"

namespace fittings {

namespace {

using model::ElementIndex;
using model::Point;
using model::Vertex3;

constexpr int16_t kTypeDemado = 2;  // the types a face treats apart
constexpr int16_t kTypeCornerDemado = 3;
constexpr int16_t kTypeHikichigaiDo = 8;
constexpr int16_t kTypeKaikou = 11;
constexpr int32_t kReach = 3;      // beyond the half wall a fitting's ends may lie off the face line
constexpr double kBackDepth = 20;  // of the backing face behind an opening

struct Unit {
    double x = 0;
    double y = 0;
};

// The direction of f1 to f2 over its length rounded; none for coincident ends.
std::optional<Unit> UnitOf(Point f1, Point f2) {
    // Dividing by the rounded length gives a vector only nearly of length one: for 10 by 10 the
    // length 14.14 becomes 14 and each component 0.714 instead of 0.707.
    const double dx = double(f2.x) - f1.x, dy = double(f2.y) - f1.y;
    const int32_t len = platform::Round32(std::sqrt(dx * dx + dy * dy));
    if (len == 0) return std::nullopt;
    return Unit{dx / len, dy / len};
}

Point Shifted(Point p, double ax, double ay) {
    return {platform::Round32(p.x + ax), platform::Round32(p.y + ay)};
}

// A fitting's ends on the face: taken along the face line (a x + b y + c = 0; swapped, and `reversed`,
// when the fitting was drawn against it), each moved half a wall in along it and out to the face.
struct FaceEnds {
    Point f1, f2;
    Unit u;  // along the face
    Unit n;  // out of the wall, to the face
    bool reversed = false;
};

std::optional<FaceEnds> EndsOnFace(Point f1, Point f2, double a, double b, double h) {
    std::optional<Unit> u = UnitOf(f1, f2);
    if (!u) return std::nullopt;
    FaceEnds e;
    // The direction is turned to run along (-b, a), which makes n point to the negative side of
    // the line. With a = 0, b = 1, h = 60, a fitting from (0,0) to (1000,0) is reversed and its
    // ends become (940,-60) and (60,-60).
    e.reversed = b * u->x - a * u->y > 0;
    if (e.reversed) {
        std::swap(f1, f2);
        u = Unit{-u->x, -u->y};
    }
    e.u = *u;
    e.n = Unit{-u->y, u->x};
    e.f1 = Shifted(f1, h * e.u.x + h * e.n.x, h * e.u.y + h * e.n.y);
    e.f2 = Shifted(f2, -h * e.u.x + h * e.n.x, -h * e.u.y + h * e.n.y);
    return e;
}

int32_t RoundedDistance(Point a, Point b) {
    return platform::Round32(std::hypot(double(b.x) - a.x, double(b.y) - a.y));
}

std::array<Vertex3, 4> Upright(Point a, Point b, int32_t sill, int32_t top) {
    // The plan's y becomes the scene's z and the height goes in between. The corners run along the
    // sill from a to b and back along the top; the faces built from them depend on this order.
    return {Vertex3{a.x, sill, a.y}, Vertex3{b.x, sill, b.y}, Vertex3{b.x, top, b.y}, Vertex3{a.x, top, a.y}};
}

// A face with the texture fitted once across it; -1 when the store refuses it.
int32_t Fitted(const OpeningBuildEnv& env, std::span<const Vertex3> corners, int32_t parent, int16_t texture,
               int32_t sizeU, int32_t sizeV) {
    auto count = static_cast<int16_t>(corners.size());
    const platform::Result<int32_t> r =
        threed::AddFittedPlane(env.scene, corners, count, parent, texture, sizeU, sizeV, 1);
    return r.ok() ? r.value() : -1;
}

void KeyFace(const OpeningBuildEnv& env, ElementIndex source, int16_t kind, int32_t plane) {
    // A refused face arrives as -1 and is passed over, so the callers can hand on the result of
    // Fitted untested. MarkOpening does the same.
    if (plane >= 0) env.builds.ApplyTextureMark(source, kind, 0, plane);
}

void MarkOpening(const OpeningBuildEnv& env, int32_t plane) {
    if (plane >= 0) env.scene.PlaneAt(plane).Flags |= threed::Opening;
}

int16_t SignOf(int64_t v) {
    return static_cast<int16_t>((v > 0) - (v < 0));
}

std::string CatalogueName(const OpeningBuildEnv& env, const model::TateguRecord& r) {
    platform::Result<std::string> name = summary::GetTateguTexture(env.db, r.SheetID);
    // A failed lookup counts as no name, so the search for a picture goes on with the record's own
    // texture.
    return name.ok() ? name.value() : std::string();
}

// The picture of each type: a stem, numbered by the leaf count or not. The front door and the double
// door take theirs by leaf count instead (kByLeaves).
struct TypePicture {
    std::string_view stem;
    bool numbered = false;
    std::string_view extension = ".bmp";
};
constexpr std::string_view kByLeaves = "";

// The position in this table is the fitting type, so rows cannot be reordered: row 5 belongs to
// kTypeGenkanDoor and row 11 to kTypeKaikou.
constexpr std::array<TypePicture, 16> kTypePictures{{
    {"高窓", true},
    {"掃出障子", true},
    {"mado", true},
    {"mado", true},
    {"玄関引戸"},
    {kByLeaves},
    {"片開戸"},
    {kByLeaves},
    {"mado", true},
    {"door", true},
    {"ｼｬｯﾀｰ"},
    {"開口"},
    {"FIX窓"},
    {"開き窓"},
    {"上下窓"},
    {"ｼﾞｬﾛｼﾞｰ窓"},
}};

constexpr int16_t kTypeGenkanDoor = 5;

std::optional<std::string_view> ByLeaves(int16_t type, int16_t maisu) {
    // The front door has a picture for every leaf count, with 7 treated apart. The other type that
    // comes here has one for 1 to 3 leaves only, and none otherwise.
    if (type == kTypeGenkanDoor) return maisu == 7 ? "片袖スリット.jpg" : "玄関ﾄﾞｱｰ.bmp";
    switch (maisu) {
        case 1:
            return "玄関親子1.bmp";
        case 2:
            return "両開戸.bmp";
        case 3:
            return "玄関親子3.bmp";
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> TateguTypePicture(int16_t type, int16_t maisu) {
    if (type < 0 || static_cast<size_t>(type) >= kTypePictures.size()) return std::nullopt;
    const TypePicture& t = kTypePictures[static_cast<size_t>(type)];
    std::string name(kTateguPictureFolder);
    if (t.stem == kByLeaves) {
        const std::optional<std::string_view> leaves = ByLeaves(type, maisu);
        if (!leaves) return std::nullopt;
        return name + std::string(*leaves);
    }
    name += t.stem;
    // Numbered pictures exist as 1 to 4 and larger leaf counts wrap around: 4 gives 4, 5 gives 1
    // and 6 gives 2.
    if (t.numbered) name += std::to_string(((maisu - 1) & 3) + 1);
    return name + std::string(t.extension);
}

std::vector<std::string> TateguTypePictureNames() {
    std::vector<std::string> names;
    const auto add = [&names](const std::optional<std::string>& n) {
        if (n && std::find(names.begin(), names.end(), *n) == names.end()) names.push_back(*n);
    };
    for (int16_t type = 0; type < static_cast<int16_t>(kTypePictures.size()); ++type)
        for (int16_t maisu = 1; maisu <= 8; ++maisu) add(TateguTypePicture(type, maisu));
    return names;
}

std::optional<std::string> TateguTextureName(const OpeningBuildEnv& env, ElementIndex fitting) {
    const model::TateguRecord* r = TateguOf(env.scene.plan(), fitting);
    if (r == nullptr) return std::nullopt;
    // The order is the rule: the catalogue's picture wins, then the texture stored in the record,
    // and the picture of the type is the last resort.
    if (std::string name = CatalogueName(env, *r); !name.empty()) return name;
    if (!r->Texture.empty()) return r->Texture;
    return TateguTypePicture(r->Type, r->Maisu);
}

std::optional<int16_t> LoadTateguTexture(const OpeningBuildEnv& env, ElementIndex fitting) {
    const std::optional<std::string> name = TateguTextureName(env, fitting);
    if (!name) return std::nullopt;
    return static_cast<int16_t>(env.builds.LoadTexture(*name, ""));
}

int32_t MakeKariKaikouFace(const OpeningBuildEnv& env, ElementIndex source, int32_t plane, int16_t serial) {
    threed::Scene& scene = env.scene;
    // Only an index of an existing plane is accepted; this also turns away the -1 of a face that
    // could not be made.
    if (plane < threed::Scene::PlaneBase || plane >= scene.PlaneCount) return -1;
    std::vector<Vertex3> moved;
    std::vector<int16_t> order;
    {
        const threed::Plane3& p = scene.PlaneAt(plane);
        for (int16_t k = 0; k < p.CornerCount; ++k) {
            const Vertex3& v = scene.VertexAt(p.VertexIndices[static_cast<size_t>(k)]);
            // Each corner moves 20 against the plane's normal: with the normal (0, 0, 1) a corner
            // at z = 60 goes to z = 40. NormalY belongs to the height.
            moved.push_back({platform::Round32(v.x - kBackDepth * p.NormalX),
                             platform::Round32(v.height - kBackDepth * p.NormalY),
                             platform::Round32(v.z - kBackDepth * p.NormalZ)});
            order.push_back(k);
        }
    }
    const int16_t texture = OpeningSlotTexture(env, kKariKaikouSlot);
    const platform::Result<int32_t> r =
        threed::AddPolygonPlane(scene, moved, order, static_cast<int16_t>(order.size()), texture);
    if (!r.ok() || r.value() >= scene.PlaneCount) return -1;
    // The serial number tells the backings of one fitting apart, since the same fitting can open
    // more than one face.
    env.builds.ApplyTextureMark(source, PartKindOpeningBack, serial, r.value());
    return r.value();
}

void KabeKaikou::BuildKabeKaikou(model::FloorIndex floor, Point p1, Point p2, int32_t wallFace,
                                 int16_t skipKaikou) {
    // The floor is checked before it selects a layer head, so no other floor value reaches that
    // table.
    if (floor != model::kFloor1 && floor != model::kFloor2 && floor != model::kFloor3) return;
    const model::Plan& plan = env_.scene.plan();
    std::vector<ElementIndex> layer;
    const model::ElementIndex head = plan.elements.LayerHeads[model::KaiToTateguLayer(floor)].Head;
    // The chain is copied into a list first, so that both entry points share one routine, and a
    // caller with its own candidates can go there directly.
    for (const ElementIndex e : model::ElementChain(plan, head, model::ChainLink::Layer)) layer.push_back(e);
    BuildKabeKaikouOf(floor, p1, p2, wallFace, skipKaikou, layer);
}

void KabeKaikou::BuildKabeKaikouOf(model::FloorIndex floor, Point p1, Point p2, int32_t wallFace,
                                   int16_t skipKaikou, std::span<const ElementIndex> candidates) {
    const model::Plan& plan = env_.scene.plan();
    model::LineEquation line = model::LineCoefficients(p1, p2);
    const double norm = std::sqrt(line.a * line.a + line.b * line.b);
    if (norm < 0.00001) return;
    // Scaling the coefficients to a normal of length one makes a x + b y + c a distance in plan
    // units, which the reach test below relies on. A wall with coincident ends has left by then.
    line = {line.a / norm, line.b / norm, line.c / norm};
    if (floor != model::kFloor1 && floor != model::kFloor2 && floor != model::kFloor3) return;
    // The extent is compared along the axis in which the wall is longer, so a slanting wall is
    // measured where its ends lie furthest apart; a tie goes to x.
    const bool horizontal = std::abs(int64_t{p1.x} - p2.x) >= std::abs(int64_t{p1.y} - p2.y);
    for (const ElementIndex fitting : candidates) {
        const model::PlanElement& e = plan.elements.At(fitting);
        const model::TateguRecord* r = TateguOf(plan, fitting);
        const std::span<const Point> ends = model::ElementVertices(e);
        if (r == nullptr || ends.size() < 2) continue;
        const Point f1 = ends[0], f2 = ends[1];
        // Only the midpoint is held against the wall's extent.
        const int64_t m = horizontal ? (int64_t{f1.x} + f2.x) / 2 : (int64_t{f1.y} + f2.y) / 2;
        const int64_t c1 = horizontal ? p1.x : p1.y, c2 = horizontal ? p2.x : p2.y;
        // Equal signs mean that both wall ends lie on the same side of the midpoint. For a wall
        // from 0 to 3000, 1500 gives -1 and 1 and stays, while 4000 gives -1 twice and is skipped.
        // A midpoint exactly on an end gives 0 for that end and stays.
        if (SignOf(c1 - m) == SignOf(c2 - m)) continue;
        const auto off = [&line](Point f) { return std::abs(line.a * f.x + line.b * f.y + line.c); };
        const double reach = env_.KabeHalfWidth + kReach;
        // Both ends must be strictly nearer than the reach: with a half width of 60 the limit is
        // 63, so a fitting that crosses the wall at an angle drops out.
        if (!(off(f1) < reach && off(f2) < reach)) continue;
        if (skipKaikou != 0 && r->Type == kTypeKaikou) continue;
        const std::string modelName = GetTateguModelName(env_, fitting);
        // With a 3D model the face gets the plain opening picture, because the model itself shows
        // the fitting. Without one it gets the fitting's own picture, or texture 0 when none is
        // found.
        const int16_t picture = !modelName.empty()
                                    ? static_cast<int16_t>(env_.builds.LoadTexture(kKaikouPicture, ""))
                                    : LoadTateguTexture(env_, fitting).value_or(int16_t{0});
        if (r->Type == kTypeDemado) {
            Bay(floor, fitting, f1, f2, wallFace, picture, modelName, line.a, line.b);
        } else if (r->Type == kTypeCornerDemado) {
            CornerBay(floor, fitting, f1, f2, wallFace, picture, modelName);
        } else {
            Ordinary(floor, fitting, f1, f2, wallFace, picture, modelName, line.a, line.b);
        }
    }
}

void KabeKaikou::Ordinary(model::FloorIndex floor, ElementIndex fitting, Point f1, Point f2, int32_t wallFace,
                          int16_t picture, const std::string& modelName, double a, double b) {
    const model::Plan& plan = env_.scene.plan();
    const model::TateguRecord& r = *TateguOf(plan, fitting);
    const int16_t code = plan.elements.At(fitting).SubType;
    const std::optional<FaceEnds> ends = EndsOnFace(f1, f2, a, b, env_.KabeHalfWidth);
    if (!ends) return;
    f1 = ends->f1;
    f2 = ends->f2;
    const Unit* u = &ends->u;
    const Unit n = ends->n;
    const bool reversed = ends->reversed;
    const double h = env_.KabeHalfWidth;
    // Narrower than the wall: the narrowed ends have crossed, and there is no clear opening to fill.
    if ((double(f2.x) - f1.x) * u->x + (double(f2.y) - f1.y) * u->y <= 0) return;
    const int32_t top = model::GetKaiFloorLevel(plan, floor) + OpeningTop(r);
    // Heights are measured from the top edge: the opening's top is set above the floor level, and
    // the sill follows from the record's height.
    const int32_t sill = top - r.Height;
    const int32_t w = RoundedDistance(f1, f2) - 1;

    // The side panel is where the sliding leaf stands beside the opening. The last condition holds
    // when codes 2 and 3 meet a reversed face or codes 0 and 1 one that is not, so a panel appears
    // on one side of the wall only.
    if (r.Type == kTypeHikichigaiDo && (r.Maisu == 1 || r.Maisu == 5 || r.Maisu == 6) &&
        ((code & 3) >= 2) != !reversed) {
        // The panel is one leaf wide: for w = 1600 that is 1600 with Maisu 1, 800 with 5 and 533
        // with 6.
        const double s = platform::RoundHalfEven(double(w) / (r.Maisu == 1 ? 1 : r.Maisu == 5 ? 2 : 3));
        // Adding n once puts the panel one unit in front of the face, so the two do not lie in the
        // same plane.
        const auto at = [&](Point p, double k) { return Shifted(p, k * u->x + n.x, k * u->y + n.y); };
        // An odd code puts the panel before f1, an even one beyond f2. For an opening from 0 to
        // 801 with w = 800 and one leaf, it runs from -800 to 1 or from 800 to 1601.
        const Point c0 = (code & 1) != 0 ? at(f1, -s) : at(f1, w);
        const Point c1 = (code & 1) != 0 ? at(f2, -w) : at(f2, s);
        const std::array<Vertex3, 4> panel = Upright(c0, c1, sill, top);
        if (modelName.empty()) {
            const int16_t own = LoadTateguTexture(env_, fitting).value_or(int16_t{0});
            KeyFace(env_, fitting, PartKindSidePanel, Fitted(env_, panel, wallFace, own, w, r.Height));
        } else {
            const int32_t front = Fitted(env_, panel, wallFace, picture, w, r.Height);
            KeyFace(env_, fitting, PartKindSidePanel, front);
            MarkOpening(env_, front);
            // The inside of the pocket, back at the wall's centre line, dressed as the wall.
            const double dx = double(c1.x) - c0.x, dy = double(c1.y) - c0.y;
            const double len = std::hypot(dx, dy);
            if (len > 0) {
                // (dy, -dx) points opposite to n, so the inner face moves half a wall into the
                // wall.
                const double mx = h * dy / len, my = -h * dx / len;
                const std::array<Vertex3, 4> inner =
                    Upright(Shifted(c0, mx, my), Shifted(c1, mx, my), sill, top);
                const bool wall = wallFace >= threed::Scene::PlaneBase && wallFace < env_.scene.PlaneCount;
                const int16_t texture = wall ? env_.scene.PlaneAt(wallFace).TextureIndex : int16_t{0};
                const int32_t back =
                    Fitted(env_, inner, wallFace, texture, RoundedDistance(c0, c1), r.Height);
                KeyFace(env_, fitting, PartKindSidePanel, back);
                if (back >= 0 && wall) {
                    const threed::Plane3& wf = env_.scene.PlaneAt(wallFace);
                    threed::Plane3& bp = env_.scene.PlaneAt(back);
                    // Taking over the wall's texture axes and texel sizes replaces the single
                    // fitted picture, so the pattern continues that of the wall face.
                    bp.AxisOrigin = wf.AxisOrigin;
                    bp.AxisEnd = wf.AxisEnd;
                    bp.TexelSizeU = wf.TexelSizeU;
                    bp.TexelSizeV = wf.TexelSizeV;
                }
            }
        }
    }

    const std::array<Vertex3, 4> rectangle = Upright(f1, f2, sill, top);
    const int32_t face = Fitted(env_, rectangle, wallFace, picture, w, r.Height);
    // Seen from the face the picture runs from its far end.
    if (face >= 0 && !reversed) env_.scene.PlaneAt(face).TexelSizeU = -env_.scene.PlaneAt(face).TexelSizeU;
    KeyFace(env_, fitting, PartKindOpening, face);
    MarkOpening(env_, face);
    if (r.Type != kTypeKaikou && face >= 0) {
        // The count stays in the object between calls, so the first face of a fitting gets serial
        // 1 and the next gets 2. A plain opening has no backing and is not counted.
        int16_t& made = backings_[fitting.value()];
        MakeKariKaikouFace(env_, fitting, face, ++made);
    }
    if ((r.Flags & kTateguHisashiBit) != 0) BuildHisashi(env_, f1, f2, top, fitting);
    if ((r.Flags & kTateguAmadoBit) != 0) {
        // The shutter bit chooses the kind of storm shutter and has an effect only together with
        // kTateguAmadoBit.
        if ((r.Flags & kTateguShutterBit) != 0) {
            BuildShutterAmado(env_, f1, f2, top, fitting);
        } else {
            BuildAmado(env_, f1, f2, top, fitting, false);
        }
    }
    if ((r.Flags & kTateguKousiBit) != 0) BuildMenKousi(env_, f1, f2, top, fitting);
    // The planes above are made for either direction, but the model is loaded only from a face
    // that is not reversed, so two faces running opposite ways do not both load it.
    if (modelName.empty() || reversed) return;
    Point ma = f1, mb = f2;
    int16_t side = 0;
    // The two low bits work separately: bit 1 swaps the ends, bit 0 selects side 1. Code 3 does
    // both.
    switch (code & 3) {
        case 1:
            side = 1;
            break;
        case 2:
            std::swap(ma, mb);
            break;
        case 3:
            std::swap(ma, mb);
            side = 1;
            break;
        default:
            break;
    }
    // Codes 2 and 3 belong to the other side of the wall, so the model's base line moves back by
    // the wall width from this face.
    if ((code & 3) >= 2) {
        const double wd = env_.KabeWidth;
        ma = Shifted(ma, -wd * n.x, -wd * n.y);
        mb = Shifted(mb, -wd * n.x, -wd * n.y);
    }
    LoadTateguModel(env_, fitting, floor, ma, mb, modelName, side);
}

void KabeKaikou::Bay(model::FloorIndex floor, ElementIndex fitting, Point f1, Point f2, int32_t wallFace,
                     int16_t picture, const std::string& modelName, double a, double b) {
    const model::Plan& plan = env_.scene.plan();
    const model::TateguRecord& r = *TateguOf(plan, fitting);
    const std::optional<FaceEnds> ends = EndsOnFace(f1, f2, a, b, env_.KabeHalfWidth);
    if (!ends) return;
    f1 = ends->f1;
    f2 = ends->f2;
    const int32_t top = model::GetKaiFloorLevel(plan, floor) + OpeningTop(r);
    const int32_t sill = top - r.Height;
    if (modelName.empty()) {
        // Without a model the bay's builder receives the picture and the wall face and does the
        // whole job; no separate opening plane is made here.
        BuildDemado(env_, fitting, f1, f2, f1, sill, picture, wallFace);
        return;
    }
    const int32_t face =
        Fitted(env_, Upright(f1, f2, sill, top), wallFace, picture, RoundedDistance(f1, f2) - 1, r.Height);
    KeyFace(env_, fitting, PartKindOpening, face);
    MarkOpening(env_, face);
    LoadTateguModel(env_, fitting, floor, f1, f2, modelName, 0);
}

void KabeKaikou::CornerBay(model::FloorIndex floor, ElementIndex fitting, Point f1, Point f2,
                           int32_t wallFace, int16_t picture, const std::string& modelName) {
    // A wing does not depend on the face that meets it: a second visit would only copy it.
    if (!cornerWings_.insert(fitting.value()).second) return;
    const model::Plan& plan = env_.scene.plan();
    const model::TateguRecord& r = *TateguOf(plan, fitting);
    const int16_t code = static_cast<int16_t>(plan.elements.At(fitting).SubType & 3);
    const std::optional<Unit> u = UnitOf(f1, f2);
    if (!u) return;
    const Unit n{-u->y, u->x};
    const double h = env_.KabeHalfWidth;
    // Both ends move by the same vector, so the wing keeps its length, unlike in EndsOnFace. With
    // h = 60 and a fitting along x, code 0 shifts by (60, 60), 1 by (-60, 60), 2 by (-60, -60) and
    // 3 by (60, -60).
    const double along = code == 0 || code == 3 ? h : -h;
    const double out = code <= 1 ? h : -h;
    const double mx = along * u->x + out * n.x, my = along * u->y + out * n.y;
    f1 = Shifted(f1, mx, my);
    f2 = Shifted(f2, mx, my);
    const int32_t top = model::GetKaiFloorLevel(plan, floor) + OpeningTop(r);
    if (modelName.empty()) {
        const int32_t sill = top - r.Height;
        // Codes 2 and 3 lie on the other side, so their ends are handed over swapped; the flag is
        // true for the odd code of each pair.
        if (code <= 1) {
            BuildCornerDemado(env_, fitting, f1, f2, f1, sill, code == 1, picture);
        } else {
            BuildCornerDemado(env_, fitting, f2, f1, f2, sill, code == 3, picture);
        }
        return;
    }
    const ElementIndex parent = plan.elements.At(fitting).GroupParent;
    // When the group parent is itself a fitting, the opening takes its height and is keyed to it,
    // while the model is still loaded for the wing. Otherwise the wing stands for itself.
    const ElementIndex g = TateguOf(plan, parent) != nullptr ? parent : fitting;
    const int16_t gh = TateguOf(plan, g)->Height;
    if (code >= 2) std::swap(f1, f2);
    const int16_t side = code == 0 || code == 2 ? 1 : 0;
    const int32_t face =
        Fitted(env_, Upright(f1, f2, top - gh, top), wallFace, picture, RoundedDistance(f1, f2) - 1, gh);
    KeyFace(env_, g, PartKindOpening, face);
    MarkOpening(env_, face);
    LoadTateguModel(env_, fitting, floor, f1, f2, modelName, side);
}

}  // namespace fittings
