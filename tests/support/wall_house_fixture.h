#pragma once
// A plan for the wall builders: textures named by their slot (256 x 256), foundation top 400, eaves of
// floor 1 at 3400, and helpers that lay outlines, rooms and roof faces; a 9100 x 7280 one-storey house
// under a gable roof along x with 600 of overhang and a slope of 0.4.
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/records/kind_records.h"
#include "model/textures/texture_marks.h"
#include "support/scene_faces.h"
#include "support/slot_number_textures.h"
#include "threed/model/scene_builds.h"
#include "threed/model/wall_faces.h"

namespace testing_support {

struct WallHouse {
    WallHouse() {
        FillLoadedTextures(plan, 30);
        NameSurfaceTexturesBySlot(plan);
        plan.BukkenData.Kiso = 400;
        plan.BukkenData.Noki1 = 3400;
        plan.BukkenData.Noki2 = 6200;
        plan.BukkenData.Noki3 = 9000;
        plan.BukkenData.DouHeight = 0;
        plan.BukkenData.DouSasi = 0;
    }

    model::ElementIndex AddElement(model::LayerIndex layer, model::ElementKind kind, int16_t subType,
                                   const std::vector<model::Point>& points) {
        return AddPlanElement(plan, layer, kind, subType, points);
    }
    model::ElementIndex AddOutline(model::FloorIndex floor, const std::vector<model::Point>& points) {
        return AddElement(model::KaiToGaisyuLayer(floor), model::KindGaisyu, 0, points);
    }
    model::ElementIndex AddRoom(model::FloorIndex floor, const std::vector<model::Point>& points,
                                int16_t subType, int16_t yukaHeight, int16_t kabeHeight = 0) {
        const model::ElementIndex i =
            AddElement(model::KaiToRoomLayer(floor), model::KindRoom, subType, points);
        model::PlanElement& e = plan.elements.At(i);
        e.KindIndex = model::NewRoomRecord(plan, i);
        plan.records.RoomRecords[e.KindIndex].YukaHeight = yukaHeight;
        plan.records.RoomRecords[e.KindIndex].KabeHeight = kabeHeight;
        return i;
    }
    // A face rising from its base line (height 0 above the floor's level) by the slope toward inside; the
    // plane is derived from the same line.
    model::ElementIndex AddRoof(model::FloorIndex floor, const std::vector<model::Point>& points,
                                model::Point b0, model::Point b1, double koubai, model::Point inside) {
        const model::ElementIndex i =
            AddElement(model::LayerYane, model::KindYaneFace, floor.value(), points);
        model::PlanElement& e = plan.elements.At(i);
        e.KindIndex = model::NewYaneFaceRecord(plan);
        model::YaneFaceRecord& r = plan.records.YaneFaceRecords[e.KindIndex];
        r.Owner = i;
        r.BaseLine = {b0, b1};
        r.Koubai = koubai;
        const double dx = b1.x - b0.x, dy = b1.y - b0.y, l = std::sqrt(dx * dx + dy * dy);
        double nx = dy / l, ny = -dx / l;
        if ((inside.x - b0.x) * nx + (inside.y - b0.y) * ny < 0) {
            nx = -nx;
            ny = -ny;
        }
        if (model::ScaledLineDistance(b0, b1, inside, 0, 1.0) < 0) r.BaseLine = {b1, b0};
        // height = k (n . (p - b0)): k nx x - h + k ny y - k n.b0 = 0
        r.Plane = {koubai * nx, -1.0, koubai * ny, -koubai * (nx * b0.x + ny * b0.y)};
        return i;
    }
    void GableHouse() {
        outline = AddOutline(model::kFloor1, {{0, 0}, {9100, 0}, {9100, 7280}, {0, 7280}});
        north = AddRoof(model::kFloor1, {{-600, -600}, {9700, -600}, {9700, 3640}, {-600, 3640}}, {-600, 0},
                        {9700, 0}, 0.4, {0, 3640});
        south = AddRoof(model::kFloor1, {{-600, 3640}, {9700, 3640}, {9700, 7880}, {-600, 7880}},
                        {-600, 7280}, {9700, 7280}, 0.4, {0, 3640});
    }

    std::vector<model::Vertex3> Corners(int32_t plane) const { return FaceCorners(scene, plane); }
    int32_t Faces() const { return FaceCount(scene); }
    const model::TextureMark& MarkOf(int32_t plane) const { return FaceMark(plan, scene, plane); }

    model::Plan plan;
    threed::Scene scene{plan};
    SlotNumberTextures textures;
    threed::SceneBuilds builds{scene, textures};
    threed::WallBuildEnv env{scene, builds, 60, false, nullptr};
    model::ElementIndex outline, north, south;
};

}  // namespace testing_support
