// CP932 <-> UTF-8 on the texts a plan holds: short room names, mixed labels, and a long note.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text_codec.h"

namespace {

std::string Repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

// UTF-8 forms; the CP932 forms are made from them.
const std::string& Utf8Text(int which) {
    static const std::string texts[] = {
        "洋室",                                        // 2 Japanese characters
        "洋室A-12 和室3",                              // 10 characters, mixed
        "",                                            // empty
        "LDK room 2F north",                           // ASCII
        Repeat("和室洋室玄関", 100 / 6) + "廊下廊下",  // 200 bytes in CP932
    };
    return texts[which];
}

void SetName(benchmark::State& state) {
    static const char* names[] = {"japanese2", "mixed10", "empty", "ascii", "japanese200"};
    state.SetLabel(names[state.range(0)]);
}

void BM_FromCp932(benchmark::State& state) {
    const std::string cp932 = platform::ToCp932(Utf8Text(static_cast<int>(state.range(0))));
    SetName(state);
    for (auto _ : state) {
        std::string out = platform::FromCp932(cp932);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(cp932.size()));
}

void BM_ToCp932(benchmark::State& state) {
    const std::string& utf8 = Utf8Text(static_cast<int>(state.range(0)));
    SetName(state);
    for (auto _ : state) {
        std::string out = platform::ToCp932(utf8);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(utf8.size()));
}

BENCHMARK(BM_FromCp932)->DenseRange(0, 4);
BENCHMARK(BM_ToCp932)->DenseRange(0, 4);

}  // namespace
