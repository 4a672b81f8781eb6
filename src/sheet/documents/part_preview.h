#pragma once
// The part dialogs' preview: the layer drawn into the picture at the preview's scale, then the red
// mark of its base point: an arrow along the box to its right edge and a circle round the point.
#include <functional>

#include "model/sheet_store.h"
#include "platform/canvas.h"
#include "platform/result.h"
#include "sheet/documents/part_files.h"

namespace sheet {

// Draws one layer as the page renderer does (the window lends it with its render context).
using PartLayerDrawer =
    std::function<platform::Status(platform::Canvas& target, model::SheetLayerIndex layer)>;

inline constexpr platform::Color kBaseMarkColour = 255;

// The layer is shown and current only while it is drawn; the previous current layer comes back.
platform::Status DrawPartPreview(platform::Canvas& picture, model::SheetStore& store,
                                 model::SheetLayerIndex layer, const PreviewWindow& window, int16_t baseKind,
                                 const PartLayerDrawer& draw);

}  // namespace sheet
