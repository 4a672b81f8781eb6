// Writing and reading a plan of 30,000 elements and 1,000 sheet layers, against one buffered write
// and one buffered read of the same bytes. Goal: each direction within 3 times its plain-file peer.
// The save is durable (synced before the rename), so its peer is shown both with and without a sync.
// Each read benchmark reads a copy of the plan's bytes of its own, which no write benchmark touches.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "model/app.h"
#include "model/new_plan.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/records/kind_records.h"
#include "model/records/line_records.h"
#include "model/sheet_layer_slots.h"
#include "platform/atomic_file.h"
#include "platform/prompt.h"
#include "platform/settings_store.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_services_impl.h"

namespace {

using namespace model;

constexpr int kElements = 30000;
constexpr int kSheetLayers = 1000;

// A sheet block of no layers, to show the part of the plan model alone.
class EmptySheetBlock : public SheetServices {
  public:
    void ResetSheetWorkspace(Plan& plan) override { plan.sheet = SheetStore{}; }
    void SaveSheetBlock(const Plan&, platform::ByteWriter& out) override { out.WriteBytes("VERS"); }
    platform::Status LoadSheetBlock(Plan&, platform::ByteReader& in) override {
        in.ReadBytes(4, "sheet block");
        return in.status();
    }
};

struct Bench {
    std::filesystem::path folder;
    platform::SilentPrompt prompt{platform::PromptAnswer::Ok};
    platform::SettingsStore settings;
    App app;
    sheet::SheetEngineServices sheet;
    NoSheetRows rows;
    std::unique_ptr<Plan> plan = std::make_unique<Plan>();
    std::filesystem::path file;
    std::string bytes;

    Bench() : folder(MakeFolder()), settings(folder / "settings.ini"), app(prompt, settings) {
        app.dataFolder = folder;
        file = folder / "bench.jxz";
        ResetPlanData(app, *plan, sheet);
        AddElements();
        AddSheetLayers();
        if (!WritePlanFile(app, *plan, file, sheet, rows, SaveMode::KeepModified))
            throw std::runtime_error("the plan could not be written");
        bytes = platform::ReadWholeFile(file).value();
        Plan check;
        if (platform::Result<PlanFileRead> s = ReadPlanBytes(app, check, bytes, sheet, rows); !s)
            throw std::runtime_error("the plan could not be read: " + s.error().message);
    }
    ~Bench() { std::filesystem::remove_all(folder); }

    // A file of the plan's bytes that only the calling read benchmark opens: the write benchmarks
    // rewrite `file`, one of them without the sheet block.
    std::filesystem::path IntactCopy(const char* name) const {
        const std::filesystem::path copy = folder / name;
        std::FILE* f = std::fopen(copy.c_str(), "wb");
        if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
            std::fclose(f) != 0)
            throw std::runtime_error("the read file could not be written");
        return copy;
    }

    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "plan_file_bench.XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }

    // Rooms, walls and lines with their records over the two floors, four corners each.
    void AddElements() {
        for (int n = 0; n < kElements; ++n) {
            const LayerIndex layer{
                static_cast<int16_t>(n % 2 == 0 ? LayerRoom1 + n % 3 : LayerGaisyu1 + n % 3)};
            const auto e = NewElement(*plan, layer);
            if (e == kNoElement) throw std::runtime_error("element pool full");
            PlanElement& el = plan->elements.At(e);
            const int32_t x = (n % 100) * 910;
            const int32_t y = (n / 100) * 910;
            plan->elements.WritePoints(e) = {{x, y}, {x + 910, y}, {x + 910, y + 910}, {x, y + 910}};
            el.Count = 4;
            switch (n % 3) {
                case 0:
                    el.Flags = KindCode(KindRoom);
                    el.KindIndex = NewRoomRecord(*plan, e);
                    plan->records.RoomRecords[el.KindIndex].LabelText = "洋室";
                    break;
                case 1:
                    el.Flags = KindCode(KindKabe);
                    el.KindIndex = NewKabeRecord(*plan);
                    break;
                case 2:
                    el.Flags = KindCode(KindLine);
                    el.KindIndex = AllocLineRecord(*plan, e);
                    break;
            }
        }
    }

    void AddSheetLayers() {
        SheetStore& s = plan->sheet;
        for (int i = 0; i < kSheetLayers; ++i) {
            SetCurSheetLayer(s, NewSheetLayer(s, ":b" + std::to_string(200 + i)));
            for (int k = 0; k < 4; ++k) sheet::AddSheetLine(s, {0, k * 100}, {1000, k * 100}, 1, 0, 1);
            sheet::AddSheetText(s, {0, 0}, {900, 300}, "備品", {"ＭＳ ゴシック", 9, false}, 0, 0);
        }
        SetCurSheetLayer(s, model::kNoSheetLayer);
    }
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

void PlanWrite(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            WritePlanFile(b.app, *b.plan, b.file, b.sheet, b.rows, SaveMode::KeepModified));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}

void PlanWriteWithoutSheetBlock(benchmark::State& state) {
    Bench& b = Shared();
    EmptySheetBlock none;
    for (auto _ : state)
        benchmark::DoNotOptimize(WritePlanFile(b.app, *b.plan, b.file, none, b.rows, SaveMode::KeepModified));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}

void BufferedWrite(benchmark::State& state, bool sync) {
    Bench& b = Shared();
    const std::filesystem::path peer = b.folder / "peer.bin";
    for (auto _ : state) {
        std::FILE* f = std::fopen(peer.c_str(), "wb");
        std::fwrite(b.bytes.data(), 1, b.bytes.size(), f);
        std::fflush(f);
        if (sync) ::fsync(fileno(f));
        std::fclose(f);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}

void PlanRead(benchmark::State& state) {
    Bench& b = Shared();
    const std::filesystem::path file = b.IntactCopy("plan_read.jxz");
    for (auto _ : state) {
        Plan plan;
        if (!ReadPlanFile(b.app, plan, file, b.sheet, b.rows)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(plan.elements.ElementCapacity);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}

// The same with each read plan destroyed outside the timing: what reading alone costs, apart from
// freeing the plan it replaces.
void PlanReadAlone(benchmark::State& state) {
    Bench& b = Shared();
    const std::filesystem::path file = b.IntactCopy("plan_read_alone.jxz");
    for (auto _ : state) {
        auto plan = std::make_unique<Plan>();
        if (!ReadPlanFile(b.app, *plan, file, b.sheet, b.rows)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(plan->elements.ElementCapacity);
        state.PauseTiming();
        plan.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}

void BufferedRead(benchmark::State& state) {
    Bench& b = Shared();
    const std::filesystem::path file = b.IntactCopy("buffered_read.jxz");
    std::string buffer(b.bytes.size(), '\0');
    for (auto _ : state) {
        std::FILE* f = std::fopen(file.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), f));
        std::fclose(f);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}

// The least a reader of this plan model can do: the buffered read into memory of its own, then every
// byte of the element table and the large record tables written once, copied from the file's bytes.
// What PlanRead takes beyond this is decoding.
void ReadIntoTablesFloor(benchmark::State& state) {
    Bench& b = Shared();
    const Plan& p = *b.plan;
    const size_t tableBytes = p.elements.ElementPool.size() * sizeof(PlanElement) +
                              p.records.RoomRecords.Records.size() * sizeof(RoomRecord) +
                              p.records.KabeRecords.Records.size() * sizeof(KabeRecord) +
                              p.records.LineRecords.Records.size() * sizeof(LineRecord);
    const std::filesystem::path file = b.IntactCopy("floor_read.jxz");
    for (auto _ : state) {
        auto buffer = std::make_unique_for_overwrite<char[]>(b.bytes.size());
        std::FILE* f = std::fopen(file.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(buffer.get(), 1, b.bytes.size(), f));
        std::fclose(f);
        auto tables = std::make_unique_for_overwrite<char[]>(tableBytes);
        for (size_t at = 0; at < tableBytes; at += b.bytes.size())
            std::memcpy(tables.get() + at, buffer.get(), std::min(b.bytes.size(), tableBytes - at));
        benchmark::DoNotOptimize(tables.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}

}  // namespace

BENCHMARK(PlanWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanWriteWithoutSheetBlock)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BufferedWrite, unsynced, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BufferedWrite, synced, true)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanRead)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanReadAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BufferedRead)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadIntoTablesFloor)->Unit(benchmark::kMillisecond);
