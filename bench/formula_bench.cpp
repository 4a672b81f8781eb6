// The tatami count of a room label, half-mat rounded, evaluated for a room whose area changes every
// time: our formula tree against muParser's bytecode on the same expression and the same inputs.
// Both must give the same numbers, and our evaluation must not allocate.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "summary/formula_eval.h"
#include "summary/formula_parser.h"
#include "summary/formula_tables.h"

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

constexpr const char* kOurs = "~(k1006=0,0),(1,int(k1002/(2*k1006*k1006)*2)/2)";
constexpr const char* kTheirs = "m==0 ? 0 : int(a/(2*m*m)*2)/2";
constexpr int kRooms = 4096;
constexpr int kEvaluations = 1000000;

struct Room {
    double area;    // m²
    double module;  // m; now and then a room measured without one
};

const std::vector<Room>& Rooms() {
    static const std::vector<Room> rooms = [] {
        std::vector<Room> r;
        for (int i = 0; i < kRooms; ++i)
            r.push_back({2.5 + 0.01234 * i, i % 7 == 0 ? 0.0 : (i % 3 ? 0.91 : 1.0)});
        return r;
    }();
    return rooms;
}

struct RoomValues : summary::FormulaValues {
    Room room{};
    bool GetFormulaQuantity(int16_t n, double& value) override {
        value = n == 1002 ? room.area : n == 1006 ? room.module : 0.0;
        return true;
    }
    bool GetSysValue(int16_t, double& value) override {
        value = 0;
        return true;
    }
};

double Floor(double v) {
    return std::floor(v);
}

struct Theirs {
    mu::Parser parser;
    double a = 0, m = 0;
    Theirs() {
        parser.DefineVar("a", &a);
        parser.DefineVar("m", &m);
        parser.DefineFun("int", Floor);
        parser.SetExpr(kTheirs);
    }
    double Eval(const Room& r) {
        a = r.area;
        m = r.module;
        return parser.Eval();
    }
};

struct Ours {
    summary::FormulaTables tables;
    RoomValues values;
    int16_t root = summary::ParseFormulaText(tables, kOurs);
    double Eval(const Room& r) {
        values.room = r;
        const platform::Result<double> v = summary::EvalFormulaNode(tables, values, root);
        return v ? v.value() : std::nan("");
    }
};

// The two agree on every room, exactly.
bool Agree(benchmark::State& state) {
    Ours ours;
    Theirs theirs;
    for (const Room& r : Rooms()) {
        if (ours.Eval(r) != theirs.Eval(r)) {
            state.SkipWithError("the two evaluations differ");
            return false;
        }
    }
    return true;
}

void BM_HalfMatTatami_Ours(benchmark::State& state) {
    if (!Agree(state)) return;
    Ours ours;
    const std::vector<Room>& rooms = Rooms();
    for (const Room& r : rooms) ours.Eval(r);  // the first evaluations size the scratch storage
    int i = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ours.Eval(rooms[i]));
        i = (i + 1) & (kRooms - 1);
    }
    const long allocated = allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(allocated);
    if (allocated != 0) state.SkipWithError("evaluation allocated");
}

void BM_HalfMatTatami_MuParser(benchmark::State& state) {
    if (!Agree(state)) return;
    Theirs theirs;
    const std::vector<Room>& rooms = Rooms();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(theirs.Eval(rooms[i]));
        i = (i + 1) & (kRooms - 1);
    }
}

BENCHMARK(BM_HalfMatTatami_Ours)->Iterations(kEvaluations);
BENCHMARK(BM_HalfMatTatami_MuParser)->Iterations(kEvaluations);

}  // namespace
