#pragma once
// The build's calls to the builders of roofs, ridge caps and the exterior: the roof of one model-roof
// face, the ridge caps of every ridge and hip line, one placed part and one exterior area. Each builds
// into the scene under the part source the build has just set.
#include <cstdint>
#include <span>

#include "model/indices.h"
#include "model/plan.h"
#include "model/point.h"
#include "model/scene_builder.h"

namespace threed::build {

// The roof of a model-roof face at the eaves level of its floor; the index of its roof-surface plane,
// -1 when none was made.
int32_t BuildRoofFace(const model::Plan& plan, model::SceneBuilder& scene, model::RecordIndex faceRecord,
                      std::span<const model::Point> points, int32_t level, model::FloorIndex floor);
// The ridge cap of every ridge or hip line of the model roof, each line its own part source.
void BuildRidgeCaps(const model::Plan& plan, model::SceneBuilder& scene);
// The 3-D part file of a placed part put into the scene.
void BuildPlacedPart(const model::Plan& plan, model::SceneBuilder& scene, model::ElementIndex part);
// The ground faces of an exterior area.
void BuildExteriorArea(const model::Plan& plan, model::SceneBuilder& scene, model::ElementIndex area);

}  // namespace threed::build
