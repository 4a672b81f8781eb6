// The scene store's vertex welds beside a std::unordered_map weld, and texture loading beside the bare
// decode and stretch, in one run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/plan.h"
#include "qt_bench_main.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_loading.h"

namespace {

namespace fs = std::filesystem;

// Corners of a grid of quads: every inner point comes four times, as a mesh's faces share them.
std::vector<model::Vertex3> MeshCorners(int64_t distinct) {
    // The root is cut to a whole number: 5000 gives a side of 70, so 69 x 69 quads and 19,044
    // corners. An argument under 4 gives no quads and an empty list.
    const auto side = static_cast<int32_t>(std::sqrt(static_cast<double>(distinct)));
    std::vector<model::Vertex3> out;
    for (int32_t i = 0; i + 1 < side; ++i)
        for (int32_t j = 0; j + 1 < side; ++j)
            for (auto [di, dj] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
                out.push_back({(i + di) * 455, (i + dj) * 13, (j + dj) * 455});
    return out;
}

void BM_AddVertexHashed(benchmark::State& state) {
    const std::vector<model::Vertex3> points = MeshCorners(state.range(0));
    model::Plan plan;
    threed::Scene scene(plan);
    for (auto _ : state) {
        // One scene serves all passes, so it is emptied inside the timed loop, and the reset
        // counts towards the result.
        scene.Reset3DScene();
        scene.BeginHashedVertices();
        for (const model::Vertex3& p : points) benchmark::DoNotOptimize(scene.AddVertexHashed(p));
    }
    // The rate is per corner offered, not per vertex kept: 19,044 a pass for the argument 5000.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(points.size()));
}

// The linear search the plan builders use: quadratic by design.
void BM_AddVertexLinear(benchmark::State& state) {
    const std::vector<model::Vertex3> points = MeshCorners(state.range(0));
    model::Plan plan;
    threed::Scene scene(plan);
    for (auto _ : state) {
        scene.Reset3DScene();
        for (const model::Vertex3& p : points) benchmark::DoNotOptimize(scene.AddVertex(p.x, p.height, p.z));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(points.size()));
}

// Each coordinate is widened to 64 bits before its multiplication, as the products outgrow 32
// bits: 69 * 455 = 31,395 times 73,856,093 is about 2.3e12. Points whose hashes collide are still
// told apart by KeyEqual.
struct KeyHash {
    size_t operator()(const model::Vertex3& v) const {
        return std::hash<int64_t>()((int64_t{v.x} * 73856093) ^ (int64_t{v.height} * 19349663) ^
                                    (int64_t{v.z} * 83492791));
    }
};
// Compares the same three fields that KeyHash mixes, so equal points always hash alike, as the map
// requires.
struct KeyEqual {
    bool operator()(const model::Vertex3& a, const model::Vertex3& b) const {
        return a.x == b.x && a.height == b.height && a.z == b.z;
    }
};

void BM_UnorderedMapWeld(benchmark::State& state) {
    const std::vector<model::Vertex3> points = MeshCorners(state.range(0));
    for (auto _ : state) {
        // Map and pool are made anew in each pass, so their allocation, growth and release are
        // timed too.
        std::unordered_map<model::Vertex3, int32_t, KeyHash, KeyEqual> index;
        std::vector<model::Vertex3> pool;
        pool.reserve(2001);
        for (const model::Vertex3& p : points) {
            // The pool's size is read before the push, so a new point is mapped to the very
            // position it then takes: the first gets 0, the next new one 1. A repeated point
            // leaves the map unchanged and yields its earlier index.
            auto [it, added] = index.try_emplace(p, static_cast<int32_t>(pool.size()));
            if (added) pool.push_back(p);
            benchmark::DoNotOptimize(it->second);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(points.size()));
}

// 0: a 1024 x 1024 JPEG, 1: a 2048 x 2048 BMP, in a folder of the temp dir.
const fs::path& Picture(int64_t which) {
    // Runs once, on the first call. Both texture benchmarks call this before their loops, so
    // writing the pictures is never timed.
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / "kest_scene_bench";
        fs::create_directories(f);
        for (int k = 0; k < 2; ++k) {
            const int side = k == 0 ? 1024 : 2048;
            QImage image(side, side, QImage::Format_RGB32);
            // The channels wrap every 256 pixels: x = 300, y = 5 gives red 44, green 5 and blue
            // 41.
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) image.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
            image.save(QString::fromStdString((f / (k == 0 ? "big.jpg" : "big.bmp")).string()));
        }
        return f;
    }();
    static const fs::path files[] = {folder / "big.jpg", folder / "big.bmp"};
    // The argument indexes the array directly, so a benchmark may register only 0 or 1.
    return files[which];
}

void BM_LoadTexture(benchmark::State& state) {
    const fs::path& file = Picture(state.range(0));
    const threed::TextureNameTable names;
    for (auto _ : state) {
        // A new plan and loader in each pass keep textures held by an earlier plan from shortening
        // the load; making them is timed as well.
        model::Plan plan;
        threed::TextureLoading loading(plan, {file.parent_path(), file.parent_path(), file.parent_path()},
                                       false, names);
        std::string folder;
        benchmark::DoNotOptimize(loading.LoadTexture(file.filename().string(), folder));
    }
}

void BM_ReadAndScale(benchmark::State& state) {
    const fs::path& file = Picture(state.range(0));
    for (auto _ : state) {
        QImageReader reader(QString::fromStdString(file.string()));
        QImage image = reader.read();
        // The BMP is halved from 2048 a side, while the JPEG already measures 1024 and has nothing
        // to stretch.
        QImage scaled = image.scaled(1024, 1024, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
        benchmark::DoNotOptimize(scaled.constBits());
    }
}

BENCHMARK(BM_AddVertexHashed)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnorderedMapWeld)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMicrosecond);
// Stops at 20000, since about four times the corners of 5000 already cost some sixteen times the
// search.
BENCHMARK(BM_AddVertexLinear)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTexture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndScale)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithApplication<QCoreApplication>(argc, argv);
}
