// Bay windows: the depths and rings of the shapes, the fits of their panes, the -abo variant, the
// shapes that build nothing, and the wing of a corner bay window.
#include "elements/fittings/demado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "opening_fixture.h"

namespace {

using model::Point;
using model::Vertex3;
using testing_support::OpeningHouse;

int32_t Deepest(const OpeningHouse& f) {
    int32_t z = 0;
    for (int32_t v = 0; v < f.scene.VertexCount; ++v) z = std::max(z, f.scene.VertexAt(v).z);
    return z;
}

bool HasKey(const OpeningHouse& f, int16_t kind, int16_t serial) {
    const auto k = f.Keys();
    return std::find(k.begin(), k.end(), std::pair{kind, serial}) != k.end();
}

// A bay window along +x from the origin, its panes out toward +z.
model::ElementIndex Bay(OpeningHouse& f, int16_t shape, int32_t len, int32_t wall = -1, int16_t flags = 0) {
    const model::ElementIndex w = f.AddFitting({0, 0}, {len, 0}, 2, shape, 1000, 0, 2000, flags);
    fittings::BuildDemado(f.env, w, {0, 0}, {len, 0}, {0, 0}, 0,
                          f.textures.LoadTexture("glass.bmp", f.folder), wall);
    return w;
}

TEST(BuildDemado, TheTriangularBayIsHalfAsDeepAsWideUpTo600) {
    for (const auto& [len, depth] : {std::pair{600, 300}, std::pair{601, 500}, std::pair{2000, 500}}) {
        SCOPED_TRACE(len);
        OpeningHouse f;
        Bay(f, 1, len);
        const int32_t pane = threed::Scene::PlaneBase;
        EXPECT_EQ(f.Corners(pane)[1], (Vertex3{platform::Round32(len / 2.0), 0, depth}));
        EXPECT_EQ(f.MarkOf(pane).PartKind, fittings::PartKindOpening);
        // The eave of no hood sits on the glass.
        EXPECT_EQ(Deepest(f), depth);
    }
}

TEST(BuildDemado, TheArchedBayRing) {
    OpeningHouse f;
    Bay(f, 4, 1800);
    std::vector<std::pair<int32_t, int32_t>> ring;
    for (int32_t i = 0; i < 6; ++i) {
        const std::vector<Vertex3> v = f.Corners(threed::Scene::PlaneBase + i);
        ring.emplace_back(v[0].x, v[0].z);
        if (i == 5) ring.emplace_back(v[1].x, v[1].z);
        EXPECT_EQ(f.MarkOf(threed::Scene::PlaneBase + i).PartSerial, i);
    }
    // R 1212 (1212.5 with the remainder dropped).
    EXPECT_EQ(ring, (std::vector<std::pair<int32_t, int32_t>>{
                        {0, 0}, {259, 216}, {566, 353}, {900, 400}, {1234, 353}, {1541, 216}, {1800, 0}}));
    // Each pane fitted over its own chord: the second is |(566, 353) - (259, 216)| = 336.
    EXPECT_EQ(f.scene.PlaneAt(threed::Scene::PlaneBase + 1).TexelSizeU, 336 * 32768 / 64);
}

TEST(BuildDemado, TheTrapezoidBelow600HasANegativeFrontFit) {
    OpeningHouse f;
    Bay(f, 3, 500);
    EXPECT_LT(f.scene.PlaneAt(threed::Scene::PlaneBase + 1).TexelSizeU, 0);
    OpeningHouse g;
    Bay(g, 7, 1800);
    EXPECT_EQ(g.scene.PlaneAt(threed::Scene::PlaneBase + 1).TexelSizeU, 1200 * 32768 / 64);
}

TEST(BuildDemado, ShapesTheWallOpeningAndTheAboSwitch) {
    struct Case {
        int16_t shape;
        bool abo;
        int32_t deepest;
        bool soffit;
    };
    // A hood deepens the eave by 100; -abo keeps the eave of no hood and drops the soffit.
    const std::vector<Case> cases{{2, false, 500, true}, {2, true, 400, false}, {1, false, 600, true},
                                  {1, true, 500, false}, {3, false, 392, true}, {3, true, 300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << " " << c.abo);
        OpeningHouse f;
        f.env.AboSwitch = c.abo;
        const int32_t wall = f.WallFace({0, 0}, {1800, 0});
        Bay(f, c.shape, 1800, wall, fittings::kTateguHisashiBit);
        EXPECT_EQ(Deepest(f), c.deepest);
        const int16_t soffitSerial = c.shape == 1 ? 3 : 4;
        EXPECT_EQ(HasKey(f, fittings::PartKindBayEave, soffitSerial), c.soffit);
        // The hole: the last face, unkeyed, flagged, the first hole of the wall.
        const int32_t hole = f.scene.PlaneCount - 1;
        EXPECT_FALSE(f.Keyed(hole));
        EXPECT_EQ(f.TextureOf(hole), "建具\\開口.bmp");
        EXPECT_NE(f.scene.PlaneAt(hole).Flags & threed::Opening, 0);
        EXPECT_EQ(f.scene.PlaneAt(wall).NextHole, hole);
    }
    for (const int16_t shape : {int16_t{5}, int16_t{6}, int16_t{0}}) {
        OpeningHouse f;
        const int32_t wall = f.WallFace({0, 0}, {1800, 0});
        Bay(f, shape, 1800, wall);
        EXPECT_EQ(f.scene.PlaneCount, wall + 1) << shape;
        EXPECT_EQ(f.scene.PlaneAt(wall).NextHole, -1);
    }
}

TEST(BuildCornerDemado, TheWingRunsPastTheFarEndAndKeepsItsEaveWithTheAboSwitch) {
    for (const bool abo : {false, true}) {
        SCOPED_TRACE(abo);
        OpeningHouse f;
        f.env.AboSwitch = abo;
        const model::ElementIndex w = f.AddFitting({0, 0}, {1000, 0}, 3, 1, 1000, 0, 2000);
        fittings::BuildCornerDemado(f.env, w, {0, 0}, {1000, 0}, {0, 0}, 0, false,
                                    f.textures.LoadTexture("glass.bmp", f.folder));
        EXPECT_EQ(Deepest(f), 500);
        EXPECT_EQ(HasKey(f, fittings::PartKindBayBottom, 3), !abo) << "the soffit";
        // The front pane over len + 400.
        EXPECT_EQ(f.Corners(threed::Scene::PlaneBase + 1)[1], (Vertex3{1400, 0, 400}));
        EXPECT_EQ(f.scene.PlaneAt(threed::Scene::PlaneBase + 1).TexelSizeU, 1400 * 32768 / 64);
    }
}

}  // namespace
