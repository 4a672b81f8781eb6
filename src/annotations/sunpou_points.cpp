/*
 * Turns a set of points into the positions of a dimension chain along one axis. All steps share
 * one SunpouWork and build on each other: reset it, add the points, take their distances from a
 * base line, mask one side if wanted, sort, then thin. Masking pairs distances with points by
 * index, so it must come before the sort, and thinning compares neighbours, so it must come after.
 * Thinning removes nothing; it marks positions in SunpouSkip, which readers of the distances must
 * consult.
 */
#include "annotations/sunpou_points.h"

#include <algorithm>
#include <cstdlib>

namespace annotations {
namespace {

constexpr int32_t kSunpouCapacityStart = 100;
constexpr int32_t kSunpouCapacityStep = 10;

void MarkSunpouSkip(SunpouWork& w, int32_t i) {
    w.SunpouSkip[static_cast<size_t>(i)] = 1;
    ++w.SunpouSkipCount;
}

bool SunpouSkipped(const SunpouWork& w, int32_t i) {
    return w.SunpouSkip[static_cast<size_t>(i)] != 0;
}

// Without a module every position is its own remainder, so the earlier of two close ones stays.
int32_t SunpouRemainder(int32_t d, int32_t module) {
    return module > 0 ? d % module : d;
}

}  // namespace

void SunpouWork::Reset() {
    SunpouPoints.clear();
    SunpouPoints.reserve(kSunpouCapacityStart);
    SunpouPointCount = 0;
    SunpouPointCapacity = kSunpouCapacityStart;
    SunpouPointsBox = model::BoundingBox{};
    SunpouDistances.clear();
    SunpouSkip.clear();
    SunpouSkipCount = 0;
}

// A point already present is dropped before anything changes; its first copy has already widened
// the box. The search is linear, so the cost grows with the number of distinct points.
void AddSunpouPoint(SunpouWork& w, model::Point p) {
    if (std::find(w.SunpouPoints.begin(), w.SunpouPoints.end(), p) != w.SunpouPoints.end()) return;
    // The 101st distinct point raises the capacity from 100 to 110.
    if (w.SunpouPointCount == w.SunpouPointCapacity) {
        w.SunpouPointCapacity += kSunpouCapacityStep;
        w.SunpouPoints.reserve(static_cast<size_t>(w.SunpouPointCapacity));
    }
    w.SunpouPoints.push_back(p);
    ++w.SunpouPointCount;
    model::BoundingBox& b = w.SunpouPointsBox;
    b.min.x = std::min(b.min.x, p.x);
    b.min.y = std::min(b.min.y, p.y);
    b.max.x = std::max(b.max.x, p.x);
    b.max.y = std::max(b.max.y, p.y);
}

// The distance has no sign: with baseX 1000, points at 700 and 1300 both give 300. Which side a
// point lies on can then be told only from the point itself.
void SunpouDistancesX(SunpouWork& w, int32_t baseX) {
    w.SunpouDistances.resize(w.SunpouPoints.size());
    for (size_t i = 0; i < w.SunpouPoints.size(); ++i)
        w.SunpouDistances[i] = static_cast<int32_t>(std::llabs(int64_t{w.SunpouPoints[i].x} - baseX));
}

void SunpouDistancesY(SunpouWork& w, int32_t baseY) {
    w.SunpouDistances.resize(w.SunpouPoints.size());
    for (size_t i = 0; i < w.SunpouPoints.size(); ++i)
        w.SunpouDistances[i] = static_cast<int32_t>(std::llabs(int64_t{w.SunpouPoints[i].y} - baseY));
}

// Points on the unwanted side get distance 0 instead of being removed, which keeps the indices
// aligned. After sorting they stand at the front, where thinning treats them as repeats. With
// keepHigh false and centre 500, x = 700 becomes 0, while x = 500 stays, as the centre belongs to
// both sides.
void MaskSunpouSideX(SunpouWork& w, bool keepHigh, int32_t centre) {
    for (size_t i = 0; i < w.SunpouDistances.size(); ++i) {
        const int32_t x = w.SunpouPoints[i].x;
        if (keepHigh ? x < centre : x > centre) w.SunpouDistances[i] = 0;
    }
}

void MaskSunpouSideY(SunpouWork& w, bool keepHigh, int32_t centre) {
    for (size_t i = 0; i < w.SunpouDistances.size(); ++i) {
        const int32_t y = w.SunpouPoints[i].y;
        if (keepHigh ? y < centre : y > centre) w.SunpouDistances[i] = 0;
    }
}

// Insertion sort in place, ascending. Afterwards an index no longer leads to the point its
// distance came from.
void SortSunpouDistances(SunpouWork& w) {
    std::vector<int32_t>& d = w.SunpouDistances;
    for (size_t i = 1; i < d.size(); ++i) {
        const int32_t v = d[i];
        size_t j = i;
        while (j > 0 && d[j - 1] > v) {
            d[j] = d[j - 1];
            --j;
        }
        d[j] = v;
    }
}

void ThinSunpouPositions(SunpouWork& w, int32_t gridModule) {
    const std::vector<int32_t>& d = w.SunpouDistances;
    const auto n = static_cast<int32_t>(d.size());
    w.SunpouSkip.assign(d.size(), 0);
    w.SunpouSkipCount = 0;
    if (n == 0) return;
    auto at = [&d](int32_t i) { return d[static_cast<size_t>(i)]; };

    // Of two close neighbours the one with the larger remainder is marked, so the one on or just
    // past a grid line stays. With module 910 and a gap of 10 under the threshold, 1820 and 1830
    // leave remainders 0 and 10, so 1830 goes; 1810 and 1820 leave 900 and 0, so 1810 goes.
    for (int32_t i = 1; i < n; ++i) {
        const int32_t gap = at(i) - at(i - 1);
        if (gap == 0) {
            MarkSunpouSkip(w, i);
        } else if (gap < kSunpouThinDistance) {
            if (SunpouRemainder(at(i), gridModule) > SunpouRemainder(at(i - 1), gridModule))
                MarkSunpouSkip(w, i);
            else
                MarkSunpouSkip(w, i - 1);
        }
    }

    // Walks inwards from the far end, marking the outer of each close pair, and stops at the first
    // gap wider than the threshold.
    int32_t last = n - 1;
    for (int32_t i = n - 2; i >= 1; --i) {
        if (SunpouSkipped(w, i)) continue;
        const int32_t gap = at(last) - at(i);
        if (gap < kSunpouThinDistance) MarkSunpouSkip(w, last);
        last = i;
        if (gap > kSunpouThinDistance) break;
    }

    // Measures from the last kept position, not from the direct neighbour, because positions
    // marked in between leave gaps that the first pass did not compare.
    int32_t kept = 0;
    for (int32_t j = 1; j <= n - 2; ++j) {
        if (SunpouSkipped(w, j)) continue;
        if (at(j) - at(kept) >= kSunpouThinDistance)
            kept = j;
        else
            MarkSunpouSkip(w, j);
    }

    // Brings the outermost position back unless it equals the last kept one, so the chain still
    // reaches its full length, even if its final gap is then a short one.
    if (at(n - 1) != at(kept) && SunpouSkipped(w, n - 1)) {
        w.SunpouSkip[static_cast<size_t>(n - 1)] = 0;
        --w.SunpouSkipCount;
    }
}

}  // namespace annotations
