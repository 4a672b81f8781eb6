#pragma once
// Spatial lookups over the positions of a segment set, so that the steps visit only the segments that can
// match instead of every pair. Each lookup answers a superset; the steps keep their exact tests and their
// position order, so the results are those of the plain scans.
#include <cstdint>
#include <vector>

#include "model/outline/gaisyu_set.h"

namespace model {

// An open-addressing map from grid cells to the head of a chain.
class GaisyuCellTable {
  public:
    void Reset(size_t expected);
    // The chain head of the cell, -1 when the cell has none.
    int Find(uint64_t key) const;
    // The chain head of the cell, created as -1.
    int& At(uint64_t key);

  private:
    size_t Slot(uint64_t key) const;
    void Grow();

    std::vector<uint64_t> keys_;
    std::vector<int> heads_;
    std::vector<uint8_t> used_;
    size_t count_ = 0;
};

// Positions by start point, kept up to date through the removals it performs.
class GaisyuStartIndex {
  public:
    // Serves queries for starts near a point within the tolerance (per axis, as GaisyuNear).
    GaisyuStartIndex(const GaisyuSet& set, int tolerance);

    // Calls f(position) for every position whose start may be near p; f must not change the set.
    template <typename F>
    void ForStartsNear(Point p, F&& f) const;

    // Move-last removal of position k, and removal of the pair i, j, with the index following the moves.
    void Remove(GaisyuSet& set, int k);
    void RemovePair(GaisyuSet& set, int i, int j);

  private:
    int64_t Cell(int64_t v) const;
    void Unlink(int pos);
    void Move(int from, int to);

    int tolerance_;
    int64_t cellSize_;
    GaisyuCellTable heads_;
    std::vector<uint64_t> cellOf_;
    std::vector<int> next_, prev_;
};

// Positions by the cells their boxes have covered, for the split, where ends move a little and new
// pieces are appended. Stale entries are harmless: every answer is checked by the caller.
class GaisyuBoxIndex {
  public:
    explicit GaisyuBoxIndex(const GaisyuSet& set);

    // Registers positions appended since the last call and the new box of a changed position.
    void Update(const GaisyuSet& set, int changed);
    // The ascending positions below limit whose boxes may come within reach of position i's box.
    void Near(const GaisyuSet& set, int i, int64_t reach, int limit, std::vector<int>& out);

  private:
    struct CellRect {
        int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool Contains(const CellRect& r) const {
            return r.x0 >= x0 && r.x1 <= x1 && r.y0 >= y0 && r.y1 <= y1;
        }
        bool Has(int64_t cx, int64_t cy) const { return cx >= x0 && cx <= x1 && cy >= y0 && cy <= y1; }
        int64_t Cells() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    struct Entry {
        int pos;
        int next;
    };
    CellRect RectOf(const GaisyuSegment& s, int64_t reach) const;
    void Register(const GaisyuSet& set, int pos);

    bool scanAll_ = false;  // small sets: every position is an answer
    int cellShift_ = 6;     // cells of 2^cellShift_ units
    int indexed_ = 0;
    GaisyuCellTable heads_;
    std::vector<Entry> entries_;
    std::vector<CellRect> registered_;
    std::vector<uint8_t> big_;
    std::vector<int> bigPositions_;
    std::vector<uint32_t> seen_;
    uint32_t stamp_ = 0;
};

uint64_t GaisyuCellKey(int64_t cx, int64_t cy);

template <typename F>
void GaisyuStartIndex::ForStartsNear(Point p, F&& f) const {
    if (tolerance_ <= 0) return;
    const int64_t r = tolerance_ - 1;
    const int64_t cx1 = Cell(int64_t{p.x} + r), cy0 = Cell(int64_t{p.y} - r), cy1 = Cell(int64_t{p.y} + r);
    for (int64_t cx = Cell(int64_t{p.x} - r); cx <= cx1; ++cx)
        for (int64_t cy = cy0; cy <= cy1; ++cy)
            for (int pos = heads_.Find(GaisyuCellKey(cx, cy)); pos >= 0; pos = next_[pos]) f(pos);
}

}  // namespace model
