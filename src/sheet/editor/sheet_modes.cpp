/*
 * Switches the sheet window to another mode by changing the store, the job state and the view in a
 * fixed order. ChangeFormStyle resets what belongs to the old mode, asks LayoutOfMode for the
 * layout and runs ModeSteps, which picks the book and page, records the mode and arms the page.
 * The steps share w.state.job: WorkLayer, CurBook and SheetScale must be set before the helpers
 * that read them. Only after the steps succeed is the layout applied and Tail run.
 */
#include "sheet/editor/sheet_modes.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "model/change_stamps.h"
#include "model/plan_file/block_tags.h"
#include "model/sheet_layer_slots.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_heimen_fig.h"
#include "sheet/editor/sheet_mode_layout.h"
#include "sheet/editor/sheet_page_button.h"
#include "sheet/editor/sheet_pointer.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_scale_list.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_options.h"
#include "sheet/engine/sheet_paper.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

// The fixture-figure editor's layer and the scale a new one gets.
constexpr std::string_view kBihinLayer = "備品図";
constexpr float kBihinScale = 0.05f;
// The performance sheet's paper: A4 portrait.
constexpr int16_t kPaperA4 = 9;

model::SheetStore& Store(SheetWindow& w) {
    return w.plan.sheet;
}

model::SheetBookIndex CurBookOf(const SheetWindow& w) {
    return model::SheetBookIndex{w.state.job.CurBook};
}

// Makes the named book current and its first page the working layer. Page 0 is read without a
// check here, so the book must have one.
void OpenBook(SheetWindow& w, std::string_view name) {
    model::SheetStore& store = Store(w);
    const model::SheetBookIndex book = sheet::GetSheetBook(store, name);
    w.state.job.CurBook = book.value();
    const std::string first = store.BookTable.At(book).PageAt(model::SheetPageIndex{0}).LayerName;
    w.state.job.WorkLayer = model::FindOrAddSheetLayer(store, first, 0.01f);
}

// The mode is written before the paper is synchronised. Without a printer the mode is still
// recorded and the paper step is skipped.
void RecordMode(SheetWindow& w, model::SheetBookIndex book, int16_t mode) {
    model::SheetStore& store = Store(w);
    store.BookTable.At(book).Mode = mode;
    if (w.services.printer != nullptr)
        sheet::SyncSheetBookPaper(store, book, sheet::PaperSync::ApplyToPrinter, *w.services.printer);
}

// The list is refilled while disabled, so that showing the book's entry does not switch books.
void BookList(SheetWindow& w, int16_t selected) {
    w.view.FillBookList(sheet::FillSheetBookList(Store(w)), selected);
}

// The mode starts with the select tool, chosen as its button's click chooses it.
void SelectTool(SheetWindow& w) {
    if (w.selectTool) {
        // The mode's tail redraws the page it arms; the click's redraw would show the page before.
        const DrawLockScope lock(w.state);
        // A failed choice is logged and the mode change goes on. The lock ends with this block, so
        // the redraw in Tail is not held back by it.
        if (platform::Status chosen = w.selectTool(); !chosen)
            LogSheetEditorFailure("select tool", chosen.error());
        return;
    }
    // Reached only when no callback is set; the pointer state is then put to idle selection
    // directly.
    w.state.pointer.PointerState = kStateSelect;
    w.state.pointer.NoSnap = true;
    w.state.pointer.SelectStep = SelectIdle;
}

// Needs WorkLayer to be a valid layer already. It turns the layer's template flag on, shows the
// layer and makes it the store's current one.
void ArmPage(SheetWindow& w) {
    model::SheetStore& store = Store(w);
    sheet::SetSheetLayerTemplate(store, w.state.job.WorkLayer, sheet::OnOff::On);
    sheet::ShowSheetLayer(store, w.state.job.WorkLayer);
    model::SetCurSheetLayer(store, w.state.job.WorkLayer);
}

void TakePageScaleValue(SheetWindow& w) {
    w.state.job.SheetScale = sheet::SheetLayerAt(Store(w), w.state.job.WorkLayer).Scale;
}

// The scale list's matching entry, chosen as by the user: the scale becomes exactly its 1/N.
platform::Status SelectMatchingScale(SheetWindow& w) {
    int16_t index = 0;
    for (int32_t n : kScaleEntries) {
        // The tolerance is absolute and the first fit in list order wins. With an entry of 100, a
        // page scale of 0.0104 differs from 0.01 by 0.0004, so the entry is taken and
        // SelectScaleEntry receives 100.
        if (std::fabs(1.0f / static_cast<float>(n) - w.state.job.SheetScale) < 0.001f) {
            w.view.ShowScaleEntry(index);
            return SelectScaleEntry(w, n);
        }
        ++index;
    }
    // No entry fits: the list shows none, SheetScale keeps the page's own value and the call still
    // succeeds.
    w.view.ShowScaleEntry(-1);
    return {};
}

platform::Status TakePageScale(SheetWindow& w) {
    TakePageScaleValue(w);
    return SelectMatchingScale(w);
}

// The reverse of OpenBook: the page is already chosen and its book is looked up. On failure
// CurBook keeps the -1 that ChangeFormStyle gave it.
platform::Status BookOfWorkLayer(SheetWindow& w) {
    const model::SheetBookIndex book = sheet::FindSheetBookOfLayer(Store(w), w.state.job.WorkLayer);
    if (book == model::kNoSheetBook) return platform::Error{"the sheet window's page belongs to no book"};
    w.state.job.CurBook = book.value();
    return {};
}

// A page without a figure gets the floor-1 plan at 1/100 in the middle of the paper; what the page
// held already (a form's title and frame) stays where it is.
platform::Status FillEmptyPreviewPage(SheetWindow& w) {
    if (HoldsFigure(Store(w), w.state.job.WorkLayer)) return {};
    // The count is taken before the figure is made, so it marks where new elements start. On a
    // page holding 4 elements it is 4, and elements 0 to 3 are not centred.
    const int32_t first = sheet::GetSheetElementCount(Store(w), w.state.job.WorkLayer);
    platform::Status placed = MakeHeimenFig(w, 1, 0);
    CentreOnPaper(w, first);
    // Returned only after centring, so a failure of the figure does not skip that step.
    return placed;
}

// The book must be opened first, since every later step reads CurBook or WorkLayer. The scale
// value is read before the page is armed, but the list entry is chosen after it.
platform::Status PreviewSteps(SheetWindow& w, int16_t mode) {
    const std::string_view book = mode == kModePersPreview      ? "パース"
                                  : mode == kModeRitumenPreview ? "立面図"
                                                                : "平面図";
    OpenBook(w, book);
    RecordMode(w, CurBookOf(w), mode);
    BookList(w, w.state.job.CurBook);
    SelectTool(w);
    TakePageScaleValue(w);
    ArmPage(w);
    if (platform::Status s = SelectMatchingScale(w); !s) return s;
    return FillEmptyPreviewPage(w);
}

// Works on a layer found by name, with no book: CurBook stays -1 and no mode is recorded.
platform::Status BihinSteps(SheetWindow& w) {
    SelectTool(w);
    model::SheetStore& store = Store(w);
    w.state.job.WorkLayer = model::FindSheetLayer(store, kBihinLayer);
    if (w.state.job.WorkLayer == model::kNoSheetLayer) {
        w.state.job.WorkLayer = model::NewSheetLayer(store, kBihinLayer);
        // Only a newly made layer gets this scale, 0.05 or 1/20; an existing one keeps its own.
        sheet::SheetLayerAt(store, w.state.job.WorkLayer).Scale = kBihinScale;
    }
    TakePageScaleValue(w);
    ArmPage(w);
    return {};
}

// The site plan and the layout plan; the layout plan leaves the current book at -1.
platform::Status SiteSteps(SheetWindow& w, int16_t mode, std::string_view name) {
    OpenBook(w, name);
    if (mode == kModeHaichi) w.state.job.CurBook = -1;
    // Looked up again by name, because CurBook may just have been set to -1 and could not lead to
    // the book.
    const model::SheetBookIndex book = sheet::FindSheetBook(Store(w), name);
    RecordMode(w, book, mode);
    BookList(w, book.value());
    SelectTool(w);
    ArmPage(w);
    return TakePageScale(w);
}

// Keeps the page the window already has. ArmPage is not used, since it would turn the template on
// even for a book that is not in the list.
platform::Status SeinouDiagSteps(SheetWindow& w, ModeLayout& layout) {
    if (platform::Status s = BookOfWorkLayer(w); !s) return s;
    RecordMode(w, CurBookOf(w), kModeSeinouDiag);
    model::SheetStore& store = Store(w);
    sheet::SetSheetLayerTemplate(store, w.state.job.WorkLayer, sheet::OnOff::Off);
    const std::vector<sheet::SheetBookListItem> books = sheet::FillSheetBookList(store);
    const std::string& name = store.BookTable.At(CurBookOf(w)).Name;
    int16_t selected = -1;
    for (size_t i = 0; i < books.size(); ++i)
        if (books[i].Name == name) {
            // A position in the filled list, not a book index; the two need not be equal.
            selected = static_cast<int16_t>(i);
            sheet::SetSheetLayerTemplate(store, w.state.job.WorkLayer, sheet::OnOff::On);
            break;
        }
    w.view.FillBookList(books, selected);
    // Added behind the layout's own rows, so it decides the state of the whole bar: enabled only
    // if the book was found in the list.
    layout.controls.push_back({"Toolbar2", Shown::Kept, selected >= 0 ? Usable::Yes : Usable::No});
    SelectTool(w);
    sheet::ShowSheetLayer(store, w.state.job.WorkLayer);
    model::SetCurSheetLayer(store, w.state.job.WorkLayer);
    return TakePageScale(w);
}

platform::Status PrintFormSteps(SheetWindow& w) {
    OpenBook(w, "印刷フォーム");
    RecordMode(w, CurBookOf(w), kModePrintForm);
    const int16_t count = static_cast<int16_t>(sheet::FillSheetBookList(Store(w)).size());
    // An index past the end of the list selects nothing: with 5 entries, 4 is passed on and 5
    // becomes -1.
    BookList(w, w.state.job.CurBook < count ? w.state.job.CurBook : int16_t{-1});
    SelectTool(w);
    ArmPage(w);
    return {};
}

platform::Status PlainSteps(SheetWindow& w) {
    w.state.job.SheetScale = 0.01f;
    // Taken from the window because this mode's layout has no caption. It and the scale are set
    // before the book check, so they change even if that fails.
    w.state.job.BaseCaption = w.view.Caption();
    if (platform::Status s = BookOfWorkLayer(w); !s) return s;
    RecordMode(w, CurBookOf(w), kModePlain);
    BookList(w, w.state.job.CurBook);
    SelectTool(w);
    ArmPage(w);
    return {};
}

platform::Status SeinouSheetSteps(SheetWindow& w) {
    OpenBook(w, "性能シート");
    model::SheetStore& store = Store(w);
    const model::SheetBookIndex book = sheet::FindSheetBook(store, "性能シート");
    // Written here instead of through RecordMode, which would synchronise the printer before the
    // new paper setup is in place.
    store.BookTable.At(book).Mode = kModeSeinouSheetRun;
    store.BookTable.At(book).PaperSetup = sheet::FormatPaperSetup(kPaperA4, sheet::kPaperPortrait);
    if (w.services.printer != nullptr)
        sheet::SyncSheetBookPaper(store, book, sheet::PaperSync::ApplyToPrinter, *w.services.printer);
    ArmPage(w);
    w.state.zoom.ViewZoom = 1.0f;
    // This mode starts in the form-object state, so SelectTool is not called.
    w.state.pointer.PointerState = kStateFormObjects;
    return {};
}

// The layout is passed on for SeinouDiagSteps, which adds a row to it. An unknown mode has no
// steps and succeeds.
platform::Status ModeSteps(SheetWindow& w, int16_t mode, ModeLayout& layout) {
    switch (mode) {
        case kModeHeimenPreview:
        case kModePersPreview:
        case kModeRitumenPreview:
            return PreviewSteps(w, mode);
        case kModeBihinEdit:
        case kModeBihinEdit2:
            return BihinSteps(w);
        case kModeShikichi:
            return SiteSteps(w, mode, "敷地図");
        case kModeHaichi:
            return SiteSteps(w, mode, "配置図");
        case kModeTateguPattern:
            SelectTool(w);
            return {};
        case kModeSeinouDiag:
            return SeinouDiagSteps(w, layout);
        case kModePrintForm:
            return PrintFormSteps(w);
        case kModePlain:
            return PlainSteps(w);
        case kModeSeinouSheetRun:
            return SeinouSheetSteps(w);
        default:
            return {};
    }
}

// The order matters: the drawing tools get their width back after the layout pass, and the redraw
// comes last so that it shows the finished window. A redraw failure is logged, not returned.
void Tail(SheetWindow& w, int32_t drawingToolsWidth) {
    w.view.LayOut();
    w.view.RestoreDrawingTools(drawingToolsWidth);
    PageButton(w);
    RedrawOrLog(w, "mode redraw");
}

}  // namespace

platform::Status ChangeFormStyle(SheetWindow& w, int16_t mode) {
    model::BumpChangeStamp(w.plan, model::TagSheetBlock);
    sheet::ClearSheetUndo(Store(w));
    // Cleared for all modes; those with a current book set it again in their steps.
    w.state.job.CurBook = -1;
    // Read before any layout is applied, so that Tail can restore the width the bar had under the
    // old mode.
    const int32_t drawingToolsWidth = w.view.DrawingToolsWidth();
    w.state.job.FormMode = mode;
    ModeLayout layout = LayoutOfMode(mode, w.run.DebugMode);
    if (platform::Status s = ModeSteps(w, mode, layout); !s) {
        // The earlier changes are not rolled back: FormMode already holds the new mode and the
        // undo is empty. Only the prelude's rows are applied.
        w.view.ApplyModeLayout(LayoutOfMode(kModeAsIs, w.run.DebugMode));
        return s;
    }
    if (layout.caption) w.state.job.BaseCaption = std::string(*layout.caption);
    w.view.ApplyModeLayout(layout);
    Tail(w, drawingToolsWidth);
    return {};
}

}  // namespace sheet_editor
