#pragma once
// Roof faces for the roof builders on the wall builders' plan: a layer-10 face with its record (a unit
// plane rising by the slope from its base line toward `inside`, its thickness, its level-soffit option)
// and the model face cut from it, and the keys of what a build emitted.
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "elements/roofs/roof_solids.h"
#include "model/records/roof_thickness_records.h"
#include "platform/numbers.h"
#include "support/wall_house_fixture.h"

namespace testing_support {

inline constexpr int32_t kRoofLevel = 3400;  // the eaves of floor 1
// The default thickness 200 as a height on a slope of 0.4.
inline const double kSlopedThickness = 200 * std::sqrt(0.4 * 0.4 + 1);

using FaceKey = std::tuple<int16_t, int16_t, int16_t>;  // source, kind, serial

struct RoofHouse : WallHouse {
    // The model face; `origin` gets the roof face it was cut from.
    model::ElementIndex Face(const std::vector<model::Point>& points, model::Point b0, model::Point b1,
                             double koubai, model::Point inside, int16_t option = 0, int32_t atumi = 150,
                             model::FloorIndex floor = model::kFloor1) {
        origin = AddRoof(floor, points, b0, b1, koubai, inside);
        plan.elements.At(origin).Extra = -1;  // drawn alone, from no eaves base
        model::YaneFaceRecord& r = Record(origin);
        // The wall fixture's plane faces down; the roof builders want b > 0 and a unit normal.
        const double s = std::sqrt(koubai * koubai + 1);
        for (double& v : r.Plane) v = -v / s;
        r.SuiheiNokiUra = option;
        plan.roofThickness.YaneAtumiRecords[plan.elements.At(origin).KindIndex.slot()].Atumi = atumi;
        const model::ElementIndex m =
            AddElement(model::LayerYaneModel, model::KindYaneFace, floor.value(), points);
        plan.elements.At(m).Link = origin;
        return m;
    }
    // An eaves base of the given overhang that the face was generated from.
    model::ElementIndex EavesBase(model::ElementIndex face, const std::vector<model::Point>& points,
                                  int32_t overhang) {
        const model::ElementIndex base = AddElement(model::LayerYane, model::KindNokiBase, 1, points);
        plan.elements.At(base).KindIndex = model::NewNokiBaseRecord(plan);
        plan.records.NokiBaseRecords[plan.elements.At(base).KindIndex].NokiNode = overhang;
        plan.elements.At(face).Extra = base.value();
        return base;
    }
    model::YaneFaceRecord& Record(model::ElementIndex face) {
        return plan.records.YaneFaceRecords[plan.elements.At(face).KindIndex];
    }
    // The roof-top height above the floor's level of the face's plane at the point, without thickness.
    double PlaneHeight(model::ElementIndex face, double x, double y) {
        const auto& p = Record(face).Plane;
        return -(p[0] * x + p[2] * y + p[3]) / p[1];
    }
    // The hip roof over the gable house's outline, 600 over the walls, slope 0.4: north, east, south
    // and west faces, their model faces returned.
    std::vector<model::ElementIndex> HipRoof(int16_t option) {
        outline = AddOutline(model::kFloor1, {{0, 0}, {9100, 0}, {9100, 7280}, {0, 7280}});
        std::vector<model::ElementIndex> faces{
            Face({{-600, -600}, {9700, -600}, {5460, 3640}, {3640, 3640}}, {-600, -600}, {9700, -600}, 0.4,
                 {3640, 3640}, option),
            Face({{9700, -600}, {9700, 7880}, {5460, 3640}}, {9700, -600}, {9700, 7880}, 0.4, {5460, 3640},
                 option),
            Face({{9700, 7880}, {-600, 7880}, {3640, 3640}, {5460, 3640}}, {9700, 7880}, {-600, 7880}, 0.4,
                 {3640, 3640}, option),
            Face({{-600, 7880}, {-600, -600}, {3640, 3640}}, {-600, 7880}, {-600, -600}, 0.4, {3640, 3640},
                 option),
        };
        return faces;
    }
    int32_t Build(model::ElementIndex modelFace) {
        builds.SetPartSource(plan.elements.At(modelFace).Link);
        return roofs::MakeYane3D(env, modelFace);
    }
    std::vector<FaceKey> Keys() const {
        std::vector<FaceKey> keys;
        for (int32_t i = threed::Scene::PlaneBase; i < scene.PlaneCount; ++i) {
            const model::TextureMark& m = MarkOf(i);
            keys.emplace_back(m.PartSource, m.PartKind, m.PartSerial);
        }
        return keys;
    }
    std::vector<int16_t> Kinds() const {
        std::vector<int16_t> kinds;
        for (const FaceKey& k : Keys()) kinds.push_back(std::get<1>(k));
        return kinds;
    }

    model::ElementIndex origin;
};

}  // namespace testing_support
