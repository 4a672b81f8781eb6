#pragma once
// What the transforms and whole-floor commands ask of the subsystems above the editor: the roofs (a
// face's plane after its base line moved), the fixtures (the footprint of a mirrored fixture) and the
// auxiliary lines (the whole-plan shift). The program wires one object; until a subsystem is there its
// calls answer as the defaults here say. Tests derive a double.
#include <cstdint>

#include "model/plan.h"

namespace editor {

class TransformServices {
  public:
    virtual ~TransformServices() = default;

    // The plane of the roof face recomputed from its base line. Default: the plane stays as it was.
    virtual void CalcYaneFacePlane(model::Plan& plan, model::ElementIndex face);

    // The width of the fixture element's catalogue footprint (right minus left). Default: the extent
    // the fixture table's record of its code gives, 0 for a code without record.
    virtual int32_t BihinFootprintWidth(const model::Plan& plan, model::ElementIndex element);

    // The whole-plan shift: every auxiliary line moved by (dx, dy), the auxiliary-line selection left
    // empty. Default: the lines stay.
    virtual void MoveAllHojyo(model::Plan& plan, int32_t dx, int32_t dy);
};

// The object every editor starts with: each call answers its default.
TransformServices& NoTransformServices();

}  // namespace editor
