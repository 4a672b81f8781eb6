// The part file readers beside the floor of their bytes: the same text split into lines and items and
// its numbers parsed with std::from_chars, with no scene work. And AddImportVertex beside a hash map.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/plan.h"
#include "platform/check.h"
#include "threed/model/jx3_model.h"
#include "threed/model/model_import.h"
#include "threed/model/scene_store.h"
#include "threed/model/tdd_model.h"

namespace {

// Two texts of about 10 MB are built in memory, and each goes to its reader and to a plain
// splitter that only cuts out and parses numbers. Both report bytes per second, so the gap between
// them is what the reader spends beyond handling the text. A text is made once, on first use, and
// fetched before the timed loop. Each round of a reader starts from a fresh Reading, so no scene
// fills up from round to round. The last pair sends the same 50,000 points through AddImportVertex
// and through a hash map, counted in items instead of bytes.
constexpr size_t kTenMegabytes = 10u << 20;

// Faces of 16 corners with their normals on a grid of heights, until the text holds 10 MB.
const std::string& TddText() {
    static const std::string text = [] {
        std::string t = "Head{\r\nVer=1.03\r\nMinVertex= 0 , 0 , 0 \r\n}\r\n";
        // The size is tested only between faces, so the last face is complete and the text ends a
        // little over 10 MB.
        for (int f = 0; t.size() < kTenMegabytes; ++f) {
            t += "Face{\r\nVertexMax= 16 \r\n";
            // Faces stand 10 apart, 1000 to a row, with rows 7 apart: face 1234 has its corner 3
            // at x = 234 * 10 + 3 = 2343, y = 1 * 7 = 7 and z = 3 * 3 = 9.
            for (int k = 0; k < 16; ++k)
                t += "Vertex= " + std::to_string(f % 1000 * 10 + k) + " , " + std::to_string(f / 1000 * 7) +
                     " , " + std::to_string(k * k) + " \r\n";
            t += "ColorType=1\r\nTexture=a.bmp\r\nTextureSp= 0 , 0 , 0 \r\nTextureEp= 10 , 0 , 0 \r\n"
                 "TextureWidthScale= 4 \r\nTextureHeightScale= 4 \r\nNormalFlag=1\r\n";
            for (int k = 0; k < 16; ++k) t += "Normal= .577 , .577 ,-.577 \r\n";
            t += "}\r\n";
        }
        return t;
    }();
    return text;
}

// Records of 30000 vertices and 30000 triangles as plane records, until the text holds 10 MB.
const std::string& Jx3Text() {
    static const std::string text = [] {
        std::string t = "\"bound\",1\r\n0,0,0,1000,1000,1000\r\n";
        for (int r = 0; t.size() < kTenMegabytes; ++r) {
            t += "\"vertex\",30000\r\n";
            // Rows of 173 vertices, shifted by one in y with each record: vertex 200 of record 2
            // is 27,3,4.
            for (int v = 0; v < 30000; ++v)
                t += std::to_string(v % 173) + "," + std::to_string(v / 173 + r) + "," +
                     std::to_string(v % 7) + "\r\n";
            t += "\"plane\",30000\r\n";
            for (int f = 0; f < 30000; ++f) {
                // Corner numbers wrap to stay below the record's 30000 vertices: triangle 29999
                // gets 29999, 0 and 173.
                t += "3\r\n" + std::to_string(f) + "\r\n" + std::to_string((f + 1) % 30000) + "\r\n" +
                     std::to_string((f + 174) % 30000) + "\r\n";
                t += std::to_string(f) + "\r\n" + std::to_string((f + 1) % 30000) +
                     "\r\n0\r\n0\r\n131072\r\n131072\r\n" + std::to_string(f) + "\r\n-1\r\n\"a.bmp\"\r\n";
            }
        }
        return t;
    }();
    return text;
}

// The floor: lines or items cut out and every number in them parsed.
int64_t ParseFloor(std::string_view text, std::string_view separators) {
    int64_t sum = 0;
    size_t at = 0;
    while (at < text.size()) {
        // With no separator left the search gives npos, which min turns into the end of the text,
        // so the last item needs no separator after it.
        const size_t end = std::min(text.find_first_of(separators, at), text.size());
        std::string_view item = text.substr(at, end - at);
        at = end + 1;
        // The key goes with its equals sign. When lines are split at \r alone, this also drops the
        // \n left in front: \nVer=1.03 becomes 1.03, which adds 1 to the sum.
        if (const size_t eq = item.find('='); eq != std::string_view::npos) item.remove_prefix(eq + 1);
        while (!item.empty()) {
            const size_t comma = std::min(item.find(','), item.size());
            std::string_view n = item.substr(0, comma);
            while (!n.empty() && n.front() == ' ') n.remove_prefix(1);
            while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
            double v = 0;
            // from_chars skips no leading blanks, hence the trimming above. Pieces without a
            // number, such as a closing brace, give an error and add nothing.
            if (std::from_chars(n.data(), n.data() + n.size(), v).ec == std::errc())
                sum += static_cast<int64_t>(v);
            // After the last number comma equals the item's size, and removing comma + 1
            // characters would pass the end, which remove_prefix does not allow.
            item.remove_prefix(std::min(comma + 1, item.size()));
        }
    }
    return sum;
}

// Members are built in the order declared: plan has to stand before scene, and scene, textures and
// import before reading, which is made from them.
struct Reading {
    model::Plan plan;
    threed::Scene scene{plan};
    threed::NoTextures textures;
    threed::ModelImport import;
    threed::PartReading reading{scene, textures, import, "/data", "/program"};
    Reading() { import.SkipModelTextures = true; }
};

void BM_ReadTddModel(benchmark::State& state) {
    const std::string& text = TddText();
    for (auto _ : state) {
        Reading r;
        KEST_CHECK(threed::ReadTddModel(r.reading, text, threed::TddPlacement{}).ok());
        benchmark::DoNotOptimize(r.scene.PlaneCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_TddFloor(benchmark::State& state) {
    const std::string& text = TddText();
    for (auto _ : state) benchmark::DoNotOptimize(ParseFloor(text, "\r"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ReadJx3Model(benchmark::State& state) {
    const std::string& text = Jx3Text();
    for (auto _ : state) {
        Reading r;
        float scale = 1;
        KEST_CHECK(threed::ReadJx3Model(r.reading, text, scale, {0, 0, 0}, 0, -1).ok());
        benchmark::DoNotOptimize(r.scene.PlaneCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Jx3Floor(benchmark::State& state) {
    const std::string& text = Jx3Text();
    for (auto _ : state) benchmark::DoNotOptimize(ParseFloor(text, ",\r\n"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

constexpr int kImportVertices = 50000;

// The points repeat after 997 * 4 = 3988 steps, so the 50,000 vertices hold only 3988 different
// points and most calls meet one already seen. Vertex 1001 is 12.25, 16.25, 20.25.
float Coordinate(int i, int axis) {
    return static_cast<float>((i * (axis + 3)) % 997) + 0.25f * static_cast<float>(i % 4);
}

void BM_AddImportVertex(benchmark::State& state) {
    for (auto _ : state) {
        Reading r;
        threed::ResetModelImport(r.scene, r.import);
        for (int i = 0; i < kImportVertices; ++i)
            benchmark::DoNotOptimize(threed::AddImportVertex(r.scene, r.import, Coordinate(i, 0),
                                                             Coordinate(i, 1), Coordinate(i, 2)));
    }
    state.SetItemsProcessed(state.iterations() * kImportVertices);
}

void BM_UnorderedMapFloor(benchmark::State& state) {
    for (auto _ : state) {
        std::unordered_map<uint64_t, int32_t> seen;
        for (int i = 0; i < kImportVertices; ++i) {
            // Times 4 makes the quarters whole, at most 3987, so each coordinate fits its own 21
            // bits and different points never share a key.
            const uint64_t key = (static_cast<uint64_t>(Coordinate(i, 0) * 4) << 42) ^
                                 (static_cast<uint64_t>(Coordinate(i, 1) * 4) << 21) ^
                                 static_cast<uint64_t>(Coordinate(i, 2) * 4);
            // A repeated point keeps the number it was first given: vertex 3988 finds 0.
            benchmark::DoNotOptimize(seen.try_emplace(key, i).first->second);
        }
    }
    state.SetItemsProcessed(state.iterations() * kImportVertices);
}

BENCHMARK(BM_ReadTddModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TddFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJx3Model)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jx3Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddImportVertex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnorderedMapFloor)->Unit(benchmark::kMillisecond);

}  // namespace
