/*
 * Places a frame for one floor's plan on the current page and can shift a page's newest entries to
 * the middle of the drawn paper. Placement checks the floor, saves an undo point, then opens two
 * nested groups, adds the area that carries the packed figure code and closes both groups before
 * redrawing. The place position lives in the window's job state, so one call leaves it stepped on
 * for the next. Centring works through the selection flag and leaves the work layer with nothing
 * selected.
 */
#include "sheet/editor/sheet_heimen_fig.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "model/geometry/geometry_types.h"
#include "print/printer_info.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_figure_frames.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_options.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_transform.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

constexpr double kTwipsPerMm = 1440.0 / 25.4;

// Packs kind, switches and scale into one attribute. The kind (10 to 12) fits the low four bits
// and the scale code takes bits 5 to 8, below the switches, so nothing overlaps. Floor 2 at scale
// code -1 with no optional switch gives 11 + 512 + 15 * 32 = 1003.
int16_t FigureCode(const sheet::FigureSettings& fig, int16_t floor, int16_t scaleCode) {
    int32_t code = kFigHeimen + (floor - 1);
    code |= kFigDispSwitches;
    if (fig.FigDispSunpou) code |= kFigDispSunpou;
    if (fig.FigDispToorisin) code |= kFigDispToorisin;
    if (fig.FigDispHasira) code |= kFigDispHasira;
    if (floor == 1) code |= kFigDispGaikou;
    code |= (scaleCode & 0xF) * 32;
    return static_cast<int16_t>(code);
}

}  // namespace

// At scale 0.01, 10000 mm become 100 mm of paper, which is 5669.29 and so 5669 twips.
int32_t FigureTwips(int32_t mm, float scale) {
    return static_cast<int32_t>(
        std::nearbyint(static_cast<double>(static_cast<float>(mm) * scale) * kTwipsPerMm));
}

platform::Status MakeHeimenFig(SheetWindow& w, int16_t floor, int16_t scaleCode) {
    const sheet::FigureSettings& fig = w.services.print.FigureSettings;
    // Bit floor - 1 of the mask says whether the floor has a drawing. Leaving here comes before
    // the undo point, so a refused floor costs no undo step.
    if (floor < 1 || floor > 3 || (fig.FloorMask & (1 << (floor - 1))) == 0) return {};
    model::SheetStore& store = w.plan.sheet;
    sheet::SaveSheetUndoPoint(store);
    sheet::BeginSheetGroup(store);
    const model::SheetEntryIndex group = sheet::BeginSheetGroup(store);
    sheet::SetSheetElementAttr(store, group, kFigureGroupAttr);
    sheet::SetSheetElementLocked(store, group, sheet::OnOff::On);
    const sheet::FloorExtent& e = fig.FloorExtents[static_cast<size_t>(floor - 1)];
    const float scale = w.state.job.SheetScale;
    // Each corner is rounded before subtracting, so the size agrees with corners converted one by
    // one. From 1 mm to 2 mm at scale 1 this gives 113 - 57 = 56, where the bare 1 mm would round
    // to 57.
    const int32_t width = FigureTwips(e.right, scale) - FigureTwips(e.left, scale);
    const int32_t height = FigureTwips(e.bottom, scale) - FigureTwips(e.top, scale);
    model::Point& at = w.state.job.FigPlacePos;
    const model::SheetEntryIndex area = sheet::AddSheetArea(store, at, {at.x + width, at.y + height});
    if (area != model::kNoSheetEntry)
        sheet::SetSheetElementAttr(store, area, FigureCode(fig, floor, scaleCode));
    sheet::EndSheetGroup(store);
    sheet::EndSheetGroup(store);
    const platform::Status drawn = AllDraw(w);
    // The step is taken even when the redraw failed, since the figure is already in the store.
    at.x += kFigPlaceStep;
    at.y += kFigPlaceStep;
    float paperWidth = 0;
    float paperHeight = 0;
    print::GetPaperSize(w.services.printer, paperWidth, paperHeight);
    // Each axis returns to 0 by itself once past half the paper: with a width of 11900, 5500 steps
    // to 6000, exceeds 5950 and starts again at 0.
    if (static_cast<float>(at.x) > paperWidth / 2) at.x = 0;
    if (static_cast<float>(at.y) > paperHeight / 2) at.y = 0;
    return drawn;
}

bool HoldsFigure(const model::SheetStore& store, model::SheetLayerIndex layer) {
    for (const model::SheetOp& e : sheet::SheetLayerEntries(sheet::SheetLayerAt(store, layer)))
        if (!e.IsDeleted() && e.OpCode == model::SheetOpArea &&
            sheet::DecodeFigureAttr(e.AttrCode).kind != sheet::FigureKind::None)
            return true;
    return false;
}

void CentreOnPaper(SheetWindow& w, int32_t firstEntry) {
    const PaperOnPage paper = DrawnPaper(w);
    model::SheetStore& store = w.plan.sheet;
    // Only the entries from firstEntry on move, whatever was selected before.
    sheet::UnselectSheetLayer(store, w.state.job.WorkLayer);
    std::span<model::SheetOp> entries =
        sheet::SheetLayerEntries(sheet::SheetLayerAt(store, w.state.job.WorkLayer));
    for (size_t i = static_cast<size_t>(std::max(firstEntry, 0)); i < entries.size(); ++i)
        entries[i].OpFlags |= model::kSheetOpSelected;
    const model::BoundingBox box = sheet::GetSheetSelectionExtent(store);
    // Half the difference of the edge sums is the distance between the two centres: paper 0 to
    // 10000 and a box 1000 to 3000 give (10000 - 4000) / 2 = 3000. The box sum is taken in 64 bits
    // because two large coordinates could overflow 32.
    const auto dx = static_cast<float>(
        (paper.left + paper.right - static_cast<double>(static_cast<int64_t>(box.min.x) + box.max.x)) / 2);
    const auto dy = static_cast<float>(
        (paper.top + paper.bottom - static_cast<double>(static_cast<int64_t>(box.min.y) + box.max.y)) / 2);
    sheet::MoveSheetSelection(store, dx, dy);
    sheet::UnselectSheetLayer(store, w.state.job.WorkLayer);
}

}  // namespace sheet_editor
