#pragma once
// The sample house as a user would draw it, made with the program's own builders: rooms on two floors,
// their floor outlines with outer-wall segments along them, inner walls with their thickness marks,
// doors and windows sized from the fitting catalogue (a bay window among them), stairs from floor 1 to
// floor 2, the automatic gable roof with a dormer, a chimney and a roof window, exterior parts, the
// site entered as triangles with its setbacks, and a print page holding the floor-1 plan.
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/plan.h"
#include "model/point.h"

namespace plan_file_test {

// The site: a rectangle of two triangles, in plan millimetres.
inline constexpr int32_t kSiteWidth = 15000;
inline constexpr int32_t kSiteDepth = 11000;
// Where the site's top-left corner lies on the plan.
inline constexpr model::Point kSiteOrigin{-3000, -2500};

// The catalogue values of one fitting as the fitting palette takes them from the engine database.
struct CatalogueFitting {
    int16_t type = 0;
    int16_t leaves = 0;
    bool wooden = false;
    int16_t width = 0;
    int16_t height = 0;
    int16_t sheet = -1;
    std::string callName;
};

// Looks up the fitting kinds the house uses in the engine database made from the SQL of data/engine,
// once per process.
const CatalogueFitting& SampleCatalogueFitting(int16_t type, int16_t leaves, bool wooden);

// Rooms, outlines, walls, fittings, stairs, fixtures, lines and dimensions of floors 1 and 2.
void AddSampleFloors(model::Plan& plan);
// The eaves and roof parts, and the roof the automatic roof makes over the floor outlines.
void AddSampleRoof(model::Plan& plan);
// The exterior parts and the lawn.
void AddSampleExterior(model::Plan& plan);
// The print page of the floor-1 plan and the site page of the site's triangles and setbacks.
void AddSampleSheetPages(model::Plan& plan);

}  // namespace plan_file_test
