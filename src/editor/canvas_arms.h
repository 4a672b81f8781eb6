#pragma once
// The rows by which the canvas handlers find what a state does: a press arm and a move echo. What an
// echo shows lives in the overlay items, which outlast a full redraw. Each command file keeps the rows of its
// states in a table of its own and hands it out here; canvas_entry.cpp asks the tables in turn.
#include <span>

#include "editor/editor.h"
#include "editor/pointer_event.h"
#include "model/point.h"

namespace editor {

// The pointer of a move as the echoes use it: raw, rounded to whole units, and snapped.
struct PointerPoints {
    model::Point raw;
    model::Point snapped;
};

struct PressArm {
    EditorState state;
    void (*press)(Editor& e, const PointerEvent& event);
};

struct MoveEcho {
    EditorState state;
    void (*move)(Editor& e, const PointerEvent& event, const PointerPoints& points);
};

// The tables of the command files.
std::span<const PressArm> BoxInputPresses();
std::span<const MoveEcho> BoxInputEchoes();
std::span<const PressArm> PolygonInputPresses();
std::span<const MoveEcho> PolygonInputEchoes();
std::span<const PressArm> SelectPresses();
std::span<const PressArm> PointMovePresses();
std::span<const MoveEcho> SelectEchoes();
std::span<const MoveEcho> LineInputEchoes();
std::span<const MoveEcho> EdgeEchoes();
std::span<const PressArm> GridBasePresses();
std::span<const MoveEcho> GridBaseEchoes();

}  // namespace editor
