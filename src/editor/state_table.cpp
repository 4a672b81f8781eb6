/*
 * Keeps one constant row of facts per editor state and answers lookups on it. FindRow searches by
 * the numeric value of the state, which works only while the rows ascend; a compile-time check
 * holds them to that. A missing row is a plain false from HasStateRow but a failed check in
 * FactsOf, which the single-fact accessors go through. Code holding a value that may be a gap
 * therefore asks HasStateRow first.
 */
#include "editor/state_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/check.h"

namespace editor {
namespace {

using enum EditorState;
using enum SideWindow;

constexpr std::optional<SideWindow> kNone;

// Each row gives state, name, palette family, select flag and hint. The array takes its size from
// the rows, so a new state needs only a row at the place its value demands. The select flag is set
// by hand and does not follow the name: StateBihinSelect and StateHojyoSelect have false.
constexpr std::array kStates{
    StateFacts{StateSelect, "StateSelect", kNone, true,
               "部屋や建具などを指定してドラッグで移動、右クリックでメニュー"},
    StateFacts{StateRoomBox, "StateRoomBox", RoomSelectForm, false,
               "部屋入力：部屋名を選択して、対角の２点を指定してください"},
    StateFacts{StateRoomPolygon, "StateRoomPolygon", RoomSelectForm, false,
               "部屋入力：部屋名を選択して、部屋の形を指定してください"},
    StateFacts{StateRoomSelect, "StateRoomSelect", RoomSelectForm, true, ""},
    StateFacts{StateTateguInput, "StateTateguInput", TateguSelectForm, false,
               "建具：種類などを設定後、壁の上をクリックし方向を指定してください"},
    StateFacts{StateYaneOutlineBox, "StateYaneOutlineBox", kNone, false, ""},
    StateFacts{StateYaneOutlinePolygon, "StateYaneOutlinePolygon", kNone, false, ""},
    StateFacts{StateKabeAttr, "StateKabeAttr", kNone, false, ""},
    StateFacts{StateYaneSelect, "StateYaneSelect", YaneSelectForm, true, ""},
    StateFacts{StateTateguSelect, "StateTateguSelect", TateguSelectForm, true, ""},
    StateFacts{StateDouma, "StateDouma", YaneSelectForm, false, "ドーマ入力："},
    StateFacts{StateKeraba, "StateKeraba", YaneSelectForm, false, "ケラバ指定：軒の一辺を指定してください"},
    StateFacts{StateKabeInput, "StateKabeInput", KabeSelectForm, false,
               "壁・手摺入力：高さを設定して２点を指定してください"},
    StateFacts{StateBihinInput, "StateBihinInput", BihinSelectForm, false,
               "備品入力：種類などを設定後、基準となる線を入力してください"},
    StateFacts{StateBihinSelect, "StateBihinSelect", kNone, false, ""},
    StateFacts{StateKabeSelect, "StateKabeSelect", KabeSelectForm, true, ""},
    StateFacts{StateRoomDivide, "StateRoomDivide", RoomSelectForm, false,
               "部屋分割：分割線を指定してください"},
    StateFacts{StateEntotu, "StateEntotu", YaneSelectForm, false,
               "煙突入力：高さを設定して位置を指定してください"},
    StateFacts{StateRoofWindow, "StateRoofWindow", YaneSelectForm, false,
               "天窓：建具の幅、高さを設定して位置を指定してください"},
    StateFacts{StateGridBase, "StateGridBase", kNone, false, ""},
    StateFacts{StateNokiBox, "StateNokiBox", YaneSelectForm, false, "軒：外壁上を指定してください"},
    StateFacts{StateNokiPolygon, "StateNokiPolygon", YaneSelectForm, false, "軒：外壁上を指定してください"},
    StateFacts{StateHasira, "StateHasira", KabeSelectForm, false,
               "ポーチ柱：柱の中心と柱の向きを決める点を指定してください"},
    StateFacts{StateGaikouInput, "StateGaikouInput", GaikouSelectForm, false,
               "外構：リストから選択後、２点を指定してください"},
    StateFacts{StateGaikouSelect, "StateGaikouSelect", GaikouSelectForm, true,
               "外構部品を指定してドラッグで移動、右クリックでメニュー"},
    StateFacts{StatePointMove, "StatePointMove", kNone, false, ""},
    StateFacts{StateHojyoSelect, "StateHojyoSelect", HojyoForm, false, ""},
    StateFacts{StateHojyoInput, "StateHojyoInput", HojyoForm, false, ""},
    StateFacts{StateHojyoOffset, "StateHojyoOffset", HojyoForm, false, ""},
    StateFacts{StateYaneBox, "StateYaneBox", YaneSelectForm, false, ""},
    StateFacts{StateYanePolygon, "StateYanePolygon", YaneSelectForm, false, ""},
    StateFacts{StateGaikouBox, "StateGaikouBox", GaikouSelectForm, false, ""},
    StateFacts{StateGaikouPolygon, "StateGaikouPolygon", GaikouSelectForm, false, ""},
    StateFacts{StateHoui, "StateHoui", GaikouSelectForm, false, ""},
    StateFacts{StateSymbol, "StateSymbol", GaikouSelectForm, false, ""},
    StateFacts{StateRoomArc, "StateRoomArc", RoomSelectForm, false,
               "部屋入力：部屋名を選択して、２点を指定後、ふくらみを指定してください"},
    StateFacts{StateText, "StateText", TextSelectForm, false, ""},
    StateFacts{StateOperation, "StateOperation", kNone, false, ""},
};

// Replaces the hint in the StateTateguInput row for input mode 1; HintOf makes the choice.
constexpr std::string_view kTateguWidthInputHint = "建具：種類などを設定後、建具の幅と方向を指定してください";

// Compares each row with the one before it, so the order must be strict. Values 3, 5, 5 fail at
// the third row because 5 >= 5, which also rules out two rows for one state.
constexpr bool InValueOrder() {
    for (size_t i = 1; i < kStates.size(); ++i)
        if (Value(kStates[i - 1].state) >= Value(kStates[i].state)) return false;
    return true;
}
static_assert(InValueOrder(), "the rows are looked up by a binary search on the value");

// Returns null when the state has no row.
const StateFacts* FindRow(EditorState state) {
    // Finds the first row whose value is not below the wanted one, which need not be the wanted
    // one. With neighbouring rows 4 and 7, a search for 5 stops at 7.
    const auto* row = std::lower_bound(kStates.begin(), kStates.end(), Value(state),
                                       [](const StateFacts& f, int16_t v) { return Value(f.state) < v; });
    // The end test comes first because a value above the last row yields the end position, which
    // must not be read.
    return row != kStates.end() && row->state == state ? row : nullptr;
}

}  // namespace

bool HasStateRow(EditorState state) {
    return FindRow(state) != nullptr;
}

// The reference is to a row of the constant table, so it stays valid for the whole run.
const StateFacts& FactsOf(EditorState state) {
    const StateFacts* row = FindRow(state);
    // The message carries the number, since a state without a row has no name to print.
    KEST_CHECK_MSG(row != nullptr, "no row for state " + std::to_string(Value(state)));
    return *row;
}

// The input mode matters only in StateTateguInput; for the other states it is ignored.
std::string_view HintOf(EditorState state, int16_t tateguInputMode) {
    if (state == StateTateguInput && tateguInputMode == 1) return kTateguWidthInputHint;
    return FactsOf(state).hint;
}

std::span<const StateFacts> AllStates() {
    return kStates;
}

}  // namespace editor
