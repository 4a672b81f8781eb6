#pragma once
// The mats of a tatami room: when a rectangular room of the tatami type has the area and the short
// side of one of the classic arrangements of 2, 3, 4, 4.5, 6, 8 or 10 mats, the joints between its
// mats are drawn in a frame along its shortest side.
#include <cstdint>
#include <string_view>

#include "model/plan.h"
#include "model/point.h"
#include "planview/draw_context.h"
#include "platform/result.h"
#include "summary/formula_tables.h"
#include "summary/formula_values.h"
#include "summary/room_formula.h"

namespace planview {

inline constexpr int16_t kRoomTypeTatami = 11;
inline constexpr int16_t kTatamiLayoutCount = 7;

// The joints of the room's mats, or nothing for a room that is not a tatami room, has other than
// four vertices or a corner that is not square, or whose area and shortest side match no
// arrangement. One pixel, black, dashed when the target is faint.
void DrawTatami(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element);

// The joints of one arrangement (0-6; others draw nothing) in the frame with its origin at p0, x
// running toward p1 and y a quarter turn from it ((dx, dy) to (-dy, dx)), for mats of one module by
// two.
void DrawTatamiLines(DrawContext& ctx, int16_t layout, model::Point p0, model::Point p1, int32_t module);

// What the tatami count reads besides the plan: the formula run state with its JyousuFormula, the
// system values of the open plan, and the current formula element that a room's count sets.
struct JyousuFormulaRun {
    summary::FormulaTables& tables;
    summary::FormulaValues& values;
    summary::FormulaElement& current;
};

// The names a room that does not exist yet passes to the formula, in this order: floor area (m²),
// module and room module (m), missing area, perimeter, missing length and outer-wall length.
inline constexpr std::string_view kJyousuNames =
    "床面積,モジュール,部屋モジュール,欠如面積,部屋周長,欠如長さ,外壁部長さ";

// The tatami count of the room element by the JyousuFormula; for element -1 (the rectangle being
// dragged) that of a room of area mm² in the current grid module, with nothing missing. 0 when the
// formula does not parse; a failing evaluation comes back as the error.
platform::Result<float> CalcRoomJyousu(JyousuFormulaRun run, const model::Plan& plan, double area,
                                       model::ElementIndex element);

}  // namespace planview
