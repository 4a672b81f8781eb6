#pragma once
// What the site triangles give the rest of the program: the site outline, the site figure (the outline
// with a setback line per edge) placed on any page, the floor-1 perimeter figure, the site area and
// whether a site exists.
#include <cstdint>
#include <span>
#include <vector>

#include "model/outline/gaisyu_set.h"
#include "model/plan.h"
#include "model/point.h"
#include "model/sheet_indices.h"
#include "model/sheet_row_store.h"
#include "model/sheet_store.h"
#include "platform/result.h"

namespace sheet {

// Sheet twips per millimetre of paper for figures, setbacks and the transfer.
inline constexpr float kFigureTwipsPerMm = 56.7f;
inline constexpr int32_t kDefaultSetback = 1000;
inline constexpr int32_t kMaxSetback = 5000;

// Codes of the figures' groups.
enum SiteFigureAttr : int16_t {
    SiteFigureOutline = 1,
    SiteFigureSetback = 2,
    SiteFigure = 3,
    GaihekiOutline = 4,
    GaihekiOffset = 5,
    GaihekiFigure = 6,
};

// The layer of the first page of the book "敷地図"; -1 without the book or the layer. Makes nothing.
model::SheetLayerIndex FindShikichiLayer(const model::SheetStore& store);
// The set emptied and filled with the outline sides of every site triangle, each tagged with its
// triangle's header.
void CollectShikichiOutline(model::SheetStore& store, model::GaisyuSet& set);

// One site figure per closed outline added to the target page.
void PlaceShikichiFigure(model::SheetStore& store, model::SheetLayerIndex target);
void MakeShikichiFigures(model::SheetStore& store, model::GaisyuSet& set, model::SheetLayerIndex target,
                         float siteScale);
// The figure of a polygon in site-page twips with a setback per edge (edge i runs from vertex i - 1
// to vertex i), added to the current layer.
void MakeShikichiFigure(model::SheetStore& store, std::span<const model::Point> polygon,
                        std::span<const int32_t> distances, float siteScale);
// The setback lines of a placed figure moved to the distances (one per edge, in the figure's order).
// False, changing nothing, when the groups differ in size or an outline member is not a line.
bool UpdateShikichiSetback(model::SheetStore& store, model::SheetEntryIndex outline,
                           model::SheetEntryIndex setback, std::span<const int32_t> distances);

// The floor-1 outline with its -60 mm offset and the parts of the outside rooms beyond it, added to
// the target page; the outline is rebuilt first when floor 1 has none.
platform::Status MakeGaihekiFigure(model::Plan& plan, model::SheetRowStore& rows,
                                   model::SheetLayerIndex target);

// Square metres, half the sum of the triangles' base x height as the area table prints them; 0
// without a site page.
double GetShikichiMenseki(model::SheetStore& store);
// Whether the site page holds a site line.
bool HasShikichiOutline(const model::SheetStore& store);

}  // namespace sheet
