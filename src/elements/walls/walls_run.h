#pragma once
// What the walls subsystem keeps for the run: the display mode of thick walls, the joint table of the
// floor drawn last and the wall thicknesses at the fittings' ends. None of it is stored in the plan.
#include <array>
#include <cstdint>
#include <vector>

#include "model/indices.h"
#include "model/point.h"
#include "planview/kabeatu_pairs.h"

namespace walls {

// Where the bands of one or two marks meet, or where a band ends.
struct KabeatuJoint {
    int32_t X = 0;
    int32_t Y = 0;
    int16_t State = 0;  // 1 one wall, 2 two walls
    model::ElementIndex Element1 = model::kNoElement;
    model::ElementIndex Element2 = model::kNoElement;
    float Dir1X = 0, Dir1Y = 0, Len1 = 0;
    float Dir2X = 0, Dir2Y = 0, Len2 = 0;
    int32_t Thick1 = 0;
    int32_t Thick2 = 0;
    std::array<model::Point, 5> Quad{};  // four used, in target pixels
};

struct WallsRun {
    // 0 marks drawn with their own thickness; 1, 2, 3 every wall 120, 240 or 360 thick, no marks.
    int16_t KabeatuDispMode = 0;
    std::vector<KabeatuJoint> KabeatuJoints;
    planview::KabeatuPairs KabeatuPairs;
    // The thickness factor of new marks (1-3, 0 none) the wall-thickness palette shows: ×2 until it
    // is changed.
    int16_t WidthMag = 2;
    // The standard thickness heimen.ini gave, which marks mode goes back to.
    int16_t KabeWidthAtStart = 120;
    // The wall button's tag: the ribbon the wall palette presses as it loads (1 grey lines, 3 columns,
    // else black lines); the wall-thickness palette sets it when it sends the user back.
    int16_t KabeButtonTag = 0;
};

}  // namespace walls
