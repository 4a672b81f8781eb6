// The sheet pointer's hot paths. GetOnEdge walks the whole current layer on every Ctrl press and
// move; beside it, a flat scan of the same candidate points, gathered once in the same order, is the
// cost of the distance test alone. MakePickHandle of a selected polygon of 500, 2,000 and 8,000
// vertices places as many overlay handles; beside it, QPainter drawing as many handle squares on a
// 1920 x 1080 picture.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_pointer_fixture.h"
#include "sheet/editor/sheet_snap.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"

namespace {

// Pages filled from a fixed seed feed both the snap search and the flat scan, so at equal
// arguments the two loops meet the same entries and the same query points. Each benchmark does its
// building before the timed loop: FillLayer writes to a store whose current layer has just been
// set, Candidates reads that layer back, and Queries supplies the points. The handle benchmarks
// work on rings of equal vertex count instead, one through the pointer fixture and one straight on
// an image. Items are counted per query in the first pair and per vertex in the second.
constexpr int32_t kPageWidth = 23814;
constexpr int32_t kPageHeight = 16838;

// Lines, four-vertex polygons, areas and texts in turn, at random on an A3 page.
void FillLayer(model::SheetStore& s, int entries) {
    std::mt19937 random(7);
    // The 700 margin exceeds the largest size of 600, so the far corner stays on the page: at most
    // 23814 - 700 + 600 = 23714 across.
    std::uniform_int_distribution<int32_t> x(0, kPageWidth - 700), y(0, kPageHeight - 700), size(20, 600);
    for (int i = 0; i < entries; ++i) {
        // Braced initialisers are evaluated left to right, so x is drawn before y and the seed
        // gives one fixed page.
        const model::Point p{x(random), y(random)};
        const model::Point q{p.x + size(random), p.y + size(random)};
        const model::Point outline[4] = {p, {q.x, p.y}, q, {p.x, q.y}};
        switch (i % 4) {
            case 0:
                sheet::AddSheetLine(s, p, q, 0, 0, 0);
                break;
            case 1:
                sheet::AddSheetPolygon(s, outline, 4, 0, 0, 0, model::kSheetPolyClosed);
                break;
            case 2:
                sheet::AddSheetArea(s, p, q);
                break;
            default:
                sheet::AddSheetText(s, p, q, "文字", {"ＭＳ ゴシック", 9}, 0, 0);
                break;
        }
    }
}

// The candidates GetOnEdge meets, top entry first.
std::vector<model::Point> Candidates(const model::SheetStore& s) {
    // Texts add no points here, so a quarter of the entries only cost the layer walk, not the flat
    // scan.
    std::vector<model::Point> points;
    const model::SheetLayer& layer = sheet::SheetLayerAt(s, s.CurSheetLayer);
    // The signed index lets an empty layer start at -1 and skip the loop.
    for (int32_t e = layer.Count - 1; e >= 0; --e) {
        const model::SheetOp& op = layer.Ops[static_cast<size_t>(e)];
        const auto i = static_cast<size_t>(op.EntityIndex);
        if (op.OpCode == model::SheetOpLine) {
            points.push_back(s.SheetLines.Records[i].P1);
            points.push_back(s.SheetLines.Records[i].P2);
        } else if (op.OpCode == model::SheetOpPolygon) {
            for (int k = 0; k < s.SheetPolygons.Records[i].PointCount; ++k)
                points.push_back(s.SheetPolygons.Records[i].Points[static_cast<size_t>(k)]);
        } else if (op.OpCode == model::SheetOpArea) {
            points.push_back({s.SheetAreas.Records[i].X1, s.SheetAreas.Records[i].Y1});
            points.push_back({s.SheetAreas.Records[i].X2, s.SheetAreas.Records[i].Y2});
        }
    }
    return points;
}

std::vector<std::array<float, 2>> Queries() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(0, kPageWidth), y(0, kPageHeight);
    std::vector<std::array<float, 2>> points(4096);
    for (auto& p : points) p = {x(random), y(random)};
    return points;
}

void BM_GetOnEdge(benchmark::State& state) {
    model::SheetStore s;
    // The new layer must be current before filling, because neither FillLayer nor Candidates is
    // told which layer to use.
    model::SetCurSheetLayer(s, model::NewSheetLayer(s, "page"));
    FillLayer(s, static_cast<int>(state.range(0)));
    const auto queries = Queries();
    size_t next = 0;
    for (auto _ : state) {
        // The index wraps, so iteration 4097 takes the first query again.
        const auto& q = queries[next++ % queries.size()];
        // Copies keep the shared query list unchanged whatever the call does with its arguments.
        float x = q[0];
        float y = q[1];
        sheet_editor::GetOnEdge(s, x, y);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FlatScan(benchmark::State& state) {
    model::SheetStore s;
    model::SetCurSheetLayer(s, model::NewSheetLayer(s, "page"));
    FillLayer(s, static_cast<int>(state.range(0)));
    const std::vector<model::Point> points = Candidates(s);
    const auto queries = Queries();
    size_t next = 0;
    for (auto _ : state) {
        const auto& q = queries[next++ % queries.size()];
        // Starting at the limit with a strict comparison leaves out a point exactly at the limit,
        // and on a tie the earlier, upper entry wins.
        int64_t best = sheet_editor::SnapVertexLimit;
        model::Point found{};
        for (const model::Point& p : points) {
            // The distance is the sum of both axis offsets, rounded: from (100, 100) to (103, 104)
            // it is 3 + 4 = 7.
            const int64_t d = static_cast<int64_t>(std::nearbyint(
                std::fabs(static_cast<double>(p.x) - q[0]) + std::fabs(static_cast<double>(p.y) - q[1])));
            if (d < best) {
                best = d;
                found = p;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_MakePickHandle(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    sheet_editor_testing::SheetPointerFixture f;
    std::vector<model::Point> ring;
    for (int i = 0; i < vertices; ++i) {
        const double a = 2 * 3.14159265358979 * i / vertices;
        // The cast drops the fraction. Even at 8,000 vertices neighbours lie about 6 units apart,
        // so the ring keeps its shape.
        ring.push_back({static_cast<int32_t>(10000 + 8000 * std::cos(a)),
                        static_cast<int32_t>(8000 + 7000 * std::sin(a))});
    }
    sheet::SelectSheetElement(f.plan.sheet, f.Polygon(ring), sheet::OnOff::On);
    for (auto _ : state) {
        // Clearing the previous handles is inside the timed loop, so its cost is part of the
        // result.
        sheet_editor::AllHandleClear1(f.pw);
        benchmark::DoNotOptimize(sheet_editor::MakePickHandle(f.pw));
    }
    state.SetItemsProcessed(state.iterations() * vertices);
}

void BM_QPainterSquares(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::white);
    std::vector<QRect> squares;
    for (int i = 0; i < vertices; ++i) {
        const double a = 2 * 3.14159265358979 * i / vertices;
        squares.emplace_back(static_cast<int>(960 + 500 * std::cos(a)) - 5,
                             static_cast<int>(540 + 450 * std::sin(a)) - 5, 9, 9);
    }
    for (auto _ : state) {
        // The painter is opened and closed in each iteration, so that cost counts too.
        QPainter painter(&image);
        // Width 0 makes a cosmetic pen, one pixel wide at any transform.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::white);
        for (const QRect& r : squares) painter.drawRect(r);
    }
    state.SetItemsProcessed(state.iterations() * vertices);
}

}  // namespace

BENCHMARK(BM_GetOnEdge)->Arg(1000)->Arg(10000)->Arg(32760);
BENCHMARK(BM_FlatScan)->Arg(1000)->Arg(10000)->Arg(32760);
BENCHMARK(BM_MakePickHandle)->Arg(500)->Arg(2000)->Arg(8000);
BENCHMARK(BM_QPainterSquares)->Arg(500)->Arg(2000)->Arg(8000);
