#pragma once
// A symbol layer of the plan's sheet store (two lines of different pens, a text, two lines of one pen,
// a framed polygon and a 4 x 2 picture, all in the symbol's own units) and a canvas at zoom 27 on
// which one symbol unit at scale 1 is one plan millimetre.
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "planview/draw_context.h"
#include "planview/part_symbol.h"
#include "planview/plan_painters.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_images.h"
#include "support/gui_app.h"

namespace planview_testing {

inline constexpr platform::Color kSymbolBlue = 0xFF0000;
inline constexpr platform::Color kSymbolGreen = 0x00FF00;
inline constexpr platform::Color kSymbolMagenta = 0xFF00FF;

// The picture: red, green, blue and grey on top, their inverses below.
inline QImage SymbolPicture(int w = 4, int h = 2) {
    QImage image(w, h, QImage::Format_RGB32);
    const std::array<QRgb, 4> top{qRgb(220, 30, 30), qRgb(30, 200, 60), qRgb(40, 60, 220),
                                  qRgb(128, 128, 128)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = top[static_cast<size_t>(x * 4 / w)];
            image.setPixel(x, y, y < h / 2 ? c : qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)));
        }
    return image;
}

// Entries in order: line, line, text, line, line, polygon, image.
inline model::SheetLayerIndex AddSymbolLayer(model::SheetStore& store,
                                             const QImage& picture = SymbolPicture()) {
    const auto layer = model::NewSheetLayer(store, ":b1");
    const model::SheetLayerIndex previous = model::SetCurSheetLayer(store, layer);
    sheet::AddSheetLine(store, {0, 0}, {2700, 0}, 0, kSymbolBlue, 0);
    sheet::AddSheetLine(store, {0, 270}, {2700, 270}, 0, kSymbolGreen, 1);
    sheet::AddSheetText(store, {0, 540}, {2700, 1080}, "WC", sheet::SheetFont{"ＭＳ Ｐゴシック", 10},
                        kSymbolMagenta, 0);
    sheet::AddSheetLine(store, {0, 1350}, {2700, 1350}, 0, kSymbolBlue, 0);
    sheet::AddSheetLine(store, {0, 1620}, {2700, 1620}, 0, kSymbolBlue, 0);
    const std::vector<model::Point> frame{{0, 1890}, {2700, 1890}, {2700, 2430}, {0, 2430}};
    sheet::AddSheetPolygon(store, frame, 4, 0, 0xFFFFFF, 1, model::kSheetPolyClosed);
    sheet::AddSheetImage(store, {}, {0, 2700}, 2700, 1350, "", picture);
    model::SetCurSheetLayer(store, previous);
    return layer;
}

// At (2700, 2700) the symbol's corner lands on pixel (100, 100).
inline planview::SymbolPlacement AtPixel100() {
    planview::SymbolPlacement at;
    at.tx = 2700;
    at.ty = 2700;
    return at;
}

}  // namespace planview_testing
