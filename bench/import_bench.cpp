// The foreign part readers beside their peers, in one run: ReadDxfModel of a 50,000-corner grid of
// 3DFACEs written by ezdxf beside ezdxf reading it and making the same scene of it (readfile, the
// 3DFACE query, the corners welded into vertices and two triangles with their normals a face), and
// ReadQuarnelModel of 50,000 vertices beside a std::unordered_map weld of the same records, the
// vertex sections alone and with a triangle per vertex.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/plan.h"
#include "platform/check.h"
#include "threed/model/dxf_model.h"
#include "threed/model/model_import.h"
#include "threed/model/quarnel_model.h"
#include "threed/model/scene_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCorners = 50000;

struct Reading {
    model::Plan plan;
    threed::Scene scene{plan};
    threed::NoTextures textures;
    threed::ModelImport import;
    threed::PartReading reading{scene, textures, import, "/data", "/program"};
};

std::string Shell(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    KEST_CHECK(pipe != nullptr);
    char buffer[256];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    KEST_CHECK(pclose(pipe) == 0);
    return out;
}

const fs::path& DxfFile() {
    static const fs::path file = [] {
        const fs::path f = fs::temp_directory_path() / "kest_import_bench.dxf";
        Shell(std::string(KEST_BENCH_PYTHON) + " '" + KEST_SOURCE_DIR +
              "/bench/import_bench_ezdxf.py' write '" + f.string() + "' " + std::to_string(kCorners));
        return f;
    }();
    return file;
}

void BM_ReadDxfModel(benchmark::State& state) {
    const fs::path& file = DxfFile();
    for (auto _ : state) {
        Reading r;
        threed::ResetModelImport(r.scene, r.import);
        r.import.SkipModelTextures = true;
        KEST_CHECK(threed::ReadDxfModel(r.reading, file).ok());
        state.counters["corners"] = r.scene.VertexCount;
        state.counters["faces"] = (r.scene.PlaneCount - threed::Scene::PlaneBase) / 2;
    }
}

void BM_EzdxfReadfileQueryAndWeld(benchmark::State& state) {
    const fs::path& file = DxfFile();
    for (auto _ : state) {
        double ms = 0;
        int faces = 0, corners = 0;
        const std::string out = Shell(std::string(KEST_BENCH_PYTHON) + " '" + KEST_SOURCE_DIR +
                                      "/bench/import_bench_ezdxf.py' read '" + file.string() + "'");
        KEST_CHECK(std::sscanf(out.c_str(), "%lf %d %d", &ms, &faces, &corners) == 3);
        state.SetIterationTime(ms / 1000.0);
        state.counters["corners"] = corners;
        state.counters["faces"] = faces;
    }
}

void Put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v >> 8 & 0xFF);
    s += static_cast<char>(v & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v >> 16);
    Put16(s, v & 0xFFFF);
}
void Section(std::string& s, const char* name, uint32_t length) {
    s += '\0';
    s += static_cast<char>(length >> 16 & 0xFF);
    Put16(s, length & 0xFFFF);
    s += name;
}

// The extended variant: two blocks (a section counts at most 32767 records) of 25,000 vertices on a
// grid with heights, every tenth record a repeat of the one before, and a triangle for every grid
// cell's lower half.
constexpr int kBlockVertices = kCorners / 2;
constexpr int kBlockTriangles = kBlockVertices - 251;

// With faces false, the vertex sections alone: the weld itself.
std::string MakeQuarnelBytes(bool faces) {
    std::string s(904, '\0');
    s[5] = '1';
    for (int block = 0; block < 2; ++block) {
        Section(s, "----VERT----", 16 * (kBlockVertices + 1));
        for (int i = 0; i < kBlockVertices; ++i) {
            const int k = i % 10 == 9 ? i - 1 : i;
            Put32(s, static_cast<uint32_t>((k % 250) * 100) << 16);
            Put32(s, static_cast<uint32_t>((k * 7) % 1000 + block) << 12);
            Put32(s, static_cast<uint32_t>((k / 250) * 100) << 16);
            Put32(s, 0);
        }
        s.append(16, '\0');
        if (!faces) continue;
        Section(s, "----POLY----", 16 * kBlockTriangles + 8);
        for (int i = 0; i < kBlockTriangles; ++i) {
            for (int v : {i, i + 1, i + 250}) {
                Put16(s, 0);
                Put16(s, static_cast<uint32_t>(v));
            }
            Put16(s, 0);
            Put16(s, 0);
        }
        s.append(8, '\0');
    }
    return s;
}

const std::string& QuarnelBytes(bool faces) {
    static const std::string withFaces = MakeQuarnelBytes(true);
    static const std::string vertices = MakeQuarnelBytes(false);
    return faces ? withFaces : vertices;
}

void BM_ReadQuarnelModel(benchmark::State& state, bool faces) {
    const std::string& bytes = QuarnelBytes(faces);
    for (auto _ : state) {
        Reading r;
        threed::ResetModelImport(r.scene, r.import);
        r.import.SkipModelTextures = true;
        float scale = 1;
        KEST_CHECK(threed::ReadQuarnelModel(r.reading, bytes, scale).ok());
        state.counters["vertices"] = r.scene.VertexCount;
    }
}

// The peer: the same VERT records decoded and welded in a hash map of their exact bits, each new one
// rounded into a vertex array; the triangles' numbers mapped through it into an index array.
void BM_UnorderedMapWeld(benchmark::State& state, bool faces) {
    const std::string& bytes = QuarnelBytes(faces);
    auto word = [&](size_t at) {
        uint32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return static_cast<int32_t>(__builtin_bswap32(v));
    };
    for (auto _ : state) {
        std::unordered_map<uint64_t, int32_t> seen;
        std::vector<std::array<int32_t, 3>> vertices;
        std::vector<int32_t> indices;
        std::vector<int32_t> map(kBlockVertices);
        size_t at = 904;
        for (int block = 0; block < 2; ++block) {
            at += 16;
            for (int i = 0; i < kBlockVertices; ++i, at += 16) {
                const float x = static_cast<float>(word(at) / 65536.0);
                const float y = static_cast<float>(word(at + 4) / 65536.0);
                const float z = static_cast<float>(word(at + 8) / 65536.0);
                uint32_t bx, by, bz;
                std::memcpy(&bx, &x, 4);
                std::memcpy(&by, &y, 4);
                std::memcpy(&bz, &z, 4);
                const uint64_t key = (uint64_t{bx} * 0x9E3779B97F4A7C15ull) ^ (uint64_t{by} << 21) ^ bz;
                const auto found = seen.try_emplace(key, static_cast<int32_t>(vertices.size()));
                if (found.second)
                    vertices.push_back({static_cast<int32_t>(std::lrint(x)),
                                        static_cast<int32_t>(std::lrint(y)),
                                        static_cast<int32_t>(std::lrint(z))});
                map[static_cast<size_t>(i)] = found.first->second;
            }
            at += 16;
            if (!faces) continue;
            at += 16;
            for (int i = 0; i < kBlockTriangles; ++i, at += 16)
                for (size_t k : {2u, 6u, 10u})
                    indices.push_back(
                        map[static_cast<uint16_t>((static_cast<unsigned char>(bytes[at + k]) << 8) |
                                                  static_cast<unsigned char>(bytes[at + k + 1]))]);
            at += 8;
        }
        benchmark::DoNotOptimize(indices.data());
        state.counters["vertices"] = static_cast<double>(vertices.size());
    }
}

BENCHMARK(BM_ReadDxfModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EzdxfReadfileQueryAndWeld)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadQuarnelModel, vertices, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnorderedMapWeld, vertices, false)->Unit(benchmark::kMillisecond);
// With a face record per vertex the reader also makes the scene's faces, which the weld does not.
BENCHMARK_CAPTURE(BM_ReadQuarnelModel, with_faces, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnorderedMapWeld, with_faces, true)->Unit(benchmark::kMillisecond);

}  // namespace
