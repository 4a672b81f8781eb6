#pragma once
// The element store's spatial index: per layer, a uniform grid of the elements' point boxes with each
// element's place in the layer's walk, so that a search under the pointer reads the few elements near it
// and still meets them in walk order. The store keeps it: a point write through the store marks the
// element moved (re-filed on the next question), and a change of a layer's membership or order, or of the
// whole pool, has the layer filed afresh from its walk on the next question. A copy of the store (an undo
// snapshot) carries none of it and files itself on first use.
//
// While switched off (the default, for a plan not made by the program's new-plan and read paths) it
// answers nothing and every search walks its layer.
#include <array>
#include <cstdint>
#include <vector>

#include "model/indices.h"
#include "model/point.h"

namespace model {

struct ElementStore;

class ElementGrid {
  public:
    ElementGrid() = default;
    // A copy starts unfiled: the copied pool is filed from its own walks when asked.
    ElementGrid(const ElementGrid& other) : enabled_(other.enabled_) {}
    ElementGrid& operator=(const ElementGrid& other) {
        if (this != &other) {
            *this = ElementGrid();
            enabled_ = other.enabled_;
        }
        return *this;
    }
    ElementGrid(ElementGrid&&) = default;
    ElementGrid& operator=(ElementGrid&&) = default;

    bool Enabled() const { return enabled_; }
    // Off, the grid still follows the store's writes, so that it answers again when switched on.
    void Enable(bool on) { enabled_ = on; }

    // The element's points were written.
    void Moved(ElementIndex i);
    // The layer's membership or order changed.
    void Relinked(LayerIndex layer);
    // The whole pool changed (read, restored).
    void Reset();

    // The elements of the layer whose point boxes, grown by `reach` on every side, hold p, in the order
    // of the layer's walk, into `out`. False when it cannot answer (switched off, or a layer chain that is
    // damaged: an element met twice or on two layers): the caller walks.
    bool Near(const ElementStore& store, LayerIndex layer, Point p, int64_t reach,
              std::vector<ElementIndex>& out) const;

  private:
    struct Box {
        int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;
    };
    struct Filed {
        int32_t rank = -1;  // the place in the walk; -1: on no filed layer
        int16_t layer = -1;
        bool hasBox = false;
        bool moved = false;
        bool wide = false;  // over too many cells: kept in the layer's wide list instead
        Box box;
    };
    struct Layer {
        bool filed = false;
        int64_t originX = 0, originY = 0, cellW = 1, cellH = 1;
        int32_t cols = 1, rows = 1;
        std::vector<std::vector<ElementIndex>> cells;
        std::vector<ElementIndex> wide;
    };
    struct CellRange {
        int32_t x0, y0, x1, y1;
    };

    void File(const ElementStore& store, LayerIndex layer) const;
    void Refile(const ElementStore& store) const;
    CellRange CellsOf(const Layer& l, int64_t minX, int64_t minY, int64_t maxX, int64_t maxY) const;
    void Insert(Layer& l, ElementIndex i, Filed& f) const;
    void Remove(Layer& l, ElementIndex i, const Filed& f) const;
    // Moves a filed element from the cells of one range to those of another, touching only the cells
    // that are in one of them alone.
    void MoveCells(Layer& l, ElementIndex i, const CellRange& was, const CellRange& is) const;

    bool enabled_ = false;
    mutable bool damaged_ = false;
    mutable std::array<Layer, 16> layers_{};
    mutable std::vector<Filed> filed_;
    mutable std::vector<ElementIndex> moved_;
};

}  // namespace model
