// The editor's own press and move arms, gathered from the tables of its command files.
#include "editor/canvas_arms.h"
#include "editor/plugins.h"

namespace editor {
namespace {

using PressTable = std::span<const PressArm> (*)();
using EchoTable = std::span<const MoveEcho> (*)();

constexpr PressTable kPressTables[] = {BoxInputPresses, PolygonInputPresses, SelectPresses, PointMovePresses,
                                       GridBasePresses};
constexpr EchoTable kEchoTables[] = {BoxInputEchoes,  PolygonInputEchoes, SelectEchoes,
                                     LineInputEchoes, EdgeEchoes,         GridBaseEchoes};

}  // namespace

void AddCoreArms(Plugins& plugins) {
    for (PressTable table : kPressTables)
        for (const PressArm& arm : table())
            // The first table that serves a state keeps it, as the tables were always asked in order.
            if (plugins.FindPress(arm.state) == nullptr) plugins.AddPress(arm);
    for (EchoTable table : kEchoTables)
        for (const MoveEcho& echo : table())
            if (plugins.FindEcho(echo.state) == nullptr) plugins.AddEcho(echo);
}

}  // namespace editor
