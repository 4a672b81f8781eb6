/*
 * Two grid indexes that spare repeated scans of the outline set, both built on a hash table from
 * cell key to the head of a list. GaisyuStartIndex files each position under the cell of its start
 * point in doubly linked lists; removals have to go through it, so that links and positions move
 * together. GaisyuBoxIndex files a segment under the cells its bounding box covers and adds
 * entries without taking old ones out. Its Near therefore gives candidates, which the caller still
 * has to test.
 */
#include "model/outline/gaisyu_set_index.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace model {
namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
    // Rounds down, where plain division rounds toward zero: -1 by 16 gives -1, not 0, so cell 0 is
    // not twice as wide as the others. b must be positive.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// A segment covering more cells than this is offered to every query instead.
constexpr int64_t kMaxCells = 64;
// Below this many segments a plain scan is cheaper than any index.
constexpr int kSmallSet = 48;

}  // namespace

uint64_t GaisyuCellKey(int64_t cx, int64_t cy) {
    // Each half keeps the low 32 bits. Casting cy to unsigned first stops the sign of a negative
    // cell from spilling into the cx half.
    return (uint64_t(uint32_t(cx)) << 32) | uint32_t(cy);
}

void GaisyuCellTable::Reset(size_t expected) {
    // The capacity stays a power of two because Slot and the probing use size - 1 as a mask. For
    // 48 expected keys it becomes 128.
    size_t capacity = 16;
    while (capacity < expected * 2) capacity *= 2;
    keys_.assign(capacity, 0);
    heads_.assign(capacity, -1);
    used_.assign(capacity, 0);
    count_ = 0;
}

size_t GaisyuCellTable::Slot(uint64_t key) const {
    // Neighbouring cells have keys that differ in few bits; the mixing spreads them over the table
    // before the mask cuts the hash down.
    uint64_t h = key + 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    return size_t(h ^ (h >> 31)) & (keys_.size() - 1);
}

int GaisyuCellTable::Find(uint64_t key) const {
    for (size_t s = Slot(key);; s = (s + 1) & (keys_.size() - 1)) {
        // Probing ends at an unused slot, and At leaves at least half of the slots unused. The
        // result is -1 for an unknown key and also for a cell whose list has become empty.
        if (!used_[s]) return -1;
        if (keys_[s] == key) return heads_[s];
    }
}

int& GaisyuCellTable::At(uint64_t key) {
    // Growing moves every key, so it comes before the slot is worked out. With 16 slots it happens
    // on a call made when 8 keys are in use. A reference returned earlier is invalid after that.
    if ((count_ + 1) * 2 > keys_.size()) Grow();
    size_t s = Slot(key);
    for (; used_[s]; s = (s + 1) & (keys_.size() - 1))
        if (keys_[s] == key) return heads_[s];
    used_[s] = 1;
    keys_[s] = key;
    heads_[s] = -1;
    ++count_;
    return heads_[s];
}

void GaisyuCellTable::Grow() {
    std::vector<uint64_t> keys = std::move(keys_);
    std::vector<int> heads = std::move(heads_);
    std::vector<uint8_t> used = std::move(used_);
    // The old arrays are moved out first because Reset overwrites them. With 8 keys it makes 32
    // slots, enough to put them all back through At without growing again.
    Reset(std::max<size_t>(count_ * 2, 8));
    for (size_t s = 0; s < keys.size(); ++s)
        if (used[s]) At(keys[s]) = heads[s];
}

// A cell is at least twice the tolerance wide, so the square of that tolerance around a point
// touches at most two cells per axis, four in all. Tolerance 10 gives cells of 20, tolerance 3 the
// minimum of 16.
GaisyuStartIndex::GaisyuStartIndex(const GaisyuSet& set, int tolerance)
    : tolerance_(tolerance), cellSize_(std::max<int64_t>(16, 2 * int64_t{tolerance})) {
    const size_t n = size_t(set.count);
    heads_.Reset(n);
    cellOf_.resize(n);
    next_.assign(n, -1);
    prev_.assign(n, -1);
    for (int pos = 0; pos < set.count; ++pos) {
        const GaisyuSegment& s = set.segments[pos];
        cellOf_[pos] = GaisyuCellKey(Cell(s.x1), Cell(s.y1));
        int& head = heads_.At(cellOf_[pos]);
        // New nodes go in at the head, so right after building, a list runs from the highest
        // position to the lowest.
        next_[pos] = head;
        if (head >= 0) prev_[head] = pos;
        head = pos;
    }
}

int64_t GaisyuStartIndex::Cell(int64_t v) const {
    return FloorDiv(v, cellSize_);
}

void GaisyuStartIndex::Unlink(int pos) {
    // A node without a predecessor is the head of its list, so the table entry has to change
    // instead. The node's own links stay as they were.
    if (prev_[pos] >= 0)
        next_[prev_[pos]] = next_[pos];
    else
        heads_.At(cellOf_[pos]) = next_[pos];
    if (next_[pos] >= 0) prev_[next_[pos]] = prev_[pos];
}

// Node `to` takes over the links of node `from`, as the segment moves from one position to the other.
void GaisyuStartIndex::Move(int from, int to) {
    next_[to] = next_[from];
    prev_[to] = prev_[from];
    cellOf_[to] = cellOf_[from];
    if (prev_[to] >= 0)
        next_[prev_[to]] = to;
    else
        heads_.At(cellOf_[to]) = to;
    if (next_[to] >= 0) prev_[next_[to]] = to;
}

void GaisyuStartIndex::Remove(GaisyuSet& set, int k) {
    const int last = set.count - 1;
    // The links are changed while count still includes the segment. With 6 segments and k of 2,
    // node 5 takes over position 2, just as RemoveGaisyuSegment then moves the segment.
    Unlink(k);
    if (k != last) Move(last, k);
    RemoveGaisyuSegment(set, k);
}

// Follows the fill rule of RemoveGaisyuPair.
void GaisyuStartIndex::RemovePair(GaisyuSet& set, int i, int j) {
    const int c = set.count;
    // Both nodes leave their lists before either Move, so the links that Move copies no longer
    // lead to i or j.
    Unlink(i);
    Unlink(j);
    const bool iBelow = i < c - 2, jBelow = j < c - 2;
    if (iBelow && jBelow) {
        Move(c - 2, j);
        Move(c - 1, i);
    } else if (iBelow || jBelow) {
        const int hole = iBelow ? i : j;
        const int other = iBelow ? j : i;
        Move(other == c - 2 ? c - 1 : c - 2, hole);
    }
    RemoveGaisyuPair(set, i, j);
}

// Cells of about the spacing of the segments, and no larger than an average segment, keep both the
// registrations and the answers short.
GaisyuBoxIndex::GaisyuBoxIndex(const GaisyuSet& set) {
    if (set.count < kSmallSet) {
        // No tables are built in this case; Update returns at once and Near lists every position
        // below the limit.
        scanAll_ = true;
        return;
    }
    int64_t extent = 0;
    int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
    for (int pos = 0; pos < set.count; ++pos) {
        const GaisyuSegment& s = set.segments[pos];
        extent += std::max(std::abs(int64_t{s.x2} - s.x1), std::abs(int64_t{s.y2} - s.y1));
        minX = std::min<int64_t>({minX, s.x1, s.x2});
        maxX = std::max<int64_t>({maxX, s.x1, s.x2});
        minY = std::min<int64_t>({minY, s.y1, s.y2});
        maxY = std::max<int64_t>({maxY, s.y1, s.y2});
    }
    // 100 segments over about 10000 by 10000 give a spacing near 1000; with a mean longer side of
    // 600 the target is 600. The + 1 keeps the area above zero when everything lies on one line.
    const double spacing = std::sqrt(double(maxX - minX + 1) * double(maxY - minY + 1) / set.count);
    const double target = std::min(spacing, double(extent) / set.count);
    while (double(int64_t{1} << cellShift_) < target && cellShift_ < 30) ++cellShift_;
    heads_.Reset(size_t(set.count) * 4);
    entries_.reserve(size_t(set.count) * 4);
    Update(set, -1);
}

GaisyuBoxIndex::CellRect GaisyuBoxIndex::RectOf(const GaisyuSegment& s, int64_t reach) const {
    // An arithmetic shift floors, negative coordinates included.
    return {(std::min<int64_t>(s.x1, s.x2) - reach) >> cellShift_,
            (std::min<int64_t>(s.y1, s.y2) - reach) >> cellShift_,
            (std::max<int64_t>(s.x1, s.x2) + reach) >> cellShift_,
            (std::max<int64_t>(s.y1, s.y2) + reach) >> cellShift_};
}

void GaisyuBoxIndex::Register(const GaisyuSet& set, int pos) {
    if (big_[pos]) return;
    const CellRect now = RectOf(set.segments[pos], 0);
    const CellRect before = registered_[pos];
    // A segment that has shrunk or stayed within its cells needs no new entries; the old ones may
    // offer it too often but do not miss it.
    if (before.Contains(now)) return;
    // 8 by 8 cells are still entered one by one, 9 by 8 are not. Once big, a position stays big,
    // and entries it made before remain.
    if (now.Cells() > kMaxCells) {
        big_[pos] = 1;
        bigPositions_.push_back(pos);
        return;
    }
    for (int64_t cx = now.x0; cx <= now.x1; ++cx)
        for (int64_t cy = now.y0; cy <= now.y1; ++cy) {
            // Cells of the last registration already list this position.
            if (before.Has(cx, cy)) continue;
            int& head = heads_.At(GaisyuCellKey(cx, cy));
            entries_.push_back({pos, head});
            head = int(entries_.size()) - 1;
        }
    registered_[pos] = now;
}

void GaisyuBoxIndex::Update(const GaisyuSet& set, int changed) {
    if (scanAll_) return;
    // A changed position that is not indexed yet is left to the loop below. indexed_ only rises
    // here, so the set must not shrink while the index is in use.
    if (changed >= 0 && changed < indexed_) Register(set, changed);
    if (indexed_ == set.count) return;
    registered_.resize(size_t(set.count));
    big_.resize(size_t(set.count), 0);
    seen_.resize(size_t(set.count), 0);
    for (; indexed_ < set.count; ++indexed_) Register(set, indexed_);
}

void GaisyuBoxIndex::Near(const GaisyuSet& set, int i, int64_t reach, int limit, std::vector<int>& out) {
    out.clear();
    const CellRect q = scanAll_ ? CellRect{} : RectOf(set.segments[i], reach);
    // A query over more than 256 cells would cost more in lookups than it saves, so every position
    // below the limit is offered.
    if (scanAll_ || q.Cells() > 4 * kMaxCells) {
        for (int pos = 0; pos < limit; ++pos) out.push_back(pos);
        return;
    }
    // A new stamp makes all earlier marks stale without clearing the array. When the counter wraps
    // to 0, old marks could match again, so they are wiped and counting restarts at 1.
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    auto offer = [&](int pos) {
        // A position can turn up in several cells, or in a cell and the big list; the stamp lets
        // it through once. Segment i itself is offered too when it lies below the limit.
        if (pos < limit && seen_[pos] != stamp_) {
            seen_[pos] = stamp_;
            out.push_back(pos);
        }
    };
    for (int64_t cx = q.x0; cx <= q.x1; ++cx)
        for (int64_t cy = q.y0; cy <= q.y1; ++cy)
            for (int e = heads_.Find(GaisyuCellKey(cx, cy)); e >= 0; e = entries_[e].next)
                offer(entries_[e].pos);
    for (int pos : bigPositions_) offer(pos);
    // Ascending order is what the plain scan gives, so a caller that depends on positions sees the
    // same order either way.
    std::sort(out.begin(), out.end());
}

}  // namespace model
