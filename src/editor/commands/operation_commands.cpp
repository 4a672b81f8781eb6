/*
 * Starts the inputs that an operation object carries out: a command names its class and mode,
 * EnterOperation enters the state and readies the object, and the redraw follows. The line
 * commands differ by mode: 0 for a line, 1 for a rectangle, 2 for a polyline.
 */
#include "editor/commands/operation_commands.h"

#include "editor/command_keys.h"

namespace editor {
namespace {

void RunOperation(Editor& e, const OperationEntry& entry) {
    EnterOperation(e, entry);
    DrawZumen(e);
}

}  // namespace

void EnterOperation(Editor& e, const OperationEntry& entry) {
    EnterState(e, {EditorState::StateOperation, entry.resetKey, entry.background});
    if (!e.CurOperation || e.CurOperation->Class() != entry.kind)
        e.CurOperation = e.operations.Create(entry.kind, e);
    // If no object could be created, the state stays entered with no input behind it.
    if (e.CurOperation) e.CurOperation->InitCommand(entry.mode);
}

void CmdInputSunpou(Editor& e) {
    RunOperation(e, {keys::kSunpou, OperationClass::OpSunpouClass, 0});
}
void CmdInputLine(Editor& e) {
    RunOperation(e, {keys::kLine, OperationClass::OpLineClass, 0});
}
void CmdInputLineC(Editor& e) {
    RunOperation(e, {keys::kLineC, OperationClass::OpLineClass, 2});
}
void CmdInputRect(Editor& e) {
    RunOperation(e, {"", OperationClass::OpLineClass, 1});
}

}  // namespace editor
