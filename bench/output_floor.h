#pragma once
// The benchmark plan of the output benchmarks: floor 1 of 2,000 mixed elements (or a quarter or four
// times as many, in the same mix) over an A3 page at 300 dpi, drawn for output at 1:100 with the
// exterior and dimensions shown.
#include <map>
#include <memory>
#include <random>

#include "model/floor_levels.h"
#include "model/plan.h"
#include "model/records/kabe_types.h"
#include "plan_bench_setup.h"
#include "planview/plan_painters.h"
#include "planview/plan_redraw.h"
#include "platform/canvas.h"
#include "print/plan_output.h"

namespace bench_support {

// A3 portrait at 300 dpi, and plan millimetres per pixel at 1:100 there.
inline constexpr int kWidth = 3508;
inline constexpr int kHeight = 4961;
inline constexpr double kZoom = 25.4 / 300 * 100;

// The sizes the output benchmarks run at, in elements.
inline constexpr int kSmallFloor = 500;
inline constexpr int kFloor = 2000;
inline constexpr int kLargeFloor = 8000;

// Floor 1 over the page: of each 2,000 elements 600 wall lines, 300 rooms, 300 fittings, 300 fixtures,
// 100 stairs, 100 lines and dimensions, 300 exterior areas.
inline model::Plan& Floor(int elements = kFloor) {
    static std::map<int, std::unique_ptr<model::Plan>> plans;
    std::unique_ptr<model::Plan>& slot = plans[elements];
    if (slot) return *slot;
    slot = std::make_unique<model::Plan>();
    {
        using model::Point;
        const auto share = [elements](int of2000) { return of2000 * elements / kFloor; };
        model::Plan& p = *slot;
        std::mt19937 rng(23);
        std::uniform_int_distribution<int32_t> x(0, int32_t(kWidth * kZoom)), y(0, int32_t(kHeight * kZoom)),
            len(900, 5400);
        const int16_t types[] = {model::KabeTypeWall,   model::KabeTypeWall,       model::KabeTypeWall,
                                 model::KabeTypeTesuri, model::KabeTypeSagarikabe, model::KabeTypeKudaHasira};
        for (int i = 0; i < share(600); ++i) {
            const Point a{x(rng), y(rng)};
            const Point b = i % 2 ? Point{a.x + len(rng), a.y} : Point{a.x, a.y + len(rng)};
            const auto e = Add(p, model::LayerGaisyu1, model::KindKabe, {a, b}, 0);
            const auto r = model::NewKabeRecord(p);
            p.records.KabeRecords[r].Type = types[i % 6];
            p.elements.At(e).KindIndex = r;
        }
        for (int i = 0; i < share(300); ++i) {
            const Point a{x(rng), y(rng)};
            const int32_t w = len(rng), h = len(rng);
            Add(p, model::LayerRoom1, model::KindRoom,
                {a, {a.x + w, a.y}, {a.x + w, a.y + h}, {a.x, a.y + h}}, int16_t(i % 5 ? 1 : 0x81));
            Add(p, model::LayerTategu1, model::KindTategu, {a, {a.x + 1800, a.y}}, 0);
            Add(p, model::LayerRoom1, model::KindBihin, {a, {a.x + 900, a.y}}, 15);
        }
        for (int i = 0; i < share(100); ++i) {
            Add(p, model::LayerRoom1, model::KindKaidan, {{x(rng), y(rng)}}, 0);
            Add(p, model::LayerRoom1, i % 2 ? model::KindLine : model::KindSunpou, {{x(rng), y(rng)}, {9, 9}},
                0);
        }
        for (int i = 0; i < share(300); ++i) {
            const Point a{x(rng), y(rng)};
            const int32_t w = len(rng), h = len(rng);
            Add(p, model::LayerGaikou, model::KindGaikouArea,
                {a, {a.x + w, a.y}, {a.x + w / 2, a.y + h}, {a.x, a.y + h / 2}}, int16_t(i % 3));
        }
    }
    return *slot;
}

inline print::PrintRun& Run() {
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

inline void DrawFloor(platform::Canvas& c, int elements = kFloor) {
    c.SetBorderStyle(platform::BorderStyle::None);
    c.Scale(0, 0, float(c.PixelWidth() * kZoom), float(c.PixelHeight() * kZoom));
    planview::NoPainters painters;
    planview::DrawContext ctx(c, painters);
    ctx.ZoomX = kZoom;
    ctx.ZoomY = kZoom;
    print::DrawHeimen(ctx, {Floor(elements), planview::NoRedrawServices(), Run()}, 0, 1);
}

}  // namespace bench_support
