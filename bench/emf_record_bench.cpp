// The benchmark plan's floor (at three sizes) as enhanced-metafile bytes: its device calls, captured once
// from the canvas, handed to our recorder again, beside libUEMF writing the same primitives as the same kinds
// of records (pens, brushes and fonts made, selected and deleted on change, 16-bit poly-poly lines and
// polygons, EXTTEXTOUTW): our record writing over a plain EMF record writer, like with like. The whole
// road (the floor drawn through the canvas onto our recorder) and the floor drawn onto a device that
// keeps nothing tell the drawing's own share.
#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern "C" {
#include <uemf.h>
}

#include "output_floor.h"
#include "plan_bench_setup.h"
#include "platform/canvas.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_recording.h"
#include "platform/emf_device.h"
#include "primitive_capture.h"

namespace {

using bench_support::DrawFloor;
using bench_support::EnsureApp;
using bench_support::kHeight;
using bench_support::kWidth;

constexpr double kDpi = 300;
const std::u16string kDescription = u"Varnello\0Varnello MetaFile\0\0";

// Draws the floor at the first request for a size and returns the kept primitives afterwards, so
// capturing stays out of the timed loops. A std::map never moves its elements, so the reference
// stays valid when another size is added.
const bench_support::CaptureDevice& Captured(int elements) {
    static std::map<int, bench_support::CaptureDevice> devices;
    const auto [at, made] =
        devices.try_emplace(elements, QSize(kWidth, kHeight), kDpi, platform::DeviceKind::Metafile);
    bench_support::CaptureDevice& device = at->second;
    if (made) {
        device.keepTexts = true;
        platform::Canvas canvas(device);
        DrawFloor(canvas, elements);
    }
    return device;
}

// Each device call as the canvas hands it down, to be handed to another device again.
class DeviceCalls final : public platform::CanvasDevice {
  public:
    platform::DeviceKind Kind() const override { return platform::DeviceKind::Metafile; }
    QSize PixelSize() const override { return {kWidth, kHeight}; }
    QPointF Dpi() const override { return {kDpi, kDpi}; }
    void StrokePath(const QPainterPath& path, const platform::Pen& pen, float miter,
                    platform::RasterOp op) override {
        // [=] copies the arguments into the closure, because the references end with this call
        // while the closure runs later, once in every iteration, on another device.
        calls.push_back([=](platform::CanvasDevice& d) { d.StrokePath(path, pen, miter, op); });
    }
    void FillPath(const QPainterPath& path, const platform::Brush& brush, platform::BkMode mode,
                  platform::Color back, platform::RasterOp op) override {
        calls.push_back([=](platform::CanvasDevice& d) { d.FillPath(path, brush, mode, back, op); });
    }
    void DrawText(const platform::TextRun& run, platform::RasterOp op) override {
        calls.push_back([=](platform::CanvasDevice& d) { d.DrawText(run, op); });
    }
    // The floor has no pictures; a blit points at an image it does not own.
    void DrawImage(const platform::ImageBlit&) override { ++images; }
    void DrawTiledImage(const platform::TiledBlit&) override { ++images; }
    void SetClip(const std::optional<QPainterPath>& clip) override {
        // An absent clip is recorded too, so that each change of clip keeps its place among the
        // drawing calls.
        calls.push_back([=](platform::CanvasDevice& d) { d.SetClip(clip); });
    }
    void Clear(platform::Color colour) override {
        calls.push_back([=](platform::CanvasDevice& d) { d.Clear(colour); });
    }
    std::vector<std::function<void(platform::CanvasDevice&)>> calls;
    int images = 0;
};

// Works like Captured, but keeps closures. The canvas draws straight into the map's element, so
// nothing is copied afterwards.
const DeviceCalls& FloorCalls(int elements) {
    static std::map<int, DeviceCalls> devices;
    const auto [at, made] = devices.try_emplace(elements);
    if (made) {
        platform::Canvas canvas(at->second);
        DrawFloor(canvas, elements);
    }
    return at->second;
}

// A COLORREF has a byte each for red, green and blue but none for alpha, so transparency is
// dropped.
U_COLORREF ColorOf(const QColor& c) {
    return colorref3_set(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                         static_cast<uint8_t>(c.blue()));
}

U_RECTL BoundsOf(const QRectF& r) {
    return rectl_set(
        point32_set(static_cast<int32_t>(std::floor(r.left())), static_cast<int32_t>(std::floor(r.top()))),
        point32_set(static_cast<int32_t>(std::ceil(r.right())), static_cast<int32_t>(std::ceil(r.bottom()))));
}

// Limits the value before rounding, because a larger one does not fit in 16 bits: 40000 gives
// 32767, where a bare cast would give -25536. Halves round away from zero, so 12.5 gives 13 and
// -12.5 gives -13.
int16_t Clamp16(double v) {
    return static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
}

// One libUEMF recording of the captured calls, state selected only when it changes, as ours does.
class UemfWriter {
  public:
    UemfWriter() {
        // Writing to /dev/null keeps the disk out of the timing. Records gather in a buffer of 1
        // MiB that grows in steps of 256 KiB.
        emf_start("/dev/null", 1 << 20, 1 << 18, &et_);
        // 128 handles are ample: the writer holds at most one pen, one brush and one font, plus
        // the new object while Replace runs.
        emf_htable_create(128, 128, &eht_);
        const U_RECTL page = rectl_set(point32_set(0, 0), point32_set(kWidth, kHeight));
        // The frame is measured in hundredths of a millimetre: 300 pixels at 300 dpi are an inch,
        // so 2540 here and 25.4, cut to 25, in the whole millimetres below.
        const U_RECTL frame =
            rectl_set(point32_set(0, 0), point32_set(static_cast<int32_t>(kWidth * 2540 / kDpi),
                                                     static_cast<int32_t>(kHeight * 2540 / kDpi)));
        std::u16string desc = kDescription;
        Append(U_EMRHEADER_set(page, frame, nullptr, static_cast<U_CBSTR>(desc.size()),
                               reinterpret_cast<uint16_t*>(desc.data()), sizel_set(kWidth, kHeight),
                               sizel_set(static_cast<int32_t>(kWidth * 25.4 / kDpi),
                                         static_cast<int32_t>(kHeight * 25.4 / kDpi)),
                               0));
        Append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    }
    ~UemfWriter() {
        emf_htable_free(&eht_);
        emf_free(&et_);
    }
    UemfWriter(const UemfWriter&) = delete;
    UemfWriter& operator=(const UemfWriter&) = delete;

    void Write(const bench_support::CaptureDevice::Call& call) {
        if (call.text) return Text(*call.text);
        if (call.clear) {
            // A clear becomes an ordinary fill of the page rectangle, so it passes through the
            // same brush and null pen handling.
            QPainterPath all;
            all.addRect(QRectF(0, 0, kWidth, kHeight));
            return Fill(all, call.brush);
        }
        if (call.stroke) return Stroke(call.path, call.pen);
        Fill(call.path, call.brush);
    }

    // Call once, after the last Write: the end record has to close the list. The size is read
    // after that record is appended, so it counts it.
    size_t Finish() {
        Append(U_EMREOF_set(0, nullptr, et_));
        const size_t bytes = et_->used;
        emf_finish(et_, eht_);
        return bytes;
    }

  private:
    // The 1 makes emf_append free the record, which the builder allocated, so callers must not
    // touch it afterwards.
    void Append(char* record) { emf_append(reinterpret_cast<U_ENHMETARECORD*>(record), et_, 1); }

    // Selects the new object before deleting the old one, because GDI objects must not be deleted
    // while selected. Zero means that nothing has been made yet, as libUEMF gives handle 0 to no
    // object.
    void Replace(uint32_t& selected, uint32_t made) {
        Append(selectobject_set(made, eht_));
        if (selected != 0) Append(deleteobject_set(&selected, eht_));
        selected = made;
    }

    void SelectPen(const QPen& pen) {
        // Equality alone is not enough: a fill in between has selected the null pen, so an equal
        // pen is made again and Replace deletes the earlier one.
        if (pen_ == pen && penSelected_) return;
        uint32_t style = (pen.widthF() > 0 ? U_PS_GEOMETRIC : U_PS_COSMETIC) | U_PS_SOLID;
        // Each custom dash pattern becomes the one dotted style; its lengths are not carried over.
        if (pen.style() == Qt::CustomDashLine) style = (style & ~U_PS_SOLID) | U_PS_DOT;
        // The width is cut to a whole number of at least 1: 0 gives 1 and 2.7 gives 2.
        PU_EXTLOGPEN elp = extlogpen_set(style, static_cast<uint32_t>(std::max(1.0, pen.widthF())),
                                         U_BS_SOLID, ColorOf(pen.color()), 0, 0, nullptr);
        uint32_t made = 0;
        Append(extcreatepen_set(&made, eht_, nullptr, 0, nullptr, elp));
        std::free(elp);
        Replace(penSlot_, made);
        pen_ = pen;
        penSelected_ = true;
    }

    // The null pen is a stock object and takes no handle. penSlot_ keeps the old pen's handle so
    // that the next Replace can delete it.
    void SelectNullPen() {
        if (!penSelected_) return;
        Append(U_EMRSELECTOBJECT_set(U_NULL_PEN));
        penSelected_ = false;
    }

    void SelectBrush(const QBrush& brush) {
        // brushSet_ covers the first call, when brush_ is still the default and an equal brush
        // would wrongly count as selected.
        if (brushSet_ && brush_ == brush) return;
        const U_LOGBRUSH lb = brush.style() == Qt::SolidPattern
                                  ? logbrush_set(U_BS_SOLID, ColorOf(brush.color()), 0)
                                  : logbrush_set(U_BS_HATCHED, ColorOf(brush.color()), U_HS_BDIAGONAL);
        uint32_t made = 0;
        Append(createbrushindirect_set(&made, eht_, lb));
        Replace(brushSlot_, made);
        brush_ = brush;
        brushSet_ = true;
    }

    // The subpaths as 16-bit points and their counts.
    void Points(const QPainterPath& path) {
        // Both vectors keep their capacity between calls. Curves arrive flattened to line
        // segments; subpaths of 4 and 3 points give counts 4, 3 and seven points in a row.
        counts_.clear();
        points_.clear();
        for (const QPolygonF& poly : path.toSubpathPolygons()) {
            counts_.push_back(static_cast<uint32_t>(poly.size()));
            for (const QPointF& p : poly) points_.push_back(point16_set(Clamp16(p.x()), Clamp16(p.y())));
        }
    }

    void Stroke(const QPainterPath& path, const QPen& pen) {
        SelectPen(pen);
        Points(path);
        if (points_.empty()) return;
        Append(U_EMRPOLYPOLYLINE16_set(BoundsOf(path.boundingRect()), static_cast<uint32_t>(counts_.size()),
                                       counts_.data(), static_cast<uint32_t>(points_.size()),
                                       points_.data()));
    }

    void Fill(const QPainterPath& path, const QBrush& brush) {
        SelectNullPen();
        SelectBrush(brush);
        Points(path);
        if (points_.empty()) return;
        Append(U_EMRPOLYPOLYGON16_set(BoundsOf(path.boundingRect()), static_cast<uint32_t>(counts_.size()),
                                      counts_.data(), static_cast<uint32_t>(points_.size()), points_.data()));
    }

    void Text(const platform::TextRun& run) {
        if (!fontSet_ || font_ != run.font) {
            std::u16string face = QString::fromStdString(run.font.face).toStdU16String();
            // The record has a fixed array for the name, so short names are padded with zeros,
            // long ones cut, and the last unit is kept as terminator.
            face.resize(U_LF_FACESIZE, u'\0');
            face.back() = u'\0';
            const U_LOGFONT lf =
                logfont_set(run.font.height, 0, run.font.escapement, run.font.escapement, run.font.weight,
                            run.font.italic, run.font.underline, run.font.strikeOut, U_DEFAULT_CHARSET,
                            U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH,
                            reinterpret_cast<uint16_t*>(face.data()));
            uint32_t made = 0;
            Append(extcreatefontindirectw_set(&made, eht_, reinterpret_cast<const char*>(&lf), nullptr));
            Replace(fontSlot_, made);
            font_ = run.font;
            fontSet_ = true;
        }
        // color_ starts at 0, which is also a valid colour, so the flag is needed for the first
        // run.
        if (!colorSet_ || color_ != run.color) {
            Append(U_EMRSETTEXTCOLOR_set(ColorOf(platform::ToQColor(run.color))));
            color_ = run.color;
            colorSet_ = true;
        }
        QString text;
        for (const platform::TextPiece& piece : run.pieces) text += piece.text;
        std::u16string utf16 = text.toStdU16String();
        const QFontMetricsF metrics(run.qfont);
        // EXTTEXTOUTW takes one advance for each UTF-16 unit. Each is rounded by itself, so three
        // of 10.4 add up to 30, not 31.
        std::vector<uint32_t> dx;
        dx.reserve(utf16.size());
        for (char16_t c : utf16)
            dx.push_back(static_cast<uint32_t>(std::lround(metrics.horizontalAdvance(QChar(c)))));
        // Right and bottom below left and top mark the rectangle as empty.
        const U_RECTL none = rectl_set(point32_set(0, 0), point32_set(-1, -1));
        char* emrtext =
            emrtext_set(point32_set(run.reference.x, run.reference.y), static_cast<U_NUM_STR>(utf16.size()),
                        2, utf16.data(), 0, none, dx.data());
        Append(
            U_EMREXTTEXTOUTW_set(none, U_GM_COMPATIBLE, 1.0f, 1.0f, reinterpret_cast<PU_EMRTEXT>(emrtext)));
        std::free(emrtext);
    }

    EMFTRACK* et_ = nullptr;
    EMFHANDLES* eht_ = nullptr;
    uint32_t penSlot_ = 0, brushSlot_ = 0, fontSlot_ = 0;
    QPen pen_;
    bool penSelected_ = false;
    QBrush brush_;
    bool brushSet_ = false;
    platform::DeviceFont font_;
    bool fontSet_ = false;
    platform::Color color_ = 0;
    bool colorSet_ = false;
    std::vector<uint32_t> counts_;
    std::vector<U_POINT16> points_;
};

// Each benchmark runs on the floor of a quarter, once and four times the elements.
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("elements");
    for (int n : {bench_support::kSmallFloor, bench_support::kFloor, bench_support::kLargeFloor}) b->Arg(n);
}

void BM_SameCallsAsEmfBytesByOurRecorder(benchmark::State& state) {
    EnsureApp();
    const DeviceCalls& calls = FloorCalls(static_cast<int>(state.range(0)));
    // SkipWithError before the loop makes it run no iterations, so no time is reported for an
    // incomplete replay.
    if (calls.images > 0) state.SkipWithError("the floor drew pictures the capture cannot keep");
    size_t bytes = 0;
    for (auto _ : state) {
        // Made anew in each iteration, so the time covers setting up the recorder, replaying the
        // calls and Finish.
        platform::EmfDevice device(QSize(kWidth, kHeight), QPointF(kDpi, kDpi), kDescription);
        for (const auto& call : calls.calls) call(device);
        bytes = device.Finish().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["calls"] = static_cast<double>(calls.calls.size());
}

// The whole road: the floor drawn through the canvas onto our recorder.
void BM_FloorRecordedAsEmfBytes(benchmark::State& state) {
    EnsureApp();
    size_t bytes = 0;
    for (auto _ : state) {
        platform::EmfDevice device(QSize(kWidth, kHeight), QPointF(kDpi, kDpi), kDescription);
        platform::Canvas canvas(device);
        DrawFloor(canvas, static_cast<int>(state.range(0)));
        bytes = device.Finish().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The same drawing onto a device that keeps nothing: the floor drawing's own share of the first.
void BM_FloorDrawnOntoANullDevice(benchmark::State& state) {
    EnsureApp();
    for (auto _ : state) {
        platform::NullDevice device(QSize(kWidth, kHeight), platform::DeviceKind::Metafile, kDpi);
        platform::Canvas canvas(device);
        DrawFloor(canvas, static_cast<int>(state.range(0)));
        // Nothing is read back from the device, so this barrier keeps the compiler from dropping
        // the drawing's memory writes.
        benchmark::ClobberMemory();
    }
}

void BM_SamePrimitivesAsEmfRecordsByLibUemf(benchmark::State& state) {
    EnsureApp();
    const bench_support::CaptureDevice& capture = Captured(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        // Creating and freeing libUEMF's buffers falls inside the timing, as the recorder's setup
        // does above.
        UemfWriter writer;
        for (const auto& call : capture.calls) writer.Write(call);
        bytes = writer.Finish();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["primitives"] = static_cast<double>(capture.calls.size());
}

BENCHMARK(BM_SameCallsAsEmfBytesByOurRecorder)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorRecordedAsEmfBytes)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorDrawnOntoANullDevice)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesAsEmfRecordsByLibUemf)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace

// This main creates no Qt application, which font metrics need, hence EnsureApp at the start of
// each benchmark.
BENCHMARK_MAIN();
