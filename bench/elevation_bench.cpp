// Sheet elevations: the four sides of a house-sized mesh on the printer path at 1024 x 1024 (render,
// AND paint and ground line through print::DrawRitumenToCanvas), beside Mesa's llvmpipe with one thread
// drawing the same triangles orthographically at that size through OSMesa, in a process of its own; and
// a cached screen paint beside QPainter::drawImage of the same picture into the same rectangle.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "mesa_gl.h"
#include "model/plan.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_recording.h"
#include "print/elevation_figures.h"
#include "threed/model/scene_store.h"
#include "threed/render/rastel_binding.h"
#include "threed/render/render_target.h"
#include "threed/render/renderer.h"

namespace {

// Renders a generated village of boxes as four side elevations and compares that with an
// independent renderer drawing the same boxes. Elevations owns the plan, scene, renderer adapter
// and picture caches, and the print functions reach them through Inputs(). ScaleFor chooses the
// figure scale that yields the wanted pixel width. The cached-paint pair draws once to fill the
// cache before timing. For the peer, the program starts itself again with --peer, passing the size
// and scale taken from a real render, and reads back one time in milliseconds.
constexpr int kBoxes = 400;
constexpr int kSide = 1024;
// The frame at 1:100 whose elevation fills 1024 pixels across on a 600 dpi printer.
constexpr double kPrinterDpi = 600;

struct Box {
    int32_t x0, y0, z0, x1, y1, z1;
};

// A village of boxes 12 m square, walls, bays and roofs of house sizes: every side is as wide.
std::vector<Box> Boxes() {
    // The seed is fixed and the engine's sequence is set by the C++ standard, so the peer process
    // regenerates exactly the same boxes.
    std::mt19937 engine(20261220);
    // The upper bound is excluded and must exceed the lower one, or the remainder would divide by
    // zero: between(100, 1500) gives 100 to 1499.
    const auto between = [&](int lo, int hi) { return lo + static_cast<int>(engine() % uint32_t(hi - lo)); };
    std::vector<Box> out;
    for (int n = 0; n < kBoxes; ++n) {
        const int x = between(0, 11000), z = between(0, 11000), y = between(0, 5000);
        // The sizes are at least 100, so the second corner always exceeds the first on each axis.
        // The largest possible x or z is 10999 + 1499 = 12498.
        out.push_back({x, y, z, x + between(100, 1500), y + between(100, 2500), z + between(100, 1500)});
    }
    return out;
}

// The six faces of a box, outward, as quads of corner indices into its eight corners.
constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7},
                              {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};
// Corners 0 to 3 go round the z0 side and 4 to 7 repeat them at z1, so corner k + 4 lies opposite
// corner k. The face table depends on this numbering.
std::array<std::array<int32_t, 3>, 8> Corners(const Box& b) {
    return {{{b.x0, b.y0, b.z0},
             {b.x1, b.y0, b.z0},
             {b.x1, b.y1, b.z0},
             {b.x0, b.y1, b.z0},
             {b.x0, b.y0, b.z1},
             {b.x1, b.y0, b.z1},
             {b.x1, b.y1, b.z1},
             {b.x0, b.y1, b.z1}}};
}

// One plain texture of 8 x 8 texels: elevations draw their faces textured.
void AddTexture(model::Plan& plan) {
    model::TextureTable& t = plan.textures;
    t.TextureEntries.resize(1);
    t.TextureFlags.assign(1, 0);
    model::TextureEntry& e = t.TextureEntries[0];
    e.Loaded = 1;
    e.Width = e.Height = 8;
    e.KeyColor = -1;
    e.LevelNext = e.LevelPrev = 0;
    // The 64 pixels are the 8 by 8 of Width and Height. The bytes C0, A0 and 80 are 192, 160 and
    // 128, the values the peer uses for its flat colour.
    e.Pixels.assign(64, 0x00C0A080);
    t.TextureCount = t.TextureCapacity = 1;
}

void BuildScene(threed::Scene& scene) {
    for (const Box& b : Boxes()) {
        const auto corners = Corners(b);
        for (const auto& face : kFaces) {
            const int32_t index = scene.PlaneCount;
            scene.ReservePlanes(1);
            // The reference is taken after the reservation, since growing the storage could move
            // the planes.
            threed::Plane3& p = scene.Planes[static_cast<size_t>(index)];
            p = threed::Plane3{};
            for (const int c : face)
                p.VertexIndices.push_back(scene.AddVertexHashedBounds(
                    corners[size_t(c)][0], corners[size_t(c)][1], corners[size_t(c)][2]));
            p.CornerCount = 4;
            int16_t count = 4;
            scene.ComputePlaneNormal(p, count);
            // A face without holes is its own parent and ends its hole list at once with -1.
            p.ParentPlane = index;
            p.NextHole = -1;
            p.MarkIndex = -1;
            // The texture axis runs along the first edge of the face, from its first corner to its
            // second.
            p.AxisOrigin = p.VertexIndices[0];
            p.AxisEnd = p.VertexIndices[1];
            // 131072 is 4 times 32768, so a millimetre is 2^15 units here, and the 8 texels of the
            // texture span 32 mm.
            p.TexelSizeU = p.TexelSizeV = 131072;  // 4 mm
            // The count rises only once the plane is filled in. The 400 boxes end with 2,400
            // planes.
            ++scene.PlaneCount;
        }
    }
}

// The renderer's operations over one renderer, as the 3-D plug answers them.
class BenchElevations final : public print::ElevationRenderer {
  public:
    // The binding is declared after the renderer and so is built later; its address is assigned in
    // the body, when both exist.
    explicit BenchElevations(threed::Scene& scene) : renderer(scene) { renderer.Rastel = &rastel; }
    // The scene has already been filled by Elevations, so there is nothing to load.
    bool Open(model::Plan&) override { return true; }
    print::SceneBox GetSceneBounds() override {
        const threed::render::SceneBounds b = renderer.GetSceneBounds();
        return {b.MinX, b.MinY, b.MinZ, b.MaxX, b.MaxY, b.MaxZ};
    }
    void SetDepthEffect(int16_t on, int32_t begin, int32_t distance) override {
        renderer.SetDepthEffect(on, begin, distance);
    }
    void SetParallelProjection(int16_t p) override { renderer.SetParallelProjection(p); }
    void SetShadingMode(int16_t on) override { renderer.SetShadingMode(on); }
    int16_t SetNaikanMode(int16_t mode) override { return renderer.SetNaikanMode(mode); }
    int16_t SetBackgroundPictureMode(int16_t mode) override {
        return renderer.SetBackgroundPictureMode(mode);
    }
    void AttachRenderTarget(platform::ImageCanvas& picture) override {
        // The renderer receives a plain pointer, so the target is kept here for as long as it is
        // attached.
        target = std::make_unique<threed::render::ImageCanvasTarget>(picture);
        // The method returns nothing, so a failed attachment ends the process instead of timing a
        // render without a target.
        if (!renderer.AttachRenderTarget(target.get()).ok()) std::abort();
    }
    void SetEyeHeight(int32_t h) override { renderer.SetEyeHeight(h); }
    void SetViewAngleX(double d) override { renderer.Camera.ViewAngleX = d; }
    void SetParallelScale(double s) override { static_cast<void>(renderer.SetParallelScale(s)); }
    bool RenderModelView(int16_t angle) override {
        renderer.RenderModelView(angle);
        return renderer.Status.RenderStopped == 0;
    }

    threed::render::Renderer renderer;
    threed::render::RastelBinding rastel{KEST_PROGRAM_FOLDER};
    std::unique_ptr<threed::render::ImageCanvasTarget> target;
};

// The order of the members matters: the scene refers to the plan and the renderer to the scene.
struct Elevations {
    model::Plan plan;
    threed::Scene scene{plan};
    BenchElevations renderer{scene};
    print::PrintRun run;
    print::ElevationPictures pictures;

    Elevations() {
        AddTexture(plan);
        BuildScene(scene);
        plan.wide.Model3DReady = -1;
        // Copied after BuildScene, when the scene's count is final.
        plan.wide.PlaneCount = scene.PlaneCount;
    }
    // The inputs carry a pointer to this object's renderer and must not outlive the object.
    print::ElevationInputs Inputs() { return {plan, run, pictures, &renderer, nullptr}; }
};

// A figure scale at which the widest side takes `pixels` printer pixels.
int32_t ScaleFor(Elevations& e, double pixels) {
    print::ElevationInputs in = e.Inputs();
    e.run.FigureSettings.FigRitumenScale10 = 567;
    print::CalcRitumenExtents(in);
    int32_t widest = 0;
    for (const auto& x : e.run.ViewFigureExtents) widest = std::max({widest, x.right, x.bottom});
    const double twips = pixels * 1440 / kPrinterDpi;
    return static_cast<int32_t>(std::floor(widest / twips * 567));
}

void BM_FourElevationsOnThePrinter(benchmark::State& state) {
    Elevations e;
    e.run.FigureSettings.FigRitumenScale10 = ScaleFor(e, kSide * 1.05);
    platform::RecordingCanvas printer(QSize(5000, 7000), platform::DeviceKind::Printer, kPrinterDpi);
    // No log is attached, so the repeated passes do not pile up recorded calls.
    printer.AttachLog(nullptr);
    printer.SetScaleMode(platform::ScaleUnits::Twips);
    print::ElevationInputs in = e.Inputs();
    for (auto _ : state)
        for (int16_t slot = 0; slot < 4; ++slot) print::DrawRitumenToCanvas(in, printer, slot);
    state.counters["work_w"] = e.pictures.WorkPicture->PixelWidth();
    state.counters["work_h"] = e.pictures.WorkPicture->PixelHeight();
}
BENCHMARK(BM_FourElevationsOnThePrinter)->Unit(benchmark::kMillisecond);

// A side painted from its cache picture into a frame on the screen, against the same picture drawn into
// the same rectangle with QPainter.
constexpr QSize kScreen(1200, 900);
void BM_CachedScreenPaint(benchmark::State& state) {
    Elevations e;
    e.run.FigureSettings.FigRitumenScale10 = 1000;
    platform::ImageCanvas screen(kScreen, 0xFFFFFF);
    screen.SetScaleMode(platform::ScaleUnits::Twips);
    print::ElevationInputs in = e.Inputs();
    // The first paint renders the side and fills its cache picture, so the loop times paints that
    // reuse it.
    print::DrawRitumenToCanvas(in, screen, 0);
    for (auto _ : state) print::DrawRitumenToCanvas(in, screen, 0);
    const print::ViewImageRect& r = e.run.ViewImageExtents[0];
    // A screen pixel is 15 twips at 96 dpi, and both edges belong to the rectangle, hence the
    // added one: 0 to 14999 is 1000 pixels.
    state.counters["w_px"] = (r.right - r.left + 1) / 15.0;
    // The share of the picture the faces cover: the render drew the house.
    const QImage& cache = e.pictures.Picture4[0]->Image();
    int64_t covered = 0;
    // The mask removes the alpha byte, so a pixel counts as covered when its colour differs from
    // white.
    for (int y = 0; y < cache.height(); ++y)
        for (int x = 0; x < cache.width(); ++x) covered += (cache.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    state.counters["covered"] = double(covered) / (double(cache.width()) * cache.height());
    state.counters["h_px"] = (r.bottom - r.top + 1) / 15.0;
}
BENCHMARK(BM_CachedScreenPaint)->Unit(benchmark::kMicrosecond);

void BM_QPainterDrawImage(benchmark::State& state) {
    Elevations e;
    e.run.FigureSettings.FigRitumenScale10 = 1000;
    platform::ImageCanvas screen(kScreen, 0xFFFFFF);
    screen.SetScaleMode(platform::ScaleUnits::Twips);
    print::ElevationInputs in = e.Inputs();
    print::DrawRitumenToCanvas(in, screen, 0);
    // A deep copy keeps the source picture independent of the cache.
    const QImage picture = e.pictures.Picture4[0]->Image().copy();
    const print::ViewImageRect& r = e.run.ViewImageExtents[0];
    QImage target(kScreen, QImage::Format_RGB32);
    target.fill(Qt::white);
    // Only the size of the painted rectangle is taken over; the picture goes to the origin.
    const QRectF rect(0, 0, (r.right - r.left + 1) / 15.0, (r.bottom - r.top + 1) / 15.0);
    for (auto _ : state) {
        QPainter painter(&target);
        // Combining with AND lets white source pixels leave the target as it is. Repeating it with
        // the same picture changes nothing further, so later passes do the same work on the same
        // pixels.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect, picture);
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(0, rect.bottom()), QPointF(rect.right(), rect.bottom()));
    }
}
BENCHMARK(BM_QPainterDrawImage)->Unit(benchmark::kMicrosecond);

// ---- The peer, in a process of its own ----------------------------------------------------------

// Four orthographic views of the same faces at the size the printer path renders, with a depth test.
int RunPeer(int width, int height, double pixelsPerMm) {
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_BGRA, 24, 0, 0, nullptr);
    if (context == nullptr) return 1;
    // The buffer holds 1024 by 1024 pixels, so the width and height passed in must not exceed
    // kSide.
    std::vector<uint32_t> buffer(size_t(kSide) * kSide);
    if (!OSMesaMakeCurrent(context, buffer.data(), GL_UNSIGNED_BYTE, kSide, kSide)) return 1;
    const MesaGl gl;
    // The renderer name goes to stderr because the parent reads stdout and expects nothing but the
    // time there.
    std::fprintf(stderr, "peer: %s\n", reinterpret_cast<const char*>(gl.GetString(GL_RENDERER)));
    std::vector<float> positions;
    double minX = 1e9, maxX = -1e9, minZ = 1e9, maxZ = -1e9, maxY = 0;
    for (const Box& b : Boxes()) {
        const auto corners = Corners(b);
        for (const auto& face : kFaces)
            for (const int k : {0, 1, 2, 0, 2, 3})
                for (const int32_t v : corners[size_t(face[k])]) positions.push_back(float(v));
        minX = std::min<double>(minX, b.x0), maxX = std::max<double>(maxX, b.x1);
        minZ = std::min<double>(minZ, b.z0), maxZ = std::max<double>(maxZ, b.z1);
        maxY = std::max<double>(maxY, b.y1);
    }
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LESS);
    gl.EnableClientState(GL_VERTEX_ARRAY);
    // OpenGL reads the array at each draw call, so positions must not grow or go away after this.
    gl.VertexPointer(3, GL_FLOAT, 0, positions.data());
    const auto draw = [&] {
        for (int side = 0; side < 4; ++side) {
            gl.Viewport(0, 0, width, height);
            gl.MatrixMode(GL_PROJECTION);
            gl.LoadIdentity();
            // Half the visible extent in millimetres: 1000 pixels at 0.05 pixels per millimetre
            // show 20,000 mm, so hw is 10,000.
            const double hw = width / (2 * pixelsPerMm), hh = height / (2 * pixelsPerMm);
            gl.Ortho(-hw, hw, -hh, hh, -1e6, 1e6);
            gl.MatrixMode(GL_MODELVIEW);
            gl.LoadIdentity();
            gl.Rotated(side * 90.0, 0, 1, 0);
            // The last matrix applied acts first on the vertices, so the village is centred and
            // then turned. In the other order it would swing round the origin and leave the view.
            // The vertical centring takes the ground as height 0.
            gl.Translated(-(minX + maxX) / 2, -maxY / 2, -(minZ + maxZ) / 2);
            gl.ClearColor(1, 1, 1, 1);
            gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            gl.Color3ub(192, 160, 128);
            gl.DrawArrays(GL_TRIANGLES, 0, GLsizei(positions.size() / 3));
            // Waits until the drawing is complete, so that the measured time covers the
            // rasterising and not just its submission.
            gl.Finish();
        }
    };
    const double ms = MeanFrameMs(draw);
    std::printf("%.4f\n", ms);
    OSMesaDestroyContext(context);
    return 0;
}

void BM_Llvmpipe1FourElevations(benchmark::State& state) {
    Elevations e;
    e.run.FigureSettings.FigRitumenScale10 = ScaleFor(e, kSide * 1.05);
    platform::RecordingCanvas printer(QSize(5000, 7000), platform::DeviceKind::Printer, kPrinterDpi);
    printer.AttachLog(nullptr);
    printer.SetScaleMode(platform::ScaleUnits::Twips);
    print::ElevationInputs in = e.Inputs();
    // One real render supplies the work picture's size and the camera scale, so the peer draws at
    // the same resolution.
    print::DrawRitumenToCanvas(in, printer, 0);
    const int w = e.pictures.WorkPicture->PixelWidth(), h = e.pictures.WorkPicture->PixelHeight();
    const double scale = e.renderer.renderer.Camera.ParallelScale;
    char self[4096] = {};
    // readlink adds no terminator; the array starts zeroed and one byte is held back, so the path
    // stays terminated.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    double ms = -1;
    for (auto _ : state) {
        if (n > 0) {
            // The driver settings apply to the child only, and the quotes keep a path with spaces
            // together.
            const std::string command = std::string("env GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=1 '") + self +
                                        "' --peer " + std::to_string(w) + " " + std::to_string(h) + " " +
                                        std::to_string(scale);
            if (std::FILE* pipe = popen(command.c_str(), "r")) {
                if (std::fscanf(pipe, "%lf", &ms) != 1) ms = -1;
                pclose(pipe);
            }
        }
        // The manual time is expected in seconds, so 12.5 ms is passed as 0.0125.
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["ms_four_sides"] = ms;
}
// The peer averages over frames itself, so one iteration is enough. Manual time keeps process
// start-up and scene building out of the result.
BENCHMARK(BM_Llvmpipe1FourElevations)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The peer mode is handled before Qt and the benchmark library start, so the child carries
    // neither. The five arguments are the program, the flag, the width, the height and the scale.
    if (argc == 5 && std::strcmp(argv[1], "--peer") == 0)
        return RunPeer(std::atoi(argv[2]), std::atoi(argv[3]), std::atof(argv[4]));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
