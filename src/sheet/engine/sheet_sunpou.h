#pragma once
// Sheet dimensions: their slots and the corner rectangle that hit tests, extents and handles use.
#include <cstdint>
#include <vector>

#include "model/sheet_store.h"

namespace sheet {

// A record from the free list, else a new one; its ItemCount is 0, the other fields as they were.
int32_t AllocSheetSunpou(model::SheetStore& store);

// The four corners (0,0), (BoxWidth,0), (BoxWidth,-BoxHeight), (0,-BoxHeight) of the dimension's local frame
// on the sheet; empty when it has no items.
std::vector<model::Point> GetSheetSunpouCorners(const model::SheetStore& store, int32_t index);

}  // namespace sheet
