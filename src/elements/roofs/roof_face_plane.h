#pragma once
// Roof face planes and heights: the plane of a face from its base line, base height and slope; the height
// of a face at a plan point; the face that covers a point; a single face made from a drawn polygon.
#include <cstdint>
#include <span>

#include "model/geometry/geometry_types.h"
#include "model/indices.h"
#include "model/point.h"
#include "model/records/kind_record_types.h"
#include "platform/result.h"

namespace model {
struct Plan;
}

namespace roofs {

// The height of the record's plane at the point, relative to the floor level: BaseHeight plus Koubai times
// the distance from the base line, positive on the rising side.
double YaneHeightRule(const model::YaneFaceRecord& record, model::Point p);
// The plane through the face's vertices at their heights by the record's rule (Newell's normal).
model::FacePlane YaneFacePlaneOf(const model::YaneFaceRecord& record, std::span<const model::Point> face);
// Stores the plane of the record from the first count vertices of the face element.
void CalcYaneFacePlane(model::Plan& plan, model::RecordIndex record, model::ElementIndex face, int16_t count);
// Absolute height of a face element at a plan point.
int32_t GetYanePointHeight(const model::Plan& plan, model::ElementIndex face, model::Point p);
// The face of the floor covering the point that stands highest by its own first edge; kNoElement when none.
model::ElementIndex FindYaneFaceAt(const model::Plan& plan, model::Point p, model::FloorIndex floor);

// One roof face drawn by the user: its outline, the eaves height (absolute), the slope (rise per 10), the
// level-soffit flag, and the slope's two points: the face falls from first towards second.
struct YaneOneFaceInput {
    model::FloorIndex floor = model::kFloor1;
    std::span<const model::Point> points;
    int32_t eavesHeight = 0;
    float slope = 0;
    int16_t soffit = 0;
    model::Point first;
    model::Point second;
};
platform::Result<model::ElementIndex> MakeYaneOneFace(model::Plan& plan, const YaneOneFaceInput& input);

}  // namespace roofs
