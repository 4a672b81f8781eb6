#pragma once
// A one-storey house of four walls, 15000 x 10000 on their centre lines and 2800 high, with one fitting
// of every type and every bay shape (a window with a hood, a storm-shutter box and a lattice; a shutter
// with a shutter box), built by the wall builder with its openings cut.
#include <cstdint>
#include <vector>

#include "elements/fittings/kabe_kaikou.h"
#include "elements/fittings/opening_env.h"
#include "elements/walls/wall_solids.h"
#include "model/element_store.h"
#include "model/records/kind_records.h"
#include "threed/model/wall_faces.h"

namespace testing_support {

struct OpeningsPlanFitting {
    int16_t type;
    int16_t maisu;
    int16_t flags = 0;
};

inline const std::vector<OpeningsPlanFitting> kOpeningsPlanFittings{
    {0, 2, fittings::kTateguHisashiBit | fittings::kTateguAmadoBit | fittings::kTateguKousiBit},
    {1, 2},
    {2, 1},
    {2, 2},
    {2, 3},
    {2, 4},
    {2, 7},
    {3, 1},
    {4, 1},
    {5, 1},
    {6, 1},
    {7, 2},
    {8, 5},
    {9, 2},
    {10, 1, fittings::kTateguAmadoBit | fittings::kTateguShutterBit},
    {11, 1},
    {12, 1},
    {13, 1},
    {14, 1},
    {15, 1},
};

// The four wall lines, walked around the house.
inline const std::vector<std::pair<model::Point, model::Point>> kOpeningsPlanWalls{
    {{0, 0}, {15000, 0}}, {{15000, 0}, {15000, 10000}}, {{15000, 10000}, {0, 10000}}, {{0, 10000}, {0, 0}}};

// The fittings of kOpeningsPlanFittings on floor 1 in the walls' direction, 1690 wide: six on the first
// wall, four on the second, six on the third, four on the last. `add` is (from, to, fitting) -> element.
template <typename Add>
std::vector<model::ElementIndex> LayOpeningsPlan(Add add) {
    std::vector<model::ElementIndex> placed;
    const int per[4] = {6, 4, 6, 4};
    size_t i = 0;
    for (size_t w = 0; w < 4; ++w) {
        const auto [p, q] = kOpeningsPlanWalls[w];
        const int32_t dx = (q.x > p.x) - (q.x < p.x), dy = (q.y > p.y) - (q.y < p.y);
        for (int k = 0; k < per[w]; ++k, ++i) {
            const int32_t at = 1000 + 2300 * k;
            const model::Point a{p.x + dx * at, p.y + dy * at};
            const model::Point b{a.x + dx * 1690, a.y + dy * 1690};
            placed.push_back(add(a, b, kOpeningsPlanFittings[i]));
        }
    }
    return placed;
}

// The walls of the house with their openings, into the scene of the env.
inline void BuildOpeningsPlanWalls(const fittings::OpeningBuildEnv& env) {
    fittings::KabeKaikou openings(env);
    threed::WallBuildEnv walls{env.scene, env.builds, env.KabeHalfWidth, env.AboSwitch, &openings};
    env.builds.SetPartSource(model::kNoElement);
    for (const auto& [p, q] : kOpeningsPlanWalls)
        walls::BuildKabeSolid(walls, model::kFloor1, p, q, 2800, 0, 0, 0);
}

}  // namespace testing_support
