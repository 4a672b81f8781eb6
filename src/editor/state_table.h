#pragma once
// What each editor state is: its name, the side-window family it belongs to, its status-bar hint and
// whether it is one of the select states. One row per state; a new state is a new row.
#include <optional>
#include <span>
#include <string_view>

#include "editor/editor_state.h"
#include "editor/side_windows.h"

namespace editor {

struct StateFacts {
    EditorState state;
    std::string_view name;
    // The palette the state shares with the other states of its family; none for a state whose
    // command has no palette or closes none when it is left.
    std::optional<SideWindow> family;
    bool selectFamily;
    std::string_view hint;  // "" for the states without a hint
};

const StateFacts& FactsOf(EditorState state);
// False for the values no command enters (the gaps, negative values): FactsOf has no row for them.
bool HasStateRow(EditorState state);
inline std::string_view NameOf(EditorState state) {
    return FactsOf(state).name;
}
inline std::optional<SideWindow> FamilyOf(EditorState state) {
    return FactsOf(state).family;
}
// The select states share the press arm, the drag-move and its end.
inline bool IsSelectFamily(EditorState state) {
    return FactsOf(state).selectFamily;
}
// The status-bar hint; fitting input has one for each input mode.
std::string_view HintOf(EditorState state, int16_t tateguInputMode);

// Every state, in value order.
std::span<const StateFacts> AllStates();

}  // namespace editor
