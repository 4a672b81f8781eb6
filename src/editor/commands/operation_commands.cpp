#include "editor/commands/operation_commands.h"

#include <optional>
#include <string_view>
#include <vector>

#include "editor/commands/command_entry.h"
#include "editor/plugins.h"
#include "editor/redraw/overlay_upkeep.h"
#include "editor/services/stairs_builds.h"

namespace editor {
namespace {

using enum EditorState;

struct OperationEntry {
    std::string_view resetKey;
    OperationClass kind;
    std::optional<int16_t> mode;
    RedrawBackground background = RedrawBackground::Grid;
};

// An object is reused while the next command wants its class (line, rectangle and polyline share
// one); InitCommand restarts it with the new mode.
void EnterOperation(Editor& e, const OperationEntry& entry) {
    EnterState(e, {StateOperation, entry.resetKey, entry.background});
    if (!e.CurOperation || e.CurOperation->Class() != entry.kind)
        e.CurOperation = e.operations.Create(entry.kind, e);
    if (e.CurOperation) e.CurOperation->InitCommand(entry.mode);
}

void RunOperation(Editor& e, const OperationEntry& entry) {
    EnterOperation(e, entry);
    DrawZumen(e);
}

}  // namespace

void CmdInputKaidanPattern(Editor& e) {
    EnterOperation(e, {"kInputKaidan", OperationClass::OpKaidanClass, 0});
    SidePalette& pattern = e.windows.Palette(SideWindow::PatternSelectForm);
    pattern.Hide();
    e.windows.Dock(SideWindow::PatternSelectForm);
    pattern.Show();
    e.view.SelectSnapButton(2);
    DrawZumen(e);
}

void CmdInputSunpou(Editor& e) {
    RunOperation(e, {"kSunpou", OperationClass::OpSunpouClass, 0});
}
void CmdInputLine(Editor& e) {
    RunOperation(e, {"kLine", OperationClass::OpLineClass, 0});
}
void CmdInputLineC(Editor& e) {
    RunOperation(e, {"kLineC", OperationClass::OpLineClass, 2});
}
void CmdInputRect(Editor& e) {
    RunOperation(e, {"", OperationClass::OpLineClass, 1});
}
void CmdKabeatu(Editor& e) {
    RunOperation(e, {"kKabeatu", OperationClass::OpKabeatuClass, std::nullopt, RedrawBackground::Keep});
}

void PatternEnd(Editor& e, bool leftSide, int16_t width, bool alongWall) {
    const int16_t held = e.CurStep;
    const bool line = held > 1 && static_cast<size_t>(held) <= e.InputPoints.size();
    std::vector<model::Point> points;
    if (line) points.assign(e.InputPoints.begin(), e.InputPoints.begin() + held);
    ClearRubberBand(e);
    StairsBuilds* builds = e.plugins->Lent<StairsBuilds>();
    if (!line || builds == nullptr || !builds->MakeKaidanAlongLine(e, points, leftSide, width, alongWall))
        return;
    e.view.UndoPoint();
    DrawZumen(e);
}

}  // namespace editor
