#pragma once
// Picking on the current sheet layer: the topmost entry under a point. Boxes (texts, areas, images,
// objects, dimensions, filled polygons) are hit inclusively and without tolerance; lines and outlines
// are hit when their rounded distance is strictly below the tolerance, which then takes that distance.
// Callers widen a hit on a group member or a chained entry themselves.
#include <cstdint>

#include "model/point.h"
#include "model/sheet_indices.h"
#include "model/sheet_store.h"

namespace sheet {

// Searches down from start - 1 (from the top when start is negative); start keeps the lowered value, so
// a caller that feeds the result back walks down through every hit. -1 when nothing is hit or no layer
// is current; never fails.
model::SheetEntryIndex HitTestSheet(const model::SheetStore& store, float x, float y,
                                    model::SheetEntryIndex& start, float& tolerance);
// The topmost hit whose op code equals opCode; hits of other kinds on the way lower the tolerance.
model::SheetEntryIndex HitTestSheetOp(const model::SheetStore& store, int16_t opCode, float x, float y,
                                      model::SheetEntryIndex& start, float& tolerance);

enum class SheetVertexHit : int32_t { Nothing = 0, Vertex = 1, Edge = 2 };

struct SheetPolygonVertexHit {
    SheetVertexHit kind = SheetVertexHit::Nothing;
    int32_t entry = 0;
    int32_t index = 0;  // vertex j, or edge j from vertex j to j + 1 (the closing edge is PointCount - 1)

    bool operator==(const SheetPolygonVertexHit&) const = default;
};

// The vertex or edge of the topmost selected polygon within the tolerance; at a vertex the vertex wins
// over its edges unless one is strictly nearer. Needs a current layer.
SheetPolygonVertexHit HitTestSheetPolygonVertex(const model::SheetStore& store, float x, float y,
                                                float tolerance);

// True when the point lies within the segment's span along its major axis (an end level with the
// point counts; a segment of no length never does).
bool IsAlongsideSegment(model::Point a, model::Point b, double x, double y);

}  // namespace sheet
