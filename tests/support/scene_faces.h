/*
 * Reads a built scene's faces back as plain values for tests to compare, and lays raw elements
 * into a plan for a builder to work on. A face is named by its plane index, so a scene's own faces
 * start at threed::Scene::PlaneBase, and its texture mark is reached through the plane's MarkIndex
 * into the plan's table.
 */
#pragma once
// A 3-D scene's faces as tests read them, and a plan element laid by its kind and points.
#include <cstdint>
#include <vector>

#include "model/element_store.h"
#include "model/plan.h"
#include "model/textures/texture_marks.h"
#include "threed/model/scene_store.h"

namespace testing_support {

inline std::vector<model::Vertex3> FaceCorners(const threed::Scene& scene, int32_t plane) {
    std::vector<model::Vertex3> v;
    const threed::Plane3& p = scene.PlaneAt(plane);
    for (int16_t k = 0; k < p.CornerCount; ++k)
        v.push_back(scene.VertexAt(p.VertexIndices[static_cast<size_t>(k)]));
    return v;
}

inline int32_t FaceCount(const threed::Scene& scene) {
    // Planes below PlaneBase are there before a face is added, so a scene without faces counts 0.
    return scene.PlaneCount - threed::Scene::PlaneBase;
}

inline const model::TextureMark& FaceMark(const model::Plan& plan, const threed::Scene& scene,
                                          int32_t plane) {
    return plan.textureMarks.TextureMarks[static_cast<size_t>(scene.PlaneAt(plane).MarkIndex)];
}

inline model::ElementIndex AddPlanElement(model::Plan& plan, model::LayerIndex layer, model::ElementKind kind,
                                          int16_t subType, const std::vector<model::Point>& points) {
    const model::ElementIndex i = model::NewElement(plan, layer);
    model::PlanElement& e = plan.elements.At(i);
    e.Flags = model::KindCode(kind);
    e.SubType = subType;
    // The length is narrowed to 16 bits, so a list may hold at most 32767 points.
    e.Count = static_cast<int16_t>(points.size());
    plan.elements.WritePoints(i) = points;
    return i;
}

}  // namespace testing_support
