// The batch image export of twelve tasks of the sample house at 1200 x 900 JPEG: each plan read and its
// image drawn from a prepared copy and written through a temporary file, beside QPainter drawing the
// same primitives (captured once from the canvas device at that size) and QImageWriter writing the
// twelve files.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/plugins.h"
#include "editor/services/plan_image_export.h"
#include "model/app.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "plan_bench_setup.h"
#include "platform/canvas.h"
#include "platform/prompt.h"
#include "platform/settings_store.h"
#include "primitive_capture.h"
#include "print/image_export.h"
#include "print/image_sizes.h"
#include "print/plan_image_writer.h"
#include "print/print_figure_source.h"
#include "print/print_run.h"
#include "sheet/engine/sheet_services_impl.h"
#include "shell/subsystems.h"

namespace {

// Exports one sample plan repeatedly to numbered JPEG files in a temporary folder and times three
// variants of that work. The benchmarks share one BatchRun, obtained through Run(), which holds
// the application, the plan and the registered plugins. Two of them go through the plan image
// exporter, with or without reading the plan for each task. The third replays the calls recorded
// once by Captured() and writes the result with Qt directly. EnsureApp comes first in each
// benchmark, since Qt needs its application object before text can be drawn.
constexpr int kTasks = 12;
constexpr int32_t kWidth = 1200;
constexpr int32_t kHeight = 900;
constexpr double kDpi = 96;

// The root comes from a macro fixed at build time, so the benchmark needs that source tree to be
// present where it runs.
const std::filesystem::path kSamplePlan =
    std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";

// Members are initialised in the order they are declared: folder precedes settings, which builds
// its path from it, and prompt and settings precede app, which receives both.
struct BatchRun {
    BatchRun()
        : folder(std::filesystem::path(QDir::tempPath().toStdString()) / "batch_export_bench"),
          settings(folder / "settings.ini"),
          app(prompt, settings) {
        // This succeeds when the folder already exists, so later runs reuse it and overwrite its
        // images.
        std::filesystem::create_directories(folder);
        app.programFolder = folder;
        shell::RegisterSubsystems(plugins);
    }
    // The exporter writes numbers 0 to 11 and the Qt comparison 100 to 111, so neither overwrites
    // the other's files.
    std::filesystem::path Output(int i) const { return folder / ("img" + std::to_string(i) + ".jpg"); }
    std::filesystem::path folder;
    platform::SilentPrompt prompt;
    platform::SettingsStore settings;
    model::App app;
    model::Plan plan;
    sheet::SheetEngineServices sheetServices;
    model::NoSheetRows rows;
    editor::Plugins plugins;
};

BatchRun& Run() {
    // Built on the first call and shared from then on, so a plan read by one benchmark is still in
    // place when the next one starts.
    static BatchRun run;
    return run;
}

editor::PlanImageRequest Request() {
    return {editor::PlanImageKind::Batch, kWidth, kHeight};
}

// The primitives the export hands its device for the sample's floor 1 fitted into 1200 x 900.
const bench_support::CaptureDevice& Captured() {
    // The device is created once and kept until the process ends, which keeps the returned
    // reference valid.
    static bench_support::CaptureDevice* device = [] {
        BatchRun& run = Run();
        static_cast<void>(model::ReadPlanFile(run.app, run.plan, kSamplePlan, run.sheetServices, run.rows,
                                              model::ErrorDisplay::Silent));
        // The drawing reads this copy rather than run.plan; being static, the copy outlives the
        // lambda.
        static std::unique_ptr<model::Plan> copy = print::ExportCopy(run.plan);
        print::PrintFigureSource& source = run.plugins.Keep<print::PrintFigureSource>();
        source.Lend(copy.get(), &run.app);
        const print::MetaFileInputs in{
            *copy, run.app, run.plugins.PlanPainters(run.app), source, run.plugins.Keep<print::PrintRun>(),
            false, {}};
        const print::MetaFileOptions options =
            print::ExportDisplay(print::PlanImageOptions(run.folder, Request(), run.Output(0)), 1);
        // The display options are applied before the frame is measured, so that the scale is
        // fitted to the plan as it will be drawn.
        print::ApplyExportDisplay(in, options);
        const print::UserScale scale = print::FittedScale(print::HeimenFrame(in, options), kWidth, kHeight);
        auto* d = new bench_support::CaptureDevice(QSize(kWidth, kHeight), kDpi);
        d->keepTexts = true;
        platform::Canvas canvas(*d);
        canvas.Scale(static_cast<float>(scale.left), static_cast<float>(scale.top),
                     static_cast<float>(scale.left + scale.width),
                     static_cast<float>(scale.top + scale.height));
        sheet::FigureSettings& figures = run.plugins.Keep<print::PrintRun>().FigureSettings;
        // Plan units per pixel: a frame 12,000 units wide over 1,200 pixels gives 10.
        figures.ZoomX = scale.width / kWidth;
        figures.ZoomY = scale.height / kHeight;
        platform::CanvasFont font;
        // Nine times the vertical zoom, rounded to a whole number with halves going to the even
        // one by default: a zoom of 10.5 gives 94.5 and so 94.
        font.size = static_cast<float>(std::nearbyint(figures.ZoomY * 9));
        canvas.SetFont(font);
        source.DrawHeimenToCanvas(canvas, 0,
                                  static_cast<float>(0.567 * scale.width / (kWidth * 1440 / kDpi)));
        // The source stays with the plugins after this capture, so the pointers lent to it are
        // withdrawn.
        source.Lend(nullptr, nullptr);
        return d;
    }();
    return *device;
}

void BM_TwelveTasksReadDrawnAndWritten(benchmark::State& state) {
    bench_support::EnsureApp();
    BatchRun& run = Run();
    editor::PlanImageExport* writer = editor::PlanImageExportOf(run.plugins);
    for (auto _ : state) {
        for (int i = 0; i < kTasks; ++i) {
            // Reading into the same plan for each task puts the cost of replacing the previous
            // contents into the timing.
            static_cast<void>(model::ReadPlanFile(run.app, run.plan, kSamplePlan, run.sheetServices, run.rows,
                                                  model::ErrorDisplay::Silent));
            if (!writer->ExportPlanImage(run.plan, run.app, Request(), run.Output(i)))
                state.SkipWithError("export");
        }
    }
    // file_size throws when the file is missing, so this also depends on the first export having
    // been written.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(run.Output(0)));
}

// The same twelve images of a plan read once: what the reading adds to the batch.
void BM_TwelveImagesOfOnePlanRead(benchmark::State& state) {
    bench_support::EnsureApp();
    BatchRun& run = Run();
    editor::PlanImageExport* writer = editor::PlanImageExportOf(run.plugins);
    static_cast<void>(model::ReadPlanFile(run.app, run.plan, kSamplePlan, run.sheetServices, run.rows,
                                          model::ErrorDisplay::Silent));
    for (auto _ : state)
        for (int i = 0; i < kTasks; ++i)
            if (!writer->ExportPlanImage(run.plan, run.app, Request(), run.Output(i)))
                state.SkipWithError("export");
}

void BM_SamePrimitivesByQPainterWrittenByQImageWriter(benchmark::State& state) {
    bench_support::EnsureApp();
    // Fetched before the loop, so reading the plan and recording its drawing stay out of the
    // timing.
    const bench_support::CaptureDevice& capture = Captured();
    BatchRun& run = Run();
    for (auto _ : state) {
        for (int i = 0; i < kTasks; ++i) {
            // A fresh white image per task matches an export that starts from a blank picture; its
            // allocation and fill are timed.
            QImage image(QSize(kWidth, kHeight), QImage::Format_RGB32);
            image.fill(Qt::white);
            capture.Replay(image);
            QImageWriter writer(QString::fromStdString(run.Output(100 + i).string()), "jpeg");
            writer.setQuality(100);
            if (!writer.write(image)) state.SkipWithError("write");
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(run.Output(100)));
    state.counters["primitives"] = static_cast<double>(capture.calls.size());
}

BENCHMARK(BM_TwelveTasksReadDrawnAndWritten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwelveImagesOfOnePlanRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesByQPainterWrittenByQImageWriter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
