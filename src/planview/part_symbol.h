#pragma once
// Part symbols: a sheet layer (lines, polygons, texts and images in sheet units) drawn into the plan
// at a placement, for fixtures, placed parts and plan texts, on the canvas, the printer or a
// metafile, and in exclusive-or mode for the placement preview.
#include <cstdint>

#include "model/sheet_store.h"
#include "planview/draw_context.h"
#include "platform/canvas_types.h"
#include "sheet/engine/sheet_draw_primitives.h"
#include "sheet/engine/sheet_matrix.h"

namespace planview {

// The symbol's top-left corner goes to the origin, is scaled (a negative scale mirrors; a negative
// sy also negates y1), shifted by (−x1, −y1), turned so that its x axis runs along (cos, sin) and
// moved to (tx, ty).
struct SymbolPlacement {
    int32_t x1 = 0;
    int32_t y1 = 0;
    double sx = 1.0;
    double sy = 1.0;
    double cos = 1.0;
    double sin = 0.0;
    int32_t tx = 0;
    int32_t ty = 0;
};

// Draws the layer at the placement. colour 0 keeps the symbol's own colours; any other colour draws
// its lines and polygon outlines in that colour (the line's own colour inverted in exclusive-or
// mode). Texts keep their colours and show only in copy-pen mode; images are laid with
// exclusive-or in exclusive-or mode and with and otherwise. A layer outside the table draws nothing.
void DrawBuhinSymbol(DrawContext& ctx, model::SheetStore& store, model::SheetLayerIndex layer,
                     const SymbolPlacement& at, platform::Color colour, sheet::PolygonPen outlines);

// The same with the images' raster op given. The store's current layer is the symbol's while it
// draws and is put back on every way out; an entry that cannot be drawn is passed over.
void DrawBuhinSymbolSub(DrawContext& ctx, model::SheetStore& store, model::SheetLayerIndex layer,
                        const SymbolPlacement& at, platform::Color colour, platform::BlitOp rasterOp,
                        sheet::PolygonPen outlines);

// One symbol image through f (sheet units to device pixels) into its box of device pixels with the
// raster op; its corners outside the turned picture leave the target unchanged. An image whose
// pixels do not fill its pixel size draws nothing. The turned bitmap is kept in last for the next call.
void DrawSymbolImage(platform::Canvas& target, const model::SheetImage& image, const sheet::SheetMatrix& f,
                     platform::BlitOp rasterOp, TurnedPicture& last);

}  // namespace planview
