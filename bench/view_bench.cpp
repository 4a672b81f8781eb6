// The renderer's geometry of one 1024 x 768 frame: the view transform with its clipping, the edge
// set-up of every visible plane and the active edge table stepped over every row, for a generated
// scene of 5,000 hexagons (20,000 triangles) standing before the eye, some across the viewport's
// sides and a few across the near plane. Beside it, Mesa's llvmpipe with one thread (in a process of
// its own) transforming and clipping the same triangles with the same camera, a scissor box of one
// pixel keeping it to the geometry (Mesa skips a draw whose scissor box is empty altogether). The counter
// allocs_after_first counts the allocations of every frame after the first.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "mesa_gl.h"
#include "model/plan.h"
#include "threed/model/scene_store.h"
#include "threed/render/renderer.h"

namespace {

std::atomic<int64_t> gAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kPlanes = 5000;
constexpr int kCorners = 6;
constexpr int32_t kEyeDistance = 25000;
constexpr int32_t kEyeHeight = 500;
constexpr double kAngle = 0.3;
constexpr double kAngleX = 0.1;

struct Hexagon {
    int32_t x[kCorners], y[kCorners], z;
};

// Hexagons facing +z, spread across and beyond the view from 3 m to 45 m before the eye, the sizes of
// a house's faces; one in a hundred stands within 2 m of the eye, some of those across the near plane.
std::vector<Hexagon> Hexagons() {
    std::mt19937 engine(20261219);
    const auto between = [&](double lo, double hi) { return lo + (hi - lo) * (engine() / 4294967296.0); };
    std::vector<Hexagon> out;
    for (int n = 0; n < kPlanes; ++n) {
        Hexagon h{};
        const bool close = n % 100 == 0;
        h.z = static_cast<int32_t>(kEyeDistance - (close ? between(-500, 2000) : between(3000, 45000)));
        const double depth = std::max(kEyeDistance - h.z, 1000);
        // Centres up to half a view beyond each side at their depth.
        const double cx = between(-0.8, 0.8) * depth + 0.3 * depth;
        const double cy = between(-0.6, 0.6) * depth + kEyeHeight;
        const double r = close ? between(300, 2000) : between(150, 900);
        for (int k = 0; k < kCorners; ++k) {
            const double a = 2 * M_PI * k / kCorners;
            h.x[k] = static_cast<int32_t>(cx + r * std::cos(a));
            h.y[k] = static_cast<int32_t>(cy + r * std::sin(a));
        }
        out.push_back(h);
    }
    return out;
}

struct Frame {
    model::Plan plan;
    threed::Scene scene{plan};
    threed::render::Renderer renderer{scene};
    int64_t edges = 0;
    int64_t visible = 0;
    int64_t edgeRows = 0;

    Frame() {
        for (const Hexagon& h : Hexagons()) {
            const int32_t index = scene.PlaneCount;
            scene.ReservePlanes(1);
            threed::Plane3& p = scene.Planes[static_cast<size_t>(index)];
            for (int k = 0; k < kCorners; ++k) {
                if (scene.VertexCount == scene.VertexCapacity) {
                    scene.VertexCapacity += 1000;
                    scene.Vertices.resize(static_cast<size_t>(scene.VertexCapacity) + 1);
                }
                p.VertexIndices.push_back(scene.VertexCount);
                scene.Vertices[static_cast<size_t>(scene.VertexCount++)] = {h.x[k], h.y[k], h.z};
                scene.WidenSceneBounds(h.x[k], h.y[k], h.z);
            }
            p.CornerCount = kCorners;
            p.NormalZ = 1;
            p.PlaneD = -h.z;
            p.ParentPlane = index;
            p.NextHole = -1;
            p.AxisOrigin = p.VertexIndices[0];
            p.AxisEnd = p.VertexIndices[1];
            ++scene.PlaneCount;
        }
        threed::render::Renderer& r = renderer;
        r.Viewport.ViewLeft = 0;
        r.Viewport.ViewTop = 0;
        r.Viewport.ViewRight = kWidth;
        r.Viewport.ViewBottom = kHeight;
        r.Viewport.ViewCentreX = kWidth / 2;
        r.Viewport.ViewCentreY = kHeight / 2;
        r.Viewport.FocalWidth = kWidth;
        r.Camera.LookAt = {0, kEyeHeight, 0};
        r.Camera.EyeDistance = kEyeDistance;
        r.Camera.ViewAngle = kAngle;
        r.Camera.ViewAngleX = kAngleX;
        r.Effects.SoftShadeMode = -1;  // the camera stays where it is put
        r.Camera.PersProjection = -1;
        r.Effects.ShadingOn = -1;
    }

    void Draw() {
        renderer.ResetScanEdgeHeads();
        renderer.SetUpLight();
        renderer.ViewTransform();
        visible = 0;
        for (int32_t i = threed::Scene::PlaneBase; i < scene.PlaneCount; ++i) {
            if (scene.Planes[static_cast<size_t>(i)].Frame.ScreenPointCount <= 0) continue;
            ++visible;
            benchmark::DoNotOptimize(renderer.MakePlaneEdges(i).ok());
        }
        edges = renderer.Edges.ScanEdgeCount - kHeight;
        edgeRows = 0;
        for (int32_t e = kHeight; e < renderer.Edges.ScanEdgeCount; ++e)
            if (renderer.Edges.ScanEdges[static_cast<size_t>(e)].TopY < kHeight)
                edgeRows += std::min<int32_t>(
                    renderer.Edges.ScanEdges[static_cast<size_t>(e)].Rows,
                    kHeight - static_cast<int32_t>(renderer.Edges.ScanEdges[static_cast<size_t>(e)].TopY));
        renderer.BeginScanLines();
        for (int32_t row = 0; row < kHeight; ++row) renderer.NextScanLine(row);
        benchmark::DoNotOptimize(renderer.Edges.ScanEdges.data());
    }
};

void BM_ViewGeometry(benchmark::State& state) {
    Frame frame;
    frame.Draw();
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = gAllocations.load(std::memory_order_relaxed);
        frame.Draw();
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_after_first"] = static_cast<double>(allocations);
    state.counters["visible_planes"] = static_cast<double>(frame.visible);
    state.counters["edges"] = static_cast<double>(frame.edges);
    state.counters["edge_rows"] = static_cast<double>(frame.edgeRows);
    state.counters["clip_vertices"] = frame.renderer.Projection.ProjVertexCount - frame.scene.VertexCount;
}
BENCHMARK(BM_ViewGeometry)->Unit(benchmark::kMillisecond);

// The three steps alone, on the frame the whole benchmark draws.
void BM_ViewTransformOnly(benchmark::State& state) {
    Frame frame;
    frame.Draw();
    for (auto _ : state) {
        frame.renderer.ViewTransform();
        benchmark::DoNotOptimize(frame.renderer.Projection.ProjVertices.data());
    }
}
BENCHMARK(BM_ViewTransformOnly)->Unit(benchmark::kMillisecond);

void BM_EdgeSetUpOnly(benchmark::State& state) {
    Frame frame;
    frame.Draw();
    for (auto _ : state) {
        frame.renderer.ResetScanEdgeHeads();
        for (int32_t i = threed::Scene::PlaneBase; i < frame.scene.PlaneCount; ++i)
            if (frame.scene.Planes[static_cast<size_t>(i)].Frame.ScreenPointCount > 0)
                benchmark::DoNotOptimize(frame.renderer.MakePlaneEdges(i).ok());
    }
}
BENCHMARK(BM_EdgeSetUpOnly)->Unit(benchmark::kMillisecond);

// The peer in this process: the same triangles (each hexagon a fan of four), the same camera as a
// modelview matrix and a frustum of the same focal width, clipping at 0.5 mm before the eye as the
// near plane does at this distance. Prints the mean milliseconds per frame.
int RunPeer() {
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_BGRA, 24, 0, 0, nullptr);
    if (context == nullptr) return 1;
    std::vector<uint32_t> buffer(kWidth * kHeight);
    if (!OSMesaMakeCurrent(context, buffer.data(), GL_UNSIGNED_BYTE, kWidth, kHeight)) return 1;
    const MesaGl gl;
    if (gl.DrawElements == nullptr || gl.GetString(GL_RENDERER) == nullptr) return 1;
    std::fprintf(stderr, "peer: %s\n", reinterpret_cast<const char*>(gl.GetString(GL_RENDERER)));
    std::vector<float> vertices;
    std::vector<GLuint> indices;
    for (const Hexagon& h : Hexagons()) {
        const auto first = static_cast<GLuint>(vertices.size() / 3);
        for (int k = 0; k < kCorners; ++k) {
            vertices.push_back(static_cast<float>(h.x[k]));
            vertices.push_back(static_cast<float>(h.y[k]));
            vertices.push_back(static_cast<float>(h.z));
        }
        for (int k = 1; k + 1 < kCorners; ++k) {
            indices.push_back(first);
            indices.push_back(first + k);
            indices.push_back(first + k + 1);
        }
    }
    const double c = std::cos(kAngle), s = std::sin(kAngle), cx = std::cos(kAngleX), sx = std::sin(kAngleX);
    // Rows: view x, view y, minus the depth (eye space looks down -z); then the move to the look-at point.
    const double rows[3][3] = {{c, 0, s}, {sx * s, cx, -sx * c}, {-cx * s, sx, cx * c}};
    const double at[3] = {0, kEyeHeight, 0};
    GLdouble m[16] = {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m[j * 4 + i] = rows[i][j];
        m[12 + i] = -(rows[i][0] * at[0] + rows[i][1] * at[1] + rows[i][2] * at[2]);
    }
    m[14] -= kEyeDistance;
    m[15] = 1;
    gl.Viewport(0, 0, kWidth, kHeight);
    gl.MatrixMode(GL_PROJECTION);
    gl.LoadIdentity();
    const double nearPlane = 0.5;
    gl.Frustum(-nearPlane * kWidth / (2.0 * kWidth), nearPlane * kWidth / (2.0 * kWidth),
               -nearPlane * kHeight / (2.0 * kWidth), nearPlane * kHeight / (2.0 * kWidth), nearPlane, 1e6);
    gl.MatrixMode(GL_MODELVIEW);
    gl.LoadMatrixd(m);
    gl.Enable(GL_SCISSOR_TEST);
    gl.Scissor(0, 0, 1, 1);
    gl.EnableClientState(GL_VERTEX_ARRAY);
    gl.VertexPointer(3, GL_FLOAT, 0, vertices.data());
    const auto draw = [&] {
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
        gl.Finish();
    };
    for (int i = 0; i < 5; ++i) draw();
    constexpr int frames = 100;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) draw();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.4f\n", ms / frames);
    OSMesaDestroyContext(context);
    return 0;
}

double PeerMilliseconds() {
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    const std::string command =
        std::string("env GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=1 '") + self + "' --peer";
    std::FILE* pipe = popen(command.c_str(), "r");
    double ms = -1;
    if (pipe != nullptr) {
        if (std::fscanf(pipe, "%lf", &ms) != 1) ms = -1;
        pclose(pipe);
    }
    return ms;
}

void BM_LlvmpipeGeometry(benchmark::State& state) {
    double ms = 0;
    for (auto _ : state) {
        ms = PeerMilliseconds();
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["ms_per_frame"] = ms;
}
BENCHMARK(BM_LlvmpipeGeometry)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--peer") == 0) return RunPeer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
