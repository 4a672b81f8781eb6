// The floor drawing for output of a floor of 2,000 mixed elements at 1:100 onto an A3 picture at 300
// dpi and onto Qt's PDF printer, beside the same primitives captured once from the canvas device and
// drawn straight with QPainter on an image and on a QPdfWriter: the cost of the floor drawing over the
// raster and PDF work it asks for. The subsystem painters draw nothing here, so fittings, stairs,
// fixture bodies, lines and dimensions add only their colour rules.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <random>
#include <string>

#include "model/floor_levels.h"
#include "model/plan.h"
#include "model/records/kabe_types.h"
#include "plan_bench_setup.h"
#include "planview/plan_painters.h"
#include "planview/plan_redraw.h"
#include "platform/canvas_painter.h"
#include "platform/forms/canvas_printer.h"
#include "primitive_capture.h"
#include "print/plan_output.h"

namespace {

using bench_support::Add;
using bench_support::EnsureApp;
using model::Point;

// A3 portrait at 300 dpi, and plan millimetres per pixel at 1:100 there.
constexpr int kWidth = 3508;
constexpr int kHeight = 4961;
constexpr double kZoom = 25.4 / 300 * 100;

// Floor 1 over the page: 600 wall lines, 300 rooms, 300 fittings, 300 fixtures, 100 stairs, 100
// lines and dimensions, 300 exterior areas. 2,000 elements.
model::Plan& Floor() {
    static model::Plan plan = [] {
        model::Plan p;
        std::mt19937 rng(23);
        std::uniform_int_distribution<int32_t> x(0, int32_t(kWidth * kZoom)), y(0, int32_t(kHeight * kZoom)),
            len(900, 5400);
        const int16_t types[] = {model::KabeTypeWall,   model::KabeTypeWall,       model::KabeTypeWall,
                                 model::KabeTypeTesuri, model::KabeTypeSagarikabe, model::KabeTypeKudaHasira};
        for (int i = 0; i < 600; ++i) {
            const Point a{x(rng), y(rng)};
            const Point b = i % 2 ? Point{a.x + len(rng), a.y} : Point{a.x, a.y + len(rng)};
            const auto e = Add(p, model::LayerGaisyu1, model::KindKabe, {a, b}, 0);
            const auto r = model::NewKabeRecord(p);
            p.records.KabeRecords[r].Type = types[i % 6];
            p.elements.At(e).KindIndex = r;
        }
        for (int i = 0; i < 300; ++i) {
            const Point a{x(rng), y(rng)};
            const int32_t w = len(rng), h = len(rng);
            Add(p, model::LayerRoom1, model::KindRoom,
                {a, {a.x + w, a.y}, {a.x + w, a.y + h}, {a.x, a.y + h}}, int16_t(i % 5 ? 1 : 0x81));
            Add(p, model::LayerTategu1, model::KindTategu, {a, {a.x + 1800, a.y}}, 0);
            Add(p, model::LayerRoom1, model::KindBihin, {a, {a.x + 900, a.y}}, 15);
        }
        for (int i = 0; i < 100; ++i) {
            Add(p, model::LayerRoom1, model::KindKaidan, {{x(rng), y(rng)}}, 0);
            Add(p, model::LayerRoom1, i % 2 ? model::KindLine : model::KindSunpou, {{x(rng), y(rng)}, {9, 9}},
                0);
        }
        for (int i = 0; i < 300; ++i) {
            const Point a{x(rng), y(rng)};
            const int32_t w = len(rng), h = len(rng);
            Add(p, model::LayerGaikou, model::KindGaikouArea,
                {a, {a.x + w, a.y}, {a.x + w / 2, a.y + h}, {a.x, a.y + h / 2}}, int16_t(i % 3));
        }
        return p;
    }();
    return plan;
}

print::PrintRun& Run() {
    static print::PrintRun run = [] {
        print::PrintRun r;
        r.FigureSettings.FigDispGaikou = true;
        r.FigureSettings.FigDispSunpou = true;
        r.FigureSettings.ZoomX = kZoom;
        r.FigureSettings.ZoomY = kZoom;
        return r;
    }();
    return run;
}

void DrawFloor(platform::Canvas& c) {
    c.SetBorderStyle(platform::BorderStyle::None);
    c.Scale(0, 0, float(c.PixelWidth() * kZoom), float(c.PixelHeight() * kZoom));
    planview::NoPainters painters;
    planview::DrawContext ctx(c, painters);
    ctx.ZoomX = kZoom;
    ctx.ZoomY = kZoom;
    print::DrawHeimen(ctx, {Floor(), planview::NoRedrawServices(), Run()}, 0, 1);
}

std::string PdfFile(const char* name) {
    return (QDir::tempPath() + "/" + name).toStdString();
}

void A3Printer(QPrinter& printer, const std::string& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setResolution(300);
}

// The primitives the floor drawing hands the device, once.
const bench_support::CaptureDevice& Captured(platform::DeviceKind kind) {
    static bench_support::CaptureDevice picture(QSize(kWidth, kHeight), 300, platform::DeviceKind::Picture);
    static bench_support::CaptureDevice printer(QSize(kWidth, kHeight), 300, platform::DeviceKind::Printer);
    bench_support::CaptureDevice& device = kind == platform::DeviceKind::Printer ? printer : picture;
    if (device.calls.empty()) {
        platform::Canvas canvas(device);
        DrawFloor(canvas);
    }
    return device;
}

void BM_FloorOntoA3Picture(benchmark::State& state) {
    EnsureApp();
    platform::ImageCanvas canvas(QSize(kWidth, kHeight), 0xFFFFFF, 300);
    for (auto _ : state) {
        DrawFloor(canvas);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void BM_SamePrimitivesOntoA3ImageStraightQPainter(benchmark::State& state) {
    EnsureApp();
    const bench_support::CaptureDevice& capture = Captured(platform::DeviceKind::Picture);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        capture.Replay(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["primitives"] = double(capture.calls.size());
}

void BM_FloorOntoPdfPrinter(benchmark::State& state) {
    EnsureApp();
    const std::string file = PdfFile("plan_output_bench.pdf");
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        A3Printer(printer, file);
        platform::PrinterCanvas canvas(printer);
        DrawFloor(canvas);
        canvas.EndDoc();
    }
}

void BM_SamePrimitivesOntoQPdfWriter(benchmark::State& state) {
    EnsureApp();
    const bench_support::CaptureDevice& capture = Captured(platform::DeviceKind::Printer);
    const QString file = QString::fromStdString(PdfFile("plan_output_bench_peer.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(file);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(300);
        QPainter p(&writer);
        capture.Replay(p, QRect(0, 0, kWidth, kHeight));
        p.end();
    }
    state.counters["primitives"] = double(capture.calls.size());
}

BENCHMARK(BM_FloorOntoA3Picture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesOntoA3ImageStraightQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorOntoPdfPrinter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesOntoQPdfWriter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
