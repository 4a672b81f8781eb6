// The floor drawing for output of a floor of 2,000 mixed elements (and a quarter and four times as
// many) at 1:100 onto an A3 picture at 300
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
#include <map>
#include <string>
#include <utility>

#include "output_floor.h"
#include "plan_bench_setup.h"
#include "platform/canvas.h"
#include "platform/canvas_painter.h"
#include "platform/forms/canvas_printer.h"
#include "primitive_capture.h"

namespace {

using bench_support::DrawFloor;
using bench_support::EnsureApp;
using bench_support::kHeight;
using bench_support::kWidth;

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

// The primitives the floor drawing hands the device, and the clips where they change, once a kind
// and size.
const bench_support::CaptureDevice& Captured(platform::DeviceKind kind, int elements) {
    static std::map<std::pair<platform::DeviceKind, int>, bench_support::CaptureDevice> devices;
    const auto [at, made] = devices.try_emplace({kind, elements}, QSize(kWidth, kHeight), 300, kind);
    if (made) {
        at->second.keepClips = true;
        platform::Canvas canvas(at->second);
        DrawFloor(canvas, elements);
    }
    return at->second;
}

// Each benchmark runs on the floor of a quarter, once and four times the elements.
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("elements");
    for (int n : {bench_support::kSmallFloor, bench_support::kFloor, bench_support::kLargeFloor}) b->Arg(n);
}

int Elements(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

void BM_FloorOntoA3Picture(benchmark::State& state) {
    EnsureApp();
    platform::ImageCanvas canvas(QSize(kWidth, kHeight), 0xFFFFFF, 300);
    for (auto _ : state) {
        DrawFloor(canvas, Elements(state));
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void BM_SamePrimitivesOntoA3ImageStraightQPainter(benchmark::State& state) {
    EnsureApp();
    const bench_support::CaptureDevice& capture = Captured(platform::DeviceKind::Picture, Elements(state));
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
        DrawFloor(canvas, Elements(state));
        canvas.EndDoc();
    }
}

void BM_SamePrimitivesOntoQPdfWriter(benchmark::State& state) {
    EnsureApp();
    const bench_support::CaptureDevice& capture = Captured(platform::DeviceKind::Printer, Elements(state));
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

BENCHMARK(BM_FloorOntoA3Picture)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesOntoA3ImageStraightQPainter)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorOntoPdfPrinter)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesOntoQPdfWriter)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
