#include "model/outline/gaisyu_set_chain.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"

namespace model {
namespace {

constexpr int kFirstCapacity = 10;
constexpr int kCapacityStep = 10;
constexpr int kWidestGap = 20;

// A start with a smaller y but a larger x does not replace the current one.
int StartPosition(const GaisyuSet& set) {
    int si = 0;
    Point s = set.segments[0].Start();
    for (int i = 1; i < set.count; ++i) {
        const GaisyuSegment& g = set.segments[i];
        if ((g.y1 < s.y && g.x1 <= s.x) || (g.y1 == s.y && g.x1 < s.x)) {
            s = g.Start();
            si = i;
        }
    }
    return si;
}

// The position that continues from e with the largest signed turn from d, at the smallest gap that has
// one; -1 when no segment starts within the widest gap.
int NextPosition(const GaisyuSet& set, Point e, Vector d) {
    for (int t = 1; t <= kWidestGap; ++t) {
        double best = -std::numbers::pi;
        int choice = -1;
        for (int k = 0; k < set.count; ++k) {
            const GaisyuSegment& g = set.segments[k];
            if (!GaisyuNear(g.Start(), e, t)) continue;
            Vector dk;
            UnitDirection(g.Start(), g.End(), dk);
            const double angle = VectorAngle(d, dk);
            if (angle > best) {
                best = angle;
                choice = k;
            }
        }
        if (choice >= 0) return choice;
    }
    return -1;
}

}  // namespace

void ChainGaisyuPolygon(GaisyuSet& set, std::vector<Point>& polygon, int16_t& n) {
    n = 0;
    if (set.count <= 0) return;
    const int si = StartPosition(set);
    const Point s = set.segments[si].Start();
    int capacity = kFirstCapacity;
    polygon.assign(size_t(capacity) + 1, Point{});
    polygon[0] = s;
    n = 1;
    Point e = set.segments[si].End();
    RemoveGaisyuSegment(set, si);
    if (set.count == 0) return;

    Vector d;
    UnitDirection(s, e, d);
    const Vector d0 = d;
    int closing = 0;
    while (!(std::abs(int64_t{s.x} - e.x) <= closing && std::abs(int64_t{s.y} - e.y) <= closing)) {
        const int k = set.count > 0 ? NextPosition(set, e, d) : -1;
        if (k < 0) return;  // stopped: the partial polygon stays untrimmed
        closing = 1;
        const GaisyuSegment g = set.segments[k];
        if (!PointsEqual(g.Start(), g.End())) {
            Vector dk;
            UnitDirection(g.Start(), g.End(), dk);
            if (n == capacity) {
                capacity += kCapacityStep;
                polygon.resize(size_t(capacity) + 1);
            }
            // A straight run (or an exact reversal) keeps n: the next vertex overwrites this one.
            polygon[n] = g.Start();
            if (std::abs(CrossProduct(d, dk)) >= 0.001) {
                ++n;
                d = dk;
            }
            e = g.End();
        }
        RemoveGaisyuSegment(set, k);
    }

    // The start vertex lies on a straight run: the last corner takes its place.
    if (std::abs(CrossProduct(d, d0)) < 0.001 && n > 2) {
        --n;
        polygon[0] = polygon[n];
    }
    if (n > 0) {
        polygon.resize(size_t(n) + 1);
        CleanPolygon(polygon, n);
    }
}

}  // namespace model
