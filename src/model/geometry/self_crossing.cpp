#include "model/geometry/self_crossing.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace model {
namespace {

// A crossing is the meeting point of the two lines, rounded, and lies at most 2 units past each
// segment's ends along its dominant axis: within 2.5 units of each segment's box in x and y, and
// within 6.6 of the segment by the distance tests alone. Boxes are widened a little further.
constexpr int64_t kReach = 8;

struct Edge {
    Point a, b;
    int64_t minX, minY, maxX, maxY;  // the segment's box widened by kReach
};

bool BoxesMeet(const Edge& e, const Edge& f) {
    return e.minX <= f.maxX && f.minX <= e.maxX && e.minY <= f.maxY && f.minY <= e.maxY;
}

// A run of consecutive edges along which x never turns back and neither does y, as the outline
// runs: the boxes of its edges follow one another, so an edge meets only the next few of its run.
struct Run {
    uint32_t first = 0, end = 0;
    int sx = 0, sy = 0;  // -1, 0 or 1 per axis
    int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
};

int Sign(int64_t v) {
    return (v > 0) - (v < 0);
}

class Counter {
  public:
    explicit Counter(const std::vector<Edge>& edges) : edges_(edges), crossings_(edges.size(), 0) {}

    // Counts the crossings of each edge by the other, in both directions; true once an edge has more
    // than two.
    bool Judge(uint32_t i, uint32_t j) {
        const Edge& e = edges_[i];
        const Edge& f = edges_[j];
        if (!BoxesMeet(e, f)) return false;
        bool byF, byE;
        if (SharesEnd(e, f)) {
            // The lines meet exactly at the shared end unless they are parallel, whichever is asked.
            byF = byE = __int128{int64_t{e.b.x} - e.a.x} * (int64_t{f.b.y} - f.a.y) !=
                        __int128{int64_t{e.b.y} - e.a.y} * (int64_t{f.b.x} - f.a.x);
        } else {
            byF = EdgeCrossedBy(f.a, f.b, e.a, e.b);
            byE = EdgeCrossedBy(e.a, e.b, f.a, f.b);
        }
        // Both counts grow whatever the first says.
        const bool overI = byF && ++crossings_[i] > 2;
        const bool overJ = byE && ++crossings_[j] > 2;
        return overI || overJ;
    }

  private:
    static bool SharesEnd(const Edge& e, const Edge& f) {
        return e.a == f.a || e.a == f.b || e.b == f.a || e.b == f.b;
    }

    const std::vector<Edge>& edges_;
    std::vector<uint8_t> crossings_;
};

std::vector<Run> RunsOf(const std::vector<Edge>& edges) {
    std::vector<Run> runs;
    for (uint32_t k = 0; k < edges.size(); ++k) {
        const Edge& e = edges[k];
        const int ex = Sign(int64_t{e.b.x} - e.a.x), ey = Sign(int64_t{e.b.y} - e.a.y);
        // Consecutive edges share their vertex: zero-length edges are left out, not their ends.
        if (runs.empty() || ex * runs.back().sx < 0 || ey * runs.back().sy < 0) runs.push_back({k, k});
        Run& r = runs.back();
        r.end = k + 1;
        if (ex != 0) r.sx = ex;
        if (ey != 0) r.sy = ey;
        r.minX = std::min(r.minX, e.minX);
        r.minY = std::min(r.minY, e.minY);
        r.maxX = std::max(r.maxX, e.maxX);
        r.maxY = std::max(r.maxY, e.maxY);
    }
    return runs;
}

// Within a run the gap between an edge and a later one only grows.
bool JudgeWithinRun(Counter& counter, const std::vector<Edge>& edges, const Run& r) {
    for (uint32_t k = r.first; k < r.end; ++k)
        for (uint32_t m = k + 1; m < r.end; ++m) {
            const Point end = edges[k].b, start = edges[m].a;
            if (std::abs(int64_t{start.x} - end.x) > 2 * kReach ||
                std::abs(int64_t{start.y} - end.y) > 2 * kReach)
                break;
            if (counter.Judge(k, m)) return true;
        }
    return false;
}

// The edges of two runs whose boxes overlap along one axis, found by walking both runs in the order
// of that axis, along which both their starts and their ends are sorted.
bool JudgeBetweenRuns(Counter& counter, const std::vector<Edge>& edges, const Run& p, const Run& q) {
    const bool alongX = (p.maxX - p.minX) + (q.maxX - q.minX) >= (p.maxY - p.minY) + (q.maxY - q.minY);
    const auto low = [&](uint32_t k) { return alongX ? edges[k].minX : edges[k].minY; };
    const auto high = [&](uint32_t k) { return alongX ? edges[k].maxX : edges[k].maxY; };
    const auto at = [&](const Run& r, uint32_t i) {
        return (alongX ? r.sx : r.sy) < 0 ? r.end - 1 - i : r.first + i;
    };
    const uint32_t qCount = q.end - q.first;
    uint32_t from = 0, to = 0;
    for (uint32_t i = 0; i < p.end - p.first; ++i) {
        const uint32_t k = at(p, i);
        while (from < qCount && high(at(q, from)) < low(k)) ++from;
        to = std::max(to, from);
        while (to < qCount && low(at(q, to)) <= high(k)) ++to;
        for (uint32_t j = from; j < to; ++j)
            if (counter.Judge(k, at(q, j))) return true;
    }
    return false;
}

}  // namespace

bool OutlineCrossesItself(std::span<const Point> points, PolylineShape shape) {
    const size_t n = points.size();
    if (n <= 2) return false;
    const size_t count = shape == PolylineShape::Open ? n - 1 : n;
    // A zero-length edge neither crosses nor is crossed.
    std::vector<Edge> edges;
    edges.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        const Point a = points[k], b = points[(k + 1) % n];
        if (a == b) continue;
        edges.push_back({a, b, int64_t{std::min(a.x, b.x)} - kReach, int64_t{std::min(a.y, b.y)} - kReach,
                         int64_t{std::max(a.x, b.x)} + kReach, int64_t{std::max(a.y, b.y)} + kReach});
    }
    if (edges.size() < 2) return false;

    Counter counter(edges);
    const std::vector<Run> runs = RunsOf(edges);
    for (const Run& r : runs)
        if (JudgeWithinRun(counter, edges, r)) return true;
    // Pairs of runs by a sweep over their boxes in x.
    std::vector<uint32_t> order(runs.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](uint32_t i, uint32_t j) { return runs[i].minX < runs[j].minX; });
    for (size_t i = 0; i < order.size(); ++i) {
        const Run& p = runs[order[i]];
        for (size_t j = i + 1; j < order.size() && runs[order[j]].minX <= p.maxX; ++j) {
            const Run& q = runs[order[j]];
            if (q.minY <= p.maxY && p.minY <= q.maxY && JudgeBetweenRuns(counter, edges, p, q)) return true;
        }
    }
    return false;
}

}  // namespace model
