#pragma once
// Packing and compaction. Deleting only marks entries; packing drops the marked entries from a layer's
// list; compaction returns the entity records no live entry of a layer in use refers to to their free
// lists and trims the tables, each table by its own rules (stored files depend on the resulting
// indices).
#include <cstdint>
#include <vector>

#include "model/sheet_store.h"

namespace sheet {

enum class Compaction { Skip, Run };

// Removes the deleted entries of the layer's list, keeping the order of the others.
void PackSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer, Compaction compaction);

// Sets flags[i] to -1 for every entity index i that a live entry of op code op refers to in a layer in
// use; indices outside the array are skipped.
void MarkUsedSheetEntities(const model::SheetStore& store, int16_t op, std::vector<int16_t>& flags);

// Lines, texts, areas, polygons, images, dimensions and objects, in that order.
void CompactSheetTables(model::SheetStore& store);
// The objects alone with the marks already made: flags as MarkUsedSheetEntities fills them for
// objects, at least Count entries.
void CompactSheetObjects(model::SheetStore& store, const std::vector<int16_t>& flags);

}  // namespace sheet
