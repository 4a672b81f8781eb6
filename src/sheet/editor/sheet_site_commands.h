#pragma once
// The site plan's commands on the sheet window: the area table (求積表), the site figure and the
// floor-1 perimeter figure placed on the page, the transfer of the site into the plan, and the site
// area the window lends the area calculation.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "editor/site_area.h"
#include "platform/result.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// The area table, the site figure or the perimeter figure on the current page, after an undo point;
// none for another key.
std::optional<platform::Status> SiteToolbarClick(SheetWindow& w, std::string_view key);

// "平面図に反映": the site outline as an exterior area of the type in the plan, and the plan's undo
// point; without a site a message and a beep.
void mnuShikichi_Gaikou_Click(SheetWindow& w, int16_t gaikouType, const std::function<void()>& planUndoPoint);

class SheetSiteArea final : public editor::SiteArea {
  public:
    double GetShikichiMenseki(model::Plan& plan) override;
};

}  // namespace sheet_editor
