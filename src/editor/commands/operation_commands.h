#pragma once
// The commands that delegate their input to an InputOperation, and the entry into StateOperation that
// the subsystems' such commands share.
#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/commands/command_entry.h"
#include "editor/editor.h"
#include "editor/input_operation.h"

namespace editor {

struct OperationEntry {
    std::string_view resetKey;
    OperationClass kind;
    std::optional<int16_t> mode;
    RedrawBackground background = RedrawBackground::Grid;
};

// Enters StateOperation with an object of the entry's class. An object is reused while the next
// command wants its class (line, rectangle and polyline share one); InitCommand restarts it with the
// new mode.
void EnterOperation(Editor& e, const OperationEntry& entry);

void CmdInputSunpou(Editor& e);  // dimensions
void CmdInputLine(Editor& e);
void CmdInputLineC(Editor& e);  // the polyline of the line palette
void CmdInputRect(Editor& e);

}  // namespace editor
