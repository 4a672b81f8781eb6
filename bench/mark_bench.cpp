// The texture-mark work of one build: 20,000 faces, 5,000 of them carrying the user's settings (purge,
// find, apply, record), beside a std::unordered_map from key to record doing the same finds and inserts,
// in one run. The argument is the faces per element: 4 gives 5,000 elements, whose sources past 4,681
// all hash to bucket 0 (source x 7 leaves 16 bits); 5 gives 4,000, all within the hash.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/plan.h"
#include "model/textures/texture_marks.h"
#include "threed/model/plane_builders.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_mark_apply.h"

namespace {

constexpr int kElements = 5000;
constexpr int kFacesPerElement = 4;
constexpr int kUserEvery = 4;  // one face in four holds the user's settings

class NoTextures final : public threed::TextureLoader {
  public:
    int16_t LoadTexture(std::string_view, std::string&) override { return 0; }
};

// The walls of a row of 5,000 boxes: every face is built each time, as a build rebuilds them.
struct MarkBuild {
    MarkBuild() {
        plan.textures.TextureEntries.assign(2, model::TextureEntry{});
        plan.textures.TextureEntries[0].Width = plan.textures.TextureEntries[0].Height = 256;
        plan.textures.TextureEntries[0].Loaded = -1;
        plan.textures.TextureCount = 1;
        plan.textures.TextureCapacity = 1;
        scene.Reset3DScene();
        scene.BeginHashedVertices();
        for (int e = 0; e < kElements; ++e) {
            const int32_t x = (e % 100) * 3000, z = (e / 100) * 3000;
            const std::array<model::Vertex3, 4> base{
                model::Vertex3{x, 0, z}, {x + 2000, 0, z}, {x + 2000, 0, z + 2000}, {x, 0, z + 2000}};
            for (int k = 0; k < kFacesPerElement; ++k) {
                const model::Vertex3 a = base[static_cast<size_t>(k)],
                                     b = base[static_cast<size_t>((k + 1) % 4)];
                const std::array<model::Vertex3, 4> wall{a, b, model::Vertex3{b.x, 2500, b.z},
                                                         model::Vertex3{a.x, 2500, a.z}};
                planes.push_back(threed::AddQuadPlane(scene, wall, 0, 1, 2, 3, 0, true).value());
            }
        }
    }
    void Apply(size_t perElement) {
        for (size_t i = 0; i < planes.size(); ++i)
            threed::ApplyTextureMark(scene, textures, static_cast<int16_t>(i / perElement), 12,
                                     static_cast<int16_t>(i % perElement + 1), planes[i]);
    }
    model::Plan plan;
    threed::Scene scene{plan};
    NoTextures textures;
    std::vector<int32_t> planes;
};

void BM_TextureMarkBuild(benchmark::State& state) {
    MarkBuild b;
    const auto perElement = static_cast<size_t>(state.range(0));
    b.Apply(perElement);
    for (size_t i = 0; i < b.planes.size(); i += kUserEvery) {
        b.scene.PlaneAt(b.planes[i]).TextureOffsetU = 100;
        threed::RecordPlaneTextureMark(b.scene, b.planes[i]);
    }
    for (auto _ : state) {
        model::PurgeTextureMarks(b.plan);
        b.Apply(perElement);
        for (size_t i = 0; i < b.planes.size(); i += kUserEvery)
            threed::RecordPlaneTextureMark(b.scene, b.planes[i]);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.planes.size()));
}

struct Key {
    int16_t source, kind, serial;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& k) const {
        return std::hash<int64_t>()((int64_t{k.source} << 32) ^ (int64_t{k.kind} << 16) ^ k.serial);
    }
};

// The same finds and inserts: the defaults dropped and found again, the user's kept.
void BM_UnorderedMapMarks(benchmark::State& state) {
    MarkBuild b;
    const auto perElement = static_cast<size_t>(state.range(0));
    std::unordered_map<Key, model::TextureMark, KeyHash> marks;
    for (auto _ : state) {
        for (auto it = marks.begin(); it != marks.end();)
            it = (it->second.MarkFlags & model::MarkHoldsDefaults) != 0 ? marks.erase(it) : std::next(it);
        for (size_t i = 0; i < b.planes.size(); ++i) {
            const Key k{static_cast<int16_t>(i / perElement), 12, static_cast<int16_t>(i % perElement + 1)};
            auto [it, added] = marks.try_emplace(k);
            threed::Plane3& p = b.scene.PlaneAt(b.planes[i]);
            if (added) {
                it->second.TextureIndex = p.TextureIndex;
                it->second.TexelSizeU = p.TexelSizeU;
                it->second.MarkFlags = i % kUserEvery == 0 ? 0 : model::MarkHoldsDefaults;
            } else {
                p.TextureIndex = it->second.TextureIndex;
                p.TexelSizeU = it->second.TexelSizeU;
            }
            benchmark::DoNotOptimize(it->second);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.planes.size()));
}

BENCHMARK(BM_TextureMarkBuild)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnorderedMapMarks)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
