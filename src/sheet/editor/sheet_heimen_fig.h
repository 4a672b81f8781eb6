#pragma once
// Floor-plan figures: a frame on the current page whose content the renderer draws live from the
// plan. The frame lies in a locked figure group inside an outer group; figures placed one after
// another step right and down from where the last one went.
#include <cstdint>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// The figure group's attribute code.
inline constexpr int16_t kFigureGroupAttr = 8;
// Kind 10, 11, 12 is the floor plan of floor 1, 2, 3; the bits that follow the kind.
inline constexpr int16_t kFigHeimen = 10;
inline constexpr int16_t kFigDispSwitches = 0x200;
inline constexpr int16_t kFigDispGaikou = 0x400;
inline constexpr int16_t kFigDispSunpou = 0x800;
inline constexpr int16_t kFigDispToorisin = 0x2000;
inline constexpr int16_t kFigDispHasira = 0x4000;
// Placement steps this far in x and y.
inline constexpr int32_t kFigPlaceStep = 500;

// A plan length in millimetres as paper twips at the page's scale, halves to even: the corners of the
// figure frames.
int32_t FigureTwips(int32_t mm, float scale);

// Floor 1-3 at a scale code (-1 for 1/50), at FigPlacePos, sized from the floor's extents at the
// page's scale; a floor with no drawing adds nothing. Redraws.
platform::Status MakeHeimenFig(SheetWindow& w, int16_t floor, int16_t scaleCode);

// Whether the layer holds a figure frame: an area whose attribute names a figure. A title, a frame of
// lines or an area of attribute 0 is a form waiting for its figure.
bool HoldsFigure(const model::SheetStore& store, model::SheetLayerIndex layer);

// The work page's entries from firstEntry on moved so that they lie in the middle of the paper drawn.
void CentreOnPaper(SheetWindow& w, int32_t firstEntry);

}  // namespace sheet_editor
