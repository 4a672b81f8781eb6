#pragma once
// The two builds of the 3-D model from the plan: the one behind the plan window's perspective and
// interior views, and the whole-model build of elevations, sheets and printouts. They share every step;
// what differs between them is this one table.
#include <array>
#include <cstdint>

#include "editor/editor_view.h"

namespace threed::build {

enum class BuildEntry : int8_t { Scene, AllData };

// Where a balcony of floors 2 and 3 takes its texture from.
enum class BalconyTexture : int8_t { ByBand, Veranda };
// Where a handrail of floor 1 starts and how high it is.
enum class Floor1Tesuri : int8_t { FromFloorSurface, FromGround };

struct BuildVariant {
    BuildEntry entry;
    bool waitWindow;            // the wait window, else the events Begin, Progress and Done
    int16_t progressMaximum;    // the wait window's maximum (the events count in eighteenths)
    editor::PointerShape busy;  // the pointer while it builds
    int16_t roofFacePoints;     // the model-roof faces taken have at least this many points
    BalconyTexture balcony;
    bool outlinesFirst;     // a floor's outlines in a walk of their own before its wall lines
    bool wallsOutsideOnly;  // wall lines of types 0, 1, 4 only outside the shrunk outline
    Floor1Tesuri tesuri;
    bool buildsGaikou;   // placed parts and exterior areas
    bool groundAlways;   // else only when no exterior area was built
    bool cutsFittings;   // the fitting faces cut out of the wall faces (unless -abo)
    bool reportsErrors;  // the failure reaches the caller (Done false), else only the user
};

inline constexpr std::array<BuildVariant, 2> kBuildVariants{{
    {BuildEntry::Scene, true, 11, editor::PointerShape::Wait, 3, BalconyTexture::ByBand, true, false,
     Floor1Tesuri::FromFloorSurface, true, false, false, false},
    {BuildEntry::AllData, false, 18, editor::PointerShape::Wait, 1, BalconyTexture::Veranda, false, true,
     Floor1Tesuri::FromGround, false, true, true, true},
}};

constexpr const BuildVariant& VariantOf(BuildEntry entry) {
    return kBuildVariants[entry == BuildEntry::Scene ? 0 : 1];
}

}  // namespace threed::build
