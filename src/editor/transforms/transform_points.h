#pragma once
// Moving, mirroring and rotating elements in place: the points of one element through a matrix, then
// what its kind keeps beside them, its row's repair (KindBehaviour::transformed; by default the polygon
// order).
#include <cstdint>

#include "editor/editor.h"
#include "editor/transform_matrix.h"

namespace editor {

// Every vertex floored through the matrix, then the kind's repair; a kind without one has its vertex
// order normalised.
void ConvPoints(Editor& e, model::ElementIndex element, const TransformMatrix& t);

// Every element on the pick lists of layers 1 to 14 through ConvPoints, layer by layer in list order.
void ConvSelectData(Editor& e, const TransformMatrix& t);

// Reverses the element's vertex order when its signed area is negative.
void NormalizeOrder(model::Plan& plan, model::ElementIndex element);

}  // namespace editor
