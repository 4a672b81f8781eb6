/*
 * Gathers the points of a chain and turns them into sorted, thinned positions. The order of calls
 * matters: Reset, AddSunpouPoint for the points, distances in X or Y, masking of one side,
 * sorting, thinning. Until the sort, distance i belongs to point i; afterwards that link is gone,
 * so masking has to come first. All state lives in the SunpouWork passed along.
 */
#include "elements/annotations/sunpou_points.h"

#include <algorithm>
#include <cstdlib>

namespace annotations {
namespace {

constexpr int32_t kSunpouCapacityStart = 100;
constexpr int32_t kSunpouCapacityStep = 10;
constexpr size_t kSunpouSlotsStart = 256;

void MarkSunpouSkip(SunpouWork& w, int32_t i) {
    w.SunpouSkip[static_cast<size_t>(i)] = 1;
    ++w.SunpouSkipCount;
}

size_t SunpouSlotOf(model::Point p, size_t mask) {
    // Going through uint32_t keeps a negative y from spreading its sign bits into the half that
    // holds x. The mask works as a remainder only because the slot count is a power of two.
    const uint64_t key = (uint64_t{static_cast<uint32_t>(p.x)} << 32) | static_cast<uint32_t>(p.y);
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
}

// Doubles the slots (a power of two, at least twice the points) and places the points again.
void GrowSunpouSlots(SunpouWork& w) {
    const size_t size = std::max<size_t>(kSunpouSlotsStart, w.SunpouPointSlots.size() * 2);
    // -1 marks a free slot; other values are indices into SunpouPoints.
    w.SunpouPointSlots.assign(size, -1);
    for (size_t i = 0; i < w.SunpouPoints.size(); ++i) {
        size_t slot = SunpouSlotOf(w.SunpouPoints[i], size - 1);
        while (w.SunpouPointSlots[slot] >= 0) slot = (slot + 1) & (size - 1);
        w.SunpouPointSlots[slot] = static_cast<int32_t>(i);
    }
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
    // With no slots left, the first point added builds the table anew.
    SunpouPointSlots.clear();
    SunpouPointCount = 0;
    SunpouPointCapacity = kSunpouCapacityStart;
    SunpouPointsBox = model::BoundingBox{};
    SunpouDistances.clear();
    SunpouSkip.clear();
    SunpouSkipCount = 0;
}

void AddSunpouPoint(SunpouWork& w, model::Point p) {
    // Keeps at least half the slots free, so the probing below always reaches a free one: 128
    // points fit in 256 slots, the 129th doubles them.
    if ((w.SunpouPoints.size() + 1) * 2 > w.SunpouPointSlots.size()) GrowSunpouSlots(w);
    const size_t mask = w.SunpouPointSlots.size() - 1;
    size_t slot = SunpouSlotOf(p, mask);
    // A point already held returns here, before the count and the box are touched.
    for (; w.SunpouPointSlots[slot] >= 0; slot = (slot + 1) & mask)
        if (w.SunpouPoints[static_cast<size_t>(w.SunpouPointSlots[slot])] == p) return;
    w.SunpouPointSlots[slot] = static_cast<int32_t>(w.SunpouPoints.size());
    // The capacity grows by a fixed step as counted; the vector keeps its own doubling growth.
    if (w.SunpouPointCount == w.SunpouPointCapacity) w.SunpouPointCapacity += kSunpouCapacityStep;
    w.SunpouPoints.push_back(p);
    ++w.SunpouPointCount;
    model::BoundingBox& b = w.SunpouPointsBox;
    b.min.x = std::min(b.min.x, p.x);
    b.min.y = std::min(b.min.y, p.y);
    b.max.x = std::max(b.max.x, p.x);
    b.max.y = std::max(b.max.y, p.y);
}

// Distances carry no sign, so points on both sides of the base mix unless one side is masked. The
// subtraction is done in 64 bits because two int32_t values can lie further apart than int32_t
// holds.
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

void MaskSunpouSideX(SunpouWork& w, bool keepHigh, int32_t centre) {
    for (size_t i = 0; i < w.SunpouDistances.size(); ++i) {
        const int32_t x = w.SunpouPoints[i].x;
        // Masked points become 0 instead of being removed, which keeps distances and points
        // aligned; thinning later drops the repeated zeros. A point exactly on the centre survives
        // for either side.
        if (keepHigh ? x < centre : x > centre) w.SunpouDistances[i] = 0;
    }
}

void MaskSunpouSideY(SunpouWork& w, bool keepHigh, int32_t centre) {
    for (size_t i = 0; i < w.SunpouDistances.size(); ++i) {
        const int32_t y = w.SunpouPoints[i].y;
        if (keepHigh ? y < centre : y > centre) w.SunpouDistances[i] = 0;
    }
}

void SortSunpouDistances(SunpouWork& w) {
    std::vector<int32_t>& d = w.SunpouDistances;
    // About half of a side's distances are the zeros of the masked half: they lead without sorting.
    const auto rest = std::partition(d.begin(), d.end(), [](int32_t v) { return v == 0; });
    std::sort(rest, d.end());
}

void ThinSunpouPositions(SunpouWork& w, int32_t gridModule) {
    const std::vector<int32_t>& d = w.SunpouDistances;
    const auto n = static_cast<int32_t>(d.size());
    w.SunpouSkip.assign(d.size(), 0);
    w.SunpouSkipCount = 0;
    if (n == 0) return;
    auto at = [&d](int32_t i) { return d[static_cast<size_t>(i)]; };

    // Compares direct neighbours. Of two close positions the one with the larger remainder goes:
    // at module 910, if a gap of 20 counts as close, 1820 (remainder 0) stays and 1800 (remainder
    // 890) is flagged. Repeats of the same position are flagged whatever the module.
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

    // Walks back from the far end and flags the later of two kept positions that are too close,
    // until the first gap wider than the limit.
    int32_t last = n - 1;
    for (int32_t i = n - 2; i >= 1; --i) {
        if (SunpouSkipped(w, i)) continue;
        const int32_t gap = at(last) - at(i);
        if (gap < kSunpouThinDistance) MarkSunpouSkip(w, last);
        last = i;
        if (gap > kSunpouThinDistance) break;
    }

    // The neighbour test cannot see gaps that opened or remained between survivors, so this pass
    // measures each inner position from the last one kept.
    int32_t kept = 0;
    for (int32_t j = 1; j <= n - 2; ++j) {
        if (SunpouSkipped(w, j)) continue;
        if (at(j) - at(kept) >= kSunpouThinDistance)
            kept = j;
        else
            MarkSunpouSkip(w, j);
    }

    // The far end carries the full length, so it is restored whenever it lies beyond the last kept
    // position, even if that leaves a final span shorter than the limit.
    if (at(n - 1) != at(kept) && SunpouSkipped(w, n - 1)) {
        w.SunpouSkip[static_cast<size_t>(n - 1)] = 0;
        --w.SunpouSkipCount;
    }
}

}  // namespace annotations
