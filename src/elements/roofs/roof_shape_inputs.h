#pragma once
// The roofs' states of the rectangle and polygon inputs: roof outlines, eaves bases and single roof
// faces, the last taking two slope points after the shape. None takes an undo snapshot, as the roofs
// made from them are rebuilt anyway.
#include "editor/editor.h"
#include "editor/plugins.h"
#include "model/indices.h"
#include "model/point.h"

namespace roofs {

// The presses of the six states, over the editor's shape presses.
void AddRoofShapeInputs(editor::Plugins& plugins);

// A roof outline.
void FinishYaneOutline(editor::Editor& e, model::ElementIndex element);
// An eaves base from the roof palette.
void FinishNokiBase(editor::Editor& e, model::ElementIndex element);
// Makes the element an eaves base of the current floor with the roof palette's eaves values; when the
// roof window refuses its values, tells the user and deletes the element (false).
bool SetupNokiBase(editor::Editor& e, model::ElementIndex element);

// The single roof face's own state, kept in the registry: its first slope point.
struct YaneFaceGesture {
    model::Point slopeStart;
};
inline model::Point& SlopeStartPoint(editor::Editor& e) {
    return e.plugins->Keep<YaneFaceGesture>().slopeStart;
}

// The roof face of a single-face input: the outline in InputPoints (InputPointCount of them), sloping
// from SlopeStartPoint towards SecondPoint, with the roof palette's eaves height, slope and soffit.
void MakeYaneOneFaceOfInput(editor::Editor& e);
// The second slope point taken: makes the face of the outline in InputPoints, ends the rubber band
// and returns the roof palette to its first state.
void FinishYaneFace(editor::Editor& e);

}  // namespace roofs
