#pragma once
// Drawing one sheet layer (a page, a print-form template, the paper frame, a symbol sheet) with all
// its entities onto a canvas: the screen picture, an off-screen picture or the printer. Entries are
// drawn in list order; figure frames draw their figure live. Selection marks are the editor's.
#include <QDate>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/pen_stack.h"
#include "model/plan.h"
#include "platform/canvas.h"
#include "platform/result.h"
#include "sheet/engine/sheet_company_info.h"
#include "sheet/engine/sheet_figure_frames.h"
#include "sheet/engine/sheet_images.h"
#include "sheet/engine/sheet_text_fit.h"

namespace sheet {

// Bit 0 of the input-field switch: the sheet editor shows where "??s" texts take input.
inline constexpr int16_t kShowInputFieldBoxes = 1;

// Switches of the run that the renderer reads.
struct SheetRenderOptions {
    PictureFolders pictures;      // the logo is 用紙枠/ロゴ.bmp in its data folder
    bool debugMode = false;       // outlines every text box on screen
    int16_t showInputFields = 0;  // set by the sheet editor
    bool envDispYokaWhite = false;
    bool figYokaWhite = false;
};

// What a layer is drawn from besides the canvas.
struct SheetRenderContext {
    model::Plan& plan;  // the sheet tables (image pixels are loaded in place) and the property texts
    const SheetTextExpander& expander;
    CompanyInfoSource& company;
    FigureSettings& figures;
    FigureSource& figureSource;
    model::PenStack& pens;
    SheetRenderOptions options;
};

// Nothing is drawn for a layer index outside the table, a hidden layer, a layer of scale 0 (from a
// damaged file), or while a group inside another group is being built. A failure while drawing ends
// the call and is returned, except that from the first "Logo" text on the first failure only skips
// the entry it happened in. On screen a layer other than the current one, unless it is never
// dimmed, shows its lines and texts in grey.
platform::Status DrawSheetLayer(platform::Canvas& target, const SheetRenderContext& context,
                                model::SheetLayerIndex layer);

// Today's date as the "Date" field and the date company field show it: the system's short date.
std::string SheetDateText(const QDate& date);

}  // namespace sheet
