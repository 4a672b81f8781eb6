#pragma once
// Corner pairs and bounding boxes of sheet entries: of one entity, a group, a chain, the selection and
// whole layers, and the half-open rectangles the window selection tests them against.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "model/geometry/geometry_types.h"
#include "model/sheet_indices.h"
#include "model/sheet_store.h"

namespace sheet {

// left <= x < right and top <= y < bottom count as inside.
struct SheetRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const SheetRect&) const = default;
};

SheetRect SheetRectFromPoints(model::Point p, model::Point q);
bool IsPointInRect(const SheetRect& rect, model::Point p);
// (left, top), (right, top), (right, bottom), (left, bottom).
std::array<model::Point, 4> RectToPoints(const SheetRect& rect);

// Points 0..count-1; count must be at least 1.
void GetPointsExtent(std::span<const model::Point> points, int32_t count, model::Point& min,
                     model::Point& max);

// The two corners an entity is measured and window-tested by: the ends of a line, the box of a text,
// the extent of a polygon or a dimension, the rectangle of an area, image or object. None for group
// headers, deleted entries, dimensions without items and entries whose record is missing.
std::optional<std::array<model::Point, 2>> SheetEntityCorners(const model::SheetStore& store,
                                                              const model::SheetOp& entry);

// Entry of the current layer.
void ExtendBoxBySheetEntry(const model::SheetStore& store, model::SheetEntryIndex entry,
                           model::BoundingBox& box);
// The outermost group holding the entry, or the entry alone.
model::BoundingBox GetSheetGroupExtent(const model::SheetStore& store, model::SheetEntryIndex entry);
// The chain holding the entry, or the entry alone.
model::BoundingBox GetSheetChainExtent(const model::SheetStore& store, model::SheetEntryIndex entry);
// Every selected entry of the current layer, the maximum widened by 1 so that the box is half-open.
model::BoundingBox GetSheetSelectionExtent(const model::SheetStore& store);
// Widens box by every live entity of the layer; the caller starts the box.
void GetSheetLayerExtent(const model::SheetStore& store, model::SheetLayerIndex layer,
                         model::BoundingBox& box);

}  // namespace sheet
