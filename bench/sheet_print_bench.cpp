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
#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "output_floor.h"
#include "paged_capture.h"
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
    bench_support::CapturePrinter capture(kA4Pixels, kDpi);
    for (auto _ : state) {
        capture.device.Restart();
        book.Print(capture);
    }
}

void BM_SamePrimitivesOntoQPdfWriter(benchmark::State& state) {
    BookWindow book(static_cast<int>(state.range(0)));
    bench_support::CapturePrinter capture(kA4Pixels, kDpi);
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
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    for (auto _ : state) bench_support::ReplayOntoPdf(pages, file, layout, kDpi);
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
