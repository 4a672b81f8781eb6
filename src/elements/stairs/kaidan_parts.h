#pragma once
// Stairs as chains of rectangular parts along a walking line: one run per segment and a square landing
// at each turn, each part a stairs element with its own record, ringed first, last, ..., second. The
// 3-D stairs walk these chains.
#include <cstdint>
#include <span>

#include "model/indices.h"
#include "model/plan.h"
#include "model/point.h"

namespace stairs {

// Where the parts go and what they carry besides their shape.
struct KaidanPartPlace {
    model::LayerIndex layer;  // the rooms layer of the current floor
    bool onLeft = false;      // the stairs lie left of the line
    bool alongWall = false;   // the stairs stand along the wall (KaidanPartAlongWall)
    int16_t width = 0;
    int16_t firstSheet = -1;  // the default property sheet the first part of a chain gets
};

// The first and the most recent part of the chain being built; none before the first.
struct KaidanChain {
    model::ElementIndex first = model::kNoElement;
    model::ElementIndex last = model::kNoElement;
};

// Adds one part of the code (a KaidanShape) from origin along the unit direction; nothing for code -1,
// a length of 0 or less, or a full element pool.
void MakeKaidanPart(model::Plan& plan, KaidanChain& chain, const KaidanPartPlace& place, double dirX,
                    double dirY, model::Point origin, int16_t code, double length);

// Adds the chain of parts along the line and closes its ring; the first part made, or none.
model::ElementIndex MakeKaidanAlongLine(model::Plan& plan, std::span<const model::Point> line,
                                        const KaidanPartPlace& place);

}  // namespace stairs
