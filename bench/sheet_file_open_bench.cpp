// Opening a sheet file of 10,000 entries onto the preview's page, with the window's redraw, beside the
// engine's own load of the same file into a fresh store.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/sheet_layer_slots.h"
#include "sheet/editor/sheet_files.h"
#include "sheet/editor/sheet_pointer_fixture.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_text_file.h"
#include "support/temp_dir.h"

namespace {

// Stays below the 32,760 entries that one layer's 16-bit list takes, as the whole form goes on a
// single layer.
constexpr int kEntries = 10000;

// Made on the first call and kept until the process ends, so the file written into it can serve
// each benchmark here.
const testing_support::TempDir& Folder() {
    static const testing_support::TempDir dir;
    return dir;
}

// The sheet is built and saved once, on the first call; later calls return the same path. The
// benchmarks call this before their loops, so the writing is never timed.
const std::filesystem::path& SheetFile() {
    static const std::filesystem::path file = [] {
        model::SheetStore store;
        const model::SheetLayerIndex layer = model::NewSheetLayer(store, "form");
        model::SetCurSheetLayer(store, layer);
        for (int i = 0; i < kEntries; ++i) {
            // Entries 1, 5, 9 and so on are texts: 2,500 texts among 7,500 lines.
            if (i % 4 == 1)
                sheet::AddSheetText(store, {i, 0}, {i + 500, 200}, "文字", {"ＭＳ ゴシック", 9}, 0, 0);
            else
                sheet::AddSheetLine(store, {i, 0}, {i, 1000}, 1, 0, 0);
        }
        const std::filesystem::path path = Folder() / "form.jxp";
        if (!sheet::SaveSheetFile(store, path, layer)) throw std::runtime_error("no sheet file");
        return path;
    }();
    return file;
}

// fileState is declared before files because members are initialised in that order and files is
// built from it.
struct OpenFixture : sheet_editor_testing::SheetPointerFixture {
    sheet_editor::SheetFileState fileState;
    sheet_editor::SheetFiles files{pw, fileState, nullptr};
};

void BM_CadFileOpen(benchmark::State& state) {
    const std::string path = SheetFile().string();
    for (auto _ : state) {
        state.PauseTiming();
        // A new fixture for each pass, so that an open never lands on a page the previous one
        // filled.
        auto f = std::make_unique<OpenFixture>();
        f->prompt.chosenPaths.push_back(path);
        state.ResumeTiming();
        if (sheet_editor::CadFileOpen(f->files) != sheet_editor::kFileDone) state.SkipWithError("not loaded");
        state.PauseTiming();
        // Freed here while the clock is stopped; left to the end of the scope, the destructor
        // would run inside the timed part.
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CadFileOpen)->Unit(benchmark::kMillisecond);

// The window's redraw of the page the open filled: the part of the open that is not the read.
void BM_RedrawOfTheOpenedPage(benchmark::State& state) {
    OpenFixture f;
    // One untimed open fills the page, and the loop then redraws that same page.
    f.prompt.chosenPaths.push_back(SheetFile().string());
    if (sheet_editor::CadFileOpen(f.files) != sheet_editor::kFileDone) state.SkipWithError("not loaded");
    for (auto _ : state) {
        if (!sheet_editor::AllDraw(f.w)) state.SkipWithError("not drawn");
    }
}
BENCHMARK(BM_RedrawOfTheOpenedPage)->Unit(benchmark::kMillisecond);

void BM_LoadSheetFile(benchmark::State& state) {
    const std::filesystem::path& path = SheetFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<model::SheetStore>();
        // The target layer is made before the clock restarts, leaving the load and its part
        // settings as the timed work.
        const model::SheetLayerIndex layer = model::NewSheetLayer(*store, "page");
        state.ResumeTiming();
        sheet::PartSettings part;
        if (!sheet::LoadSheetFile(*store, path, layer, {}, part)) state.SkipWithError("not loaded");
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSheetFile)->Unit(benchmark::kMillisecond);

}  // namespace
