// The plan redraw of floor 1 with 500 placed fixtures (the shipped catalogue symbols and built-in
// outlines, turned, resized and mirrored) and 100 exterior parts (a symbol file and the box of a part
// without one) on a 1920x1080 canvas at zoom 27, drawn by the fixtures' painters from the shipped data,
// beside the same primitives captured once from the canvas device and drawn straight with QPainter
// (paths stroked and filled, runs of single lines drawn as lines, as the canvas hands them down). The
// background is plain white, so that the redraw is the fixtures' and parts' own.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <vector>

#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/fixture_data.h"
#include "elements/placed_parts/fixture_painters.h"
#include "elements/placed_parts/fixture_state.h"
#include "model/app.h"
#include "model/env_settings.h"
#include "model/floor_levels.h"
#include "model/plan.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"
#include "plan_bench_setup.h"
#include "planview/plan_painters.h"
#include "planview/plan_redraw.h"
#include "planview/plan_screen.h"
#include "platform/canvas_device.h"
#include "platform/canvas_painter.h"
#include "platform/settings_store.h"
#include "primitive_capture.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using model::Point;

constexpr int kFixtureBenchWidth = 1920;
constexpr int kFixtureBenchHeight = 1080;
constexpr double kFixtureBenchZoom = 27;
constexpr int kPlacedFixtures = 500;
constexpr int kPlacedParts = 100;

// The shipped data in a temporary run, its catalogue read into the plan, and the plan of 500 fixtures
// and 100 parts lent to the fixtures' painters as the plan window lends its plan.
struct FixtureRedraw {
    FixtureRedraw() {
        bench_support::EnsureApp();
        app.programFolder = dir / "program";
        app.dataFolder = dir / "data";
        if (!fixtures::WriteFixtureData(app.programFolder, app.dataFolder).ok())
            throw std::runtime_error("fixture data");
        fixtures::InitBihinCatalog(plan, app, state.outlines);
        state.plan = &plan;
        state.floor = &floor;
        state.app = &app;
        PlaceFixtures();
        PlaceParts();
    }

    void PlaceFixtures() {
        std::vector<int16_t> codes;
        for (int16_t c = 0; c < state.outlines.BihinOutlineCount(); ++c) codes.push_back(c);
        for (int16_t i = 0; i < plan.bihin.BihinCount; ++i)
            codes.push_back(plan.bihin.BihinTable[static_cast<size_t>(i)].Code);
        std::mt19937 rng(55);
        std::uniform_int_distribution<int32_t> x(0, int32_t(kFixtureBenchWidth * kFixtureBenchZoom));
        std::uniform_int_distribution<int32_t> y(0, int32_t(kFixtureBenchHeight * kFixtureBenchZoom));
        // Along x, along y, against x and at 30 degrees.
        const Point directions[] = {{1000, 0}, {0, 1000}, {-1000, 0}, {866, 500}};
        for (int i = 0; i < kPlacedFixtures; ++i) {
            const Point a{x(rng), y(rng)};
            const Point d = directions[i % 4];
            const int16_t code = codes[static_cast<size_t>(i) % codes.size()];
            const auto e = bench_support::Add(plan, model::LayerRoom1, model::KindBihin,
                                              {a, {a.x + d.x, a.y + d.y}}, code);
            const model::RecordIndex r = model::NewBihinPlaceRecord(plan);
            plan.elements.At(e).KindIndex = r;
            model::BihinPlaceRecord& place = plan.records.BihinPlaceRecords[r];
            place.Owner = e;
            // Every third at a size of its own, every fifth mirrored.
            if (i % 3 == 0) place.Width = 1200;
            if (i % 3 == 0) place.Depth = 700;
            if (i % 5 == 0) place.Depth = place.Depth != 0 ? -place.Depth : -600;
            model::ChangeBihinUseCount(plan, code, model::BihinUse::Add);
        }
    }

    void PlaceParts() {
        std::mt19937 rng(56);
        std::uniform_int_distribution<int32_t> x(0, int32_t(kFixtureBenchWidth * kFixtureBenchZoom));
        std::uniform_int_distribution<int32_t> y(0, int32_t(kFixtureBenchHeight * kFixtureBenchZoom));
        for (int i = 0; i < kPlacedParts; ++i) {
            const Point a{x(rng), y(rng)};
            const Point b = i % 3 == 0 ? Point{a.x + 866, a.y + 500} : Point{a.x + 1000, a.y};
            const auto e = bench_support::Add(plan, model::LayerGaikou, model::KindGaikouPart, {a, b}, 0);
            const model::RecordIndex r = model::NewGaikouPartRecord(plan, e);
            plan.elements.At(e).KindIndex = r;
            model::GaikouPartRecord& part = plan.records.GaikouPartRecords[r];
            // Half the bench of its symbol file, half a post without one, drawn as its box.
            part.ModelFile = i % 2 == 0 ? "外構部品\\ベンチ.jx3" : "外構部品\\門柱.jx3";
            part.ModelBounds = i % 2 == 0 ? std::array<Point, 2>{Point{0, 0}, Point{1500, 450}}
                                          : std::array<Point, 2>{Point{0, 0}, Point{300, 300}};
        }
    }

    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings{dir / "settings.ini"};
    model::App app{prompt, settings};
    model::Plan plan;
    model::FloorIndex floor = model::kFloor1;
    fixtures::FixtureState state;
    planview::NoPainters none;
    fixtures::FixturePainters painters{none, app, state};
    const model::EnvSettings env;
};

// Keeps each stroke, run of lines, fill and clear as the canvas hands it to its device, in QPainter's
// terms, and replays them straight with QPainter.
class FixtureCapture final : public platform::CanvasDevice {
  public:
    enum class What { Stroke, Lines, Fill, Clear };
    struct Call {
        What what = What::Stroke;
        QPainterPath path;
        std::vector<QLine> lines;
        QPen pen;
        QBrush brush;
    };
    platform::DeviceKind Kind() const override { return platform::DeviceKind::Picture; }
    QSize PixelSize() const override { return {kFixtureBenchWidth, kFixtureBenchHeight}; }
    QPointF Dpi() const override { return {96, 96}; }
    void StrokePath(const QPainterPath& path, const platform::Pen& pen, float, platform::RasterOp) override {
        calls.push_back({What::Stroke, path, {}, bench_support::CapturedPen(pen), {}});
    }
    void StrokeLines(std::span<const QLine> lines, const platform::Pen& pen, float,
                     platform::RasterOp) override {
        calls.push_back({What::Lines, {}, {lines.begin(), lines.end()}, bench_support::CapturedPen(pen), {}});
    }
    void FillPath(const QPainterPath& path, const platform::Brush& brush, platform::BkMode, platform::Color,
                  platform::RasterOp) override {
        if (brush.style == platform::BrushStyle::Null) return;
        const Qt::BrushStyle style =
            brush.style == platform::BrushStyle::Hatched ? Qt::BDiagPattern : Qt::SolidPattern;
        calls.push_back({What::Fill, path, {}, {}, QBrush(platform::ToQColor(brush.color), style)});
    }
    void DrawText(const platform::TextRun&, platform::RasterOp) override {}
    void DrawImage(const platform::ImageBlit&) override {}
    void SetClip(const std::optional<QPainterPath>&) override {}
    void Clear(platform::Color colour) override {
        calls.push_back({What::Clear, {}, {}, {}, QBrush(platform::ToQColor(colour))});
    }

    void Replay(QImage& image) const {
        QPainter p(&image);
        for (const Call& call : calls) {
            switch (call.what) {
                case What::Stroke:
                    p.strokePath(call.path, call.pen);
                    break;
                case What::Lines:
                    p.setPen(call.pen);
                    p.drawLines(call.lines.data(), static_cast<int>(call.lines.size()));
                    break;
                case What::Fill:
                    p.fillPath(call.path, call.brush);
                    break;
                case What::Clear:
                    p.fillRect(image.rect(), call.brush);
                    break;
            }
        }
    }

    std::vector<Call> calls;
};

FixtureRedraw& Redraw() {
    static FixtureRedraw redraw;
    return redraw;
}

planview::RedrawRequest FloorOne() {
    planview::RedrawRequest r;
    r.programme = planview::LayerProgramme::Plan;
    r.floor = model::kFloor1;
    r.GridDispOn = false;
    return r;
}

void SetUp(planview::PlanScreen& screen) {
    platform::Canvas& c = screen.Canvas();
    c.SetBorderStyle(platform::BorderStyle::None);
    c.Scale(0, 0, float(kFixtureBenchWidth * kFixtureBenchZoom),
            float(kFixtureBenchHeight * kFixtureBenchZoom));
}

void BM_FixtureRedraw(benchmark::State& state) {
    FixtureRedraw& f = Redraw();
    platform::ImageCanvas canvas(QSize(kFixtureBenchWidth, kFixtureBenchHeight));
    planview::PlanScreen screen(canvas, f.painters);
    SetUp(screen);
    // The symbols are built into the plan on the first drawing, as the plan window's first redraw does.
    planview::DrawZumen(screen, f.plan, f.env, FloorOne(), planview::NoRedrawServices());
    for (auto _ : state) {
        planview::DrawZumen(screen, f.plan, f.env, FloorOne(), planview::NoRedrawServices());
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void BM_SamePrimitivesStraightQPainter(benchmark::State& state) {
    FixtureRedraw& f = Redraw();
    FixtureCapture capture;
    platform::Canvas canvas(capture);
    planview::PlanScreen screen(canvas, f.painters);
    SetUp(screen);
    planview::DrawZumen(screen, f.plan, f.env, FloorOne(), planview::NoRedrawServices());
    capture.calls.clear();
    planview::DrawZumen(screen, f.plan, f.env, FloorOne(), planview::NoRedrawServices());
    QImage image(kFixtureBenchWidth, kFixtureBenchHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        capture.Replay(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["primitives"] = double(capture.calls.size());
    size_t lines = 0;
    for (const FixtureCapture::Call& call : capture.calls) lines += call.lines.size();
    state.counters["lines"] = double(lines);
}

BENCHMARK(BM_FixtureRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesStraightQPainter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
