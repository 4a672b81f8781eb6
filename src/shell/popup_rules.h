#pragma once
// The popup menus of the plan canvas: which popup a right press opens in each editor state, and which
// items a popup enables when it opens, from what is selected. Items are named by their objectName;
// the plan window's menus apply the states.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "model/plan.h"

namespace shell {

enum class PopupSource { Canvas, Handle, NameLabel };

// The popup's objectName, or "" when that press opens none in the state.
std::string PopupForState(int16_t state, PopupSource source);

// What is selected, from the pick lists: R rooms, B fixtures, L lines, D dimensions, K wall-thickness
// marks and S stairs of the current rooms layer, T fittings of the current fittings layer, W walls of
// layers 7-9, X exterior fixtures, parts and areas of layer 11.
struct SelectionCounts {
    int R = 0, T = 0, B = 0, W = 0, L = 0, D = 0, K = 0, S = 0, X = 0;
    bool Any() const { return R != 0 || T != 0 || B != 0 || W + L + D + K != 0 || S + X != 0; }
};
SelectionCounts CountSelectDataExist(const model::Plan& plan, model::FloorIndex floor);

// The text before its first NUL character.
std::string ModifyString(std::string_view text);

struct ItemState {
    bool enabled = true;
    std::optional<bool> checked;  // set for the items whose mark the opening sets
};
using PopupStates = std::map<std::string, ItemState>;

struct EditPopupInputs {
    SelectionCounts counts;
    bool compassMark = false;  // the exterior layer holds the compass-mark fixture
    bool selectedRoomInGroup = false;
    bool canUndo = false;
    bool kaikouConnectable = false;            // the floor's openings can be joined
    bool sunpouValueShown = false;             // "寸法値変更" is visible
    std::optional<int16_t> firstRoomSizeDisp;  // of the most recently selected room, when found
};
// The inputs of the plan, the rest left for the caller (undo, openings, item visibility).
EditPopupInputs GatherEditPopupInputs(const model::Plan& plan, model::FloorIndex floor, int16_t compassCode);

PopupStates EditPopupStates(const EditPopupInputs& in);
PopupStates YanePopupStates(const model::Plan& plan);
PopupStates BihinPopupStates(const model::Plan& plan, model::FloorIndex floor);
PopupStates HojyoPopupStates(bool auxiliaryLineSelected);

// The element "最前面へ" and "最背面へ" move: the newest selected of the current rooms layer, else of
// the exterior layer; -1 when both are empty.
int16_t StackingTarget(const model::Plan& plan, model::FloorIndex floor);
// The stairs "階段情報.変更" opens: the first stairs along the current rooms layer's pick list, -1 none.
int16_t SelectedKaidan(const model::Plan& plan, model::FloorIndex floor);

}  // namespace shell
