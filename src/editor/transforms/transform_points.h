#pragma once
// Moving, mirroring and rotating elements in place: the points of one element through a matrix, then
// what its kind keeps beside them (polygon order, room area and label, fitting side and designation,
// roof base line and plane, fixture mirroring).
#include <cstdint>

#include "editor/editor.h"
#include "editor/transforms/transform_matrix.h"

namespace editor {

// Every vertex floored through the matrix, then the kind's repair.
void ConvPoints(Editor& e, model::ElementIndex element, const TransformMatrix& t);

// Every element on the pick lists of layers 1 to 14 through ConvPoints, layer by layer in list order.
void ConvSelectData(Editor& e, const TransformMatrix& t);

// The fitting's designation label placed one text height across its host edge from the midpoint of
// its first two vertices, measured in the plan canvas's current font.
void PlaceTateguKosyou(Editor& e, model::ElementIndex element);

// Reverses the element's vertex order when its signed area is negative.
void NormalizeOrder(model::Plan& plan, model::ElementIndex element);

}  // namespace editor
