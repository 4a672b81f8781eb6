// The sheet window's redraw of an A3 page with the 1 mm grid and two floor-plan frames of a plan of
// 1,200 elements (and a quarter and four times as many), on a 1920 x 1080 picture at one sheet twip a screen
// twip (where the 1 mm lines lie 3.8 pixels apart and are drawn), beside QPainter drawing the same primitives
// captured once from the canvas device (the grid's lines batched into one drawLines per colour), setting the
// clip wherever it changes: the cost of the redraw over the raster work it asks for; and the same redraw onto
// a device that only keeps what it is handed, the road alone.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "model/plan.h"
#include "model/records/kabe_types.h"
#include "model/sheet_layer_slots.h"
#include "plan_bench_setup.h"
#include "planview/plan_painters.h"
#include "planview/plan_redraw.h"
#include "platform/canvas_painter.h"
#include "primitive_capture.h"
#include "print/floor_extents.h"
#include "print/plan_output.h"
#include "print/print_run.h"
#include "print/printer_access.h"
#include "sheet/editor/sheet_mode_layout.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_view.h"
#include "sheet/editor/sheet_view_zoom.h"
#include "sheet/editor/sheet_window.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"

namespace {

using bench_support::Add;
using model::Point;

// A3 portrait that reports its size, 600 dpi, 240 twips of margin.
class A3Printer final : public print::PrinterAccess {
  public:
    bool HasPrinter() const override { return true; }
    std::optional<int16_t> PaperCode() const override { return 8; }
    std::optional<int16_t> PaperOrientation() const override { return 1; }
    std::optional<print::PaperTwips> PaperSizeTwips() const override {
        // 297 x 420 mm at 1440 twips an inch: 297 / 25.4 * 1440 gives 16838, and 420 mm gives
        // 23811.
        return print::PaperTwips{16838, 23811};
    }
    std::optional<print::PrinterPixels> Pixels() const override {
        // These follow from the paper size and 2.4 twips a pixel: the 240 twip margin is 100
        // pixels, 16838 / 2.4 is about 7016, less two margins 6816, and 23811 / 2.4 is about 9921,
        // less two margins 9721. Change them together with the other two answers.
        return print::PrinterPixels{100, 100, 6816, 9721};
    }
    // 1440 twips an inch over 600 dots gives 2.4.
    std::optional<print::TwipsPerPixel> PixelTwips() const override { return print::TwipsPerPixel{2.4, 2.4}; }
    // Both setters report success and change nothing, so the paper answers above stay the same
    // during a run.
    bool SetPaperSize(int16_t) override { return true; }
    bool SetOrientation(int16_t) override { return true; }
};

// A view with no widgets behind it: the picture, the pixel size and the two scroll positions carry
// real values, while the other members do nothing or give a fixed answer. The measured time
// therefore holds no window work.
class BenchView final : public sheet_editor::SheetView {
  public:
    // Only a reference is kept, so the canvas has to outlive the view.
    explicit BenchView(platform::Canvas& box) : box_(box) {}
    platform::Canvas& Picture() override { return box_; }
    // 15 twips a pixel is 96 dots an inch. At zoom 1 a millimetre, 56.7 twips, comes to about 3.8
    // pixels.
    double TwipsPerPixelX() const override { return 15; }
    double TwipsPerPixelY() const override { return 15; }
    int32_t ScrollValue(sheet_editor::ScrollAxis a) const override {
        return a == sheet_editor::ScrollAxis::Horizontal ? h : v;
    }
    void SetScrollValue(sheet_editor::ScrollAxis a, int32_t value) override {
        (a == sheet_editor::ScrollAxis::Horizontal ? h : v) = value;
    }
    void SetScrollSteps(sheet_editor::ScrollAxis, int32_t, int32_t) override {}
    bool ValueBoxVisible(int16_t) const override { return false; }
    void MoveValueBox(int16_t, Point) override {}
    bool HighlightVisible() const override { return false; }
    void MoveHighlight(Point) override {}
    int16_t RubberLineCount() const override { return 0; }
    bool RubberLineVisible(int16_t) const override { return false; }
    void SetRubberLine(int16_t, Point, Point) override {}
    void HideSizeLabels() override {}
    void AllHandleClear() override {}
    void MakePickHandle() override {}
    void RePosHandle() override {}
    void MoveAllGuide(int32_t, int32_t) override {}
    void RePlaceGuideEditor() override {}
    void SetButtonEnabled(sheet_editor::SheetToolbar, std::string_view, bool) override {}
    bool ButtonEnabled(sheet_editor::SheetToolbar, std::string_view) const override { return false; }
    std::vector<std::string> ButtonKeys(sheet_editor::SheetToolbar) const override { return {}; }
    bool PreviewBarVisible() const override { return true; }
    bool PerformanceBarVisible() const override { return false; }
    void SetFillSample(bool) override {}
    void SetWaitMessage(const std::string&) override {}
    void SetWaitPercent(int16_t) override {}
    void ShowWaitPanel(bool) override {}
    void SetBusy(bool) override {}
    void SetWaitPointer(bool) override {}
    void LetEventsThrough() override {}
    void ApplyModeLayout(const sheet_editor::ModeLayout&) override {}
    std::string Caption() const override { return {}; }
    void SetCaption(const std::string&) override {}
    void SetButtonTip(sheet_editor::SheetToolbar, std::string_view, const std::string&) override {}
    void FillBookList(const std::vector<sheet::SheetBookListItem>&, int16_t) override {}
    void ShowScaleEntry(int16_t) override {}
    void LayOut() override {}
    int32_t DrawingToolsWidth() const override { return 0; }
    void RestoreDrawingTools(int32_t) override {}
    void RemoveBottomBar() override {}
    std::optional<platform::FontChoice> ChooseFont(const platform::FontChoice&) override {
        return std::nullopt;
    }
    bool InPlaceTextVisible() const override { return false; }
    void SetInPlaceTextFont(const platform::CanvasFont&) override {}
    bool AutoRedraw() const override { return true; }
    void SetAutoRedraw(bool) override {}
    void SetZoomCursor(bool) override {}
    bool MenuChecked(std::string_view) const override { return false; }
    void SetMenuChecked(std::string_view, bool) override {}
    void Unload() override {}

    int32_t h = 0;
    int32_t v = 0;

  private:
    platform::Canvas& box_;
};

// The plan sizes the benchmarks run at, in elements.
constexpr int kPlanElements = 1200;

// Of each 1,200 elements 400 walls, 200 rooms, 200 fittings, 200 fixtures and 200 exterior areas, over
// 12 x 9 m.
model::Plan MakePlan(int elements) {
    // Multiplying before dividing keeps the shares exact at the sizes used: for 300 elements, 400
    // * 300 / 1200 = 100 walls, where 300 / 1200 first would give 0.
    const auto share = [elements](int of1200) { return of1200 * elements / kPlanElements; };
    model::Plan p;
    std::mt19937 rng(29);
    std::uniform_int_distribution<int32_t> x(0, 12000), y(0, 9000), len(455, 2730);
    for (int i = 0; i < share(400); ++i) {
        const Point a{x(rng), y(rng)};
        // Odd walls run along x and even ones along y, so both directions get half each.
        const Point b = i % 2 ? Point{a.x + len(rng), a.y} : Point{a.x, a.y + len(rng)};
        const auto e = Add(p, model::LayerGaisyu1, model::KindKabe, {a, b}, 0);
        // A wall needs its own record besides the element. The element is added first, and its
        // KindIndex is then pointed at the new record.
        const auto r = model::NewKabeRecord(p);
        p.records.KabeRecords[r].Type = model::KabeTypeWall;
        p.elements.At(e).KindIndex = r;
    }
    // Each pass adds four elements, so 200 passes give 800, which with the 400 walls make 1,200.
    for (int i = 0; i < share(200); ++i) {
        const Point a{x(rng), y(rng)};
        // The two declarators are evaluated in order, so the width takes the earlier random number
        // and the plan is the same on each run.
        const int32_t w = len(rng), h = len(rng);
        Add(p, model::LayerRoom1, model::KindRoom, {a, {a.x + w, a.y}, {a.x + w, a.y + h}, {a.x, a.y + h}},
            1);
        Add(p, model::LayerTategu1, model::KindTategu, {a, {a.x + 910, a.y}}, 0);
        Add(p, model::LayerRoom1, model::KindBihin, {a, {a.x + 455, a.y}}, 15);
        Add(p, model::LayerGaikou, model::KindGaikouArea, {a, {a.x + w, a.y}, {a.x + w / 2, a.y + h}}, 0);
    }
    return p;
}

// The floor plan of the frames, drawn by the output drawing without the subsystems' painters.
class PlanFigures final : public sheet::FigureSource {
  public:
    // The plan and the print run are held by reference. Page owns both and declares them before
    // this object.
    PlanFigures(model::Plan& plan, print::PrintRun& run) : plan_(plan), run_(run) {}
    void DrawHeimenToCanvas(platform::Canvas& target, int16_t floor, float ratio) override {
        // The context is new for each frame, so the zoom has to be copied in from the run's figure
        // settings every time.
        planview::DrawContext ctx(target, painters_);
        ctx.ZoomX = run_.FigureSettings.ZoomX;
        ctx.ZoomY = run_.FigureSettings.ZoomY;
        print::DrawHeimen(ctx, {plan_, planview::NoRedrawServices(), run_}, floor, ratio);
    }
    bool PrepareRitumenViews() override { return false; }
    void DrawRitumenToCanvas(platform::Canvas&, int16_t) override {}

  private:
    model::Plan& plan_;
    print::PrintRun& run_;
    planview::NoPainters painters_;
};

// Holds everything one redraw needs, wired together by reference: the window points at the plan,
// state, view, run and services beside it. A copied or moved Page would still refer to the members
// of the old one, so build it in place and keep its canvas alive longer.
struct Page {
    Page(platform::Canvas& box, int elements) : plan(MakePlan(elements)), view(box), figures(plan, print) {
        planview::NoPainters painters;
        // Comes before the first redraw because PlanFigures reads its zoom from these same
        // settings. The member called print does not get in the way, since a name before :: is
        // looked up only among namespaces and types.
        print::CalcZumenExtents(plan, painters, print.FigureSettings);
        const model::SheetLayerIndex page = model::NewSheetLayer(plan.sheet, "平面図:ページ1");
        plan.sheet.LayerTable.At(page).Flags = model::kSheetLayerVisible;
        plan.sheet.LayerTable.At(page).Scale = 0.01f;
        // The page has to be current before the frames are added, as AddSheetArea is given no
        // layer.
        model::SetCurSheetLayer(plan.sheet, page);
        // Two frames of floor 1 at 1:100, side by side.
        sheet::SetSheetElementAttr(plan.sheet, sheet::AddSheetArea(plan.sheet, {600, 1200}, {8000, 7000}),
                                   10);
        sheet::SetSheetElementAttr(plan.sheet, sheet::AddSheetArea(plan.sheet, {8400, 1200}, {15800, 7000}),
                                   10);
        state.job.WorkLayer = page;
        state.job.FormMode = sheet_editor::kModeHeimenPreview;
        state.job.DrawLock = 0;
        state.zoom.ViewZoom = 1.0f;
        // Small negative scroll positions are written straight into the view, before any redraw
        // reads them.
        view.h = -30;
        view.v = -30;
    }

    // Members are built in this order, and the order matters: plan and print come before figures,
    // which refers to them, and w comes last because it refers to nearly everything above it.
    model::Plan plan;
    print::PrintRun print;
    A3Printer printer;
    BenchView view;
    PlanFigures figures;
    sheet_editor::SheetWindowState state;
    sheet_editor::SheetEditorRun run;
    platform::SilentPrompt silent{platform::PromptAnswer::Ok};
    sheet_editor::SheetWindow w{
        plan,
        state,
        view,
        run,
        sheet_editor::SheetServices{
            print,
            &printer,
            silent,
            figures,
            sheet::CompanyInfoFunction([](int16_t) { return platform::Result<std::string>(std::string()); }),
            sheet::FormulaTextSource(nullptr, nullptr),
            {},
        },
        {}};
};

// The image canvas, the capture device and the replay image share this size, so the three
// benchmarks cover the same picture.
constexpr QSize kScreen(1920, 1080);

// A plan of a quarter, once and four times the elements.
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("elements");
    // Gives 300, 1,200 and 4,800 elements.
    for (int n : {kPlanElements / 4, kPlanElements, kPlanElements * 4}) b->Arg(n);
}

void BM_AllDrawA3PageOneMmGridTwoPlanFrames(benchmark::State& state) {
    bench_support::EnsureApp();
    platform::ImageCanvas canvas(kScreen);
    canvas.SetBorderStyle(platform::BorderStyle::None);
    Page page(canvas, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!sheet_editor::AllDraw(page.w)) state.SkipWithError("redraw failed");
        // constBits reads the pixels without detaching the image, so no copy slips into the
        // timing, and the drawing still counts as used.
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

// The road alone: the same redraw onto a device that only keeps what it is handed.
void BM_AllDrawOntoCapture(benchmark::State& state) {
    bench_support::EnsureApp();
    // Declared before the canvas that draws into it, so it is also destroyed after it.
    bench_support::CaptureDevice capture(kScreen);
    platform::Canvas canvas(capture);
    canvas.SetBorderStyle(platform::BorderStyle::None);
    Page page(canvas, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Without this the kept calls would pile up from one iteration to the next, and memory
        // growth would be timed with the redraw.
        capture.calls.clear();
        if (!sheet_editor::AllDraw(page.w)) state.SkipWithError("redraw failed");
    }
}

// Successive one-segment strokes of one pen go out as one drawLines.
void ReplayBatched(const bench_support::CaptureDevice& capture, QImage& image) {
    QPainter p(&image);
    std::vector<QLineF> lines;
    QPen pen;
    // Draws the waiting lines with the pen they were gathered under, then empties the list. With
    // nothing waiting it leaves the painter untouched.
    auto flush = [&] {
        if (lines.empty()) return;
        p.setPen(pen);
        p.drawLines(lines.data(), static_cast<int>(lines.size()));
        lines.clear();
    };
    for (const bench_support::CaptureDevice::Call& call : capture.calls) {
        // A path of two elements is one move and one line, which a QLineF can hold. Longer paths
        // go through strokePath below.
        const bool segment = call.stroke && call.path.elementCount() == 2;
        // A segment joins the batch if the batch is empty or the pen matches. For black, black,
        // red, the first two wait together, and the red one falls through to the flush and opens a
        // new batch.
        if (segment && (lines.empty() || call.pen == pen)) {
            pen = call.pen;
            lines.emplace_back(call.path.elementAt(0), call.path.elementAt(1));
            continue;
        }
        // Waiting lines must go out before anything else happens, or they would be painted over
        // later shapes or under a clip that was set after them.
        flush();
        if (segment) {
            pen = call.pen;
            lines.emplace_back(call.path.elementAt(0), call.path.elementAt(1));
        } else if (call.clip) {
            // The default operation replaces the former clip rather than intersecting with it.
            p.setClipPath(call.path);
        } else if (call.unclip) {
            p.setClipping(false);
        } else if (call.clear) {
            // fillRect obeys the clip, so the clip is switched off to fill the whole image.
            // Switching it on again brings back the same path without setting it anew.
            const bool clipped = p.hasClipping();
            if (clipped) p.setClipping(false);
            p.fillRect(image.rect(), call.brush);
            if (clipped) p.setClipping(true);
        } else if (call.stroke) {
            p.strokePath(call.path, call.pen);
        } else {
            p.fillPath(call.path, call.brush);
        }
    }
    // Lines at the end of the capture have no later call to push them out, so without this they
    // would be lost.
    flush();
}

void BM_SamePrimitivesStraightQPainterBatchedLines(benchmark::State& state) {
    bench_support::EnsureApp();
    bench_support::CaptureDevice capture(kScreen);
    // Set before the redraw, since the replay needs the clip calls in their place among the
    // strokes and fills.
    capture.keepClips = true;
    {
        // The canvas and the page live only in this block. The replay needs nothing but the
        // captured calls, so plan and window are gone before timing starts.
        platform::Canvas canvas(capture);
        canvas.SetBorderStyle(platform::BorderStyle::None);
        Page page(canvas, static_cast<int>(state.range(0)));
        if (!sheet_editor::AllDraw(page.w)) state.SkipWithError("redraw failed");
    }
    // One image serves all iterations, and its pixels start uninitialised. Each replay paints over
    // the previous one with a new painter, which begins without a clip.
    QImage image(kScreen, QImage::Format_RGB32);
    for (auto _ : state) {
        ReplayBatched(capture, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // Counted after the timed loop, so the tally costs the measurement nothing. Each call adds 1
    // if it sets or lifts a clip, otherwise 0.
    size_t clipChanges = 0;
    for (const bench_support::CaptureDevice::Call& call : capture.calls)
        clipChanges += call.clip || call.unclip;
    // This is the length of the whole call list, so kept clip and clear calls count along with
    // strokes and fills.
    state.counters["primitives"] = double(capture.calls.size());
    // The clips the redraw hands its device, and the changes among them the peer sets.
    state.counters["clips_handed"] = double(capture.clipsHanded);
    state.counters["clip_changes"] = double(clipChanges);
}

// The three share Sizes, so rows with the same elements argument can be set side by side.
BENCHMARK(BM_AllDrawA3PageOneMmGridTwoPlanFrames)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllDrawOntoCapture)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesStraightQPainterBatchedLines)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
