/*
 * Defines the steps by which the build asks for roofs, ridge caps, placed parts and exterior
 * areas; they leave the plan and the scene as they are. BuildRoofFace answers -1, which tells its
 * caller that there is no roof-surface plane to refer to.
 */
#include "threed/build/roof_ground_steps.h"

namespace threed::build {

// The roof, ridge-cap and exterior builders are not in yet: these build nothing until they are wired.

int32_t BuildRoofFace(const model::Plan& plan, model::SceneBuilder& scene, model::RecordIndex faceRecord,
                      std::span<const model::Point> points, int32_t level, model::FloorIndex floor) {
    // The casts use the parameters, which keeps unused-parameter warnings away.
    static_cast<void>(plan);
    static_cast<void>(scene);
    static_cast<void>(faceRecord);
    static_cast<void>(points);
    static_cast<void>(level);
    static_cast<void>(floor);
    return -1;
}

void BuildRidgeCaps(const model::Plan& plan, model::SceneBuilder& scene) {
    static_cast<void>(plan);
    static_cast<void>(scene);
}

void BuildPlacedPart(const model::Plan& plan, model::SceneBuilder& scene, model::ElementIndex part) {
    static_cast<void>(plan);
    static_cast<void>(scene);
    static_cast<void>(part);
}

void BuildExteriorArea(const model::Plan& plan, model::SceneBuilder& scene, model::ElementIndex area) {
    static_cast<void>(plan);
    static_cast<void>(scene);
    static_cast<void>(area);
}

}  // namespace threed::build
