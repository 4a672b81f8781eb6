#pragma once
// The Input and Edit menus: most items press a toolbar button and dispatch it, so that an item and its
// button always do the same; the Edit menu works out four enabled states each time it opens.
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/element_kind.h"
#include "shell/plan_window.h"

namespace shell {

// The elements of the kind on the layer's selection list (the kind compared with Flags And 0x5F).
int16_t CountSelectDataExist(const model::Plan& plan, model::LayerIndex layer, model::ElementKind kind);

// The exterior layer holds the compass mark.
bool HasCompassMark(const model::Plan& plan);

// "削除", "複製", "直前の入力を取り消す" and "ポイント移動" from the selection, the compass mark, the last
// input and the command state.
void mnuEdit_Click(PlanWindow& w);
// "壁仕様変更": the wall finish change runs through its hidden toolbar button, enabled only for the
// moment of the press.
void mnuChangeKabeAttr_Click(PlanWindow& w);
// The floor items of the Display menu get their check marks from the current floor.
void mnuInput_Click(PlanWindow& w);

// The toolbar key an Input or Edit menu item forwards to; none for the items with their own handler.
std::optional<std::string_view> ForwardedKeyOf(std::string_view item);

}  // namespace shell
