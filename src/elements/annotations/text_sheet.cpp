/*
 * Measures plan texts in whole millimetres, turns the box of a vertical text, and finds the symbol
 * sheet behind a text element. The sheet is reached by name: the element's SubType leads to a
 * bihin record, the record's Code to a sheet name and that name to a layer, whose live entries
 * then give the text and its polygon.
 */
#include "elements/annotations/text_sheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/element_chain.h"
#include "model/plan.h"
#include "model/records/bihin_table.h"
#include "model/sheet_layer_slots.h"

namespace annotations {

int32_t WholeMillimetres(double length) {
    // nearbyint rounds halves to even in the default rounding mode, which the program never changes.
    return static_cast<int32_t>(std::nearbyint(length));
}

TextMeasure MeasureText(platform::Canvas& canvas, std::string_view text) {
    return {WholeMillimetres(canvas.TextWidth(text)), WholeMillimetres(canvas.TextHeight(text))};
}

bool IsVerticalFontName(std::string_view name) {
    return !name.empty() && name.front() == '@';
}

// Swaps the box's two extents about corner 0: (0,0)-(100,20) becomes (0,0)-(20,100).
void TurnTextBox(std::array<model::Point, 2>& corners) {
    const model::Point c0 = corners[0];
    const model::Point c1 = corners[1];
    corners[1] = {c0.x + (c1.y - c0.y), c0.y + (c1.x - c0.x)};
}

std::string TextSheetName(int16_t code) {
    return ":b" + std::to_string(code);
}

TextSheetEntries FindTextSheetEntries(model::SheetStore& store, model::SheetLayerIndex layer) {
    TextSheetEntries found;
    if (!store.LayerTable.Holds(layer)) return found;
    const model::SheetLayer& l = store.LayerTable.At(layer);
    // Count is signed and separate from the array's size, so a negative one reads as no entries
    // and a large one stops at the array's end.
    const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(l.Count, 0)), l.Ops.size());
    for (size_t i = 0; i < n; ++i) {
        const model::SheetOp& op = l.Ops[i];
        if (op.IsDeleted() || op.EntityIndex < 0) continue;
        const auto slot = static_cast<size_t>(op.EntityIndex);
        if (op.OpCode == model::SheetOpText && slot < store.SheetTexts.Records.size())
            found.text = &store.SheetTexts.Records[slot];
        else if (op.OpCode == model::SheetOpPolygon && slot < store.SheetPolygons.Records.size())
            found.back = &store.SheetPolygons.Records[slot];
    }
    return found;
}

model::SheetLayerIndex FindTextSheetOf(model::Plan& plan, model::ElementIndex element, int16_t* record) {
    // The index is handed out before the checks below, so a caller also receives a negative one,
    // or that of a record of another kind.
    const int16_t r = model::FindBihinByCode(plan, model::ElementAt(plan, element).SubType);
    if (record != nullptr) *record = r;
    if (r < 0) return model::kNoSheetLayer;
    const model::BihinRecord& bihin = plan.bihin.BihinTable[static_cast<size_t>(r)];
    if (bihin.Kind != model::BihinKindText) return model::kNoSheetLayer;
    return model::FindSheetLayer(plan.sheet, TextSheetName(bihin.Code));
}

}  // namespace annotations
