#pragma once
// The page renderer's drawing of line and text entries, and the state of one call that they share.
#include <cstdint>
#include <span>

#include "model/sheet_store.h"
#include "platform/canvas.h"
#include "platform/result.h"
#include "sheet/engine/sheet_matrix.h"
#include "sheet/engine/sheet_page_render.h"

namespace sheet {

inline constexpr platform::Color kDimmedGrey = platform::Rgb(128, 128, 128);

struct PageRenderCall {
    platform::Canvas& target;
    const SheetRenderContext& context;
    std::span<const model::SheetOp> entries;
    bool printer = false;
    bool dimmed = false;
    float ratioX = 1;
    float ratioY = 1;
    float scaleDenominator = 1;  // N of the layer's scale 1/N
    SheetMatrix pixels{};
    // The group the entry lies in: nesting level and the innermost header's entry.
    int16_t groupLevel = 0;
    int16_t groupHeader = 0;
    // A "Logo" text has been met: from then on the first failure skips only its entry.
    bool logoReached = false;
};

platform::Status DrawLineEntry(PageRenderCall& call, const model::SheetOp& entry);
platform::Status DrawTextEntry(PageRenderCall& call, const model::SheetOp& entry);

}  // namespace sheet
