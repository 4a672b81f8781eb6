// Hoods, storm-shutter boxes, shutter boxes and lattices: their faces, flat with the -abo switch, and
// the box beside the opening as wide as one leaf.
#include "elements/fittings/tategu_accessories.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "opening_fixture.h"

namespace {

using model::Vertex3;
using testing_support::OpeningHouse;

using Keys = std::vector<std::pair<int16_t, int16_t>>;

// The lowest and highest corner of one plane. The search starts from the first corner, so the
// plane must have at least one.
std::pair<int32_t, int32_t> Heights(const OpeningHouse& f, int32_t plane) {
    const std::vector<Vertex3> v = f.Corners(plane);
    int32_t lo = v[0].height, hi = v[0].height;
    for (const Vertex3& p : v) {
        lo = std::min(lo, p.height);
        hi = std::max(hi, p.height);
    }
    return {lo, hi};
}

TEST(OpeningAccessories, FacesAndTheAboSwitch) {
    struct Case {
        const char* what;
        // The lambdas below capture nothing, so they convert to this plain function pointer and
        // builders with different arguments fit in one table.
        void (*build)(const fittings::OpeningBuildEnv&, model::ElementIndex);
        bool abo;
        // The keys are compared in building order. The storm-shutter box puts its face 1 before
        // face 0, and a later test relies on that face being the first plane.
        Keys keys;
    };
    const auto hood = [](const fittings::OpeningBuildEnv& e, model::ElementIndex w) {
        fittings::BuildHisashi(e, {60, 60}, {1630, 60}, 2400, w);
    };
    const auto amado = [](const fittings::OpeningBuildEnv& e, model::ElementIndex w) {
        fittings::BuildAmado(e, {60, 60}, {1630, 60}, 2400, w, false);
    };
    const auto shutter = [](const fittings::OpeningBuildEnv& e, model::ElementIndex w) {
        fittings::BuildShutterAmado(e, {60, 60}, {1630, 60}, 2400, w);
    };
    const auto lattice = [](const fittings::OpeningBuildEnv& e, model::ElementIndex w) {
        fittings::BuildMenKousi(e, {60, 60}, {1630, 60}, 2400, w);
    };
    // With the switch on, the hood keeps faces 1 and 4 and each box keeps face 1, while the
    // lattice is built the same either way.
    const std::vector<Case> cases{
        {"hood", hood, false, {{22, 0}, {22, 1}, {22, 2}, {22, 3}, {22, 4}}},
        {"flat hood", hood, true, {{22, 1}, {22, 4}}},
        {"storm-shutter box", amado, false, {{23, 1}, {23, 0}, {23, 2}, {23, 3}, {23, 4}}},
        {"flat storm-shutter box", amado, true, {{23, 1}}},
        {"shutter box", shutter, false, {{24, 0}, {24, 1}, {24, 2}, {24, 3}, {24, 4}}},
        {"flat shutter box", shutter, true, {{24, 1}}},
        {"lattice", lattice, false, {{45, 1}, {45, 2}, {45, 3}, {45, 4}, {45, 5}, {45, 6}}},
        {"lattice with -abo", lattice, true, {{45, 1}, {45, 2}, {45, 3}, {45, 4}, {45, 5}, {45, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new house for each case, so that the keys hold only what this one builder added.
        OpeningHouse f;
        f.env.AboSwitch = c.abo;
        const model::ElementIndex w = f.AddFitting({0, 0}, {1690, 0}, 0, 4, 1000, 0, 2000);
        c.build(f.env, w);
        EXPECT_EQ(f.Keys(), c.keys);
        // Each plane must carry the index of the fitting it was built for, whichever builder made
        // it.
        for (int32_t p = threed::Scene::PlaneBase; p < f.scene.PlaneCount; ++p)
            EXPECT_EQ(f.MarkOf(p).PartSource, w.value());
    }
}

// The flat hood is two bands of 100 above the top at 2400, and the flat shutter box is one band of
// 170 from the same height. Both builders add to one scene, so the shutter box is the third plane
// only because the hood makes exactly two.
TEST(OpeningAccessories, FlatBoxesLieOnTheWallInTheirBands) {
    OpeningHouse f;
    f.env.AboSwitch = true;
    const model::ElementIndex w = f.AddFitting({0, 0}, {1690, 0}, 0, 4, 1000, 0, 2000);
    fittings::BuildHisashi(f.env, {60, 60}, {1630, 60}, 2400, w);
    EXPECT_EQ(Heights(f, threed::Scene::PlaneBase), std::pair(2400, 2500));
    EXPECT_EQ(Heights(f, threed::Scene::PlaneBase + 1), std::pair(2500, 2600));
    fittings::BuildShutterAmado(f.env, {60, 60}, {1630, 60}, 2400, w);
    EXPECT_EQ(Heights(f, threed::Scene::PlaneBase + 2), std::pair(2400, 2570));
    // The opening's face is at z = 60, and no vertex of a flat box may stand out from it.
    for (int32_t v = 0; v < f.scene.VertexCount; ++v) EXPECT_EQ(f.scene.VertexAt(v).z, 60);
}

// One leaf is 3640 / 4 = 910. Sides 0 and 2 put the box after the second end, from 3700 to 3700 +
// 910 = 4610, and sides 1 and 3 before the first, from 60 - 910 = -850 to 60.
TEST(OpeningAccessories, TheStormShutterBoxIsOneLeafWideOnTheSideItsCodeNames) {
    struct Case {
        int16_t side;
        int32_t from, to;
    };
    // Four leaves, 3640 wide: 910.
    for (const Case& c : {Case{0, 3700, 4610}, Case{2, 3700, 4610}, Case{1, -850, 60}, Case{3, -850, 60}}) {
        SCOPED_TRACE(c.side);
        OpeningHouse f;
        const model::ElementIndex w = f.AddFitting({0, 0}, {3640, 0}, 0, 4, 1000, c.side, 2000);
        fittings::BuildAmado(f.env, {60, 60}, {3700, 60}, 2400, w, false);
        const std::vector<Vertex3> front = f.Corners(threed::Scene::PlaneBase);
        // Taking the smaller and the larger x keeps the check free of the direction in which the
        // face's corners run.
        EXPECT_EQ(std::min(front[0].x, front[1].x), c.from);
        EXPECT_EQ(std::max(front[0].x, front[1].x), c.to);
        // Without the switch the front stands 100 out from the face at z = 60. The box hangs from
        // the top at 2400 down by the fitting's height of 1000, to 1400.
        EXPECT_EQ(front[0].z, 160);
        EXPECT_EQ(Heights(f, threed::Scene::PlaneBase), std::pair(1400, 2400));
    }
}

}  // namespace
