#include "elements/roofs/roof_shrink.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "model/geometry/geometry.h"
#include "model/geometry/geometry_arith.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/outline/gaisyu_set_steps.h"

namespace roofs {

namespace {

using model::Point;

constexpr int kYaneMergeReach = 5;
constexpr int16_t kYaneSplitReach = 3;
constexpr int kYaneInheritReach = 3;

// Newell's normal of the triangle over (x, height, y), unit length, and the plane through its first point.
YaneEdgePlane YanePlaneThrough(const std::array<std::array<double, 3>, 3>& p) {
    double n[3] = {0, 0, 0};
    for (size_t k = 0; k < 3; ++k) {
        const std::array<double, 3>& i = p[(k + 2) % 3];
        const std::array<double, 3>& j = p[k];
        n[0] += (i[1] - j[1]) * (i[2] + j[2]);
        n[1] += (i[2] - j[2]) * (i[0] + j[0]);
        n[2] += (i[0] - j[0]) * (i[1] + j[1]);
    }
    const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!(l > 0)) throw YaneGenerationError("an eaves edge has no length");
    YaneEdgePlane f{n[0] / l, n[1] / l, n[2] / l, 0};
    f.d = -(f.a * p[0][0] + f.b * p[0][1] + f.c * p[0][2]);
    return f;
}

double RunPer100(double koubai) {
    return koubai == 0 ? 0.0 : 1000.0 / koubai;
}

// Every vertex moved to height h along its rising direction; positions and origins restart.
void MoveYaneVertices(YaneWork& work, const YaneWorkPolygon& p, double h) {
    work.positions.clear();
    work.origins.clear();
    std::span<YaneWorkVertex> v = work.VerticesOf(p);
    for (size_t i = 0; i < v.size(); ++i) {
        const double run = h - v[i].Z;
        v[i].MovedX = model::RoundLong(v[i].X + v[i].DirX / v[i].DirZ * run);
        v[i].MovedY = model::RoundLong(v[i].Y + v[i].DirY / v[i].DirZ * run);
        work.positions.push_back({v[i].MovedX, v[i].MovedY});
        work.origins.push_back(static_cast<int32_t>(i));
    }
}

// Positions within the reach of an earlier one snap to it.
bool MergeYanePositions(YaneWork& work) {
    bool changed = false;
    std::vector<Point>& pos = work.positions;
    const size_t m = pos.size();
    for (size_t a = 0; a < m; ++a) {
        const Point q = pos[a];
        for (size_t b = 0; b < m; ++b) {
            if (b == a) continue;
            if (std::abs(q.x - pos[b].x) <= kYaneMergeReach && std::abs(q.y - pos[b].y) <= kYaneMergeReach) {
                pos[b] = q;
                changed = true;
            }
        }
    }
    return changed;
}

struct YaneSplitResult {
    bool changed = false;
    bool guardHit = false;
};

// A vertex that started inside an edge's line and now lies on the edge is copied into it.
YaneSplitResult SplitYanePositions(YaneWork& work, std::span<const YaneWorkVertex> v) {
    YaneSplitResult result;
    std::vector<Point>& pos = work.positions;
    std::vector<int32_t>& origin = work.origins;
    const size_t guard = 2 * pos.size();
    int64_t s1 = -1, s2 = -1;
    size_t i = 0;
    while (i < pos.size()) {
        const size_t m = pos.size();
        const size_t j = (i + 1) % m;
        const Point pi = pos[i], pj = pos[j];
        const double a = double(pj.y) - pi.y, b = double(pi.x) - pj.x;
        const double c = double(pi.y) * pj.x - double(pj.y) * pi.x;
        size_t found = m;
        for (size_t k = 0; k < m; ++k) {
            if (int64_t(k) == s1 || k == i || k == j || int64_t(k) == s2) continue;
            if (origin[k] == kYaneInsertedPosition) continue;
            if (model::PointsEqual(pos[k], pi) || model::PointsEqual(pos[k], pj)) continue;
            const YaneWorkVertex& o = v[static_cast<size_t>(origin[k])];
            if (a * o.X + b * o.Y + c > 0) continue;
            if (!model::PointOnSegment(pos[k], pi, pj, kYaneSplitReach)) continue;
            found = k;
            break;
        }
        if (found == m) {
            s1 = s2 = -1;
            ++i;
            continue;
        }
        result.changed = true;
        if (m >= guard) {
            result.guardHit = true;
            return result;
        }
        // Inserted right after i, so that edge i ends at the copy even when it is the closing edge.
        const size_t at = i + 1;
        const Point copy = pos[found];
        pos.insert(pos.begin() + static_cast<std::ptrdiff_t>(at), copy);
        origin.insert(origin.begin() + static_cast<std::ptrdiff_t>(at), kYaneInsertedPosition);
        if (found >= at) ++found;
        s1 = static_cast<int64_t>(found);
        s2 = static_cast<int64_t>(at);
    }
    return result;
}

void AddYaneStrips(YaneWork& work, int32_t polygon, int16_t generation) {
    const YaneWorkPolygon p = work.polygons[static_cast<size_t>(polygon)];
    std::span<const YaneWorkVertex> v = work.VerticesOf(p);
    const std::vector<Point>& pos = work.positions;
    const std::vector<int32_t>& origin = work.origins;
    const size_t n = v.size(), m = pos.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        if (work.strips.size() >= kYaneStripLimit)
            throw YaneGenerationError("the roof needs more than 32760 strips");
        YaneStrip& s = work.strips.emplace_back();
        s.Start = {v[i].X, v[i].Y};
        s.End = {v[j].X, v[j].Y};
        model::UnitDirection(s.Start, s.End, s.Dir);
        s.Rise = v[i].Koubai / 10.0;
        s.Generation = generation;
        s.StartHeight = v[i].Z;
        size_t at = i;
        while (origin[at] != static_cast<int32_t>(i)) ++at;
        s.Top[0] = pos[at];
        s.TopCount = 1;
        Point last = pos[at];
        // Walks on round the closing position to the end vertex's position.
        for (size_t step = 1; step <= m; ++step) {
            const size_t q = (at + step) % m;
            if (!model::PointsEqual(pos[q], last)) {
                if (s.TopCount == kYaneTopLimit)
                    throw YaneGenerationError("a roof edge's top chain needs a 12th point");
                s.Top[static_cast<size_t>(s.TopCount++)] = pos[q];
            }
            last = pos[q];
            if (origin[q] == static_cast<int32_t>(j)) break;
        }
        const Point first = s.Top[0], end = s.Top[static_cast<size_t>(s.TopCount - 1)];
        s.Collapsed = model::ManhattanDistance(first, end) == 0;
    }
}

// Each child edge takes the slope of the parent edge it continues.
void InheritYaneSlopes(YaneWork& work, int32_t parent, int32_t child) {
    const YaneWorkPolygon p = work.polygons[static_cast<size_t>(parent)];
    const YaneWorkPolygon c = work.polygons[static_cast<size_t>(child)];
    std::span<const YaneWorkVertex> pv = work.VerticesOf(p);
    std::span<YaneWorkVertex> cv = work.VerticesOf(c);
    const size_t n = pv.size(), k = cv.size();
    const auto near = [](int32_t a, int32_t b) { return std::abs(int64_t{a} - b) <= kYaneInheritReach; };
    for (size_t r = 0; r < k; ++r) {
        const YaneWorkVertex& r1 = cv[(r + 1) % k];
        for (size_t t = 0; t < n; ++t) {
            const YaneWorkVertex& t0 = pv[t];
            const YaneWorkVertex& t1 = pv[(t + 1) % n];
            if (near(t0.MovedX, cv[r].X) && near(t0.MovedY, cv[r].Y) && near(t1.MovedX, r1.X) &&
                near(t1.MovedY, r1.Y)) {
                cv[r].Koubai = t0.Koubai;
                if (t0.Koubai == 0) break;
            }
        }
    }
}

void SetYaneRiseDirections(YaneWork& work, int32_t polygon) {
    const YaneWorkPolygon p = work.polygons[static_cast<size_t>(polygon)];
    std::span<YaneWorkVertex> v = work.VerticesOf(p);
    const size_t k = v.size();
    for (size_t j = 0; j < k; ++j) {
        const YaneWorkVertex& prev = v[(j + k - 1) % k];
        const YaneWorkVertex& next = v[(j + 1) % k];
        const YaneRise r =
            CalcRiseDirection({v[j].X, v[j].Y}, {prev.X, prev.Y}, {next.X, next.Y}, prev.Koubai, v[j].Koubai);
        v[j].DirX = r.DirX;
        v[j].DirZ = r.DirZ;
        v[j].DirY = r.DirY;
    }
}

// The moved outline falls apart at its pinch points into the children of the next generation.
void AddYaneChildren(YaneWork& work, int32_t parent, double h) {
    if (model::TwicePolygonArea(work.positions) <= 0) return;
    model::GaisyuSet& set = work.segments;
    model::InitGaisyu(set);
    model::AddGaisyuPolygon(set, work.positions, 0);
    if (model::GetGaisyuCount(set) <= 2) {
        model::EraseGaisyu(set);
        return;
    }
    model::RemoveShortGaisyuSegments(set, 3);
    while (model::GetGaisyuCount(set) > 0) {
        const int16_t before = model::GetGaisyuCount(set);
        int16_t k = 0;
        model::ChainGaisyuPolygon(set, work.chain, k);
        const std::span<const Point> piece(work.chain.data(), static_cast<size_t>(std::max<int16_t>(k, 0)));
        // A piece running the other way is the gap between two pieces, not a piece of roof.
        if (k >= 3 && model::TwicePolygonArea(piece) > 0) {
            const int32_t child =
                AddYaneWorkPolygon(work, std::span<const Point>(work.chain.data(), static_cast<size_t>(k)), h,
                                   work.workingSlope);
            InheritYaneSlopes(work, parent, child);
            SetYaneRiseDirections(work, child);
        }
        // A walk that took nothing would take nothing again.
        if (model::GetGaisyuCount(set) == before) break;
    }
    model::EraseGaisyu(set);
}

void ShrinkYanePolygon(YaneWork& work, int32_t polygon, int16_t generation) {
    for (;;) {
        const double h = NextYaneEventHeight(work, polygon);
        // Without an event the polygon only rises straight up or runs away: it ends here.
        if (h == kYaneNoEvent) return;
        const YaneWorkPolygon p = work.polygons[static_cast<size_t>(polygon)];
        MoveYaneVertices(work, p, h);
        bool changed = MergeYanePositions(work);
        const YaneSplitResult split = SplitYanePositions(work, work.VerticesOf(p));
        changed = changed || split.changed;
        work.polygons[static_cast<size_t>(polygon)].Height = h;
        if (!changed) continue;
        AddYaneStrips(work, polygon, generation);
        if (!split.guardHit) AddYaneChildren(work, polygon, h);
        return;
    }
}

}  // namespace

YaneRise CalcRiseDirection(Point p, Point prev, Point next, double koubaiIn, double koubaiOut) {
    const double c = RunPer100(koubaiIn), d = RunPer100(koubaiOut);
    const double px = double(prev.x) - p.x, py = double(prev.y) - p.y;
    const double nx = double(next.x) - p.x, ny = double(next.y) - p.y;
    const double lp = std::sqrt(px * px + py * py), ln = std::sqrt(nx * nx + ny * ny);
    const double ux = model::DivideChecked(px, lp), uy = model::DivideChecked(py, lp);
    const double sine = -(px * ny - py * nx) / (lp * ln);
    const double cosine = (px * nx + py * ny) / (lp * ln);
    double t = 0, o = 0;
    if (std::abs(sine) >= 0.000001) {
        t = (c * cosine + d) / sine;
        o = c;
    } else {
        t = sine >= 0 ? d : -d;
    }
    const double l = std::sqrt(t * t + o * o + 10000.0);
    return {(uy * o + ux * t) / l, 100.0 / l, (uy * t - ux * o) / l};
}

void MakeYaneEdgePlanes(YaneWork& work) {
    work.planes.clear();
    std::span<const YaneWorkVertex> v = work.VerticesOf(work.polygons.front());
    const size_t n = v.size();
    for (size_t b = 0; b < n; ++b) {
        const YaneWorkVertex& vb = v[b];
        const YaneWorkVertex& ve = v[(b + 1) % n];
        // The third point is not rounded to whole millimetres: for a vertex that rises nearly level (a
        // low slope, or edges nearly in line at different slopes) rounding its 10 m reach would tilt
        // the plane by far more than the merge reach, or stand it upright.
        const std::array<std::array<double, 3>, 3> points{{
            {double(ve.X), ve.Z, double(ve.Y)},
            {double(vb.X), vb.Z, double(vb.Y)},
            {vb.X + 10000 * vb.DirX, vb.Z + 10000 * vb.DirZ, vb.Y + 10000 * vb.DirY},
        }};
        work.planes.push_back(YanePlaneThrough(points));
    }
}

double NextYaneEventHeight(const YaneWork& work, int32_t polygon) {
    const YaneWorkPolygon& p = work.polygons[static_cast<size_t>(polygon)];
    const double h0 = p.Height;
    double best = kYaneNoEvent;
    // Whether a vertex approaches a plane is judged with heights scaled as if the working slope were
    // 4: at a low slope every vertex rises nearly level and the plain cosine stays below the bar even
    // for a vertex running straight at an edge.
    const double scale = work.workingSlope > 0 ? 4.0 / work.workingSlope : 1.0;
    for (int32_t i = 0; i < p.Count; ++i) {
        const YaneWorkVertex& v = work.vertices[static_cast<size_t>(p.First + i)];
        const double dirLength =
            std::sqrt(v.DirX * v.DirX + v.DirY * v.DirY + scale * scale * v.DirZ * v.DirZ);
        for (const YaneEdgePlane& e : work.planes) {
            const double k = e.a * v.DirX + e.b * v.DirZ + e.c * v.DirY;
            const double normalLength = std::sqrt(e.a * e.a + e.c * e.c + e.b * e.b / (scale * scale));
            if (!(k > 0.01 * dirLength * normalLength)) continue;
            const double t = -(e.a * v.X + e.b * v.Z + e.c * v.Y + e.d) / k;
            const double f = v.Z + v.DirZ * t;
            if (f - h0 > 0.001 && f < best) best = f;
        }
    }
    return best;
}

void ShrinkYaneWork(YaneWork& work) {
    int16_t generation = 0;
    size_t first = 0;
    for (;;) {
        const size_t mark = work.polygons.size();
        for (size_t p = first; p < mark; ++p) ShrinkYanePolygon(work, static_cast<int32_t>(p), generation);
        if (generation == INT16_MAX) throw YaneGenerationError("the roof needs more than 32767 generations");
        ++generation;
        if (work.polygons.size() == mark) return;
        first = mark;
    }
}

}  // namespace roofs
