#pragma once
// What the plan texts share: the measure of a text on the plan canvas in whole millimetres, the quarter
// turn of a vertical text's box, and the two entries of a text's symbol sheet.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/indices.h"
#include "model/point.h"
#include "model/sheet_store.h"
#include "platform/canvas.h"

namespace model {
struct Plan;
}

namespace annotations {

inline constexpr std::string_view kTextSampleWide = "あああ";
inline constexpr std::string_view kTextSampleHigh = "あ";
inline constexpr float kTextEditorMinWidth = 12.0f;

struct TextMeasure {
    int32_t width = 0;
    int32_t height = 0;
};

// Nearest whole millimetre, halves to the even neighbour.
int32_t WholeMillimetres(double length);
// The text's width (its longest line) and height (all its lines) in the canvas font.
TextMeasure MeasureText(platform::Canvas& canvas, std::string_view text);

// A font whose name begins with "@" writes vertically.
bool IsVerticalFontName(std::string_view name);
// Turns the box a quarter about corner 0; turning twice gives the box back.
void TurnTextBox(std::array<model::Point, 2>& corners);

std::string TextSheetName(int16_t code);

// The last text entry and the last polygon entry of a text's symbol sheet; null where missing.
struct TextSheetEntries {
    model::SheetText* text = nullptr;
    model::SheetPolygon* back = nullptr;
};
TextSheetEntries FindTextSheetEntries(model::SheetStore& store, model::SheetLayerIndex layer);

// The sheet layer of a text element's kind-2001 fixture record; -1 without record or sheet. The
// record's index goes to `record` when it exists.
model::SheetLayerIndex FindTextSheetOf(model::Plan& plan, model::ElementIndex element,
                                       int16_t* record = nullptr);

}  // namespace annotations
