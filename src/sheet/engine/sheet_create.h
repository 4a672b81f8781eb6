#pragma once
// Creating sheet entities: each takes a slot in its table, fills it and appends an entry for it to the
// current layer, so the new entity is drawn last. While no layer is current the entry goes to the
// loose list and the result is 0.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"

namespace sheet {

// The font a text is made with.
struct SheetFont {
    std::string Name;
    double Size = 0;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
};

// Appends an entry (flags and attribute 0) to layer, or to the current layer when layer is -1 (the
// variable then names it). While a group is being built a layer entry becomes one of its members.
model::SheetEntryIndex AppendSheetOp(model::SheetStore& store, int16_t opCode, int32_t entityIndex,
                                     model::SheetLayerIndex& layer);
model::SheetEntryIndex AppendSheetOp(model::SheetStore& store, int16_t opCode, int32_t entityIndex);

model::SheetEntryIndex AddSheetLine(model::SheetStore& store, model::Point p1, model::Point p2, int16_t width,
                                    int32_t color, int16_t sensyu);
// 0, adding nothing, for an empty text.
model::SheetEntryIndex AddSheetText(model::SheetStore& store, model::Point p1, model::Point p2,
                                    std::string_view text, const SheetFont& font, int32_t color,
                                    int16_t align);
// Whether AddSheetPolygon takes the points: three or more, with area.
bool IsSheetPolygonAccepted(std::span<const model::Point> points, int16_t pointCount);
// -1 for fewer than three points or a polygon without area.
model::SheetEntryIndex AddSheetPolygon(model::SheetStore& store, std::span<const model::Point> points,
                                       int16_t pointCount, int32_t lineColor, int32_t fillColor,
                                       int16_t width, int16_t polyFlags);
// An open two-point polygon; -1 when the ends coincide.
model::SheetEntryIndex AddSheetSegment(model::SheetStore& store, model::Point p1, model::Point p2,
                                       int16_t width, int32_t color, int16_t sensyu);
// The normalised rectangle of two corners; -1 when they coincide.
model::SheetEntryIndex AddSheetArea(model::SheetStore& store, model::Point p1, model::Point p2);
model::SheetEntryIndex AddSheetObject(model::SheetStore& store, model::Point pos, int32_t width,
                                      int32_t height, std::string_view kind);

// A second entry of the current layer for the entity of entry, marked as a reference.
model::SheetEntryIndex AddSheetReference(model::SheetStore& store, model::SheetEntryIndex entry);

// The pool index of a font name (exact compare), appended when missing.
int16_t GetSheetFontIndex(model::SheetStore& store, std::string_view name);

}  // namespace sheet
