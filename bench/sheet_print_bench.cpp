// A five-page sheet book, two plan figures a page over a floor of 2,000 mixed elements (and a quarter
// and four times as many), printed by
// the sheet window's PrintOut onto Qt's PDF printer at 600 dpi (frame, clip, page renderer, job),
// beside QPdfWriter drawing the same primitives, captured once from the canvas device page by page,
// straight with QPainter, setting the clip wherever it changes: the cost of the print road over the
// PDF work it asks for.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "output_floor.h"
#include "plan_bench_setup.h"
#include "planview/plan_painters.h"
#include "primitive_capture.h"
#include "print/floor_extents.h"
#include "print/forms/qt_printer_access.h"
#include "print/forms/qt_sheet_printer.h"
#include "print/plan_output.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_print.h"
#include "sheet/editor/sheet_window_fixture.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"

namespace {

constexpr int kPages = 5;
constexpr int kDpi = 600;
// A4 at 600 dpi.
constexpr QSize kA4Pixels(4961, 7016);

// The floor of the benchmark in every plan frame.
class FloorSource final : public sheet::FigureSource {
  public:
    explicit FloorSource(int elements) : elements_(elements) {}
    void DrawHeimenToCanvas(platform::Canvas& target, int16_t floor, float ratio) override {
        planview::NoPainters painters;
        planview::DrawContext ctx(target, painters);
        print::PrintRun& run = bench_support::Run();
        ctx.ZoomX = run.FigureSettings.ZoomX;
        ctx.ZoomY = run.FigureSettings.ZoomY;
        print::DrawHeimen(ctx, {bench_support::Floor(elements_), planview::NoRedrawServices(), run}, floor,
                          ratio);
    }
    bool PrepareRitumenViews() override { return false; }
    void DrawRitumenToCanvas(platform::Canvas&, int16_t) override {}

  private:
    int elements_;
};

// A printer device whose every page is a CaptureDevice of its own, keeping the clip changes; a page
// begins with the clip the one before ended with, as the printer's painter does.
class PagedCapture final : public platform::CanvasDevice {
  public:
    PagedCapture() { NewPage(); }
    void NewPage() {
        pages.emplace_back(kA4Pixels, kDpi, platform::DeviceKind::Printer);
        pages.back().keepTexts = true;
        pages.back().keepClips = true;
        if (clip_) {
            pages.back().SetClip(clip_);
            pages.back().clipsHanded = 0;
        }
    }
    void Restart() {
        pages.clear();
        clip_.reset();
        NewPage();
    }
    platform::DeviceKind Kind() const override { return platform::DeviceKind::Printer; }
    QSize PixelSize() const override { return kA4Pixels; }
    QPointF Dpi() const override { return {kDpi, kDpi}; }
    void StrokePath(const QPainterPath& path, const platform::Pen& pen, float miter,
                    platform::RasterOp op) override {
        pages.back().StrokePath(path, pen, miter, op);
    }
    void FillPath(const QPainterPath& path, const platform::Brush& brush, platform::BkMode mode,
                  platform::Color back, platform::RasterOp op) override {
        pages.back().FillPath(path, brush, mode, back, op);
    }
    void DrawText(const platform::TextRun& run, platform::RasterOp op) override {
        pages.back().DrawText(run, op);
    }
    void DrawImage(const platform::ImageBlit& blit) override { pages.back().DrawImage(blit); }
    void SetClip(const std::optional<QPainterPath>& clip) override {
        clip_ = clip;
        pages.back().SetClip(clip);
    }
    void Clear(platform::Color colour) override { pages.back().Clear(colour); }

    std::vector<bench_support::CaptureDevice> pages;

  private:
    std::optional<QPainterPath> clip_;
};

class CaptureJob final : public print::PrintJob {
  public:
    explicit CaptureJob(PagedCapture& device) : canvas_(device), device_(device) {}
    platform::Canvas& Canvas() override { return canvas_; }
    void NewPage() override { device_.NewPage(); }
    platform::Status End() override { return {}; }
    void Abort() override {}

  private:
    platform::Canvas canvas_;
    PagedCapture& device_;
};

class CapturePrinter final : public print::SheetPrinter {
  public:
    print::PrinterProperties Properties() const override { return {}; }
    void RestoreProperties(const print::PrinterProperties&) override {}
    platform::Result<std::unique_ptr<print::PrintJob>> StartJob() override {
        return std::unique_ptr<print::PrintJob>(std::make_unique<CaptureJob>(device));
    }
    bool ShowSheetPrintDialog(uint32_t, int16_t&, int16_t&, int16_t) override { return false; }
    bool ShowSheetPageSetup() override { return false; }
    PagedCapture device;
};

std::string PdfFile(const char* name) {
    return (QDir::tempPath() + "/" + name).toStdString();
}

// The sheet window over a book of five pages with two floor-plan frames each, printing on Qt's PDF
// printer of A4 without margins at 600 dpi.
struct BookWindow {
    explicit BookWindow(int elements) : figures(elements), view(QSize(800, 600)) {
        bench_support::EnsureApp();
        planview::NoPainters painters;
        print::CalcZumenExtents(bench_support::Floor(elements), painters,
                                bench_support::Run().FigureSettings);
        book = sheet::GetSheetBook(sheets.sheet, "平面図");
        for (int i = 1; i <= kPages; ++i) {
            const model::SheetLayerIndex page =
                model::FindOrAddSheetLayer(sheets.sheet, "平面図:ページ" + std::to_string(i), 0.01f);
            sheet::AddSheetPage(sheets.sheet, book, page);
            model::SetCurSheetLayer(sheets.sheet, page);
            sheet::SetSheetElementAttr(sheets.sheet,
                                       sheet::AddSheetArea(sheets.sheet, {600, 600}, {11300, 8200}), 10);
            sheet::SetSheetElementAttr(sheets.sheet,
                                       sheet::AddSheetArea(sheets.sheet, {600, 8600}, {11300, 16200}), 10);
        }
        state.job.FormMode = sheet_editor::kModeHeimenPreview;
        state.job.WorkLayer = model::FindSheetLayer(sheets.sheet, "平面図:ページ1");
        QPrinter& printer = access.Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(PdfFile("sheet_print_bench.pdf")));
        printer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        printer.setResolution(kDpi);
        qtPrinter.Attach(&access);
    }
    void Print(print::SheetPrinter& printer) {
        w.services.sheetPrinter = &printer;
        sheet_editor::PrintOut(w, book, 1, kPages);
    }

    model::Plan sheets;
    model::SheetBookIndex book;
    testing_support::ScriptedPrompt prompt;
    FloorSource figures;
    print::QtPrinterAccess access;
    print::QtSheetPrinter qtPrinter;
    sheet_editor::SheetWindowState state;
    sheet_editor_testing::FakeSheetView view;
    sheet_editor::SheetEditorRun run;
    sheet_editor::SheetWindow w{
        sheets,
        state,
        view,
        run,
        sheet_editor::SheetServices{
            bench_support::Run(),
            &access,
            prompt,
            figures,
            sheet::CompanyInfoFunction([](int16_t) { return platform::Result<std::string>(std::string()); }),
            sheet::FormulaTextSource(nullptr, nullptr),
            {},
        },
        {}};
};

// Each benchmark runs on a floor of a quarter, once and four times the elements.
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("elements");
    for (int n : {bench_support::kSmallFloor, bench_support::kFloor, bench_support::kLargeFloor}) b->Arg(n);
}

void BM_BookOntoPdfPrinter(benchmark::State& state) {
    BookWindow book(static_cast<int>(state.range(0)));
    for (auto _ : state) book.Print(book.qtPrinter);
    if (!book.prompt.shown.empty()) state.SkipWithError(book.prompt.shown.front().text.c_str());
}

// The road alone: the same print onto a device that only keeps what it is handed.
void BM_BookOntoCapture(benchmark::State& state) {
    BookWindow book(static_cast<int>(state.range(0)));
    CapturePrinter capture;
    for (auto _ : state) {
        capture.device.Restart();
        book.Print(capture);
    }
}

void BM_SamePrimitivesOntoQPdfWriter(benchmark::State& state) {
    BookWindow book(static_cast<int>(state.range(0)));
    CapturePrinter capture;
    book.Print(capture);
    const std::vector<bench_support::CaptureDevice>& pages = capture.device.pages;
    const QString file = QString::fromStdString(PdfFile("sheet_print_bench_peer.pdf"));
    size_t primitives = 0, clips = 0, clipChanges = 0;
    for (const bench_support::CaptureDevice& page : pages) {
        primitives += page.calls.size();
        clips += page.clipsHanded;
        for (const bench_support::CaptureDevice::Call& call : page.calls)
            clipChanges += call.clip || call.unclip;
    }
    for (auto _ : state) {
        QPdfWriter writer(file);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(kDpi);
        QPainter p(&writer);
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) writer.newPage();
            p.setClipping(false);
            pages[i].Replay(p, QRect(QPoint(0, 0), kA4Pixels));
        }
        p.end();
    }
    state.counters["pages"] = double(pages.size());
    state.counters["primitives"] = double(primitives);
    // Per page: the clips our print hands its device, and the changes among them the peer sets.
    state.counters["clips_handed"] = double(clips) / double(pages.size());
    state.counters["clip_changes"] = double(clipChanges) / double(pages.size());
}

BENCHMARK(BM_BookOntoPdfPrinter)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookOntoCapture)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesOntoQPdfWriter)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
