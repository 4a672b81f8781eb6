// The image export of the benchmark plan's floor: the 印刷 size drawn on the work picture and encoded
// as JPEG, beside QPainter drawing the same primitives (captured once from the canvas device at that
// size) and QImageWriter encoding them; and the mobile preset B's quality search under 7,500 bytes,
// beside ImageMagick's own search (jpeg:extent=7500) on the same picture.
#include <benchmark/benchmark.h>
#include <wand/MagickWand.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "editor/plugins.h"
#include "model/app.h"
#include "output_floor.h"
#include "plan_bench_setup.h"
#include "platform/canvas.h"
#include "platform/prompt.h"
#include "platform/settings_store.h"
#include "primitive_capture.h"
#include "print/image_export.h"
#include "print/image_file.h"
#include "print/image_sizes.h"
#include "print/print_figure_source.h"
#include "print/print_plugin.h"
#include "print/print_run.h"

namespace {

using bench_support::EnsureApp;
using bench_support::Floor;

// Compares the program's picture export with general libraries doing the same work on the same
// floor. A single ExportRun holds the app, plugins and options, and its Inputs() supplies what the
// export functions take. Two benchmarks draw and encode the large picture, one through the export
// code and one by replaying a captured list of primitives; the other two search for a JPEG quality
// on one shared small picture. The captured list and the small picture are made once, on first
// use, outside the timed loops. EnsureApp comes before any of this in each benchmark.
constexpr double kDpi = 96;
constexpr double kPrintFactor = 4;
constexpr int32_t kMobileSide = 120;
constexpr int32_t kMobileBLimit = 75;  // hundreds of bytes

// The floor with every subsystem's drawing off (as the output benchmarks draw it) and printing registered.
struct ExportRun {
    // The print plugin is registered before its figure source is asked for, and the source is then
    // lent pointers to the floor and to this object's app. They hold only while this object stays
    // where it is, which Run()'s static ensures.
    ExportRun()
        : settings(QDir::tempPath().toStdString() + "/image_export_bench.ini"), app(prompt, settings) {
        print::Register(plugins);
        source().Lend(&Floor(), &app);
        options.floor = 1;
        options.gaikou = true;
        options.sunpou = true;
    }
    print::PrintFigureSource& source() { return plugins.Keep<print::PrintFigureSource>(); }
    // Each call replaces metafile and destroys the previous one, so a reference to the old inputs
    // dangles afterwards. Take the result once and finish with it before calling again.
    print::ImageSizeInputs Inputs() {
        metafile = std::make_unique<print::MetaFileInputs>(print::MetaFileInputs{
            Floor(), app, plugins.PlanPainters(app), source(), plugins.Keep<print::PrintRun>(), false, {}});
        return {*metafile, work, kDpi};
    }
    // prompt and settings come before app because app is constructed from them, and they outlive
    // it for the same reason.
    platform::SilentPrompt prompt;
    platform::SettingsStore settings;
    model::App app;
    editor::Plugins plugins;
    print::MetaFileOptions options;
    std::unique_ptr<print::MetaFileInputs> metafile;
    print::WorkPicture work;
};

ExportRun& Run() {
    static ExportRun run;
    return run;
}

// The primitives the 印刷 size hands its device, drawn as the work picture is drawn.
const bench_support::CaptureDevice& Captured() {
    // The lambda runs on the first call only. The device is never deleted, so the returned
    // reference stays good until the process ends.
    static bench_support::CaptureDevice* device = [] {
        ExportRun& run = Run();
        const print::ImageSizeInputs in = run.Inputs();
        print::ApplyExportDisplay(in.metafile, run.options);
        const print::PlanFrame frame = print::HeimenFrame(in.metafile, run.options);
        const QSize pixels = print::ScaledPixels(frame, kPrintFactor, kDpi);
        auto* d = new bench_support::CaptureDevice(pixels, kDpi);
        // Set before anything is drawn, since the device records during the drawing below.
        d->keepTexts = true;
        platform::Canvas canvas(*d);
        // Maps the frame's plan coordinates onto the whole device, so the drawing code can work in
        // plan units.
        canvas.Scale(static_cast<float>(frame.left), static_cast<float>(frame.top),
                     static_cast<float>(frame.left + frame.width),
                     static_cast<float>(frame.top + frame.height));
        sheet::FigureSettings& figures = run.plugins.Keep<print::PrintRun>().FigureSettings;
        figures.FigHeimenScale10 = 1000;
        // Plan units per pixel: a frame 12000 wide on 1200 pixels gives 10.
        figures.ZoomX = frame.width / pixels.width();
        figures.ZoomY = frame.height / pixels.height();
        platform::CanvasFont font;
        // Nine pixels expressed in plan units and rounded to a whole number: at 10 units per pixel
        // the size is 90.
        font.size = static_cast<float>(std::nearbyint(figures.ZoomY * 9));
        canvas.SetFont(font);
        // With 96 dpi, 1440 / kDpi is 15, so k is 0.567 times the plan units per pixel, divided by
        // 15. At 10 units per pixel that gives 0.378.
        const double k = 0.567 * frame.width / (pixels.width() * 1440 / kDpi);
        run.source().DrawHeimenToCanvas(canvas, 0, static_cast<float>(k));
        return d;
    }();
    return *device;
}

void BM_PrintSizeDrawnAndEncodedAsJpeg(benchmark::State& state) {
    EnsureApp();
    ExportRun& run = Run();
    const print::ImageSizeInputs in = run.Inputs();
    size_t bytes = 0;
    QSize size;
    // Drawing and encoding are timed together, as they are in the QPainter benchmark, so the two
    // times cover the same stages.
    for (auto _ : state) {
        const QImage image = print::MakePrinterSizeHeimen(in, run.options, kPrintFactor);
        size = image.size();
        bytes = print::EncodePicture(image, print::FileType::Jpg, 2, kDpi).value().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}

void BM_SamePrimitivesByQPainterEncodedByQImageWriter(benchmark::State& state) {
    EnsureApp();
    // Fetched before the loop, so the first call's capturing is not timed.
    const bench_support::CaptureDevice& capture = Captured();
    const QSize size = capture.PixelSize();
    size_t bytes = 0;
    for (auto _ : state) {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so the background has to be painted before the
        // replay.
        image.fill(Qt::white);
        capture.Replay(image);
        QByteArray file;
        // The buffer writes into file through a pointer, so file is declared first and outlives
        // it; its size after the write is the encoded length.
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(100);
        writer.write(image);
        bytes = static_cast<size_t>(file.size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["primitives"] = static_cast<double>(capture.calls.size());
}

// Mobile preset B's picture: the floor drawn three times larger and reduced.
const QImage& MobilePicture() {
    static const QImage picture = [] {
        ExportRun& run = Run();
        const print::ImageSizeInputs in = run.Inputs();
        // The conversion gives three bytes per pixel in the order red, green, blue, the layout
        // that the ImageMagick benchmark names when it passes the raw bits.
        return print::MakeSizeHeimenForKeitai(in, run.options, kMobileSide, kMobileSide, kMobileBLimit)
            .image.convertToFormat(QImage::Format_RGB888);
    }();
    return picture;
}

void BM_MobileBQualitySearch(benchmark::State& state) {
    EnsureApp();
    const QImage& picture = MobilePicture();
    print::MobilePicture found;
    for (auto _ : state) {
        // The limit is passed in hundreds of bytes, so 75 stands for 7500.
        found = print::SearchMobileQuality(picture, kMobileBLimit, kDpi);
        benchmark::DoNotOptimize(found.file.data());
    }
    state.counters["bytes"] = static_cast<double>(found.file.size());
    state.counters["slider"] = found.slider;
    // Encoded once after timing, with the same setting of 2 as the large picture, to show the size
    // of this picture without the search.
    state.counters["best_bytes"] =
        static_cast<double>(print::EncodePicture(picture, print::FileType::Jpg, 2, kDpi).value().size());
}

void BM_SamePictureByImageMagickJpegExtent(benchmark::State& state) {
    EnsureApp();
    const QImage& picture = MobilePicture();
    MagickWandGenesis();
    size_t bytes = 0;
    for (auto _ : state) {
        MagickWand* wand = NewMagickWand();
        // ImageMagick reads the rows as packed, while QImage pads each row to a multiple of four
        // bytes. The two agree only when three times the width divides by four: a width of 120
        // gives 360 bytes and no padding.
        MagickConstituteImage(wand, static_cast<size_t>(picture.width()),
                              static_cast<size_t>(picture.height()), "RGB", CharPixel, picture.constBits());
        MagickSetImageFormat(wand, "JPEG");
        // This is in bytes and must match kMobileBLimit * 100, or the two searches would aim at
        // different sizes. It is set before the blob is requested, because that call does the
        // encoding.
        MagickSetOption(wand, "jpeg:extent", "7500");
        size_t length = 0;
        unsigned char* blob = MagickGetImageBlob(wand, &length);
        bytes = length;
        // The blob belongs to the caller and is released separately from the wand; without this,
        // each iteration would leak one encoded file.
        MagickRelinquishMemory(blob);
        DestroyMagickWand(wand);
        benchmark::DoNotOptimize(bytes);
    }
    MagickWandTerminus();
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_PrintSizeDrawnAndEncodedAsJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesByQPainterEncodedByQImageWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MobileBQualitySearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePictureByImageMagickJpegExtent)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so a program that links this file must not define another.
BENCHMARK_MAIN();
