#pragma once
// The mirror copy of the selection beside it, the rotation of the selection and the two popup methods
// that only set a step or do nothing.
#include <cstdint>

#include "editor/editor.h"
#include "editor/plan_dialogs.h"
#include "model/point.h"
#include "platform/result.h"

namespace editor {

enum class MirrorSide : int16_t { Up = 0, Right = 1, Down = 2, Left = 3 };

// "反転複製": a mirrored copy of the selection on the side, its axis one grid module beyond the
// selection's box; the copies are selected, the sources not. Nothing without a selection. Refused,
// nothing changed, when a copy would leave the editable range or a room lacks its record.
platform::Status RevCopyToSide(Editor& e, MirrorSide side);

// "回転": the angle asked, the selection rotated about its grid-snapped centre; refused as RotateSelect.
platform::Status CmdKaiten(Editor& e, AngleDialog& dialog);

// Rotates every element on the pick lists of layers 1 to 14 about the grid-snapped centre of the box
// (min, max); a positive angle turns the plan clockwise on screen. Refused, nothing turned, when a
// point would leave the editable range or a room lacks its record.
platform::Status RotateSelect(Editor& e, model::Point boxMin, model::Point boxMax, double cosine,
                              double sine);

// The layers of an edited element count as changed and the 3-D model as stale.
void MarkLayerEdited(model::Plan& plan, model::LayerIndex layer);

}  // namespace editor
