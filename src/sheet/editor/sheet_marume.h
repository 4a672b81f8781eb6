#pragma once
// Corner rounding: the corner between two selected lines (or two-point segments) becomes an arc of a
// typed radius, drawn as chained chords, the lines cut back or extended to its tangent points; a single
// selected closed polygon gets every corner rounded so.
#include <optional>
#include <vector>

#include "model/point.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

inline constexpr const char* kMarumePrompt = "丸め半径";
inline constexpr const char* kMarumeTitle = "角丸め";

// The corner at o between the legs towards a and b rounded with radius r (sheet units): the tangent
// point on oa, the arc's inner points every 0.2 radian, and the tangent point on ob. Empty when a leg
// has no length or the legs are (nearly) parallel. A radius of 0 gives o twice.
std::optional<std::vector<model::Point>> RoundCornerPoints(model::Point o, model::Point a, model::Point b,
                                                           float r);

// Asks the radius and rounds the selection of the current layer. True when the rounded outline was
// made, after one undo point: the two input entries leave (out of their group, an empty group with
// them) and the new lines are appended, or the polygon takes its rounded outline. False with nothing
// changed and no undo point.
bool Marume(SheetPointerWindow& pw);

}  // namespace sheet_editor
