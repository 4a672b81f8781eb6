// The Lisp heap beside TinyScheme (Debian's tinyscheme), in the same run: reading and printing 200
// expressions of about 1 KB each against its read and write of the same text, and a collection over a
// full heap against its (gc) over as many live cells. Its times are taken from runs of the program
// with its start-up (an empty program, or the same program without the timed part) subtracted.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "lisp/lisp_machine.h"
#include "lisp/lisp_reader.h"
#include "tinyscheme_peer.h"

namespace {

constexpr int kExpressions = 200;

// 200 expressions of about 1 KB: nested lists of symbols and integers of up to six digits.
const std::string& Text() {
    static const std::string text = [] {
        std::string out;
        unsigned seed = 12345;
        auto next = [&seed](unsigned n) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % n;
        };
        for (int e = 0; e < kExpressions; ++e) {
            const size_t start = out.size();
            out += "(item" + std::to_string(e);
            while (out.size() - start < 1000) {
                out += " (k" + std::to_string(next(50));
                for (int i = 0; i < 6; ++i) {
                    if (next(3) == 0) {
                        out += " " + std::to_string(next(1000000));
                    } else if (next(4) == 0) {
                        out += " (w" + std::to_string(next(200)) + " " + std::to_string(next(100)) + ")";
                    } else {
                        out += " w" + std::to_string(next(200));
                    }
                }
                out += ")";
            }
            out += ")\n";
        }
        return out;
    }();
    return text;
}

void BM_LispReadPrint(benchmark::State& state) {
    lisp::LispMachine m;
    // The reader takes spaces only as blanks: the lines are joined as file loading joins them.
    std::string joined = Text();
    for (char& c : joined) {
        if (c == '\n') c = ' ';
    }
    size_t printed = 0;
    for (auto _ : state) {
        std::string_view text = joined;
        std::string out;
        out.reserve(joined.size());
        while (!text.empty()) {
            const lisp::LispResult<lisp::LispValue> v = lisp::LispRead(m, text);
            if (!v.ok()) {
                state.SkipWithError(v.error().text.c_str());
                return;
            }
            const lisp::LispResult<std::string> p = lisp::LispPrint(m, v.value());
            if (!p.ok()) {
                state.SkipWithError(p.error().text.c_str());
                return;
            }
            out += p.value();
        }
        printed = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["printed_bytes"] = static_cast<double>(printed);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(joined.size()));
}
BENCHMARK(BM_LispReadPrint)->Unit(benchmark::kMillisecond);

// A machine whose cells are all live, held by one symbol: the live count. Each is (nil . next), as
// TinyScheme's list is built, whose numbers would be cells of their own.
int32_t FillHeap(lisp::LispMachine& m) {
    const lisp::LispValue keeper = lisp::LispMakeAtom(m, "keeper", lisp::LispInterning::Intern).value();
    for (;;) {
        const lisp::LispResult<lisp::LispValue> cell =
            lisp::LispCons(m, lisp::kLispNil, lisp::LispAtomOf(m, keeper).value()->value);
        if (!cell.ok()) break;
        static_cast<void>(lisp::LispSetValue(m, keeper, cell.value()));
    }
    return m.CellCapacity() - lisp::kLispReservedCells - lisp::LispCountFree(m).cells;
}

void BM_LispGcFullHeap(benchmark::State& state) {
    lisp::LispMachine m;
    const int32_t live = FillHeap(m);
    for (auto _ : state) benchmark::DoNotOptimize(lisp::LispGc(m));
    state.counters["live_cells"] = live;
}
BENCHMARK(BM_LispGcFullHeap)->Unit(benchmark::kMicrosecond);

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path f =
            std::filesystem::temp_directory_path() / ("lisp_heap_bench." + std::to_string(getpid()));
        std::filesystem::create_directories(f);
        std::ofstream(f / "data.txt") << Text();
        std::ofstream(f / "empty.scm") << "\n";
        return f;
    }();
    return folder;
}

std::filesystem::path Program(const std::string& file, const std::string& body) {
    const std::filesystem::path p = Folder() / file;
    std::ofstream(p) << body;
    return p;
}

void BM_TinySchemeReadWrite(benchmark::State& state) {
    constexpr int kPasses = 20;
    const std::filesystem::path program = Program("read_write.scm", R"(
(define (pass)
  (let ((p (open-input-file "data.txt")) (o (open-output-string)))
    (let loop ((x (read p)))
      (if (eof-object? x)
          (close-input-port p)
          (begin (write x o) (loop (read p)))))))
(define (passes n) (if (> n 0) (begin (pass) (passes (- n 1)))))
(passes )" + std::to_string(kPasses) + ")\n");
    std::filesystem::current_path(Folder());
    tinyscheme_peer::TimeTinyScheme(state, Folder() / "empty.scm", program, kPasses);
}
BENCHMARK(BM_TinySchemeReadWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TinySchemeGc(benchmark::State& state) {
    constexpr int kCollections = 200;
    lisp::LispMachine m;
    const int32_t live = FillHeap(m);
    const std::string build =
        "(define (build n acc) (if (= n 0) acc (build (- n 1) (cons '() acc))))\n(define big (build " +
        std::to_string(live) + " '()))\n";
    const std::string collect = "(define (collect n) (if (> n 0) (begin (gc) (collect (- n 1)))))\n";
    const std::filesystem::path base = Program("gc0.scm", build + collect + "(collect 0)\n");
    const std::filesystem::path program =
        Program("gc.scm", build + collect + "(collect " + std::to_string(kCollections) + ")\n");
    tinyscheme_peer::TimeTinyScheme(state, base, program, kCollections);
    state.counters["live_cells"] = live;
}
BENCHMARK(BM_TinySchemeGc)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

}  // namespace
