/*
 * Prints the window's pages and keeps the paper frame layer matched to the printer's paper.
 * PrintRoad asks for the page range and hands it to PrintOut, which brackets the run with the wait
 * panel and PrintRestore. PrintPages opens the job and makes each page's layer the current one in
 * the store, and PrintPage draws whatever layer is current. The clip crosses that border too:
 * PrintPage creates it, PrintPages removes it. YousiRoad and SetupPrinterInfo copy paper settings
 * between book and printer, and the direction of each copy decides which side wins.
 */
#include "sheet/editor/sheet_print.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "model/sheet_layer_slots.h"
#include "print/output_model.h"
#include "print/printer_info.h"
#include "print/sheet_printer.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_render_context.h"
#include "sheet/editor/sheet_wait.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_paper.h"
#include "sheet/engine/sheet_text_codes.h"
#include "sheet/engine/sheet_text_file.h"

namespace sheet_editor {
namespace {

// The job opens with one blank in the first font; the page then writes in the second.
constexpr std::string_view kFirstFontName = "ＭＳ 明朝";
constexpr float kFirstFontSize = 10.0f;
constexpr std::string_view kPageFontName = "ＭＳ Ｐゴシック";
constexpr float kPageFontSize = 12.0f;

bool HasPrinter(const SheetWindow& w) {
    return w.services.printer != nullptr && w.services.printer->HasPrinter();
}

// Needs a printer: SetupPrinterInfo calls it after HasPrinter. If the paper cannot be read it
// returns before the old frame layer is touched.
platform::Status LoadPaperFrame(SheetWindow& w) {
    model::SheetStore& store = w.plan.sheet;
    print::PrinterAccess& printer = *w.services.printer;
    const std::optional<int16_t> code = printer.PaperCode();
    const std::optional<int16_t> orientation = printer.PaperOrientation();
    if (!code || !orientation) return platform::Error{"the printer's paper cannot be read"};
    const std::filesystem::path file =
        w.services.options.pictures.data / kPaperFrameLayer / PaperFrameFileName(*code, *orientation);

    const model::SheetLayerIndex old = model::FindSheetLayer(store, kPaperFrameLayer);
    // The old layer goes before the file is looked for, so a paper without a frame file gets an
    // empty layer and not the frame of the previous paper.
    if (old != model::kNoSheetLayer) model::ReleaseSheetLayer(store, old);
    const model::SheetLayerIndex frame = model::NewSheetLayer(store, kPaperFrameLayer);
    if (frame == model::kNoSheetLayer) return platform::Error{"no layer for the paper frame"};
    store.PaperFrameLayer = frame;
    sheet::ShowSheetLayer(store, frame);
    sheet::SetSheetLayerTemplate(store, frame, sheet::OnOff::On);
    // With an error code the file test does not throw; a path that cannot be examined counts as a
    // missing file.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) return {};
    sheet::PartSettings part;
    return sheet::LoadSheetFile(store, file, frame, w.services.options.pictures, part);
}

// Put back on every path of a print, each step on its own.
class PrintRestore {
  public:
    // Must be built before the first page changes the current layer, since the values to put back
    // are taken here.
    PrintRestore(SheetWindow& w, print::SheetPrinter* printer)
        : w_(w), printer_(printer), layer_(model::GetCurSheetLayer(w.plan.sheet)) {
        if (printer_ != nullptr) saved_ = printer_->Properties();
    }
    // Runs when PrintOut returns, after its message box, so the wait panel is hidden last. Without
    // a device there are no properties to restore, but the layer and the panel are still put back.
    ~PrintRestore() {
        if (printer_ != nullptr) printer_->RestoreProperties(saved_);
        model::SetCurSheetLayer(w_.plan.sheet, layer_);
        WaitHide(w_);
    }
    PrintRestore(const PrintRestore&) = delete;
    PrintRestore& operator=(const PrintRestore&) = delete;

  private:
    SheetWindow& w_;
    print::SheetPrinter* printer_;
    model::SheetLayerIndex layer_;
    print::PrinterProperties saved_;
};

// Pages count from 1 and book entries from 0, so page 3 reads entry 2. A page outside the book, or
// an entry that holds no page, gives no layer. Without a book the page number plays no part and
// the work layer is used.
model::SheetLayerIndex PageLayer(const SheetWindow& w, model::SheetBookIndex book, int16_t page) {
    if (book == model::kNoSheetBook) return w.state.job.WorkLayer;
    const model::SheetStore& store = w.plan.sheet;
    const model::SheetPageIndex entry{static_cast<int16_t>(page - 1)};
    const model::SheetBook& b = store.BookTable.At(book);
    if (page < 1 || page > b.PageCount || !b.HoldsPage(entry)) return model::kNoSheetLayer;
    return model::FindSheetLayer(store, b.PageAt(entry).LayerName);
}

// Expects the page's layer to be current already. Font, background and scale modes are set anew
// for each page. On failure the clip stays selected, and PrintPages removes it.
platform::Status PrintPage(SheetWindow& w, model::SheetBookIndex book, platform::Canvas& printer,
                           PrintClip& clip) {
    platform::CanvasFont font;
    font.name = std::string(kFirstFontName);
    font.size = kFirstFontSize;
    printer.SetFont(font);
    // The job and the page open with this first output.
    printer.Print(" ");
    // The blank has moved the print position, so it goes back to the origin.
    printer.SetCurrentX(0);
    printer.SetCurrentY(0);
    font.name = std::string(kPageFontName);
    font.size = kPageFontSize;
    printer.SetFont(font);
    printer.SetBkMode(platform::BkMode::Transparent);
    printer.SetScaleMode(platform::ScaleUnits::Twips);
    SetPrintClip(w, printer, clip, PrintClipMode::Create);
    // A fresh builder for the page's elevation frames, the one registered before given back after.
    const print::FreshBuilderScope builder(w.services.output);

    sheet::SheetTextCodes codes(w.plan, w.services.company, &w.services.formulas);
    const sheet::SheetRenderContext context = SheetRenderContextOf(w, codes);
    const model::SheetStore& store = w.plan.sheet;
    const bool framed = book == model::kNoSheetBook || ShowsPaperFrame(store.BookTable.At(book).Mode);
    // The frame is drawn first so that the page lies over it. A lone work page has no book whose
    // mode could be asked and counts as framed.
    if (w.run.FigYoushiwaku && framed) {
        const model::SheetLayerIndex frame = model::FindSheetLayer(store, kPaperFrameLayer);
        if (frame != model::kNoSheetLayer) KEST_TRY(sheet::DrawSheetLayer(printer, context, frame));
    }
    const model::SheetLayerIndex page = model::GetCurSheetLayer(store);
    // Having no layer is no failure here: the page goes out with its frame alone, or blank.
    if (page != model::kNoSheetLayer && store.LayerTable.Holds(page))
        KEST_TRY(sheet::DrawSheetLayer(printer, context, page));
    return {};
}

platform::Status PrintPages(SheetWindow& w, print::SheetPrinter& device, model::SheetBookIndex book,
                            int16_t fromPage, int16_t toPage) {
    platform::Result<std::unique_ptr<print::PrintJob>> started = device.StartJob();
    // No job exists yet if this fails, so there is nothing to abort.
    if (!started) return started.error();
    print::PrintJob& job = *started.value();
    platform::Canvas& printer = job.Canvas();
    PrintClip clip;
    for (int16_t i = fromPage; i <= toPage; ++i) {
        // The panel counts from 1 whatever the first page: pages 3 to 5 report 1, 2 and 3. A
        // failure here, such as the user's stop, skips the drawing and drops the job below.
        platform::Status step = WaitSetValue(w, static_cast<int16_t>(i - fromPage + 1));
        if (step) {
            model::SetCurSheetLayer(w.plan.sheet, PageLayer(w, book, i));
            step = PrintPage(w, book, printer, clip);
        }
        if (!step) {
            SetPrintClip(w, printer, clip, PrintClipMode::Delete);
            job.Abort();
            return step;
        }
        // Pages are broken between, not after: 3 to 5 gives two breaks, and End closes the last
        // page. The clip goes first because the next page intersects its own with whatever is
        // still selected.
        if (i < toPage) {
            SetPrintClip(w, printer, clip, PrintClipMode::Delete);
            job.NewPage();
        }
    }
    SetPrintClip(w, printer, clip, PrintClipMode::Delete);
    platform::Status ended = job.End();
    // A job that could not be ended is thrown away as well, and the error from End is the one
    // reported.
    if (!ended) job.Abort();
    return ended;
}

// Its own scope inside PrintOut ends it before the message box appears.
class WaitPointerScope {
  public:
    explicit WaitPointerScope(SheetView& view) : view_(view) { view_.SetWaitPointer(true); }
    ~WaitPointerScope() { view_.SetWaitPointer(false); }
    WaitPointerScope(const WaitPointerScope&) = delete;
    WaitPointerScope& operator=(const WaitPointerScope&) = delete;

  private:
    SheetView& view_;
};

}  // namespace

// Any orientation other than landscape gets no letter: paper code 9 upright gives "9.jxp".
std::string PaperFrameFileName(int16_t paperCode, int16_t orientation) {
    return std::to_string(paperCode) + (orientation == sheet::kPaperLandscape ? "L" : "") + ".jxp";
}

void SetupPrinterInfo(SheetWindow& w, bool store) {
    if (!HasPrinter(w)) {
        w.view.SetButtonEnabled(SheetToolbar::Main, keys::kPrint, false);
        return;
    }
    w.view.SetButtonEnabled(SheetToolbar::Main, keys::kPrint, true);
    // The paper is synchronised before the frame is loaded, because LoadPaperFrame picks its file
    // by the printer's paper. With store false, the book's paper thus decides the frame.
    if (w.state.job.WorkLayer != model::kNoSheetLayer) {
        const model::SheetBookIndex book = sheet::FindSheetBookOfLayer(w.plan.sheet, w.state.job.WorkLayer);
        sheet::SyncSheetBookPaper(
            w.plan.sheet, book, store ? sheet::PaperSync::StoreFromPrinter : sheet::PaperSync::ApplyToPrinter,
            *w.services.printer);
    }
    if (platform::Status loaded = LoadPaperFrame(w); !loaded) {
        LogSheetEditorFailure("paper frame", loaded.error());
        w.view.SetButtonEnabled(SheetToolbar::Main, keys::kPrint, false);
    }
}

void SetPrintClip(SheetWindow& w, platform::Canvas& printer, PrintClip& clip, PrintClipMode mode) {
    if (mode == PrintClipMode::Create) {
        const print::PrintableArea area =
            print::GetPrintableArea(w.services.print, w.services.printer, w.services.prompt);
        const std::optional<print::TwipsPerPixel> twips =
            w.services.printer != nullptr ? w.services.printer->PixelTwips() : std::nullopt;
        // Without a pixel size no path can be built. The clip stays unmarked, so a later Delete
        // does nothing, and the page prints without this clip.
        if (!twips || twips->x <= 0 || twips->y <= 0) return;
        // Twips become device pixels: 11520 twips at 2.4 a pixel are 4800 pixels, numbered 0 to
        // 4799, and the path runs from 1 to 4798.
        const auto width = static_cast<int32_t>((area.right - area.left) / twips->x);
        const auto height = static_cast<int32_t>((area.bottom - area.top) / twips->y);
        printer.BeginPath();
        printer.MoveToEx(1, 1);
        printer.LineTo(width - 2, 1);
        printer.LineTo(width - 2, height - 2);
        printer.LineTo(1, height - 2);
        // Draws the fourth side, back to the starting point.
        printer.CloseFigure();
        printer.EndPath();
        printer.SelectClipPath(platform::RegionCombine::And);
        clip.selected = true;
    } else if (mode == PrintClipMode::Delete) {
        // Makes a second Delete harmless, which PrintPages relies on after a page that failed
        // before its clip was made.
        if (!clip.selected) return;
        printer.SelectClipRgn(nullptr);
        clip.selected = false;
    }
}

void PrintOut(SheetWindow& w, model::SheetBookIndex book, int16_t fromPage, int16_t toPage) {
    WaitMessage(w, std::string(kPrintingMessage));
    WaitShow(w);
    // One more than the number of pages, so the panel is not full while the last page is still
    // printing: pages 3 to 5 give a maximum of 4 and a last value of 3.
    WaitMax(w, static_cast<int16_t>(toPage - fromPage + 2));
    print::SheetPrinter* device = w.services.sheetPrinter;
    const PrintRestore restore(w, device);
    platform::Status printed;
    {
        // The hourglass while the pages print; a failure is told with the default pointer.
        const WaitPointerScope hourglass(w.view);
        printed = device != nullptr ? PrintPages(w, *device, book, fromPage, toPage)
                                    : platform::Status(platform::Error{"no printer"});
    }
    if (printed) return;
    const platform::Error& e = printed.error();
    // The wait panel's stop arrives as an error with its own code, which tells a user's choice
    // from a real failure.
    const std::string text = e.code == kWaitStopped
                                 ? e.message + "\r\n" + std::string(kPrintStopped)
                                 : std::string(kPrintFailed) + "\r\n（エラー内容：" + e.message + "）";
    w.services.prompt.Message(text, platform::PromptIcon::Error);
}

platform::Status PrintRoad(SheetWindow& w) {
    if (w.services.sheetPrinter == nullptr) return {};
    const model::SheetStore& store = w.plan.sheet;
    const model::SheetBookIndex book = sheet::FindSheetBookOfLayer(store, w.state.job.WorkLayer);
    int16_t fromPage = 1;
    int16_t toPage = 1;
    int16_t current = 1;
    // Without a book the range stays 1 to 1, which prints the work page once. With one, the dialog
    // starts from all its pages, and the work page's entry 2 is passed as page 3.
    if (book != model::kNoSheetBook) {
        toPage = store.BookTable.At(book).PageCount;
        current =
            static_cast<int16_t>(sheet::GetSheetPageIndex(store, book, w.state.job.WorkLayer).value() + 1);
    }
    if (!w.services.sheetPrinter->ShowSheetPrintDialog(
            print::kPdPageNums | print::kPdNoSelection | print::kPdHidePrintToFile, fromPage, toPage,
            current))
        return {};
    PrintOut(w, book, fromPage, toPage);
    return {};
}

platform::Status YousiRoad(SheetWindow& w) {
    if (w.services.printer != nullptr) {
        const model::SheetBookIndex book = sheet::FindSheetBookOfLayer(w.plan.sheet, w.state.job.WorkLayer);
        // The book's paper goes to the printer first, so that the set-up starts from it and not
        // from what the printer last held.
        sheet::SyncSheetBookPaper(w.plan.sheet, book, sheet::PaperSync::ApplyToPrinter, *w.services.printer);
    }
    if (w.services.sheetPrinter == nullptr || !w.services.sheetPrinter->ShowSheetPageSetup())
        return AllDraw(w);
    // Here the copy must run from printer to book; with false the book's old paper would overwrite
    // the choice just confirmed.
    SetupPrinterInfo(w, true);
    return AllDraw(w);
}

}  // namespace sheet_editor
