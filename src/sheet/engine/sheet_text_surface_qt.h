#pragma once
// Text measure on Qt's font metrics (a GUI application must run), for fitting sheet texts where no
// drawing device is at hand. The Windows face names of sheets map to the system fonts that draw them.
#include <QFont>
#include <string_view>

#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_text_fit.h"

namespace sheet {

class QtSheetTextSurface : public SheetTextSurface {
  public:
    // unitsPerPoint: the surface's units in one point of type (20 for a sheet in twips, dpi / 72 for
    // device pixels).
    explicit QtSheetTextSurface(double unitsPerPoint);

    // The surface's current font; a size of 0 or less measures nothing.
    void SetFont(const SheetFont& font);
    SheetTextExtent MeasureText(std::string_view text) const override;

  private:
    double unitsPerPoint_;
    double pointSize_ = 0;
    QFont font_;
};

}  // namespace sheet
