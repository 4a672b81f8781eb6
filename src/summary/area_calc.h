#pragma once
// The areas from the drawing: the area table (floor, building and construction areas, ceiling areas,
// areas and numbers of rooms by type, room perimeters, tatami counts) and the area texts stored with the
// plan. It runs only when the user asks for areas; the table stays as the last run left it.
#include "model/plan.h"
#include "platform/result.h"
#include "summary/quantity_state.h"

namespace summary {

// What the calculation needs of the layers above: the editor brings the floor outlines up to date,
// the site plan measures the site (0 while the plan has none).
class AreaCalcServices {
  public:
    virtual ~AreaCalcServices() = default;
    virtual platform::Status UpdateGaisyuIfChanged() = 0;
    virtual double GetShikichiMenseki() = 0;
};

// Numbers of the area table that the design summary and the texts read.
enum AreaItem : int {
    ItemFloor1 = 0,  // 0-2 floor areas of floors 1-3, m²
    ItemPorch = 3,
    ItemEntrance = 4,
    ItemGarage = 5,
    ItemPerimeter = 32,
    ItemVeranda = 33,
    ItemBalcony = 34,
    ItemSunroom = 35,
    ItemTerrace = 36,
    ItemPilotis = 37,
    ItemTotalFloor = 42,
    ItemBuilding = 43,
    ItemConstruction = 45,
    ItemConstruction1 = 116,  // 116-118 by floor
    ItemCeiling1 = 131,       // 131-133
    ItemWashitsu1 = 137,      // 137-139
    ItemAtrium = 151,
    ItemTatami1 = 155,     // 155-157
    ItemPerimeter1 = 158,  // 158-160, m
};

// Rebuilds the outlines when the plan changed, then makes the table anew and writes AreaValueStrings
// 0-9 and the area texts of BukkenData (5-10 and 14). When the outlines cannot be rebuilt nothing is
// changed and the reason comes back.
platform::Status CalcMensekiList(model::Plan& plan, QuantityState& state, AreaCalcServices& services);

// The measuring step on an all-zero table: the room, outline and ceiling passes, the totals and the
// conversions to m and m², and the floor, total, building, veranda and site texts.
void SumMensekiItems(model::Plan& plan, AreaItemTable& items, double siteArea);

}  // namespace summary
