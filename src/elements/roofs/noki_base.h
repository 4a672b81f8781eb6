#pragma once
// Eaves outlines and verge edges per floor: the eaves line around the floor's rooms, the generated eaves
// bases it encloses less what the floor above covers, and the verge edges along the upper floor's walls
// and of the roof mode. Eaves bases of the user are never touched, and their floor gets no generated ones.
#include <cstdint>

#include "model/indices.h"
#include "model/point.h"
#include "platform/result.h"

namespace model {
struct Plan;
class SheetRowStore;
}  // namespace model

namespace roofs {

// The roof modes: which edges of a floor's generated eaves bases become verge edges.
enum class AutoYaneMode : int16_t {
    AutoYaneNone = 0,      // no roof over generated eaves bases
    AutoYaneYosemune = 1,  // a hip roof on every edge
    AutoYaneKerabaX = 2,   // edges parallel to x
    AutoYaneKerabaY = 3,   // edges parallel to y
    AutoYaneKirizuma = 4,  // edges parallel to y, and those off the top and bottom of the floor's extent
};

// The eaves overhang of the plan as a whole number of millimetres.
int16_t PlanNokiNode(const model::Plan& plan);

// Rebuilds eaves lines, generated eaves bases and automatic verge edges of floors 1-3, then drops every
// verge edge that no longer lies on an eaves base edge in its direction. An element the pool refuses is
// not made and the run goes on; the first such failure is returned.
platform::Status MakeAutoNokiBase(model::Plan& plan, model::SheetRowStore& rows);
// The generated eaves bases of one floor from its eaves line, with the verge edges against the floor above.
platform::Status MakeAutoNokiOfKai(model::Plan& plan, model::FloorIndex floor, model::ElementIndex eavesLine);
// The first verge edge of the floor running exactly from p to q; kNoElement when none.
model::ElementIndex FindKerabaEdge(const model::Plan& plan, model::FloorIndex floor, model::Point p,
                                   model::Point q);
// Direction 1 marks the edges parallel to x, 2 those parallel to y.
platform::Status MakeAutoKerabaEdges(model::Plan& plan, model::FloorIndex floor, int16_t direction);
// The box rule of the gable mode: besides the edges of the direction, every edge whose middle lies off the
// two sides of the floor's extent across it.
platform::Status MakeAutoKerabaBox(model::Plan& plan, model::FloorIndex floor, int16_t direction);
// Some eaves base of the floor has p as a vertex followed by q (only the first vertex equal to p counts).
bool IsNokiBaseEdge(const model::Plan& plan, model::FloorIndex floor, model::Point p, model::Point q);
// A new verge edge from p to q with the plan's default verge overhang.
platform::Result<model::ElementIndex> NewKerabaEdge(model::Plan& plan, model::FloorIndex floor,
                                                    model::Point p, model::Point q, int16_t generated);

}  // namespace roofs
