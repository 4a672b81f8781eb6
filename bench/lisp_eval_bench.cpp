// The evaluator beside TinyScheme, in the same run and on the same programs: (fib 20), and a list
// program of 200 rounds that builds 500 pairs, maps them, finds one and removes it, with the same
// list walks written out in each language. TinyScheme's start-up (the program without the timed call) is
// subtracted. The number atoms the built-ins make must come without a heap allocation.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <string_view>

#include "lisp/lisp_eval.h"
#include "lisp/lisp_load.h"
#include "lisp/lisp_machine.h"
#include "lisp/lisp_reader.h"
#include "tinyscheme_peer.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr const char* kOurFib = "(de fib (n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2)))))";
constexpr const char* kSchemeFib = "(define (fib n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2)))))\n";

constexpr int kRounds = 200;
// The list walks are written out in the program on both sides, the same loops: TinyScheme's map and
// assoc are Scheme of its init file, and it has no remove, so built-ins on our side alone would
// measure the two differently.
constexpr const char* kOurList =
    "(de walk-map (fn x) (setq acc nil) "
    "(while x (setq acc (cons (funcall fn (car x)) acc)) (setq x (cdr x))) acc) "
    "(de walk-assoc (k x) (while (and x (null (equal (car (car x)) k))) (setq x (cdr x))) (car x)) "
    "(de walk-remove (e x) (setq acc nil) "
    "(while x (if (equal (car x) e) nil (setq acc (cons (car x) acc))) (setq x (cdr x))) acc) "
    "(de walk-length (x) (setq n 0) (while x (setq n (+ n 1)) (setq x (cdr x))) n) "
    "(de one-round () (setq l nil) (setq i 0) "
    "(while (< i 500) (setq l (cons (cons i (* i 2)) l)) (setq i (+ i 1))) "
    "(setq m (walk-map '(lambda (p) (cons (car p) (+ (cdr p) 1))) l)) "
    "(setq f (walk-assoc 250 m)) (setq m (walk-remove f m))) "
    "(de rounds (k) (setq r 0) (while (< r k) (one-round) (setq r (+ r 1))) (walk-length m))";
constexpr const char* kSchemeList =
    "(define l '()) (define i 0) (define m '()) (define f '())\n"
    "(define (walk-map fn x) (let loop ((x x) (acc '()))\n"
    "  (if (null? x) acc (loop (cdr x) (cons (fn (car x)) acc)))))\n"
    "(define (walk-assoc k x) (let loop ((x x))\n"
    "  (if (and (pair? x) (not (equal? (car (car x)) k))) (loop (cdr x)) (if (pair? x) (car x) '()))))\n"
    "(define (walk-remove e x) (let loop ((x x) (acc '()))\n"
    "  (if (null? x) acc (loop (cdr x) (if (equal? (car x) e) acc (cons (car x) acc))))))\n"
    "(define (walk-length x) (let loop ((x x) (n 0)) (if (null? x) n (loop (cdr x) (+ n 1)))))\n"
    "(define (one-round) (set! l '()) (set! i 0)\n"
    "  (let loop () (if (< i 500) (begin (set! l (cons (cons i (* i 2)) l)) (set! i (+ i 1)) (loop))))\n"
    "  (set! m (walk-map (lambda (p) (cons (car p) (+ (cdr p) 1))) l))\n"
    "  (set! f (walk-assoc 250 m)) (set! m (walk-remove f m)))\n"
    "(define (rounds k) (let loop ((r 0)) (if (< r k) (begin (one-round) (loop (+ r 1))))))\n";

// A machine with the shipped names and the programs' definitions.
struct Interpreter {
    Interpreter() {
        lisp::LispStartUp(m, KEST_LISP_PROGRAM_FOLDER);
        Run(kOurFib);
        Run(kOurList);
    }
    lisp::LispValue Run(std::string_view text) {
        lisp::LispValue v = lisp::kLispNil;
        while (!text.empty()) v = lisp::LispEvalSafe(m, lisp::LispRead(m, text).value());
        return v;
    }
    lisp::LispMachine m;
};

void BM_LispFib20(benchmark::State& state) {
    Interpreter lisp;
    lisp::LispValue v = lisp::kLispNil;
    for (auto _ : state) benchmark::DoNotOptimize(v = lisp.Run("(fib 20)"));
    state.SetLabel(lisp::LispPrint(lisp.m, v).value());
}
BENCHMARK(BM_LispFib20)->Unit(benchmark::kMillisecond);

void BM_LispListRounds(benchmark::State& state) {
    Interpreter lisp;
    const std::string call = "(rounds " + std::to_string(kRounds) + ")";
    lisp::LispValue v = lisp::kLispNil;
    for (auto _ : state) benchmark::DoNotOptimize(v = lisp.Run(call));
    state.SetLabel(lisp::LispPrint(lisp.m, v).value());
}
BENCHMARK(BM_LispListRounds)->Unit(benchmark::kMillisecond);

// Heap allocations per number atom made by the arithmetic, once the atom table has grown.
void BM_LispNumberAllocations(benchmark::State& state) {
    lisp::LispMachine m;
    constexpr int kNumbers = 20000;
    for (int i = 0; i < kNumbers; ++i) benchmark::DoNotOptimize(lisp::LispMakeNumber(m, 1.5f * i).value());
    lisp::LispGc(m);
    long made = 0;
    long allocated = 0;
    for (auto _ : state) {
        const long before = allocations.load();
        for (int i = 0; i < 10000; ++i) benchmark::DoNotOptimize(lisp::LispMakeNumber(m, 0.25f * i).value());
        allocated += allocations.load() - before;
        made += 10000;
        state.PauseTiming();
        lisp::LispGc(m);
        state.ResumeTiming();
    }
    state.counters["allocations_per_number"] = static_cast<double>(allocated) / static_cast<double>(made);
}
BENCHMARK(BM_LispNumberAllocations)->Unit(benchmark::kMicrosecond);

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path f =
            std::filesystem::temp_directory_path() / ("lisp_eval_bench." + std::to_string(getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

std::filesystem::path Program(const std::string& file, const std::string& body) {
    const std::filesystem::path p = Folder() / file;
    std::ofstream(p) << body;
    return p;
}

void BM_TinySchemeFib20(benchmark::State& state) {
    const std::filesystem::path base = Program("fib0.scm", kSchemeFib);
    const std::filesystem::path program =
        Program("fib.scm", std::string(kSchemeFib) + "(display (fib 20))\n");
    tinyscheme_peer::TimeTinyScheme(state, base, program, 1);
}
BENCHMARK(BM_TinySchemeFib20)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TinySchemeListRounds(benchmark::State& state) {
    const std::filesystem::path base = Program("list0.scm", kSchemeList);
    const std::filesystem::path program =
        Program("list.scm", std::string(kSchemeList) + "(rounds " + std::to_string(kRounds) +
                                ") (display (walk-length m))\n");
    tinyscheme_peer::TimeTinyScheme(state, base, program, 1);
}
BENCHMARK(BM_TinySchemeListRounds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
