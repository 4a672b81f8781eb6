// The sample house as a plan window holds it: the shipped sample property (the plan-file tests prove it
// is what the sample's builders write), every subsystem registered, the window's steps taken and its
// textures bound to the program folder. Measured:
// - its 3-D build (Make3DScene);
// - one perspective frame of it at 1024 x 768, shaded, with its textures;
// - its four elevations on the printer path (render, AND paint and ground line);
// - its print page printed to a PDF file at 600 dpi, beside QPdfWriter drawing the same primitives,
//   captured once from the canvas device, with the clip set wherever it changes;
// - one frame with every face in a plain colour of its own, beside llvmpipe (one thread, through OSMesa,
//   in a process of its own) drawing the same faces (tessellated by GLU, openings cut) with the same
//   camera, and the four elevations beside llvmpipe drawing the same faces orthographically. The frame
//   and llvmpipe's are compared pixel by pixel: the share of differing pixels and the largest difference
//   of a channel are counters, and the two pictures (and where they differ) are written to
//   sample_house_bench/ in the temporary folder to be looked at.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "elements/placed_parts/fixture_state.h"
#include "llvmpipe_faces.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_layer_slots.h"
#include "paged_capture.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_recording.h"
#include "print/elevation_figures.h"
#include "print/elevation_renderer.h"
#include "print/forms/qt_printer_access.h"
#include "print/forms/qt_sheet_printer.h"
#include "print/print_run.h"
#include "sheet/editor/sheet_editor_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_print.h"
#include "sheet/editor/sheet_window_fixture.h"
#include "sheet/engine/sheet_books.h"
#include "shell/subsystems.h"
#include "threed/plan_textures.h"
#include "threed/render/rastel_binding.h"
#include "threed/render/render_target.h"
#include "threed/render/renderer.h"
#include "threed/scene_assembly/build_home.h"
#include "threed/scene_assembly/make_3d_scene.h"
#include "threed/scene_assembly/output_elevations.h"
#include "threed/scene_home.h"

namespace {

namespace fs = std::filesystem;
using bench_support::Camera;
using bench_support::FaceColour;
using bench_support::kSky;
using bench_support::SkyRgb;

const fs::path kSample = fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
constexpr QSize kFrame(1024, 768);
constexpr int16_t kFrameAngle = 30;
constexpr double kFrameAngleX = 0.3;
constexpr int32_t kEyeHeight = 1500;
constexpr int32_t kEyeDistance = 22000;
constexpr int kPrintDpi = 600;
constexpr QSize kA4Pixels(4961, 7016);
// The printer of the elevations, and the width the widest side of the house takes on it.
constexpr double kPrinterDpi = 600;
constexpr double kElevationPixels = 1024 * 1.05;

fs::path PictureFolder() {
    const fs::path folder = fs::path(QDir::tempPath().toStdString()) / "sample_house_bench";
    fs::create_directories(folder);
    return folder;
}

// The editor of the editor tests over the sample, with every subsystem registered and the steps of a plan
// window taken; its program folder is the build's, with the textures and the span library.
struct House : editor_testing::EditorFixture {
    House() {
        app.programFolder = KEST_PROGRAM_FOLDER;
        app.dataFolder = app.programFolder / "data";
        app.textFolder = app.programFolder / "texture";
        if (!model::ReadPlanFile(app, plan, kSample, sheet, rows, model::ErrorDisplay::Silent))
            throw std::runtime_error("the sample house could not be read");
        shell::RegisterSubsystems(plugins);
        fixtures::FixtureState& fixtureState = plugins.Keep<fixtures::FixtureState>();
        fixtureState.plan = &plan;
        fixtureState.floor = &floor;
        fixtureState.app = &app;
        threed::PlanTextures& textures = plugins.Keep<threed::PlanTextures>();
        textures.Bind(app, plan);
        for (const editor::Plugins::WindowStep& step : plugins.WindowSteps())
            windowParts.push_back(step(editor));
        home = &plugins.Keep<threed::build::BuildHome>();
        home->Bind(&plugins.Keep<threed::SceneHome>(), textures.Loader());
    }
    bool Build() {
        threed::build::Make3DScene(editor, *home);
        return plan.wide.Model3DReady != 0;
    }
    threed::Scene& Scene() { return home->SceneOf(plan); }

    model::FloorIndex floor = model::kFloor1;
    threed::build::BuildHome* home = nullptr;
    std::vector<std::shared_ptr<void>> windowParts;
};

// Made once and destroyed by main while the application still stands, as the registry's objects hold Qt
// objects; the fixture's destructor also removes its temporary folder.
std::unique_ptr<House> theHouse;
House& TheHouse() {
    if (!theHouse) {
        theHouse = std::make_unique<House>();
        if (!theHouse->Build()) throw std::runtime_error("the sample house built no model");
    }
    return *theHouse;
}

void BM_Make3DScene(benchmark::State& state) {
    House& h = TheHouse();
    for (auto _ : state) {
        if (!h.Build()) state.SkipWithError("no model");
    }
    state.counters["planes"] = h.Scene().PlaneCount;
    state.counters["vertices"] = h.Scene().VertexCount;
}

// A perspective frame of the house, turned 30 degrees and seen from a little above.
struct Frame {
    explicit Frame(House& h) : renderer(h.Scene()), canvas(kFrame), target(canvas) {
        renderer.Rastel = &rastel;
        if (!renderer.AttachRenderTarget(&target).ok()) std::abort();
        renderer.Camera.LookAt.y = kEyeHeight;
        renderer.Camera.EyeDistance = kEyeDistance;
        renderer.Camera.ViewAngleX = kFrameAngleX;
    }
    // The share of the picture the faces cover.
    double Covered(uint32_t sky) {
        const QImage& image = canvas.Image();
        int64_t covered = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) covered += (image.pixel(x, y) & 0xFFFFFFu) != sky;
        return double(covered) / (double(image.width()) * image.height());
    }

    threed::render::Renderer renderer;
    threed::render::RastelBinding rastel{KEST_PROGRAM_FOLDER};
    platform::ImageCanvas canvas;
    threed::render::ImageCanvasTarget target;
};

void BM_PerspectiveFrame(benchmark::State& state) {
    Frame f(TheHouse());
    f.renderer.SetShadingMode(-1);
    for (auto _ : state) f.renderer.RenderModelView(kFrameAngle);
    f.canvas.Image().save(QString::fromStdString((PictureFolder() / "frame.png").string()));
}

// ---- Elevations ----------------------------------------------------------------------------------

print::ElevationInputs ElevationsOf(House& h) {
    return {h.plan, h.plugins.Keep<print::PrintRun>(), h.plugins.Keep<print::ElevationPictures>(),
            h.plugins.Lent<print::ElevationRenderer>(), &h.app.settings};
}

// The figure scale at which the widest side takes kElevationPixels printer pixels.
void ScaleElevations(House& h) {
    print::ElevationInputs in = ElevationsOf(h);
    in.run.FigureSettings.FigRitumenScale10 = 567;
    print::CalcRitumenExtents(in);
    int32_t widest = 0;
    for (const auto& x : in.run.ViewFigureExtents) widest = std::max({widest, x.right, x.bottom});
    const double twips = kElevationPixels * 1440 / kPrinterDpi;
    in.run.FigureSettings.FigRitumenScale10 = static_cast<int32_t>(std::floor(widest / twips * 567));
    print::CalcRitumenExtents(in);
}

void BM_FourElevationsOnThePrinter(benchmark::State& state) {
    House& h = TheHouse();
    if (h.plugins.Lent<print::ElevationRenderer>() == nullptr) {
        state.SkipWithError("no elevation renderer");
        return;
    }
    ScaleElevations(h);
    platform::RecordingCanvas printer(QSize(5000, 7000), platform::DeviceKind::Printer, kPrinterDpi);
    printer.AttachLog(nullptr);
    printer.SetScaleMode(platform::ScaleUnits::Twips);
    print::ElevationInputs in = ElevationsOf(h);
    for (auto _ : state)
        for (int16_t slot = 0; slot < 4; ++slot) print::DrawRitumenToCanvas(in, printer, slot);
    // The picture of the last side.
    if (in.pictures.WorkPicture) {
        state.counters["work_w"] = in.pictures.WorkPicture->PixelWidth();
        state.counters["work_h"] = in.pictures.WorkPicture->PixelHeight();
    }
    // The sides as the screen shows them, to be looked at.
    platform::ImageCanvas screen(QSize(1200, 900), 0xFFFFFF);
    screen.SetScaleMode(platform::ScaleUnits::Twips);
    for (int16_t slot = 0; slot < 4; ++slot) {
        print::DrawRitumenToCanvas(in, screen, slot);
        if (in.pictures.Picture4[size_t(slot)])
            in.pictures.Picture4[size_t(slot)]->Image().save(QString::fromStdString(
                (PictureFolder() / ("elevation" + std::to_string(slot) + ".png")).string()));
    }
}

// ---- The print page ------------------------------------------------------------------------------

// The sheet window over the sample's print page, printing it as the program does.
struct PrintPage {
    explicit PrintPage(House& h)
        : house(h),
          view(QSize(800, 600)),
          w{h.plan, state, view, run, sheet_editor::SheetServicesOf(h.plugins, h.app, h.plan, prompt), {}} {
        book = sheet::FindSheetBook(h.plan.sheet, "平面図");
        state.job.FormMode = sheet_editor::kModeHeimenPreview;
        state.job.WorkLayer = model::FindSheetLayer(h.plan.sheet, "平面図:ページ1");
        QPrinter& printer = access.Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((PictureFolder() / "print.pdf").string()));
        printer.setPageLayout(Layout());
        printer.setResolution(kPrintDpi);
        qtPrinter.Attach(&access);
        w.services.printer = &access;
        // As the window's load does: the floor extents the plan figure is placed by.
        w.services.calcZumenExtents();
    }
    static QPageLayout Layout() {
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    }
    void Print(print::SheetPrinter& printer) {
        w.services.sheetPrinter = &printer;
        sheet_editor::PrintOut(w, book, 1, 1);
    }

    House& house;
    testing_support::ScriptedPrompt prompt;
    print::QtPrinterAccess access;
    print::QtSheetPrinter qtPrinter;
    sheet_editor::SheetWindowState state;
    sheet_editor_testing::FakeSheetView view;
    sheet_editor::SheetEditorRun run;
    sheet_editor::SheetWindow w;
    model::SheetBookIndex book;
};

void BM_PrintPageOntoPdfPrinter(benchmark::State& state) {
    PrintPage page(TheHouse());
    if (page.book == model::kNoSheetBook) {
        state.SkipWithError("the sample has no plan book");
        return;
    }
    for (auto _ : state) page.Print(page.qtPrinter);
    if (!page.prompt.shown.empty()) state.SkipWithError(page.prompt.shown.front().text.c_str());
}

void BM_PrintPageSamePrimitivesOntoQPdfWriter(benchmark::State& state) {
    PrintPage page(TheHouse());
    bench_support::CapturePrinter capture(kA4Pixels, kPrintDpi);
    page.Print(capture);
    const std::vector<bench_support::CaptureDevice>& pages = capture.device.pages;
    const QString file = QString::fromStdString((PictureFolder() / "print_peer.pdf").string());
    for (auto _ : state) bench_support::ReplayOntoPdf(pages, file, PrintPage::Layout(), kPrintDpi);
    size_t primitives = 0, clipChanges = 0;
    for (const bench_support::CaptureDevice& p : pages) {
        primitives += p.calls.size();
        for (const bench_support::CaptureDevice::Call& call : p.calls)
            clipChanges += call.clip || call.unclip;
    }
    state.counters["pages"] = double(pages.size());
    state.counters["primitives"] = double(primitives);
    state.counters["clip_changes"] = double(clipChanges);
}

// ---- The plain frame and llvmpipe ----------------------------------------------------------------

// Every face of the scene in its own plain colour for as long as it lives: one 4 x 4 texture a face,
// no shading, no depth fog, no translucent textures; the textures and the faces' own come back after.
class PlainFaces {
  public:
    explicit PlainFaces(threed::Scene& scene) : scene_(scene), textures_(scene.plan().textures) {
        model::TextureTable& t = scene.plan().textures;
        const auto count = static_cast<size_t>(scene.PlaneCount);
        t.TextureEntries.assign(count, model::TextureEntry{});
        t.TextureFlags.assign(count, 0);
        for (size_t i = 0; i < count; ++i) {
            model::TextureEntry& e = t.TextureEntries[i];
            e.Loaded = 1;
            e.Width = e.Height = 4;
            e.KeyColor = -1;
            e.LevelNext = e.LevelPrev = static_cast<int16_t>(i);
            e.Pixels.assign(16, static_cast<int32_t>(FaceColour(static_cast<int32_t>(i))));
        }
        t.TextureCount = t.TextureCapacity = t.TextureImageCount = static_cast<int16_t>(count);
        for (int32_t i = threed::Scene::PlaneBase; i < scene.PlaneCount; ++i) {
            threed::Plane3& p = scene.Planes[static_cast<size_t>(i)];
            faceTextures_.push_back(p.TextureIndex);
            p.TextureIndex = static_cast<int16_t>(i);
        }
    }
    ~PlainFaces() {
        scene_.plan().textures = textures_;
        for (int32_t i = threed::Scene::PlaneBase; i < scene_.PlaneCount; ++i)
            scene_.Planes[static_cast<size_t>(i)].TextureIndex =
                faceTextures_[static_cast<size_t>(i - threed::Scene::PlaneBase)];
    }
    PlainFaces(const PlainFaces&) = delete;
    PlainFaces& operator=(const PlainFaces&) = delete;

  private:
    threed::Scene& scene_;
    model::TextureTable textures_;
    std::vector<int16_t> faceTextures_;
};

// The plain frame, rendered once to learn the camera the render settled on.
struct PlainFrame {
    explicit PlainFrame(House& h) : frame(h), plain(h.Scene()) {
        frame.renderer.SetShadingMode(0);
        frame.renderer.SetDepthEffect(0, 0, 0);
    }
    void Render() {
        threed::render::Renderer& r = frame.renderer;
        r.Effects.SkyColors = {kSky[0], kSky[1], kSky[2], kSky[0], kSky[1], kSky[2]};
        r.RenderModelView(kFrameAngle);
    }
    Camera Seen() const {
        const threed::render::Renderer& r = frame.renderer;
        Camera c;
        c.width = kFrame.width();
        c.height = kFrame.height();
        c.focal = r.Viewport.FocalWidth;
        c.centreX = r.Viewport.ViewCentreX;
        c.centreY = r.Viewport.ViewCentreY;
        c.lookX = r.Camera.LookAt.x;
        c.lookY = r.Camera.LookAt.y;
        c.lookZ = r.Camera.LookAt.z;
        c.eyeDistance = r.Camera.EyeDistance;
        c.angle = r.Camera.ViewAngle;
        c.angleX = r.Camera.ViewAngleX;
        return c;
    }
    Frame frame;
    PlainFaces plain;
};

// A texture a face: the faces' indices cross to the span library in 16 bits.
bool FewEnoughFaces(benchmark::State& state) {
    if (TheHouse().Scene().PlaneCount <= 32767) return true;
    state.SkipWithError("more faces than textures");
    return false;
}

void BM_PlainFrame(benchmark::State& state) {
    if (!FewEnoughFaces(state)) return;
    PlainFrame f(TheHouse());
    for (auto _ : state) f.Render();
    state.counters["covered"] = f.frame.Covered(SkyRgb());
}

// The share of pixels that differ, the largest difference of a channel, and the pictures written.
void Compare(benchmark::State& state, const QImage& ours, const fs::path& pixels) {
    std::ifstream in(pixels, std::ios::binary);
    QImage peer(ours.size(), QImage::Format_RGB32);
    for (int y = 0; y < peer.height(); ++y)
        in.read(reinterpret_cast<char*>(peer.scanLine(y)), std::streamsize(peer.width()) * 4);
    if (!in) {
        state.SkipWithError("no pixels from the peer");
        return;
    }
    QImage difference(ours.size(), QImage::Format_RGB32);
    int64_t differing = 0;
    int largest = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = peer.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            differing += d != 0;
            largest = std::max(largest, d);
            difference.setPixel(x, y, d == 0 ? 0xFFFFFFFFu : qRgb(255, 0, 0));
        }
    const fs::path folder = PictureFolder();
    ours.save(QString::fromStdString((folder / "plain_ours.png").string()));
    peer.save(QString::fromStdString((folder / "plain_llvmpipe.png").string()));
    difference.save(QString::fromStdString((folder / "plain_difference.png").string()));
    state.counters["differing_share"] = double(differing) / (double(ours.width()) * ours.height());
    state.counters["largest_difference"] = largest;
}

void BM_Llvmpipe1PlainFrame(benchmark::State& state) {
    if (!FewEnoughFaces(state)) return;
    House& h = TheHouse();
    PlainFrame f(h);
    f.Render();
    const bench_support::Faces faces = bench_support::FacesOf(h.Scene());
    const fs::path file = PictureFolder() / "faces.bin", pixels = PictureFolder() / "llvmpipe.rgb";
    bench_support::WriteFaces(file, f.Seen(), faces);
    double ms = -1;
    for (auto _ : state) {
        ms = bench_support::PeerMilliseconds(file, pixels, false);
        state.SetIterationTime(ms / 1000.0);
    }
    if (ms < 0) {
        state.SkipWithError("the peer failed");
        return;
    }
    Compare(state, f.frame.canvas.Image(), pixels);
    state.counters["triangles"] = double(faces.oneSided.size() + faces.twoSided.size()) / 3;
}

// The four sides drawn orthographically at the work picture's size and the elevation renderer's scale.
void BM_Llvmpipe1FourElevations(benchmark::State& state) {
    House& h = TheHouse();
    auto* lent = h.plugins.Lent<print::ElevationRenderer>();
    if (lent == nullptr) {
        state.SkipWithError("no elevation renderer");
        return;
    }
    ScaleElevations(h);
    platform::RecordingCanvas printer(QSize(5000, 7000), platform::DeviceKind::Printer, kPrinterDpi);
    printer.AttachLog(nullptr);
    printer.SetScaleMode(platform::ScaleUnits::Twips);
    print::ElevationInputs in = ElevationsOf(h);
    Camera c;
    for (int16_t slot = 0; slot < 4; ++slot) {
        print::DrawRitumenToCanvas(in, printer, slot);
        if (!in.pictures.WorkPicture) {
            state.SkipWithError("no work picture");
            return;
        }
        c.sideWidths[size_t(slot)] = in.pictures.WorkPicture->PixelWidth();
        c.sideHeights[size_t(slot)] = in.pictures.WorkPicture->PixelHeight();
    }
    auto* elevations = dynamic_cast<threed::build::OutputElevations*>(lent);
    if (elevations == nullptr || elevations->Current() == nullptr) {
        state.SkipWithError("not the 3-D plug's renderer");
        return;
    }
    const threed::Scene& scene = h.Scene();
    c.width = *std::max_element(c.sideWidths.begin(), c.sideWidths.end());
    c.height = *std::max_element(c.sideHeights.begin(), c.sideHeights.end());
    // Pixels a mm, as the sides were rendered; the eye at half the height, as they look.
    c.focal = elevations->Current()->Camera.ParallelScale;
    c.lookX = (double(scene.ModelMinX) + scene.ModelMaxX) / 2;
    c.lookY = double(scene.ModelMaxY) / 2;
    c.lookZ = (double(scene.ModelMinZ) + scene.ModelMaxZ) / 2;
    const fs::path file = PictureFolder() / "faces_elevations.bin";
    bench_support::WriteFaces(file, c, bench_support::FacesOf(h.Scene()));
    double ms = -1;
    for (auto _ : state) {
        ms = bench_support::PeerMilliseconds(file, {}, true);
        state.SetIterationTime(ms / 1000.0);
    }
    if (ms < 0) state.SkipWithError("the peer failed");
    state.counters["ms_four_sides"] = ms;
}

BENCHMARK(BM_Make3DScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerspectiveFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Llvmpipe1PlainFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourElevationsOnThePrinter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Llvmpipe1FourElevations)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPageOntoPdfPrinter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPageSamePrimitivesOntoQPdfWriter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--peer-frame") == 0)
        return bench_support::RunPeer(argv[2], argv[3], false);
    if (argc == 4 && std::strcmp(argv[1], "--peer-elevations") == 0)
        return bench_support::RunPeer(argv[2], argv[3], true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theHouse.reset();
    return 0;
}
