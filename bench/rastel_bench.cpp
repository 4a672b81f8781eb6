// The span library's fill rate: MapLineEx per pixel for short and long spans of each plain case, and a
// 1024 x 768 frame filled as the 768 spans of one textured plane tilted in perspective, beside Mesa
// drawing the same plane through OSMesa (llvmpipe with one thread and with all, softpipe; each in a
// process of its own, as the driver is chosen at start-up) and beside a memset of the frame's rows.
#include <GL/gl.h>
#include <GL/osmesa.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "rastel/rastel_abi.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kSide = 256;

MapLineExFn MapLine() {
    static void* library = dlopen(KEST_RASTEL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    static auto fn =
        library != nullptr ? reinterpret_cast<MapLineExFn>(dlsym(library, "MapLineEx")) : nullptr;
    if (fn == nullptr) {
        std::fprintf(stderr, "no MapLineEx in %s\n", KEST_RASTEL_LIBRARY);
        std::exit(1);
    }
    return fn;
}

std::vector<uint32_t> Checkers() {
    std::vector<uint32_t> texels(kSide * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            texels[y * kSide + x] = ((x ^ y) & 16) != 0 ? 0x00C08040u : 0x00305070u;
        }
    }
    return texels;
}

struct Frame {
    std::vector<uint32_t> colour = std::vector<uint32_t>(kWidth * kHeight);
    std::vector<int32_t> depth = std::vector<int32_t>(kWidth * kHeight);
    std::vector<int32_t> id = std::vector<int32_t>(kWidth * kHeight);
    std::vector<uint32_t> texels = Checkers();
    RastelTexture texture{0, 0, kSide, kSide, texels.data()};

    // As fast as the floor's memsets: the empty depth is no byte pattern, so its first row is filled
    // and copied down.
    void Clear() {
        std::memset(colour.data(), 0, colour.size() * 4);
        std::memset(id.data(), 0xFF, id.size() * 4);
        std::fill(depth.begin(), depth.begin() + kWidth, RASTEL_FAR_DEPTH);
        for (int y = 1; y < kHeight; ++y) {
            std::memcpy(depth.data() + y * kWidth, depth.data(), kWidth * 4);
        }
    }
    // Row y of the plane: its depth falls from 8000 at the top to 1000 at the bottom in 1/z, as a floor
    // seen in perspective; u runs across the row, v with the depth.
    SpanParams Row(int y, int x0, int x1) {
        SpanParams p{};
        p.XStart = static_cast<int16_t>(x0);
        p.XEnd = static_cast<int16_t>(x1);
        p.KeyColor = -1;
        p.TexelDivU = 4096;
        p.TexelDivV = 16 * kSide;
        p.MaskU = kSide - 1;
        p.MaskV = kSide - 1;
        const double inv = 1.0 / 8000 + (1.0 / 1000 - 1.0 / 8000) * y / (kHeight - 1);
        p.InvDepth = 1 << 15;
        p.DepthNumerator = static_cast<int32_t>(1.0 / inv);
        p.AccU = (x0 - kWidth / 2) * 1024 * 4;
        p.StepU = 1024 * 4;
        p.OriginV = p.DepthNumerator * 64;
        p.MipScale = 1;
        p.MipShift = 16;
        p.PlaneId = 4;
        p.ColorRowPtr = colour.data() + y * kWidth;
        p.TexturesPtr = &texture;
        p.IdRowPtr = id.data() + y * kWidth;
        p.DepthRowPtr = depth.data() + y * kWidth;
        p.Opacity = 255;
        return p;
    }
};

enum class Kind { Opaque = 0, Keyed = 1, Half = 2 };

// The spans cycle through the frame's rows; each pass over the frame draws one nearer, so every pixel
// draws and the frame is never cleared in the loop.
void BM_MapLineExPerPixel(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    const int length = static_cast<int>(state.range(1));
    const MapLineExFn mapLine = MapLine();
    Frame frame;
    frame.Clear();
    std::vector<SpanParams> rows;
    for (int y = 0; y < kHeight; ++y) {
        SpanParams p = frame.Row(y, 0, length - 1);
        p.Opacity = kind == Kind::Half ? 128 : 255;
        p.KeyColor = kind == Kind::Keyed ? 0x00305070 : -1;
        rows.push_back(p);
    }
    int y = 0;
    int32_t nearer = 0;
    for (auto _ : state) {
        SpanParams p = rows[y];
        p.DepthNumerator -= nearer;
        mapLine(&p);
        benchmark::DoNotOptimize(frame.colour.data());
        if (++y == kHeight) {
            y = 0;
            ++nearer;
        }
    }
    state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(BM_MapLineExPerPixel)->ArgsProduct({{0, 1, 2}, {8, 64, 512}})->ArgNames({"kind", "pixels"});

void BM_FrameFill(benchmark::State& state) {
    const MapLineExFn mapLine = MapLine();
    Frame frame;
    for (auto _ : state) {
        frame.Clear();
        for (int y = 0; y < kHeight; ++y) {
            SpanParams p = frame.Row(y, 0, kWidth - 1);
            mapLine(&p);
        }
        benchmark::DoNotOptimize(frame.colour.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FrameFill)->Unit(benchmark::kMillisecond);

// The clear alone, so that the spans' share of a frame can be read off.
void BM_FrameClear(benchmark::State& state) {
    Frame frame;
    for (auto _ : state) {
        frame.Clear();
        benchmark::DoNotOptimize(frame.colour.data());
        benchmark::DoNotOptimize(frame.depth.data());
        benchmark::DoNotOptimize(frame.id.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FrameClear)->Unit(benchmark::kMillisecond);

// The floor: writing the frame's colour, depth and id rows once.
void BM_FrameMemoryFloor(benchmark::State& state) {
    Frame frame;
    for (auto _ : state) {
        std::memset(frame.colour.data(), 0, frame.colour.size() * 4);
        std::memset(frame.depth.data(), 0x3F, frame.depth.size() * 4);
        std::memset(frame.id.data(), 0xFF, frame.id.size() * 4);
        benchmark::DoNotOptimize(frame.colour.data());
        benchmark::DoNotOptimize(frame.depth.data());
        benchmark::DoNotOptimize(frame.id.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FrameMemoryFloor)->Unit(benchmark::kMillisecond);

// One peer in this process: the same plane, nearest filtering and the depth test into a user buffer.
// Prints the mean milliseconds per frame.
int RunPeer() {
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_BGRA, 24, 0, 0, nullptr);
    if (context == nullptr) {
        return 1;
    }
    std::vector<uint32_t> buffer(kWidth * kHeight);
    if (!OSMesaMakeCurrent(context, buffer.data(), GL_UNSIGNED_BYTE, kWidth, kHeight)) {
        return 1;
    }
    const std::vector<uint32_t> texels = Checkers();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1.0, 1.0, -0.75, 0.75, 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const auto draw = [] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBegin(GL_QUADS);  // a floor filling the view from near to far
        glTexCoord2f(0, 0);
        glVertex3f(-8, -6, -8);
        glTexCoord2f(16, 0);
        glVertex3f(8, -6, -8);
        glTexCoord2f(16, 64);
        glVertex3f(80, 6, -80);
        glTexCoord2f(0, 64);
        glVertex3f(-80, 6, -80);
        glEnd();
        glFinish();
    };
    for (int i = 0; i < 5; ++i) {
        draw();
    }
    constexpr int frames = 60;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        draw();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.4f\n", ms / frames);
    OSMesaDestroyContext(context);
    return 0;
}

// Each peer runs in a child process with its driver settings in the environment.
double PeerMilliseconds(const char* environment) {
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return -1;
    }
    const std::string command = std::string("env ") + environment + " '" + self + "' --peer";
    std::FILE* pipe = popen(command.c_str(), "r");
    double ms = -1;
    if (pipe != nullptr) {
        if (std::fscanf(pipe, "%lf", &ms) != 1) {
            ms = -1;
        }
        pclose(pipe);
    }
    return ms;
}

void BM_Peer(benchmark::State& state, const char* environment) {
    double ms = 0;
    for (auto _ : state) {
        ms = PeerMilliseconds(environment);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["ms_per_frame"] = ms;
}
BENCHMARK_CAPTURE(BM_Peer, llvmpipe_1_thread, "GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=1")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Peer, llvmpipe_all_threads, "GALLIUM_DRIVER=llvmpipe")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Peer, softpipe, "GALLIUM_DRIVER=softpipe")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--peer") == 0) {
        return RunPeer();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
