/*
 * Builds the 3-D planes of a bay window and of one wing of a corner bay. Each shape lists its
 * points in a local frame, x along the opening, height up and y out of the wall; PlaceLocalPoints
 * sets the list along the opening and on the sill, and BayFaces makes planes that name points by
 * their place in it. The order of the list therefore carries the geometry: the ring at the sill,
 * the ring at the head, the eave's underside, then its top. Kind and serial key each face's
 * texture mark.
 */
#include "elements/fittings/demado.h"

#include <cmath>
#include <vector>

#include "model/plan.h"
#include "platform/numbers.h"
#include "threed/model/part_builders.h"
#include "threed/model/plane_builders.h"
#include "threed/model/wall_faces.h"

namespace fittings {

namespace {

using model::ScenePoint;
using model::Vertex3;

int32_t Mm(double v) {
    return platform::Round32(v);
}

// Everything the faces of one bay share. The planes index into p, so p has to hold the placed
// points before the first face is added.
struct BayFaces {
    const OpeningBuildEnv& env;
    model::ElementIndex fitting;
    std::vector<Vertex3> p;
    int16_t picture = 0;
    int32_t height = 0;

    int16_t Slot(int16_t slot) const { return OpeningSlotTexture(env, slot); }
    // A plane that could not be made gets no mark, and the build goes on with the next face.
    void Key(const platform::Result<int32_t>& r, int16_t kind, int16_t serial) const {
        if (r.ok()) env.builds.ApplyTextureMark(fitting, kind, serial, r.value());
    }
    void Quad(int16_t i0, int16_t i1, int16_t i2, int16_t i3, int16_t texture, int16_t kind,
              int16_t serial) const {
        Key(threed::AddQuadPlane(env.scene, p, i0, i1, i2, i3, texture, false), kind, serial);
    }
    void Triangle(int16_t i0, int16_t i1, int16_t i2, int16_t texture, int16_t kind, int16_t serial) const {
        Key(threed::AddTrianglePlane(env.scene, p, i0, i1, i2, texture), kind, serial);
    }
    void Polygon(const std::vector<int16_t>& indices, int16_t texture, int16_t kind, int16_t serial) const {
        const platform::Result<int32_t> r =
            threed::AddPolygonPlane(env.scene, p, indices, static_cast<int16_t>(indices.size()), texture);
        // A polygon the store did not count keys nothing.
        if (r.ok() && r.value() < env.scene.PlaneCount) Key(r, kind, serial);
    }
    // A pane of the picture, stretched once over its extent by the height.
    void Glass(int16_t i0, int16_t i1, int16_t i2, int16_t i3, int32_t extentU, int16_t serial) const {
        // extentU is the pane's own width, measured along a slanted side rather than along the
        // wall, so that the picture fits each pane once.
        const platform::Result<int32_t> r =
            threed::AddQuadPlane(env.scene, p, i0, i1, i2, i3, picture, false);
        if (!r.ok()) return;
        platform::Discard(threed::FitPlaneTextureUV(env.scene, r.value(), extentU, height),
                          "a failed fit keeps the pane's default texels");
        Key(r, PartKindOpening, serial);
    }
    // Adds a plane for the opening and hangs it into the wall face as a hole. It is not keyed, so
    // no texture mark is applied to it here.
    void Hole(int16_t i0, int16_t i1, int16_t i2, int16_t i3, int32_t wallFace) const {
        if (wallFace < 0) return;
        const int16_t texture = static_cast<int16_t>(env.builds.LoadTexture(kBayKaikouPicture, ""));
        const platform::Result<int32_t> r =
            threed::AddQuadPlane(env.scene, p, i0, i1, i2, i3, texture, false);
        if (!r.ok()) return;
        env.scene.PlaneAt(r.value()).Flags |= threed::Opening;
        threed::AddPlaneHole(env.scene, wallFace, r.value());
    }
};

// The same points at height h.
void RaisedCopy(std::vector<ScenePoint>& pts, size_t from, size_t count, int32_t h) {
    // The height is replaced, not added to, so h is absolute above the sill. Points are read by
    // index on each round because push_back may move the vector.
    for (size_t k = 0; k < count; ++k) pts.push_back({pts[from + k].x, h, pts[from + k].y});
}

}  // namespace

void BuildDemado(const OpeningBuildEnv& env, model::ElementIndex fitting, model::Point f1, model::Point f2,
                 model::Point origin, int32_t sill, int16_t picture, int32_t wallFace) {
    const model::TateguRecord* rec = TateguOf(env.scene.plan(), fitting);
    if (rec == nullptr) return;
    const double dx = static_cast<double>(f2.x) - f1.x, dy = static_cast<double>(f2.y) - f1.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return;
    const double ux = dx / len, uy = dy / len;
    const int16_t shape = rec->Maisu;
    // The hood is the wider, higher eave. Without it the eave stays flush with the glass and its
    // fascia is only 10 high.
    const bool hood = !env.AboSwitch && (rec->Flags & kTateguHisashiBit) != 0;
    const int32_t h = rec->Height;
    BayFaces b{env, fitting, {}, picture, h};
    std::vector<ScenePoint> l;
    const auto place = [&] { b.p = PlaceLocalPoints(l, ux, uy, origin, sill); };
    const int16_t gaiheki = b.Slot(threed::kGaiheki1Slot);
    if (shape == 1) {
        // Up to a length of 600 the apex stands out by half the length, so the sides keep 45
        // degrees: 400 long gives 200 deep.
        const int32_t d = len > 600 ? 500 : Mm(len / 2);
        // Width of one slanted pane: a length of 1200 gives sqrt(600 * 600 + 500 * 500), about
        // 781.
        const int32_t s = Mm(std::sqrt((len / 2) * (len / 2) + double(d) * d));
        const int32_t m = Mm(len / 2), n = Mm(len);
        const int32_t e = hood ? 100 : 0, rise = hood ? 100 : 10;
        // Points 0-2 lie at the sill, 3-5 at the head, 6-8 under the eave, 9-11 on its upper edge,
        // and 12 is the roof's peak on the wall.
        l = {{0, 0, 0}, {m, 0, d}, {n, 0, 0}, {0, h, 0}, {m, h, d}, {n, h, 0}};
        l.insert(l.end(), {{-e, h, 0},
                           {m, h, d + e},
                           {Mm(len + e), h, 0},
                           {-e, h + rise, 0},
                           {m, h + rise, d + e},
                           {Mm(len + e), h + rise, 0},
                           {m, h + (hood ? 370 : 270), 0}});
        place();
        b.Glass(0, 1, 4, 3, s, 0);
        b.Glass(1, 2, 5, 4, s, 1);
        // Listed against the turn of the sill ring, so that the bottom faces down while the panes
        // face out; the eave's underside is reversed for the same reason.
        b.Triangle(2, 1, 0, gaiheki, PartKindBayBottom, 2);
        // When AboSwitch leaves the underside out, serial 3 stays unused and the later faces keep
        // their numbers, and with them their marks. The other shapes do the same.
        if (!env.AboSwitch) b.Triangle(6, 8, 7, b.Slot(threed::kNokiuraSlot), PartKindBayEave, 3);
        b.Quad(6, 7, 10, 9, b.Slot(kBayFasciaSlot), PartKindBayEave, 4);
        b.Quad(7, 8, 11, 10, b.Slot(kBayFasciaSlot), PartKindBayEave, 5);
        b.Triangle(9, 10, 12, b.Slot(kBayRoofSlot), PartKindBayEave, 6);
        b.Triangle(10, 11, 12, b.Slot(kBayRoofSlot), PartKindBayEave, 7);
        // The hole is the flat rectangle between the two wall ends, sill to head; the apex points
        // take no part in it.
        b.Hole(0, 2, 5, 3, wallFace);
    } else if (shape == 2) {
        const int32_t n = Mm(len);
        // Points 0-3 are the sill ring, 4-7 the head ring, 8-11 the eave's underside and 12-15 its
        // top. The box stands out 400.
        l = {{0, 0, 0}, {0, 0, 400}, {n, 0, 400}, {n, 0, 0}};
        RaisedCopy(l, 0, 4, h);
        // The top points at the wall are higher than those in front, 325 against 100 with the hood
        // and 225 against 10 without. The roof therefore falls outwards and the fascia at the two
        // ends is tapered.
        if (hood) {
            l.insert(l.end(), {{-100, h, 0},
                               {-100, h, 500},
                               {Mm(len + 100), h, 500},
                               {Mm(len + 100), h, 0},
                               {-100, h + 325, 0},
                               {-100, h + 100, 500},
                               {Mm(len + 100), h + 100, 500},
                               {Mm(len + 100), h + 325, 0}});
        } else {
            l.insert(l.end(), {{0, h, 0},
                               {0, h, 400},
                               {n, h, 400},
                               {n, h, 0},
                               {0, h + 225, 0},
                               {0, h + 10, 400},
                               {n, h + 10, 400},
                               {n, h + 225, 0}});
        }
        place();
        b.Glass(0, 1, 5, 4, 400, 0);
        b.Glass(1, 2, 6, 5, static_cast<int32_t>(std::trunc(len)), 1);
        b.Glass(2, 3, 7, 6, 400, 2);
        b.Quad(0, 3, 2, 1, gaiheki, PartKindBayBottom, 3);
        if (!env.AboSwitch) b.Quad(8, 11, 10, 9, b.Slot(threed::kNokiuraSlot), PartKindBayEave, 4);
        b.Quad(8, 9, 13, 12, b.Slot(kBayFasciaSlot), PartKindBayEave, 5);
        b.Quad(9, 10, 14, 13, b.Slot(kBayFasciaSlot), PartKindBayEave, 6);
        b.Quad(10, 11, 15, 14, b.Slot(kBayFasciaSlot), PartKindBayEave, 7);
        b.Quad(13, 14, 15, 12, b.Slot(kBayRoofSlot), PartKindBayEave, 8);
        b.Hole(0, 3, 7, 4, wallFace);
    } else if (shape == 3 || shape == 7) {
        const int32_t n = Mm(len);
        // The corners are set in by 300 and out by 300. A length of 1800 gives a front pane 1200
        // wide between the two slanted ones.
        l = {{0, 0, 0}, {300, 0, 300}, {Mm(len - 300), 0, 300}, {n, 0, 0}};
        RaisedCopy(l, 0, 4, h);
        if (hood) {
            l.insert(l.end(), {{-141, h, 0}, {262, h, 392}, {Mm(len - 262), h, 392}, {Mm(len + 141), h, 0}});
        } else {
            l.insert(l.end(), {{0, h, 0}, {300, h, 300}, {Mm(len - 300), h, 300}, {n, h, 0}});
        }
        // Copies points 8-11, so the two rings and the eave's underside must already be in place,
        // and nothing else. The top becomes 12-15, and the two peaks pushed next become 16 and 17.
        RaisedCopy(l, 8, 4, h + (hood ? 100 : 10));
        const int32_t apex = h + (hood ? 325 : 235);
        const int32_t inset = hood ? 566 : 300;
        l.push_back({inset, apex, 0});
        l.push_back({Mm(len - inset), apex, 0});
        place();
        // Width of a slanted pane, 300 times the square root of 2, cut to a whole number.
        constexpr int32_t kSlant = 424;
        b.Glass(0, 1, 5, 4, kSlant, 0);
        b.Glass(1, 2, 6, 5, static_cast<int32_t>(std::trunc(len - 600)), 1);
        b.Glass(2, 3, 7, 6, kSlant, 2);
        b.Quad(0, 3, 2, 1, gaiheki, PartKindBayBottom, 3);
        if (!env.AboSwitch) b.Quad(10, 9, 8, 11, b.Slot(threed::kNokiuraSlot), PartKindBayEave, 4);
        for (int16_t k = 0; k < 3; ++k)
            b.Quad(static_cast<int16_t>(8 + k), static_cast<int16_t>(9 + k), static_cast<int16_t>(13 + k),
                   static_cast<int16_t>(12 + k), b.Slot(kBayFasciaSlot), PartKindBayEave,
                   static_cast<int16_t>(5 + k));
        b.Triangle(12, 13, 16, b.Slot(kBayRoofSlot), PartKindBayEave, 8);
        b.Quad(13, 14, 17, 16, b.Slot(kBayRoofSlot), PartKindBayEave, 9);
        b.Triangle(14, 15, 17, b.Slot(kBayRoofSlot), PartKindBayEave, 10);
        b.Hole(0, 3, 7, 4, wallFace);
    } else if (shape == 4) {
        // Radius of the circle through the opening's ends with an arc 400 deep. A length of 1600
        // gives (2560000 + 640000) / 3200 = 1000.
        const int32_t radius =
            static_cast<int32_t>(platform::RoundHalfEven(len * len + 800.0 * 800.0) / 3200);
        const double a = 2 * std::atan(800 / len);
        std::vector<double> angles;
        // Seven angles from -a to a. Repeated adding can overshoot a slightly, so the small
        // allowance lets the last one in and the size check keeps out an eighth.
        for (double t = -a; t <= a + 0.001 && angles.size() < 7; t += 2 * a / 6) angles.push_back(t);
        // The index numbers below assume seven points to a ring.
        if (angles.size() != 7) return;
        // Adds one ring whose middle point stands depth out of the wall. With radius 1000, depth
        // 400 and length 1600 the first angle gives x = -800 + 800 = 0 and y = 600 - 600 = 0.
        const auto ring = [&](double r, double depth, int32_t y) {
            for (const double t : angles)
                l.push_back({Mm(r * std::sin(t) + len / 2), y, Mm(r * std::cos(t) - (r - depth))});
        };
        ring(radius, 400, 0);
        l[0] = {0, 0, 0};
        RaisedCopy(l, 0, 7, h);
        if (hood) {
            ring(radius + 100.0, 500, h);
            // The wider circle does not end on the wall, so its end points are put there. For a
            // length of 1600 the first one would fall near x = -80, y = 60 and is moved to -100,
            // 0.
            l[14] = {-100, h, 0};
            l[20] = {Mm(len + 100), h, 0};
        } else {
            ring(radius, 400, h);
            l[14] = {0, h, 0};
            l[20] = {Mm(len), h, 0};
        }
        RaisedCopy(l, 14, 7, h + (hood ? 100 : 10));
        // With the sill ring at 0-6, the head at 7-13, the eave's underside at 14-20 and its top
        // at 21-27, the peak is point 28.
        l.push_back({Mm(len / 2), h + (hood ? 325 : 235), 0});
        place();
        for (int16_t i = 0; i < 6; ++i) {
            const Vertex3& p0 = b.p[static_cast<size_t>(i)];
            const Vertex3& p1 = b.p[static_cast<size_t>(i + 1)];
            // Measured between the placed points, so the width matches the rounded corners the
            // pane really has.
            const double chord = std::hypot(double(p1.x) - p0.x, double(p1.z) - p0.z);
            b.Glass(i, static_cast<int16_t>(i + 1), static_cast<int16_t>(8 + i), static_cast<int16_t>(7 + i),
                    Mm(chord), i);
        }
        b.Polygon({6, 5, 4, 3, 2, 1, 0}, gaiheki, PartKindBayBottom, 6);
        if (!env.AboSwitch) b.Polygon({20, 19, 18, 17, 16, 15, 14}, gaiheki, PartKindBayBottom, 7);
        for (int16_t q = 14; q <= 19; ++q)
            b.Quad(q, static_cast<int16_t>(q + 1), static_cast<int16_t>(q + 8), static_cast<int16_t>(q + 7),
                   b.Slot(kBayFasciaSlot), PartKindBayEave, static_cast<int16_t>(q - 6));
        // Serials run on from the fascia's 8-13 to 14-19, one roof triangle for each part of the
        // arc.
        for (int16_t q = 21; q <= 26; ++q)
            b.Triangle(q, static_cast<int16_t>(q + 1), 28, b.Slot(kBayRoofSlot), PartKindBayEave,
                       static_cast<int16_t>(q - 7));
        b.Hole(0, 6, 13, 7, wallFace);
    }
}

void BuildCornerDemado(const OpeningBuildEnv& env, model::ElementIndex fitting, model::Point q,
                       model::Point r, model::Point origin, int32_t sill, bool cornerAtStart,
                       int16_t picture) {
    const model::TateguRecord* rec = TateguOf(env.scene.plan(), fitting);
    if (rec == nullptr) return;
    const double dx = static_cast<double>(r.x) - q.x, dy = static_cast<double>(r.y) - q.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return;
    const int32_t h = rec->Height;
    // The front edge runs on by 400, the same as the depth, at the end cornerAtStart names. That
    // makes a 45-degree edge there, along which no side pane is built.
    const int32_t e0 = cornerAtStart ? -400 : 0, e1 = cornerAtStart ? 0 : 400;
    const int32_t n = Mm(len);
    std::vector<ScenePoint> l{{0, 0, 0}, {e0, 0, 400}, {Mm(len + e1), 0, 400}, {n, 0, 0}};
    RaisedCopy(l, 0, 4, h);
    if (cornerAtStart) {
        // The eave follows the same mitre, 500 out and 500 along at the corner, and overhangs the
        // closed end by 100.
        l.insert(l.end(), {{0, h, 0},
                           {-500, h, 500},
                           {Mm(len + 100), h, 500},
                           {Mm(len + 100), h, 0},
                           {0, h + 325, 0},
                           {-500, h + 100, 500},
                           {Mm(len + 100), h + 100, 500},
                           {Mm(len + 100), h + 325, 0}});
    } else {
        l.insert(l.end(), {{-100, h, 0},
                           {-100, h, 500},
                           {Mm(len + 500), h, 500},
                           {n, h, 0},
                           {-100, h + 325, 0},
                           {-100, h + 100, 500},
                           {Mm(len + 500), h + 100, 500},
                           {n, h + 325, 0}});
    }
    BayFaces b{env, fitting, PlaceLocalPoints(l, dx / len, dy / len, origin, sill), picture, h};
    // Only the end away from the mitre gets a side pane, at right angles to the wall.
    if (cornerAtStart) {
        b.Glass(2, 3, 7, 6, 400, 0);
    } else {
        b.Glass(0, 1, 5, 4, 400, 0);
    }
    // A length of 1800 gives a front pane 2200 wide, since the front includes the mitre's 400.
    b.Glass(1, 2, 6, 5, static_cast<int32_t>(std::trunc(len + 400)), 1);
    b.Quad(0, 3, 2, 1, b.Slot(threed::kGaiheki1Slot), PartKindBayBottom, 2);
    if (!env.AboSwitch) b.Quad(10, 9, 8, 11, b.Slot(threed::kNokiuraSlot), PartKindBayBottom, 3);
    // Shifts the two fascia pieces by one edge, so that the mitred edge is the one left without:
    // 8-9 with the corner at the start, 10-11 with it at the end.
    const int16_t g = cornerAtStart ? 1 : 0;
    b.Quad(static_cast<int16_t>(8 + g), static_cast<int16_t>(9 + g), static_cast<int16_t>(13 + g),
           static_cast<int16_t>(12 + g), b.Slot(kBayFasciaSlot), PartKindBayEave, 4);
    b.Quad(static_cast<int16_t>(9 + g), static_cast<int16_t>(10 + g), static_cast<int16_t>(14 + g),
           static_cast<int16_t>(13 + g), b.Slot(kBayFasciaSlot), PartKindBayEave, 5);
    b.Quad(13, 14, 15, 12, b.Slot(kBayRoofSlot), PartKindBayEave, 6);
}

}  // namespace fittings
