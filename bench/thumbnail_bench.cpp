// The thumbnail browser's first grid and one scroll over 30 visible 4000 x 3000 JPEGs and over part
// files of 500 entities, beside the same files decoded by QImageReader at thumbnail size and drawn by
// DrawSheetLayer on their own; then scrolling back to rows already seen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QScrollBar>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "elements/placed_parts/forms/thumbnail_control.h"
#include "elements/placed_parts/forms/thumbnail_layout.h"
#include "model/geometry/geometry_types.h"
#include "model/pen_stack.h"
#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "model/sheet_store.h"
#include "platform/canvas_painter.h"
#include "qt_bench_main.h"
#include "sheet/engine/sheet_company_info.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_figure_frames.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_text_codes.h"
#include "sheet/engine/sheet_text_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBenchColumns = 5;
constexpr int kBenchRows = 6;                                // 30 cells visible
// 2 * 5 * 6 = 60 files: rows 0 to 5 fill the first grid, rows 6 to 11 the page below it.
constexpr int kBenchFiles = 2 * kBenchColumns * kBenchRows;  // the first grid and one page down

// A photograph-like picture: gradients under noise, so that JPEG has detail to code.
void WriteJpeg(const fs::path& file, std::mt19937& random) {
    QImage image(4000, 3000, QImage::Format_RGB32);
    std::uniform_int_distribution<int> noise(-24, 24);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // One noise value shifts all three channels of a pixel alike. The clamp matters
            // because qRgb keeps only the low 8 bits: at the right edge 254 + 24 = 278 would wrap
            // to 22 and leave a dark dot.
            const int n = noise(random);
            line[x] = qRgb(std::clamp(x * 255 / 4000 + n, 0, 255), std::clamp(y * 255 / 3000 + n, 0, 255),
                           std::clamp(128 + n, 0, 255));
        }
    }
    if (!image.save(QString::fromStdString(file.string()), "JPEG", 85)) throw std::runtime_error("jpeg");
}

// 450 lines and 50 texts over a 30,000-unit square.
void WritePartFile(const fs::path& file, std::mt19937& random) {
    model::SheetStore store;
    const model::SheetLayerIndex layer = model::NewSheetLayer(store, "part");
    // The lines and texts below are added without naming a layer, so the new one has to be current
    // first; the same layer is then saved.
    model::SetCurSheetLayer(store, layer);
    std::uniform_int_distribution<int32_t> at(0, 30000);
    for (int i = 0; i < 450; ++i)
        sheet::AddSheetLine(store, {at(random), at(random)}, {at(random), at(random)}, 1, 0, 0);
    for (int i = 0; i < 50; ++i) {
        const model::Point p{at(random), at(random)};
        sheet::AddSheetText(store, p, {p.x + 2400, p.y + 600}, "洋室 6帖", {"ＭＳ ゴシック", 9.0}, 0, 2);
    }
    if (!sheet::SaveBuhinFile(store, file, layer, 0, 0).ok()) throw std::runtime_error("part");
}

// Writes the 60 images and 60 parts once and keeps their paths for the plain benchmarks, while the
// browser is given the folders. The destructor removes the whole folder tree.
struct Folders {
    Folders() {
        std::string pattern = (fs::temp_directory_path() / "kest-sumbnail-bench.XXXXXX").string();
        // mkdtemp creates the folder and writes its final name over the X's, which is why pattern
        // is a changeable string and is read only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root = pattern;
        fs::create_directories(root / "images");
        fs::create_directories(root / "parts");
        // The fixed seed makes the same files in repeated runs. Images and parts take turns
        // drawing from it, so a change to one kind alters the other too.
        std::mt19937 random(7);
        for (int i = 0; i < kBenchFiles; ++i) {
            // Counting from 100 keeps the numbers at three digits, f100 to f159, so that order by
            // name is also order by number.
            const std::string stem = "f" + std::to_string(100 + i);
            WriteJpeg(root / "images" / (stem + ".jpg"), random);
            WritePartFile(root / "parts" / (stem + ".jxp"), random);
            images.push_back(root / "images" / (stem + ".jpg"));
            parts.push_back(root / "parts" / (stem + ".jxp"));
        }
    }
    ~Folders() {
        // The error_code form is used so that a failed removal does not throw out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    std::vector<fs::path> images;
    std::vector<fs::path> parts;
};

// The files are written on the first call and removed at program exit. Benchmarks that read them
// directly call this before their loop, or the first pass would include writing 60 large JPEGs.
Folders& Files() {
    static Folders folders;
    return folders;
}

// A browser showing exactly 5 x 6 cells of the folder's type.
std::unique_ptr<fixtures::SumbnailControl> MakeControl(int16_t type) {
    auto control = std::make_unique<fixtures::SumbnailControl>(Files().root);
    control->SetImageSize(100);
    control->SetFileType(type);
    // A provisional size: the cell and scroll bar sizes are read only after the control is shown
    // and laid out, and the second resize then fits the window to exactly 5 x 6 cells plus the
    // bar.
    control->resize(600, 600);
    control->show();
    control->ResizeCalc();
    const int scrollWidth = control->ScrollBar()->width();
    control->resize(kBenchColumns * control->Grid().CellWidth + scrollWidth,
                    kBenchRows * control->Grid().CellHeight);
    // Lets the pending show and resize events run here, so that they do not fall into the timed
    // part.
    QCoreApplication::processEvents();
    return control;
}

// Type 0 is the image folder and any other value the parts; the same number goes to SetFileType,
// so folder and type stay matched.
QString FolderOf(int16_t type) {
    return QString::fromStdString((Files().root / (type == 0 ? "images" : "parts")).string());
}

void ControlGridAndScroll(benchmark::State& state, int16_t type) {
    for (auto _ : state) {
        state.PauseTiming();
        // A new control for each pass, so that no thumbnail held by the previous one shortens the
        // work. Making it is kept out of the time.
        std::unique_ptr<fixtures::SumbnailControl> control = MakeControl(type);
        state.ResumeTiming();
        control->SetPath(FolderOf(type));
        // The bar counts rows: value 6 puts item 5 * 6 = 30 at the top, so the second 30 files
        // come into view.
        control->ScrollBar()->setValue(kBenchRows);
        state.PauseTiming();
        // Guards the comparison: with another column count, or a bar that stopped short of row 6,
        // the pass would show a different set of files than the plain run handles.
        if (control->TopIndex() != kBenchColumns * kBenchRows || control->Grid().ColCount != kBenchColumns)
            state.SkipWithError("the grid is not 5 x 6");
        // Destroyed while the timer is stopped; left to the end of the scope, the clean-up would
        // be counted.
        control.reset();
        state.ResumeTiming();
    }
}

void ControlScrollBack(benchmark::State& state, int16_t type) {
    std::unique_ptr<fixtures::SumbnailControl> control = MakeControl(type);
    control->SetPath(FolderOf(type));
    // Both pages are visited before the loop, so the timed scrolls only return to rows already
    // shown.
    control->ScrollBar()->setValue(kBenchRows);
    int value = 0;
    for (auto _ : state) {
        control->ScrollBar()->setValue(value);
        // Swaps between 0 and 6. The bar stands at 6 on entry and value starts at 0, so each
        // setValue is a real move; Qt ignores setting the value a bar already has.
        value = kBenchRows - value;
    }
}

void ImagesControl(benchmark::State& state) {
    ControlGridAndScroll(state, 0);
}
void ImagesPlainDecode(benchmark::State& state) {
    Files();
    for (auto _ : state)
        for (const fs::path& file : Files().images) {
            QImageReader reader(QString::fromStdString(file.string()));
            // The size comes from the file's header without decoding the picture. Keeping the
            // proportions, 4000 x 3000 becomes 100 x 75, and setting that before read lets the
            // JPEG decoder work at a reduced scale.
            const QSize full = reader.size();
            reader.setScaledSize(full.scaled(100, 100, Qt::KeepAspectRatio));
            benchmark::DoNotOptimize(reader.read());
        }
}
void ImagesScrollBack(benchmark::State& state) {
    ControlScrollBack(state, 0);
}
void PartsControl(benchmark::State& state) {
    ControlGridAndScroll(state, 1);
}
// Each file read into a layer, measured and drawn by DrawSheetLayer onto a 100-pixel square.
void PartsPlainRender(benchmark::State& state) {
    Files();
    model::Plan plan;
    sheet::CompanyInfoFunction company{[](int16_t) { return platform::Result<std::string>(std::string()); }};
    sheet::SheetTextCodes codes{plan, company};
    sheet::FigureSettings figures;
    sheet::NoFigureSource figureSource;
    model::PenStack pens;
    const sheet::SheetRenderContext context{plan, codes, company, figures, figureSource, pens, {}};
    for (auto _ : state)
        for (const fs::path& file : Files().parts) {
            // Each file gets a temporary layer that is released at the end of its turn, so the
            // shared plan does not gather layers from pass to pass.
            const model::SheetLayerIndex layer = model::NewTempSheetLayer(plan.sheet);
            sheet::PartSettings part;
            if (!sheet::LoadSheetFile(plan.sheet, file, layer, sheet::DataFolderOnly(Files().root), part))
                state.SkipWithError("load");
            sheet::ShowSheetLayer(plan.sheet, layer);
            model::BoundingBox box;
            sheet::GetSheetLayerExtent(plan.sheet, layer, box);
            // The longer side decides, so the part keeps its proportions on the square canvas. For
            // a side of 30000, side is 33000 and side / 22 is 1500: the view runs from 1500 before
            // the box to 33000 past its start, 345 units a pixel.
            const double side = 1.1 * std::max(box.max.x - box.min.x, box.max.y - box.min.y);
            platform::ImageCanvas canvas(QSize(100, 100));
            canvas.SetBorderStyle(platform::BorderStyle::None);
            canvas.Scale(static_cast<float>(box.min.x - side / 22), static_cast<float>(box.min.y - side / 22),
                         static_cast<float>(box.min.x + side), static_cast<float>(box.min.y + side));
            benchmark::DoNotOptimize(sheet::DrawSheetLayer(canvas, context, layer));
            benchmark::DoNotOptimize(canvas.Image().constBits());
            model::ReleaseSheetLayer(plan.sheet, layer);
        }
}
void PartsScrollBack(benchmark::State& state) {
    ControlScrollBack(state, 1);
}

BENCHMARK(ImagesControl)->Unit(benchmark::kMillisecond);
BENCHMARK(ImagesPlainDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(ImagesScrollBack)->Unit(benchmark::kMillisecond);
BENCHMARK(PartsControl)->Unit(benchmark::kMillisecond);
BENCHMARK(PartsPlainRender)->Unit(benchmark::kMillisecond);
BENCHMARK(PartsScrollBack)->Unit(benchmark::kMillisecond);

}  // namespace

// The browser is a widget: the application runs for the whole program.
int main(int argc, char** argv) {
    // The benchmarks here make widgets without creating an application themselves; Qt aborts on a
    // widget without one, so it has to exist before the first of them runs.
    return bench_support::RunWithApplication<QApplication>(argc, argv);
}
