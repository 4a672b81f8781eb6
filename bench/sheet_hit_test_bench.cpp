// Picking on a sheet layer runs on every pointer move of the sheet editor: a linear scan of the layer's
// list from the top. Measured per query on layers of 1,000 entries and of 32,760 (the most one layer's
// 16-bit list takes), with mixed kinds or with outlines only, for a point that hits nothing (the whole
// list is scanned) and for random points on the page (the scan stops at the topmost hit). Beside each, a
// Boost.Geometry rtree of the same entries' boxes (a line's or an outline's widened for the tolerance)
// answering with the same rules: the topmost candidate the exact test hits. Every answer of the rtree
// is checked against the scan's before the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

// Boost.Geometry trips GCC's optimised-build uninitialised-use warning in its own headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/index/rtree.hpp>
#pragma GCC diagnostic pop

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_hit_test.h"
#include "sheet/engine/sheet_layers.h"

namespace {

// An A3 page in twips; entities keep to x below kFreeBand, so a point beyond it hits nothing.
constexpr int32_t kPageWidth = 23814;
constexpr int32_t kPageHeight = 16838;
constexpr int32_t kFreeBand = 21000;
constexpr float kTolerance = 75;  // five screen pixels

enum class Mix { Kinds, Outlines };

model::SheetStore MakeLayer(int entries, Mix mix) {
    model::SheetStore s;
    model::SetCurSheetLayer(s, model::NewSheetLayer(s, "page"));
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> x(0, kFreeBand - 700), y(0, kPageHeight - 700), size(20, 600);
    for (int i = 0; i < entries; ++i) {
        model::Point p{x(random), y(random)};
        model::Point q{p.x + size(random), p.y + size(random)};
        const std::array<model::Point, 4> outline{{p, {q.x, p.y}, q, {p.x, q.y}}};
        int kind = mix == Mix::Outlines ? 2 : i % 5;
        switch (kind) {
            case 0:
            case 1:
                sheet::AddSheetLine(s, p, i % 2 ? q : model::Point{q.x, p.y}, 1, 0, 0);
                break;
            case 2:
                sheet::AddSheetPolygon(s, outline, 4, 0, 0, 1, model::kSheetPolyClosed);
                break;
            case 3:
                sheet::AddSheetText(s, p, q, "文字", {"ＭＳ ゴシック", 9}, 0, 0);
                break;
            case 4:
                sheet::AddSheetArea(s, p, q);
                break;
        }
    }
    return s;
}

void Miss(benchmark::State& state, Mix mix) {
    model::SheetStore s = MakeLayer(static_cast<int>(state.range(0)), mix);
    for (auto _ : state) {
        model::SheetEntryIndex start = model::kNoSheetEntry;
        float tolerance = kTolerance;
        benchmark::DoNotOptimize(
            sheet::HitTestSheet(s, kFreeBand + 1000, kPageHeight / 2.0f, start, tolerance));
    }
    state.SetItemsProcessed(state.iterations());
}

void Pointer(benchmark::State& state, Mix mix) {
    model::SheetStore s = MakeLayer(static_cast<int>(state.range(0)), mix);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(0, kPageWidth), y(0, kPageHeight);
    std::vector<std::array<float, 2>> points(4096);
    for (auto& p : points) p = {x(random), y(random)};
    size_t next = 0;
    for (auto _ : state) {
        const auto& p = points[next++ % points.size()];
        model::SheetEntryIndex start = model::kNoSheetEntry;
        float tolerance = kTolerance;
        benchmark::DoNotOptimize(sheet::HitTestSheet(s, p[0], p[1], start, tolerance));
    }
    state.SetItemsProcessed(state.iterations());
}

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using BPoint = bg::model::d2::point_xy<double>;
using BBox = bg::model::box<BPoint>;
// A box and the entry's place in the layer's list.
using Value = std::pair<BBox, int32_t>;
using Tree = bgi::rtree<Value, bgi::quadratic<16>>;

BBox Around(model::Point a, model::Point b, double grow) {
    return {{std::min(a.x, b.x) - grow, std::min(a.y, b.y) - grow},
            {std::max(a.x, b.x) + grow, std::max(a.y, b.y) + grow}};
}

// The scan's segment rule: alongside the segment and nearer than the tolerance, rounded.
bool NearSegment(model::Point a, model::Point b, float x, float y, float tolerance) {
    if (!sheet::IsAlongsideSegment(a, b, x, y)) return false;
    const double la = double(int64_t{b.y} - a.y), lb = double(int64_t{a.x} - b.x);
    const double lc = double(int64_t{b.x} * a.y - int64_t{a.x} * b.y);
    return tolerance > std::nearbyint(std::abs(la * x + lb * y + lc) / std::sqrt(la * la + lb * lb));
}

bool Inside(model::Point a, model::Point b, double x, double y) {
    return a.x <= x && x <= b.x && a.y <= y && y <= b.y;
}

std::span<const model::Point> Vertices(const model::SheetPolygon& p) {
    return {p.Points.data(), std::min(size_t(std::max<int16_t>(p.PointCount, 0)), p.Points.size())};
}

// The rtree of the current layer's lines, texts, polygons and areas, the kinds the layers hold.
struct SheetTree {
    SheetTree(const model::SheetStore& s, float tolerance) : store(s) {
        const auto entries = sheet::SheetLayerEntries(sheet::SheetLayerAt(s, s.CurSheetLayer));
        std::vector<Value> values;
        for (int32_t i = 0; i < int32_t(entries.size()); ++i) {
            const model::SheetOp& e = entries[size_t(i)];
            switch (e.OpCode) {
                case model::SheetOpLine: {
                    const model::SheetLine& r = s.SheetLines.Records[size_t(e.EntityIndex)];
                    // Alongside a line, the scan measures the distance square to it: across its minor
                    // axis a hit lies up to √2 tolerances off the line.
                    values.push_back({Around(r.P1, r.P2, tolerance * std::sqrt(2.0)), i});
                    break;
                }
                case model::SheetOpText: {
                    const model::SheetText& r = s.SheetTexts.Records[size_t(e.EntityIndex)];
                    values.push_back({Around(r.P1, r.P2, 0), i});
                    break;
                }
                case model::SheetOpPolygon: {
                    const model::SheetPolygon& r = s.SheetPolygons.Records[size_t(e.EntityIndex)];
                    const std::span<const model::Point> v = Vertices(r);
                    BBox box = Around(v.front(), v.front(), 0);
                    for (const model::Point& p : v) bg::expand(box, BPoint(p.x, p.y));
                    const bool filled = (r.PolyFlags & model::kSheetPolyFilled) != 0;
                    if (!filled) {
                        box.min_corner() = {box.min_corner().x() - tolerance,
                                            box.min_corner().y() - tolerance};
                        box.max_corner() = {box.max_corner().x() + tolerance,
                                            box.max_corner().y() + tolerance};
                    }
                    values.push_back({box, i});
                    break;
                }
                case model::SheetOpArea: {
                    const model::SheetArea& r = s.SheetAreas.Records[size_t(e.EntityIndex)];
                    values.push_back({Around({r.X1, r.Y1}, {r.X2, r.Y2}, 0), i});
                    break;
                }
                default:
                    break;
            }
        }
        tree = Tree(values);
    }

    bool Hits(const model::SheetOp& e, float x, float y, float tolerance) const {
        switch (e.OpCode) {
            case model::SheetOpLine: {
                const model::SheetLine& r = store.SheetLines.Records[size_t(e.EntityIndex)];
                return NearSegment(r.P1, r.P2, x, y, tolerance);
            }
            case model::SheetOpText: {
                const model::SheetText& r = store.SheetTexts.Records[size_t(e.EntityIndex)];
                return Inside(r.P1, r.P2, x, y);
            }
            case model::SheetOpPolygon: {
                const model::SheetPolygon& r = store.SheetPolygons.Records[size_t(e.EntityIndex)];
                const std::span<const model::Point> v = Vertices(r);
                if ((r.PolyFlags & model::kSheetPolyFilled) != 0) {
                    model::Point lo = v.front(), hi = v.front();
                    for (const model::Point& p : v) {
                        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                    }
                    return Inside(lo, hi, x, y);
                }
                if ((r.PolyFlags & model::kSheetPolyClosed) != 0 &&
                    NearSegment(v.back(), v.front(), x, y, tolerance))
                    return true;
                for (size_t k = 0; k + 1 < v.size(); ++k)
                    if (NearSegment(v[k], v[k + 1], x, y, tolerance)) return true;
                return false;
            }
            case model::SheetOpArea: {
                const model::SheetArea& r = store.SheetAreas.Records[size_t(e.EntityIndex)];
                return Inside({r.X1, r.Y1}, {r.X2, r.Y2}, x, y);
            }
            default:
                return false;
        }
    }

    // The topmost entry under the point, or -1.
    int32_t Pick(float x, float y, float tolerance, std::vector<Value>& hits) const {
        hits.clear();
        tree.query(bgi::intersects(BPoint(x, y)), std::back_inserter(hits));
        std::sort(hits.begin(), hits.end(),
                  [](const Value& a, const Value& b) { return a.second > b.second; });
        const auto entries = sheet::SheetLayerEntries(sheet::SheetLayerAt(store, store.CurSheetLayer));
        for (const Value& v : hits)
            if (Hits(entries[size_t(v.second)], x, y, tolerance)) return v.second;
        return -1;
    }

    const model::SheetStore& store;
    Tree tree;
};

// The rtree over the same layer and the same points as Miss or Pointer, each answer checked first.
void Rtree(benchmark::State& state, Mix mix, bool miss) {
    model::SheetStore s = MakeLayer(static_cast<int>(state.range(0)), mix);
    std::vector<std::array<float, 2>> points{{float(kFreeBand + 1000), kPageHeight / 2.0f}};
    if (!miss) {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> x(0, kPageWidth), y(0, kPageHeight);
        points.resize(4096);
        for (auto& p : points) p = {x(random), y(random)};
    }
    const SheetTree tree(s, kTolerance);
    std::vector<Value> hits;
    for (const auto& p : points) {
        model::SheetEntryIndex start = model::kNoSheetEntry;
        float tolerance = kTolerance;
        if (tree.Pick(p[0], p[1], kTolerance, hits) !=
            sheet::HitTestSheet(s, p[0], p[1], start, tolerance).value()) {
            state.SkipWithError("the rtree and the scan answer differently");
            return;
        }
    }
    size_t next = 0;
    for (auto _ : state) {
        const auto& p = points[next++ % points.size()];
        benchmark::DoNotOptimize(tree.Pick(p[0], p[1], kTolerance, hits));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HitTestSheetMiss(benchmark::State& state) {
    Miss(state, Mix::Kinds);
}
void BM_HitTestSheetMissOutlines(benchmark::State& state) {
    Miss(state, Mix::Outlines);
}
void BM_HitTestSheetPointer(benchmark::State& state) {
    Pointer(state, Mix::Kinds);
}

void BM_RtreeMiss(benchmark::State& state) {
    Rtree(state, Mix::Kinds, true);
}
void BM_RtreeMissOutlines(benchmark::State& state) {
    Rtree(state, Mix::Outlines, true);
}
void BM_RtreePointer(benchmark::State& state) {
    Rtree(state, Mix::Kinds, false);
}

BENCHMARK(BM_HitTestSheetMiss)->Arg(1000)->Arg(32760)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RtreeMiss)->Arg(1000)->Arg(32760)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitTestSheetMissOutlines)->Arg(1000)->Arg(32760)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RtreeMissOutlines)->Arg(1000)->Arg(32760)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitTestSheetPointer)->Arg(1000)->Arg(32760)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RtreePointer)->Arg(1000)->Arg(32760)->Unit(benchmark::kMicrosecond);

}  // namespace
