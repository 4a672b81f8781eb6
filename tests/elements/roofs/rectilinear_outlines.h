#pragma once
// Simple rectilinear outlines on a grid from a seed: a blob of cells grown without holes or cells that
// touch only at a corner, traced with a positive shoelace sum, corner count within the range asked.
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "model/point.h"

namespace roofs_testing {

class CellBlob {
  public:
    explicit CellBlob(int size) : size_(size), cells_(static_cast<size_t>(size * size), false) {}
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < size_ && y < size_ && cells_[Index(x, y)]; }
    void Set(int x, int y, bool on) { cells_[Index(x, y)] = on; }
    int Size() const { return size_; }

    // Corners of the boundary: grid vertices with one or three cells around them.
    int Corners() const {
        int corners = 0;
        for (int x = 0; x <= size_; ++x)
            for (int y = 0; y <= size_; ++y) {
                const int k = At(x - 1, y - 1) + At(x, y - 1) + At(x - 1, y) + At(x, y);
                corners += k == 1 || k == 3;
            }
        return corners;
    }
    // No two cells touch at a corner only, and every empty cell reaches the border.
    bool Simple() const {
        for (int x = -1; x < size_; ++x)
            for (int y = -1; y < size_; ++y) {
                const bool a = At(x, y), b = At(x + 1, y), c = At(x, y + 1), d = At(x + 1, y + 1);
                if ((a && d && !b && !c) || (b && c && !a && !d)) return false;
            }
        std::vector<bool> seen(cells_.size(), false);
        std::vector<std::pair<int, int>> todo;
        for (int i = 0; i < size_; ++i)
            for (const auto& [x, y] : {std::pair{i, 0}, {i, size_ - 1}, {0, i}, {size_ - 1, i}})
                if (!At(x, y) && !seen[Index(x, y)]) {
                    seen[Index(x, y)] = true;
                    todo.emplace_back(x, y);
                }
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= size_ || ny >= size_ || At(nx, ny) || seen[Index(nx, ny)])
                    continue;
                seen[Index(nx, ny)] = true;
                todo.emplace_back(nx, ny);
            }
        }
        for (size_t i = 0; i < cells_.size(); ++i)
            if (!cells_[i] && !seen[i]) return false;
        return true;
    }
    // The boundary with the inside on the left of each edge (x right, y up), collinear corners dropped.
    std::vector<model::Point> Outline(int32_t cell) const {
        std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> edges;
        for (int x = 0; x < size_; ++x)
            for (int y = 0; y < size_; ++y) {
                if (!At(x, y)) continue;
                if (!At(x, y - 1)) edges.push_back({{x, y}, {x + 1, y}});
                if (!At(x + 1, y)) edges.push_back({{x + 1, y}, {x + 1, y + 1}});
                if (!At(x, y + 1)) edges.push_back({{x + 1, y + 1}, {x, y + 1}});
                if (!At(x - 1, y)) edges.push_back({{x, y + 1}, {x, y}});
            }
        std::vector<std::pair<int, int>> ring{edges.front().first};
        std::pair<int, int> at = edges.front().second;
        while (at != ring.front()) {
            ring.push_back(at);
            for (const auto& e : edges)
                if (e.first == at) {
                    at = e.second;
                    break;
                }
        }
        std::vector<model::Point> out;
        const size_t n = ring.size();
        for (size_t i = 0; i < n; ++i) {
            const auto p = ring[(i + n - 1) % n], q = ring[i], r = ring[(i + 1) % n];
            const bool straight =
                (p.first == q.first && q.first == r.first) || (p.second == q.second && q.second == r.second);
            if (!straight) out.push_back({q.first * cell, q.second * cell});
        }
        return out;
    }

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y * size_ + x); }
    int size_;
    std::vector<bool> cells_;
};

// An outline of exactly `corners` corners (even, at least 4) on a grid of the cell size, grown in a
// square of `cells` cells a side.
inline std::vector<model::Point> RectilinearOutline(uint32_t seed, int corners, int32_t cell = 455,
                                                    int cells = 16) {
    std::mt19937 rng(seed);
    for (;;) {
        CellBlob blob(cells);
        blob.Set(cells / 2, cells / 2, true);
        for (int tries = 0; tries < 250 * cells; ++tries) {
            std::uniform_int_distribution<int> pick(0, blob.Size() - 1);
            const int x = pick(rng), y = pick(rng);
            if (blob.At(x, y)) continue;
            if (!blob.At(x - 1, y) && !blob.At(x + 1, y) && !blob.At(x, y - 1) && !blob.At(x, y + 1))
                continue;
            blob.Set(x, y, true);
            if (!blob.Simple() || blob.Corners() > corners) {
                blob.Set(x, y, false);
                continue;
            }
            if (blob.Corners() == corners) return blob.Outline(cell);
        }
    }
}

}  // namespace roofs_testing
