#pragma once
// Slot allocation in the sheet entity tables. A free slot is taken first; otherwise the table grows by
// 10 when full and the slot at Count is handed out. A taken slot keeps what its last occupant left.
#include <cstdint>

#include "model/sheet_store.h"

namespace sheet {

inline constexpr int32_t kSheetTableGrowth = 10;

int32_t AllocSheetLine(model::SheetStore& store);
// At most the indices 0..32767; beyond that platform::RunTimeError, with the table unchanged.
int16_t AllocSheetText(model::SheetStore& store);
// The polygon's extra grows with it.
int32_t AllocSheetPolygon(model::SheetStore& store);
int32_t AllocSheetArea(model::SheetStore& store);
int32_t AllocSheetImage(model::SheetStore& store);
int32_t AllocSheetObject(model::SheetStore& store);

// The link field a free slot keeps its successor in.
int32_t FreeLinkOf(const model::SheetLine& r);
int32_t FreeLinkOf(const model::SheetText& r);
int32_t FreeLinkOf(const model::SheetPolygon& r);
int32_t FreeLinkOf(const model::SheetArea& r);
int32_t FreeLinkOf(const model::SheetImage& r);
int32_t FreeLinkOf(const model::SheetSunpou& r);
int32_t FreeLinkOf(const model::SheetObject& r);
void SetFreeLink(model::SheetLine& r, int32_t next);
void SetFreeLink(model::SheetText& r, int32_t next);
void SetFreeLink(model::SheetPolygon& r, int32_t next);  // 16-bit field: next must lie below 32768
void SetFreeLink(model::SheetArea& r, int32_t next);
void SetFreeLink(model::SheetImage& r, int32_t next);
void SetFreeLink(model::SheetSunpou& r, int32_t next);
void SetFreeLink(model::SheetObject& r, int32_t next);

// Resizes a table's array to indices 0..capacity, keeping the records below it.
template <typename Record>
void ResizeSheetTable(model::SheetTable<Record>& table, int32_t capacity) {
    table.Capacity = capacity;
    table.Records.resize(static_cast<size_t>(capacity) + 1);
}

// Takes a slot: the free head when there is one, else slot Count (growing a full table by 10). A free
// head that does not name a handed-out slot (damaged data) is dropped rather than followed.
template <typename Record>
int32_t AllocSheetSlot(model::SheetTable<Record>& table) {
    if (table.FreeHead >= 0 && table.FreeHead < table.Count) {
        int32_t slot = table.FreeHead;
        table.FreeHead = FreeLinkOf(table.Records[static_cast<size_t>(slot)]);
        return slot;
    }
    table.FreeHead = -1;
    if (table.Count >= table.Capacity) ResizeSheetTable(table, table.Count + kSheetTableGrowth);
    return table.Count++;
}

}  // namespace sheet
