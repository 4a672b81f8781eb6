/*
 * Shows a part's layer just long enough to draw it, then marks its base point on top. A scope
 * object makes the layer current and visible, and on every return, a failed draw included, it
 * restores the current layer and hides this one. The user scale is set before the draw.
 */
#include "sheet/documents/part_preview.h"

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {
namespace {

// The current layer and the layer's visibility as they were, on every way out.
class PreviewLayerScope {
  public:
    PreviewLayerScope(model::SheetStore& store, model::SheetLayerIndex layer)
        : store_(store), layer_(layer), previous_(model::SetCurSheetLayer(store, layer)) {
        ShowSheetLayer(store_, layer_);
    }
    // Leaves the layer hidden whatever its state was on entry.
    ~PreviewLayerScope() {
        model::SetCurSheetLayer(store_, previous_);
        HideSheetLayer(store_, layer_);
    }
    PreviewLayerScope(const PreviewLayerScope&) = delete;
    PreviewLayerScope& operator=(const PreviewLayerScope&) = delete;

  private:
    model::SheetStore& store_;
    model::SheetLayerIndex layer_;
    model::SheetLayerIndex previous_;
};

}  // namespace

platform::Status DrawPartPreview(platform::Canvas& picture, model::SheetStore& store,
                                 model::SheetLayerIndex layer, const PreviewWindow& window, int16_t baseKind,
                                 const PartLayerDrawer& draw) {
    if (!store.LayerTable.Holds(layer)) return platform::Error{"part preview: no layer"};
    const PreviewLayerScope scope(store, layer);
    picture.Cls();
    picture.SetScaleMode(platform::ScaleUnits::User);
    picture.SetScaleWidth(static_cast<float>(window.width));
    picture.SetScaleHeight(static_cast<float>(window.height));
    picture.SetScaleLeft(static_cast<float>(window.left));
    picture.SetScaleTop(static_cast<float>(window.top));
    if (draw) KEST_TRY(draw(picture, layer));
    model::BoundingBox box;
    GetSheetLayerExtent(store, layer, box);
    // A minimum beyond the maximum means the extent holds nothing, so there is no point to mark;
    // the preview still counts as drawn.
    if (box.min.x > box.max.x) return {};
    const model::Point base = PartBasePoint(box, baseKind);
    const int16_t width = picture.DrawWidth();
    picture.SetDrawWidth(1);
    picture.Line(base.x, base.y, box.max.x, base.y, kBaseMarkColour);
    // The arrowhead: with the box's right edge at 2000 and the base at y 500, strokes run from
    // (1900, 450) and (1900, 550) to (2000, 500).
    picture.Line(box.max.x - 100, base.y - 50, box.max.x, base.y, kBaseMarkColour);
    picture.Line(box.max.x - 100, base.y + 50, box.max.x, base.y, kBaseMarkColour);
    picture.Circle(base.x, base.y, 40, kBaseMarkColour);
    picture.SetDrawWidth(width);
    return {};
}

}  // namespace sheet
