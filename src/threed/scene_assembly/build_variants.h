#pragma once
// The two builds of the 3-D model from the plan: the one behind the plan window's perspective and
// interior views, and the whole-model build of elevations, sheets and printouts. They share every step;
// what differs between them is this one table.
#include <array>
#include <cstdint>

#include "editor/editor_view.h"
#include "threed/model/scene_variant.h"

namespace threed::build {

enum class BuildEntry : int8_t { Scene, AllData };

struct BuildVariant {
    BuildEntry entry;
    bool waitWindow;            // the wait window, else the events Begin, Progress and Done
    int16_t progressMaximum;    // the wait window's maximum (the events count in eighteenths)
    editor::PointerShape busy;  // the pointer while it builds
    SceneVariant scene;         // what the kinds' rows do differently
    bool reportsErrors;         // the failure reaches the caller (Done false), else only the user
};

inline constexpr std::array<BuildVariant, 2> kBuildVariants{{
    {BuildEntry::Scene,
     true,
     11,
     editor::PointerShape::Wait,
     {3, BalconyTexture::ByBand, true, false, Floor1Tesuri::FromFloorSurface, true, false, false},
     false},
    {BuildEntry::AllData,
     false,
     18,
     editor::PointerShape::Wait,
     {1, BalconyTexture::Veranda, false, true, Floor1Tesuri::FromGround, false, true, true},
     true},
}};

constexpr const BuildVariant& VariantOf(BuildEntry entry) {
    return kBuildVariants[entry == BuildEntry::Scene ? 0 : 1];
}

}  // namespace threed::build
