// The house of every fitting type and bay shape: the same keys on every build, each fitting's faces as the
// builders list them, and every opening a hole of the wall face it lies in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "opening_fixture.h"
#include "support/openings_plan.h"

namespace {

using testing_support::OpeningHouse;
using Keys = std::vector<std::pair<int16_t, int16_t>>;

// Lays the plan once and can build it again and again. Build empties the scene first, since faces
// of two builds would otherwise pile up.
struct Built {
    OpeningHouse f;
    std::vector<model::ElementIndex> fittings;
    Built() {
        fittings = testing_support::LayOpeningsPlan(
            [this](model::Point a, model::Point b, const testing_support::OpeningsPlanFitting& t) {
                // Height 1100, side 0 and top 2000 are the same throughout; type, leaf count and
                // flags are what vary. The index returned here ends up in fittings.
                return f.AddFitting(a, b, t.type, t.maisu, 1100, 0, 2000, t.flags);
            });
    }
    void Build() {
        f.scene.Reset3DScene();
        testing_support::BuildOpeningsPlanWalls(f.env);
    }
    // Groups the keys by source fitting and keeps them in plane order. Marks with a negative
    // source are left out, and a fitting without faces has no entry.
    std::map<int16_t, Keys> ByFitting() const {
        std::map<int16_t, Keys> k;
        for (int32_t p = threed::Scene::PlaneBase; p < f.scene.PlaneCount; ++p)
            if (f.Keyed(p) && f.MarkOf(p).PartSource >= 0)
                k[f.MarkOf(p).PartSource].emplace_back(f.MarkOf(p).PartKind, f.MarkOf(p).PartSerial);
        return k;
    }
};

// For shapes whose whole list is built at both wall faces, with serials starting at 0 again the
// second time.
Keys Twice(const Keys& k) {
    Keys t = k;
    t.insert(t.end(), k.begin(), k.end());
    return t;
}

TEST(OpeningsOfAWall, EveryTypeAndBayShapeKeyedTheSameOnEveryBuild) {
    Built b;
    b.Build();
    const Keys first = b.f.Keys();
    const std::map<int16_t, Keys> by = b.ByFitting();
    b.Build();
    // Compares whole lists, so a change of order fails as much as a change of key.
    EXPECT_EQ(b.f.Keys(), first);

    // One opening and one backing face for each side of the wall; the opening repeats serial 0
    // while the backing serial goes on to 2.
    const Keys plain{{20, 0}, {43, 1}, {20, 0}, {43, 2}};
    // The list is in build order, not sorted: {23, 1} really comes before {23, 0}.
    const Keys accessories{{22, 0}, {22, 1}, {22, 2}, {22, 3}, {22, 4}, {23, 1}, {23, 0}, {23, 2},
                           {23, 3}, {23, 4}, {45, 1}, {45, 2}, {45, 3}, {45, 4}, {45, 5}, {45, 6}};
    Keys windowWithAll{{20, 0}, {43, 1}};
    windowWithAll.insert(windowWithAll.end(), accessories.begin(), accessories.end());
    windowWithAll.insert(windowWithAll.end(), {{20, 0}, {43, 2}});
    windowWithAll.insert(windowWithAll.end(), accessories.begin(), accessories.end());
    const Keys shutter{{20, 0}, {43, 1}, {24, 0}, {24, 1}, {24, 2}, {24, 3}, {24, 4},
                       {20, 0}, {43, 2}, {24, 0}, {24, 1}, {24, 2}, {24, 3}, {24, 4}};
    // In the bay lists one serial runs on through the kinds: bay1 uses 0 and 1 for kind 20, 2 for
    // kind 12 and 3 to 7 for kind 26. None has a backing face of kind 43.
    const Keys bay1{{20, 0}, {20, 1}, {12, 2}, {26, 3}, {26, 4}, {26, 5}, {26, 6}, {26, 7}};
    const Keys bay2{{20, 0}, {20, 1}, {20, 2}, {12, 3}, {26, 4}, {26, 5}, {26, 6}, {26, 7}, {26, 8}};
    const Keys bay3{{20, 0}, {20, 1}, {20, 2}, {12, 3}, {26, 4}, {26, 5},
                    {26, 6}, {26, 7}, {26, 8}, {26, 9}, {26, 10}};
    Keys bay4;
    // Six of kind 20, two of kind 12 and twelve of kind 26 make serials 0 to 19.
    for (int16_t i = 0; i < 6; ++i) bay4.emplace_back(20, i);
    bay4.insert(bay4.end(), {{12, 6}, {12, 7}});
    for (int16_t s = 8; s <= 19; ++s) bay4.emplace_back(26, s);
    const Keys corner{{20, 0}, {20, 1}, {12, 2}, {12, 3}, {26, 4}, {26, 5}, {26, 6}};
    // Matched by position with the fittings, so a fitting added to the plan needs its entry at the
    // same place. The corner list is not doubled, as it is built at one wall face.
    const std::vector<Keys> expected{
        windowWithAll,
        plain,
        Twice(bay1),
        Twice(bay2),
        Twice(bay3),
        Twice(bay4),
        Twice(bay3),
        corner,
        plain,
        plain,
        plain,
        plain,
        {},
        plain,
        shutter,
        {{20, 0}, {20, 0}},
        plain,
        plain,
        plain,
        plain,
    };
    // Stops the test here, because the loop below indexes expected by fitting.
    ASSERT_EQ(expected.size(), b.fittings.size());
    for (size_t i = 0; i < b.fittings.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "type " << testing_support::kOpeningsPlanFittings[i].type << " "
                                        << testing_support::kOpeningsPlanFittings[i].maisu);
        const auto it = by.find(b.fittings[i].value());
        const Keys got = it == by.end() ? Keys{} : it->second;
        if (testing_support::kOpeningsPlanFittings[i].type == 8) {
            // The side panel on the face the door opens to only.
            EXPECT_EQ(std::count(got.begin(), got.end(), std::pair<int16_t, int16_t>{42, 0}), 1);
            // Four faces besides the panel, as many as the plain list has, and the entry in
            // expected is not used for this type.
            EXPECT_EQ(got.size(), 5u);
            continue;
        }
        EXPECT_EQ(got, expected[i]);
    }

    // Every face that fills an opening is a hole of the wall face it lies in.
    int holes = 0;
    for (int32_t p = threed::Scene::PlaneBase; p < b.f.scene.PlaneCount; ++p) {
        const threed::Plane3& plane = b.f.scene.PlaneAt(p);
        if ((plane.Flags & threed::Opening) == 0) continue;
        ++holes;
        const int32_t wall = plane.ParentPlane;
        // A plane that is its own parent would be no hole at all.
        ASSERT_NE(wall, p);
        EXPECT_EQ(b.f.MarkOf(wall).PartKind, threed::PartKindKabeFace);
        // The dot product of the two horizontal normals is 1 or -1 when the faces are parallel,
        // whichever way each one looks.
        EXPECT_NEAR(std::abs(plane.NormalX * b.f.scene.PlaneAt(wall).NormalX +
                             plane.NormalZ * b.f.scene.PlaneAt(wall).NormalZ),
                    1.0, 1e-9);
    }
    // Keeps the loop from passing merely because it met no openings.
    EXPECT_GT(holes, 30);
}

}  // namespace
