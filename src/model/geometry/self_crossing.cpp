#include "model/geometry/self_crossing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace model {
namespace {

// A crossing is the meeting point of the two lines, rounded, and lies at most 2 units past each
// segment's ends along its dominant axis: within 2.5 units of each segment's box in x and y, and
// within 6.6 of the segment by the distance tests alone. The grid looks a little further.
constexpr int64_t kReach = 8;

struct Edge {
    Point a, b;
    int64_t minX, minY, maxX, maxY;  // the segment's box widened by kReach
};

struct Grid {
    int64_t originX = 0, originY = 0;
    int64_t cell = 1;
    int64_t columns = 1, rows = 1;

    int64_t Column(int64_t x) const { return std::clamp<int64_t>((x - originX) / cell, 0, columns - 1); }
    int64_t Row(int64_t y) const { return std::clamp<int64_t>((y - originY) / cell, 0, rows - 1); }
};

// The cells of the edge's widened segment, row by row: a long slanting edge covers its own cells, not
// its whole box.
template <typename Visit>
void ForEachCell(const Grid& g, const Edge& e, Visit&& visit) {
    const int64_t r0 = g.Row(e.minY), r1 = g.Row(e.maxY);
    const double ax = e.a.x, ay = e.a.y, dx = double(e.b.x) - e.a.x, dy = double(e.b.y) - e.a.y;
    const auto xAt = [&](int64_t y) { return dy == 0 ? ax : ax + (double(y) - ay) * dx / dy; };
    const int64_t segMinY = e.minY + kReach, segMaxY = e.maxY - kReach;
    for (int64_t r = r0; r <= r1; ++r) {
        const int64_t bandLow = g.originY + r * g.cell, bandHigh = bandLow + g.cell - 1;
        const int64_t yLow = std::max(bandLow - kReach, segMinY),
                      yHigh = std::min(bandHigh + kReach, segMaxY);
        int64_t xLow = e.minX, xHigh = e.maxX;
        if (dy != 0 && yLow <= yHigh) {
            const double x1 = xAt(yLow), x2 = xAt(yHigh);
            // One unit more each way for the rounding of the divisions.
            xLow = std::max(xLow, int64_t(std::floor(std::min(x1, x2))) - kReach - 1);
            xHigh = std::min(xHigh, int64_t(std::ceil(std::max(x1, x2))) + kReach + 1);
        }
        for (int64_t c = g.Column(xLow), c1 = g.Column(xHigh); c <= c1; ++c) visit(r * g.columns + c);
    }
}

Grid GridOver(const std::vector<Edge>& edges) {
    Grid g;
    int64_t maxX = INT64_MIN, maxY = INT64_MIN;
    g.originX = g.originY = INT64_MAX;
    for (const Edge& e : edges) {
        g.originX = std::min(g.originX, e.minX);
        g.originY = std::min(g.originY, e.minY);
        maxX = std::max(maxX, e.maxX);
        maxY = std::max(maxY, e.maxY);
    }
    const double width = double(maxX - g.originX + 1), height = double(maxY - g.originY + 1);
    const double m = double(edges.size());
    // About one cell per edge, and never more columns or rows than edges.
    const double cell = std::max({std::sqrt(width * height / m), width / m, height / m, 1.0});
    g.cell = int64_t(std::ceil(cell));
    g.columns = (maxX - g.originX) / g.cell + 1;
    g.rows = (maxY - g.originY) / g.cell + 1;
    return g;
}

bool BoxesMeet(const Edge& e, const Edge& f) {
    return e.minX <= f.maxX && f.minX <= e.maxX && e.minY <= f.maxY && f.minY <= e.maxY;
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
        if (a.x == b.x && a.y == b.y) continue;
        edges.push_back({a, b, int64_t{std::min(a.x, b.x)} - kReach, int64_t{std::min(a.y, b.y)} - kReach,
                         int64_t{std::max(a.x, b.x)} + kReach, int64_t{std::max(a.y, b.y)} + kReach});
    }
    if (edges.size() < 2) return false;

    const Grid g = GridOver(edges);
    std::vector<uint32_t> start(size_t(g.columns * g.rows) + 1, 0);
    for (const Edge& e : edges) ForEachCell(g, e, [&](int64_t cell) { ++start[size_t(cell) + 1]; });
    for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
    std::vector<uint32_t> members(start.back());
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (uint32_t i = 0; i < edges.size(); ++i)
        ForEachCell(g, edges[i], [&](int64_t cell) { members[fill[size_t(cell)]++] = i; });

    // Each pair is judged once, by its lower edge, in the first cell the two share.
    std::vector<uint8_t> crossings(edges.size(), 0);
    std::vector<uint32_t> seenBy(edges.size(), UINT32_MAX);
    for (uint32_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        bool crossed = false;
        ForEachCell(g, e, [&](int64_t cell) {
            if (crossed) return;
            for (uint32_t at = start[size_t(cell)]; at < start[size_t(cell) + 1]; ++at) {
                const uint32_t j = members[at];
                if (j <= i || seenBy[j] == i) continue;
                seenBy[j] = i;
                const Edge& f = edges[j];
                if (!BoxesMeet(e, f)) continue;
                if (EdgeCrossedBy(f.a, f.b, e.a, e.b) && ++crossings[i] > 2) crossed = true;
                if (EdgeCrossedBy(e.a, e.b, f.a, f.b) && ++crossings[j] > 2) crossed = true;
                if (crossed) return;
            }
        });
        if (crossed) return true;
    }
    return false;
}

}  // namespace model
