#pragma once
// What floats over the sheet on screen only, in sheet units, painted after the page: the selection
// handles, the rubber lines Line1, the size read-outs Label2, the move and window box Shape1 and the
// area-zoom box Shape2. The pointer logic sets them; the window paints them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/point.h"

namespace sheet_editor {

// A handle is a square of a fixed number of screen pixels round its point.
inline constexpr int32_t kHandlePixels = 10;

struct SheetHandleItem {
    model::Point pos;
    // Its side in sheet units, taken from the pixels when it was placed.
    float width = 0;
    float height = 0;
    // Kind, index and point joined by commas, as the handle drag reads it.
    std::string tag;
    // A locked handle shows the default pointer and drags nothing.
    bool locked = false;
    bool visible = false;
};

struct SheetOverlayLine {
    model::Point a;
    model::Point b;
    bool visible = false;
    // Drawn in exclusive-or, white, as the handle drag's ghost lines are.
    bool exclusiveOr = false;
};

struct SheetOverlayBox {
    model::Point min;
    model::Point max;
    bool visible = false;
};

struct SheetOverlayLabel {
    std::string text;
    model::Point at;
    bool visible = false;
};

// A setback guide's caption box: its top-left corner and its size in sheet units.
struct SheetGuideLabelItem {
    std::string text;
    model::Point at;
    model::Point size;
    bool visible = false;
};

struct SheetOverlayItems {
    // Handle(0) always exists; the pool grows on demand and shrinks only when cleared.
    std::vector<SheetHandleItem> Handle = std::vector<SheetHandleItem>(1);
    std::vector<SheetOverlayLine> Line1 = std::vector<SheetOverlayLine>(1);
    std::array<SheetOverlayLabel, 2> Label2{};
    SheetOverlayBox Shape1;
    SheetOverlayBox Shape2;
    // GuideLabel(0) always exists; the setback guides load more five at a time.
    std::vector<SheetGuideLabelItem> GuideLabel = std::vector<SheetGuideLabelItem>(1);
};

}  // namespace sheet_editor
