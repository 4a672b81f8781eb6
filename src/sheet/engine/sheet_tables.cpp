/*
 * Gives the entity tables their typed allocators and tells the slot template which field of a
 * record holds the free-list link. The link overlays an ordinary data field, so FreeLinkOf and
 * SetFreeLink must name the same field for a type, and the link has to be read before the slot's
 * new owner fills it.
 */
#include "sheet/engine/sheet_tables.h"

#include <stdexcept>

#include "platform/run_time_error.h"

namespace sheet {

int32_t AllocSheetLine(model::SheetStore& store) {
    return AllocSheetSlot(store.SheetLines);
}

int16_t AllocSheetText(model::SheetStore& store) {
    model::SheetTable<model::SheetText>& t = store.SheetTexts;
    // A reusable slot needs no new index, so the size limit applies only when the table would have
    // to hand out slot Count. Count 32767 still yields index 32767; Count 32768 throws before
    // anything changes.
    bool freeSlot = t.FreeHead >= 0 && t.FreeHead < t.Count;
    if (!freeSlot && t.Count > INT16_MAX) platform::ThrowTableFull("sheet text table is full");
    return static_cast<int16_t>(AllocSheetSlot(t));
}

int32_t AllocSheetPolygon(model::SheetStore& store) {
    int32_t slot = AllocSheetSlot(store.SheetPolygons);
    // Done after the slot is taken, since that may raise Capacity: a full table of 10 grows to 20
    // and needs 21 extras.
    store.SheetPolygonExtras.resize(static_cast<size_t>(store.SheetPolygons.Capacity) + 1);
    return slot;
}

int32_t AllocSheetArea(model::SheetStore& store) {
    return AllocSheetSlot(store.SheetAreas);
}
int32_t AllocSheetImage(model::SheetStore& store) {
    return AllocSheetSlot(store.SheetImages);
}
int32_t AllocSheetObject(model::SheetStore& store) {
    return AllocSheetSlot(store.SheetObjects);
}

int32_t FreeLinkOf(const model::SheetLine& r) {
    return r.P1.x;
}
int32_t FreeLinkOf(const model::SheetText& r) {
    return r.P1.x;
}
int32_t FreeLinkOf(const model::SheetPolygon& r) {
    // Widening keeps the sign, so an end mark of -1 reads back as -1.
    return r.Width;
}
int32_t FreeLinkOf(const model::SheetArea& r) {
    return r.X1;
}
int32_t FreeLinkOf(const model::SheetImage& r) {
    return r.Pos.x;
}
int32_t FreeLinkOf(const model::SheetSunpou& r) {
    return r.Origin.x;
}
int32_t FreeLinkOf(const model::SheetObject& r) {
    return r.Pos.x;
}

void SetFreeLink(model::SheetLine& r, int32_t next) {
    r.P1.x = next;
}
void SetFreeLink(model::SheetText& r, int32_t next) {
    r.P1.x = next;
}
void SetFreeLink(model::SheetPolygon& r, int32_t next) {
    r.Width = static_cast<int16_t>(next);
}
void SetFreeLink(model::SheetArea& r, int32_t next) {
    r.X1 = next;
}
void SetFreeLink(model::SheetImage& r, int32_t next) {
    r.Pos.x = next;
}
void SetFreeLink(model::SheetSunpou& r, int32_t next) {
    r.Origin.x = next;
}
void SetFreeLink(model::SheetObject& r, int32_t next) {
    r.Pos.x = next;
}

}  // namespace sheet
