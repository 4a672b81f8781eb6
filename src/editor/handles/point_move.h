#pragma once
// The vertex move: positions marked by rectangles on the current floor, then every room, fitting and
// wall-thickness vertex standing on a marked position moved by a typed distance, shared corners together.
#include <cstdint>

#include "editor/editor.h"
#include "editor/plan_dialogs.h"
#include "model/point.h"
#include "platform/result.h"

namespace editor {

// "ポイント移動": enters StatePointMove with no position marked.
void CmdPointMove(Editor& e);

// Marks the vertices of the current floor's rooms, fittings and wall-thickness marks inside the
// rectangle with corners p and q, its left and top edges included, its right and bottom edges not.
// Without toggle the rectangle's positions replace the marks; with it, marked positions inside become
// unmarked and unmarked ones marked. A rectangle without width or height marks nothing. Redraws.
void SelectMoveVertices(Editor& e, model::Point p, model::Point q, bool toggle);

// Every room, wall-thickness and fitting vertex of the current floor on a marked position moved by
// (dx, dy), once; the rooms refreshed, the marks moved along. Takes an undo point and redraws. Refused,
// nothing moved, when a vertex would leave the editable range or a room lacks its record.
platform::Status MovePoints(Editor& e, int32_t dx, int32_t dy);

// What the point-move dialog calls.
class VertexMover final : public PointMover {
  public:
    explicit VertexMover(Editor& e) : e_(e) {}
    bool MovePoints(int32_t dx, int32_t dy) override;

  private:
    Editor& e_;
};

// The right press of StatePointMove: the distance dialog, only while a position is marked.
void ShowPointMoveDialog(Editor& e, PlanDialogs& dialogs);

}  // namespace editor
