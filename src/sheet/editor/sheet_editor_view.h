#pragma once
// The sheet window as its pointer sees it: the overlay items, the pointer shape, the in-place boxes,
// the popup menus by name, the buttons' pressed state, the library pane and the line sample. The
// window implements it; tests fake it.
#include <optional>
#include <string>
#include <string_view>

#include "model/point.h"
#include "model/sheet_indices.h"
#include "platform/canvas_types.h"
#include "sheet/editor/sheet_overlay.h"
#include "sheet/editor/sheet_pointer.h"
#include "sheet/editor/sheet_view.h"

namespace sheet_editor {

class SheetEditorView {
  public:
    virtual ~SheetEditorView() = default;

    virtual SheetOverlayItems& Overlay() = 0;
    virtual void SetPointerShape(SheetPointerShape shape) = 0;
    // Text1, Text2(0) and Text2(1) hidden.
    virtual void HideInPlaceBoxes() = 0;
    // Text1 over the box (sheet units), in that font, holding the text, shown with the focus.
    virtual void ShowInPlaceText(model::Point p1, model::Point p2, const platform::CanvasFont& font,
                                 const std::string& text) = 0;
    // A menu by name opened at the pointer, centred on it.
    virtual void ShowPopup(std::string_view menu, model::Point at) = 0;
    virtual void SetButtonPressed(SheetToolbar toolbar, std::string_view key, bool pressed) = 0;
    virtual bool ButtonPressed(SheetToolbar toolbar, std::string_view key) const = 0;
    virtual void ShowLibraryPane(bool shown) = 0;
    // The line-style sample Line2: shown or hidden, and the style it shows.
    virtual void ShowLineSample(bool shown) = 0;
    virtual void ModifyLineStyle(platform::Color colour, int16_t sensyu, int16_t width) = 0;
    // The setback guides removed (their owner builds them).
    virtual void ClearAllGuide() = 0;
    // The size a label takes for the text, in sheet units (none known: nothing).
    virtual model::Point LabelSize(const std::string& text) const {
        static_cast<void>(text);
        return {};
    }
    // The drawing box's tool tip, and the box shown again after drawing straight onto it.
    virtual void SetPictureTip(const std::string& tip) { static_cast<void>(tip); }
    virtual void RefreshPicture() {}

    // The site input's length boxes Text2(0) and Text2(1) (sheet_site_tool.cpp): box k emptied, its
    // top-left at the point (sheet units) and shown; the focus given to a box; a box hidden; the size
    // the boxes take, in sheet units.
    virtual void ShowSiteBox(int16_t k, model::Point at) { static_cast<void>(k), static_cast<void>(at); }
    virtual void FocusSiteBox(int16_t k) { static_cast<void>(k); }
    virtual void HideSiteBox(int16_t k) { static_cast<void>(k); }
    virtual model::Point SiteBoxSize() const { return {}; }
};

// The part dialog: empty when closed without a choice, else the scratch layer holding the part and
// its base-point option. The caller releases the layer when done.
struct PickedPart {
    model::SheetLayerIndex layer = model::kNoSheetLayer;
    int16_t baseId = 0;
};

class PartPicker {
  public:
    virtual ~PartPicker() = default;
    // Mode 1, an empty path: the caption "図形部品" over the part folder.
    virtual std::optional<PickedPart> Pick() = 0;
};

}  // namespace sheet_editor
