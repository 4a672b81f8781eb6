// Whole frames of the renderer at 1024 x 768 and an elevation at 2400 x 1800, of 1,250, 5,000 and
// 20,000 textured quads, beside the memory floor (a memset and a memcpy of the frame) and Mesa drawing
// the same triangles through OSMesa in a process of its own: llvmpipe with one thread (the fair peer
// of a single-threaded renderer) and with all threads at each size, softpipe at the middle one.
// Same textures (64 x 64, nearest, repeating), a depth test, no blending.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QSize>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "mesa_gl.h"
#include "model/plan.h"
#include "threed/model/scene_store.h"
#include "threed/render/rastel_binding.h"
#include "threed/render/render_target.h"
#include "threed/render/renderer.h"

namespace {

// The sizes of the scene, in quads: a quarter, once and four times the middle one.
constexpr int kSmallPlanes = 1250;
constexpr int kPlanes = 5000;
constexpr int kLargePlanes = 20000;
// The quads take the textures in turn, in the renderer's scene and in the peer's alike.
constexpr int kTextures = 8;
// The checker pattern of Texel repeats every 16 texels, so a side of 64 tiles without a seam.
constexpr int kTexels = 64;
// Quads() places z at this distance minus the depth, so depths of 3000 to 45000 become z from
// 22000 down to -20000.
constexpr int32_t kEyeDistance = 25000;
constexpr int32_t kEyeHeight = 500;
constexpr int16_t kAngleDegrees = 17;
// The renderer takes whole degrees, the peer's matrix needs radians; both come from the same
// constant so that the views agree.
constexpr double kAngle = kAngleDegrees * 3.1415927 / 180;
constexpr double kAngleX = 0.1;
// At this scale the 2400 x 1800 elevation shows 48,000 x 36,000 mm.
constexpr double kElevationScale = 0.05;  // pixels per mm

// An upright rectangle at a single z, in mm, with x0 < x1 and y0 < y1.
struct Quad {
    int32_t x0, y0, x1, y1, z;
};

// Quads facing the eye from 3 m to 45 m, spread across and beyond the view, house-face sizes.
std::vector<Quad> Quads(int planes) {
    // The fixed seed gives the same quads in this process and in the peer's, which builds its
    // scene by calling this again.
    std::mt19937 engine(20261219);
    // Scales the engine's 32-bit output by 2^32 into [lo, hi). The standard fixes the output of
    // mt19937 but not that of its distributions, so this keeps the scene the same across standard
    // libraries.
    const auto between = [&](double lo, double hi) { return lo + (hi - lo) * (engine() / 4294967296.0); };
    std::vector<Quad> out;
    for (int n = 0; n < planes; ++n) {
        const double depth = between(3000, 45000);
        const int32_t z = static_cast<int32_t>(kEyeDistance - depth);
        // The spread grows with the depth, as the view does. At a depth of 10,000 the centres lie
        // within 8000 to either side, while the peer's frustum is 5000 wide to either side there,
        // so part of the quads is clipped or out of view.
        const double cx = between(-0.8, 0.8) * depth, cy = between(-0.6, 0.6) * depth + kEyeHeight;
        // Half the side, so the squares measure 300 to 1800 mm.
        const double r = between(150, 900);
        out.push_back({int32_t(cx - r), int32_t(cy - r), int32_t(cx + r), int32_t(cy + r), z});
    }
    return out;
}

uint32_t Texel(int t, int x, int y) {
    // Squares of 8 texels in two colours, with a tint per texture by exclusive or: texture 1 turns
    // 0x00C08040 into 0x00D0A070. Up to texture 7 the tint stays below the top byte, so that byte
    // is zero in every texel.
    return ((x / 8 + y / 8) % 2 ? 0x00C08040u : 0x00406080u) ^ static_cast<uint32_t>(t * 0x00102030);
}

// Rows copied as the screen would take them.
class MemoryTarget final : public threed::render::RenderTarget {
  public:
    explicit MemoryTarget(QSize size) : size_(size), pixels_(size_t(size.width()) * size.height()) {}
    QSize PixelSize() const override { return size_; }
    // The stride counts pixels, not bytes, as it is added to a uint32_t pointer. Nothing is
    // clipped here: the band has to lie within the target's size.
    void CopyBand(int32_t x, int32_t y, int32_t width, int32_t rows, int32_t stride,
                  const uint32_t* pixels) override {
        for (int32_t r = 0; r < rows; ++r)
            std::memcpy(&pixels_[size_t(y + r) * size_.width() + x], pixels + int64_t{r} * stride,
                        size_t(width) * 4);
    }
    void Refresh() override {}
    // There is no window that could be hidden, so the target always reports itself visible.
    bool Visible() const override { return true; }

  private:
    QSize size_;
    std::vector<uint32_t> pixels_;
};

// One scene with its renderer and target, set up before the timed loop. The member order matters:
// scene is constructed from plan and renderer from scene, so each must be declared after the one
// it uses.
struct Frame {
    model::Plan plan;
    threed::Scene scene{plan};
    threed::render::Renderer renderer{scene};
    threed::render::RastelBinding rastel{KEST_PROGRAM_FOLDER};
    MemoryTarget target;

    // Zero planes leaves the scene and the texture table untouched. A step that reports failure
    // aborts the program, so that a half-prepared renderer is never timed.
    Frame(QSize size, int planes, bool elevation) : target(size) {
        renderer.Rastel = &rastel;
        if (planes > 0) Build(planes);
        if (!renderer.AttachRenderTarget(&target).ok()) std::abort();
        renderer.SetNaikanMode(-1);
        // The camera values here are the ones RunPeer builds its matrix from; a change on one side
        // needs the same change on the other.
        renderer.Camera.LookAt = {0, kEyeHeight, 0};
        renderer.Camera.EyeDistance = kEyeDistance;
        renderer.Camera.ViewAngleX = kAngleX;
        if (elevation) {
            renderer.SetParallelProjection(0);
            if (!renderer.SetParallelScale(kElevationScale).ok()) std::abort();
        }
    }

    // Fills the plan's texture table and the scene's plane and vertex pools directly, with the
    // textures first, as each plane refers to one by index.
    void Build(int planes) {
        model::TextureTable& t = plan.textures;
        t.TextureEntries.resize(kTextures);
        t.TextureFlags.assign(kTextures, 0);
        for (int16_t i = 0; i < kTextures; ++i) {
            model::TextureEntry& e = t.TextureEntries[size_t(i)];
            e.Loaded = 1;
            e.Width = e.Height = kTexels;
            // No texel can equal this key, because the top byte of each is zero.
            e.KeyColor = -1;
            // Each texture links to itself in both directions, so no entry leads to another
            // texture.
            e.LevelNext = e.LevelPrev = i;
            e.Pixels.resize(kTexels * kTexels);
            for (int y = 0; y < kTexels; ++y)
                for (int x = 0; x < kTexels; ++x) e.Pixels[size_t(y * kTexels + x)] = int32_t(Texel(i, x, y));
        }
        t.TextureCount = t.TextureCapacity = kTextures;
        int n = 0;
        for (const Quad& q : Quads(planes)) {
            // The new plane's index is the count before it is raised. Space is reserved before the
            // reference below is taken, since a pool that moved while growing would leave that
            // reference dangling.
            const int32_t index = scene.PlaneCount;
            scene.ReservePlanes(1);
            threed::Plane3& p = scene.Planes[static_cast<size_t>(index)];
            p = threed::Plane3{};
            // Counter-clockwise as seen from positive z, starting at the lower left, which agrees
            // with the normal set below.
            const int32_t corners[4][2] = {{q.x0, q.y0}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}};
            for (const auto& corner : corners) {
                // Grows by 1000 vertices, enough for 250 quads. The equality test is enough
                // because the count rises by one at a time; the vector is kept one element longer
                // than the capacity.
                if (scene.VertexCount == scene.VertexCapacity) {
                    scene.VertexCapacity += 1000;
                    scene.Vertices.resize(static_cast<size_t>(scene.VertexCapacity) + 1);
                }
                p.VertexIndices.push_back(scene.VertexCount);
                scene.Vertices[static_cast<size_t>(scene.VertexCount++)] = {corner[0], corner[1], q.z};
                scene.WidenSceneBounds(corner[0], corner[1], q.z);
            }
            p.CornerCount = 4;
            // The plane's equation is z + PlaneD = 0, so a quad at z = 5000 has PlaneD = -5000.
            p.NormalZ = 1;
            p.PlaneD = -q.z;
            p.ParentPlane = index;
            p.NextHole = -1;
            p.MarkIndex = -1;
            // The texture axis is the lower edge, from (x0, y0) to (x1, y0), so it runs along x.
            p.AxisOrigin = p.VertexIndices[0];
            p.AxisEnd = p.VertexIndices[1];
            // Quad 9, counted from 0, gets texture 1. The peer assigns textures by the same rule.
            p.TextureIndex = static_cast<int16_t>(n++ % kTextures);
            // That is 32768 units per mm. With 64 texels a texture repeats every 256 mm, about
            // seven times across the largest quad.
            p.TexelSizeU = p.TexelSizeV = 131072;  // 4 mm
            ++scene.PlaneCount;
        }
    }
};

void BM_EmptyFrame(benchmark::State& state) {
    // With no quads, this is the fixed cost that the textured frames at this size also carry.
    Frame frame(QSize(1024, 768), 0, false);
    for (auto _ : state) frame.renderer.RenderModelView(kAngleDegrees);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// What any frame costs at least: its pixels set and copied once.
void BM_MemoryFloor(benchmark::State& state) {
    // Two buffers of 3 MiB each, one set and the other copied into, as a renderer fills its own
    // frame and then hands it to the target.
    std::vector<uint32_t> a(1024 * 768), b(1024 * 768);
    for (auto _ : state) {
        std::memset(a.data(), 0x5A, a.size() * 4);
        benchmark::ClobberMemory();
        std::memcpy(b.data(), a.data(), a.size() * 4);
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(BM_MemoryFloor)->Unit(benchmark::kMillisecond);

// Passed to Apply, so that the renderer and the llvmpipe peers run at the same quad counts; a
// benchmark finds its count in state.range(0).
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("quads");
    for (int n : {kSmallPlanes, kPlanes, kLargePlanes}) b->Arg(n);
}

void BM_TexturedPerspective(benchmark::State& state) {
    // Building the scene and attaching the target stay outside the loop; each iteration draws the
    // same view again.
    Frame frame(QSize(1024, 768), static_cast<int>(state.range(0)), false);
    for (auto _ : state) frame.renderer.RenderModelView(kAngleDegrees);
}
BENCHMARK(BM_TexturedPerspective)->Apply(Sizes)->Unit(benchmark::kMillisecond);

void BM_Elevation(benchmark::State& state) {
    // 4,320,000 pixels, about 5.5 times the perspective frame, with the same quads drawn in
    // parallel projection.
    Frame frame(QSize(2400, 1800), static_cast<int>(state.range(0)), true);
    for (auto _ : state) frame.renderer.RenderModelView(kAngleDegrees);
}
BENCHMARK(BM_Elevation)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// ---- The peer, in a process of its own ----------------------------------------------------------

int RunPeer(bool elevation, int planes) {
    // These sizes have to match the frames of BM_TexturedPerspective and BM_Elevation, or the two
    // sides would fill different numbers of pixels.
    const int width = elevation ? 2400 : 1024, height = elevation ? 1800 : 768;
    // A 24-bit depth buffer, with no stencil or accumulation buffer to clear.
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_BGRA, 24, 0, 0, nullptr);
    if (context == nullptr) return 1;
    // The context draws straight into this memory, so the buffer has to outlive it; the context is
    // destroyed before the function returns.
    std::vector<uint32_t> buffer(size_t(width) * height);
    if (!OSMesaMakeCurrent(context, buffer.data(), GL_UNSIGNED_BYTE, width, height)) return 1;
    const MesaGl gl;
    // Goes to stderr because the parent reads stdout and expects the number as the first thing
    // there.
    std::fprintf(stderr, "peer: %s\n", reinterpret_cast<const char*>(gl.GetString(GL_RENDERER)));
    GLuint names[kTextures];
    gl.GenTextures(kTextures, names);
    std::vector<uint32_t> texels(kTexels * kTexels);
    for (int t = 0; t < kTextures; ++t) {
        for (int y = 0; y < kTexels; ++y)
            for (int x = 0; x < kTexels; ++x) texels[size_t(y * kTexels + x)] = Texel(t, x, y) | 0xFF000000u;
        gl.BindTexture(GL_TEXTURE_2D, names[t]);
        // The default minifying filter uses mipmaps, and only level 0 is uploaded, so without this
        // setting the texture would be incomplete. Filter and wrap modes belong to the texture
        // object and are therefore set for each one.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTexels, kTexels, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                      texels.data());
    }
    // Takes the texel colour as it is, without multiplying it by a vertex colour.
    gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    gl.Enable(GL_TEXTURE_2D);
    // Triangles grouped by texture, texture coordinates at 4 mm per texel.
    std::vector<std::vector<float>> positions(kTextures), coords(kTextures);
    // Counts the quads in the order Build does, so each gets the same texture there and here.
    int n = 0;
    for (const Quad& q : Quads(planes)) {
        const int t = n++ % kTextures;
        // Two triangles that share the diagonal from (x0, y0) to (x1, y1).
        const float corners[6][2] = {{float(q.x0), float(q.y0)}, {float(q.x1), float(q.y0)},
                                     {float(q.x1), float(q.y1)}, {float(q.x0), float(q.y0)},
                                     {float(q.x1), float(q.y1)}, {float(q.x0), float(q.y1)}};
        for (const auto& c : corners) {
            positions[size_t(t)].insert(positions[size_t(t)].end(), {c[0], c[1], float(q.z)});
            // One repeat spans 4 mm x 64 = 256 mm, so a quad 512 mm wide runs from 0 to 2 in u. v
            // is measured down from the upper edge.
            coords[size_t(t)].insert(coords[size_t(t)].end(),
                                     {(c[0] - q.x0) / (4.0f * kTexels), (q.y1 - c[1]) / (4.0f * kTexels)});
        }
    }
    // The view turns about the y axis by kAngle first and then about the x axis by kAngleX; rows
    // holds the product of the two rotations.
    const double c = std::cos(kAngle), s = std::sin(kAngle), cx = std::cos(kAngleX), sx = std::sin(kAngleX);
    const double rows[3][3] = {{c, 0, s}, {sx * s, cx, -sx * c}, {-cx * s, sx, cx * c}};
    // OpenGL stores matrices by column, so row i, column j sits at j * 4 + i and the translation
    // at 12 to 14. The translation is the rotated look-at point negated, which brings (0,
    // kEyeHeight, 0) to the origin.
    GLdouble m[16] = {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m[j * 4 + i] = rows[i][j];
        m[12 + i] = -(rows[i][1] * kEyeHeight);
    }
    // Moves the scene away along negative z after the rotation, so the look-at point ends at (0,
    // 0, -25000) before the eye.
    m[14] -= kEyeDistance;
    m[15] = 1;
    gl.Viewport(0, 0, width, height);
    gl.MatrixMode(GL_PROJECTION);
    gl.LoadIdentity();
    if (elevation) {
        // Half the extent in mm: 2400 / (2 x 0.05) = 24,000 across and 18,000 up. The wide depth
        // range also keeps quads behind the eye.
        const double hw = width / (2 * kElevationScale), hh = height / (2 * kElevationScale);
        gl.Ortho(-hw, hw, -hh, hh, -1e6, 1e6);
    } else {
        // Half the width is half the near distance, so 1 mm at depth d covers 1024 / d pixels. The
        // half height, 100 x 768 / 2048 = 37.5, keeps the pixels square.
        const double nearPlane = 100;
        gl.Frustum(-nearPlane / 2, nearPlane / 2, -nearPlane * height / (2.0 * width),
                   nearPlane * height / (2.0 * width), nearPlane, 1e6);
    }
    gl.MatrixMode(GL_MODELVIEW);
    gl.LoadMatrixd(m);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LESS);
    gl.EnableClientState(GL_VERTEX_ARRAY);
    gl.EnableClientState(GL_TEXTURE_COORD_ARRAY);
    // One whole frame including its clear. Grouping by texture keeps it to eight draw calls,
    // whatever the number of quads.
    const auto draw = [&] {
        gl.ClearColor(1, 1, 1, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (int t = 0; t < kTextures; ++t) {
            gl.BindTexture(GL_TEXTURE_2D, names[t]);
            gl.VertexPointer(3, GL_FLOAT, 0, positions[size_t(t)].data());
            gl.TexCoordPointer(2, GL_FLOAT, 0, coords[size_t(t)].data());
            // Three floats make a vertex. With 1250 quads, texture 0 has 157 of them and so 942
            // vertices.
            gl.DrawArrays(GL_TRIANGLES, 0, GLsizei(positions[size_t(t)].size() / 3));
        }
        // Waits until the drawing is done; without it the time could cover little more than
        // queuing the commands.
        gl.Finish();
    };
    const double ms = MeanFrameMs(draw);
    std::printf("%.4f\n", ms);
    OSMesaDestroyContext(context);
    return 0;
}

// Runs this same program again as the peer and returns the number it prints, or -1 if the path,
// the pipe or the number can't be had.
double PeerMilliseconds(const char* environment, bool elevation, int planes) {
    char self[4096] = {};
    // readlink adds no terminating zero; the zeroed array and the one byte held back supply it.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    // The shell gets, for example, env GALLIUM_DRIVER=softpipe, the quoted program path, then
    // --peer 5000. env sets the variables for the child alone, so one peer's driver does not carry
    // over to the next.
    const std::string command = std::string("env ") + environment + " '" + self + "' " +
                                (elevation ? "--peer-elevation " : "--peer ") + std::to_string(planes);
    std::FILE* pipe = popen(command.c_str(), "r");
    double ms = -1;
    if (pipe != nullptr) {
        if (std::fscanf(pipe, "%lf", &ms) != 1) ms = -1;
        // Waits for the child to end, so a peer is not still running while the next benchmark is
        // timed.
        pclose(pipe);
    }
    return ms;
}

// Reports the child's own mean as the iteration time, in seconds as SetIterationTime expects, so
// starting the process and building its scene don't count. The counter shows -1 when the child
// gave no number.
void Peer(benchmark::State& state, const char* environment, bool elevation) {
    double ms = 0;
    for (auto _ : state) {
        ms = PeerMilliseconds(environment, elevation, static_cast<int>(state.range(0)));
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["ms_per_frame"] = ms;
}

constexpr const char* kOneThread = "GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=1";
constexpr const char* kAllThreads = "GALLIUM_DRIVER=llvmpipe";
constexpr const char* kSoftpipe = "GALLIUM_DRIVER=softpipe";
// The last captured argument picks the projection. Manual time makes the report use the child's
// figure, and one iteration is enough because that figure is already a mean over frames.
BENCHMARK_CAPTURE(Peer, llvmpipe_1_perspective, kOneThread, false)
    ->Apply(Sizes)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, llvmpipe_all_perspective, kAllThreads, false)
    ->Apply(Sizes)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, softpipe_perspective, kSoftpipe, false)
    ->Arg(kPlanes)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, llvmpipe_1_elevation, kOneThread, true)
    ->Apply(Sizes)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, llvmpipe_all_elevation, kAllThreads, true)
    ->Apply(Sizes)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Peer, softpipe_elevation, kSoftpipe, true)
    ->Arg(kPlanes)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The peer modes are handled before the benchmark library starts, so that the child runs no
    // benchmarks and writes only its number to stdout. The second argument is the quad count that
    // PeerMilliseconds appended.
    if (argc == 3 && std::strcmp(argv[1], "--peer") == 0) return RunPeer(false, std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--peer-elevation") == 0) return RunPeer(true, std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
