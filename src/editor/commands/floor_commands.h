#pragma once
// Commands on whole floors: copying one floor's drawing beside another's, exchanging two floors, and
// shifting the whole plan to the top left or the centre of the drawing area.
#include <cstdint>

#include "editor/editor.h"
#include "platform/result.h"

namespace editor {

// "階層コピー": floor `source`'s drawing copied two modules right of what floor `destination` holds.
// Refused with a message when the source is empty or the copy would pass x = 32000; the plan is then
// neither changed nor marked modified. The copies are left unselected; the caller fits the view.
// Refused with the reason, nothing copied, when a copy would leave the editable range or a room lacks
// its record.
platform::Status CmdCopyKaiToKai(Editor& e, model::FloorIndex source, model::FloorIndex destination);

// "階層変更": the rooms, fittings and walls layers of the two floors exchanged, and the roof elements'
// floors with them; exterior, foundation and auxiliary lines stay. One undo reverses it.
void CmdExchangeKai(Editor& e, model::FloorIndex a, model::FloorIndex b);

enum class AllMoveMode : int16_t { Centre = 0, TopLeft = 1 };

// "全階層移動": every element and auxiliary line shifted by whole modules. The history restarts here,
// as the snapshots do not keep the auxiliary lines. The selection is left empty; the caller fits.
// Refused, nothing moved, when an element would leave the editable range or a room lacks its record.
platform::Status CmdAllMove(Editor& e, AllMoveMode mode);

}  // namespace editor
