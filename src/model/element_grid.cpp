/*
 * Finds the elements of a layer near a point by looking only in the grid cells around it. Writes
 * merely leave marks: a moved element is queued, a relinked layer loses its filed state. The work
 * is done inside the next question, which first refiles the queue, then files the asked layer if
 * needed, then collects, tests and sorts candidates. Because the question is const, the filing
 * state is mutable and questions change it. The box kept for an element must stay the one it was
 * filed under until it is taken out of its cells.
 */
#include "model/element_grid.h"

#include <algorithm>
#include <cmath>

#include "model/element_store.h"

namespace model {

namespace {

// An element over more cells than this is kept in its layer's wide list, read on every question.
constexpr int64_t kGridWideCells = 64;
// Caps columns and rows for long, thin extents: 100 elements over 1,000,000 by 1 give a side of
// 100 and would ask for 10,001 columns.
constexpr int64_t kGridMaxSide = 1024;

// Rounds down also below zero, where plain division rounds towards zero: -1 over 10 gives -1, not
// 0. The divisor must be positive.
int64_t GridFloorDiv(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

void ElementGrid::Moved(ElementIndex i) {
    // An element beyond the filed slots is on no filed layer: the layer's filing reads its points.
    if (i.value() < 0 || i.slot() >= filed_.size()) return;
    // The old box is left in place, since refiling needs it to find the cells to clear. The moved
    // flag keeps an element from being queued twice.
    Filed& f = filed_[i.slot()];
    if (f.layer < 0 || f.moved) return;
    f.moved = true;
    moved_.push_back(i);
}

void ElementGrid::Relinked(LayerIndex layer) {
    if (layer.value() < 0 || layer.value() >= static_cast<int16_t>(layers_.size())) return;
    layers_[layer.slot()].filed = false;
    // A relink may have mended the chains, so the next question tries again; a chain still damaged
    // is found when its layer is filed.
    damaged_ = false;
}

void ElementGrid::Reset() {
    for (Layer& l : layers_) l = Layer{};
    filed_.clear();
    moved_.clear();
    damaged_ = false;
}

// Coordinates outside the extent fall into the edge cells: with origin 0, width 10 and 4 columns,
// x = 57 gives column 3 and x = -3 column 0. Filing and asking clamp alike, so boxes that overlap
// still share a cell, even after an element has moved beyond the extent.
ElementGrid::CellRange ElementGrid::CellsOf(const Layer& l, int64_t minX, int64_t minY, int64_t maxX,
                                            int64_t maxY) const {
    auto col = [&l](int64_t x) {
        return static_cast<int32_t>(std::clamp<int64_t>(GridFloorDiv(x - l.originX, l.cellW), 0, l.cols - 1));
    };
    auto row = [&l](int64_t y) {
        return static_cast<int32_t>(std::clamp<int64_t>(GridFloorDiv(y - l.originY, l.cellH), 0, l.rows - 1));
    };
    return {col(minX), row(minY), col(maxX), row(maxY)};
}

void ElementGrid::Insert(Layer& l, ElementIndex i, Filed& f) const {
    f.wide = false;
    if (!f.hasBox) return;
    const CellRange r = CellsOf(l, f.box.minX, f.box.minY, f.box.maxX, f.box.maxY);
    // A range of 8 by 8 cells is still filed cell by cell; 9 by 8 makes 72 and goes to the wide
    // list.
    if (int64_t{r.x1 - r.x0 + 1} * (r.y1 - r.y0 + 1) > kGridWideCells) {
        f.wide = true;
        l.wide.push_back(i);
        return;
    }
    for (int32_t y = r.y0; y <= r.y1; ++y)
        for (int32_t x = r.x0; x <= r.x1; ++x) l.cells[static_cast<size_t>(y) * l.cols + x].push_back(i);
}

// Needs the box and wide flag exactly as Insert left them. Filling the gap with the last entry
// disturbs the list's order, which is harmless because Near sorts by rank.
void ElementGrid::Remove(Layer& l, ElementIndex i, const Filed& f) const {
    auto drop = [i](std::vector<ElementIndex>& list) {
        const auto at = std::find(list.begin(), list.end(), i);
        if (at == list.end()) return;
        *at = list.back();
        list.pop_back();
    };
    if (!f.hasBox) return;
    if (f.wide) {
        drop(l.wide);
        return;
    }
    const CellRange r = CellsOf(l, f.box.minX, f.box.minY, f.box.maxX, f.box.maxY);
    for (int32_t y = r.y0; y <= r.y1; ++y)
        for (int32_t x = r.x0; x <= r.x1; ++x) drop(l.cells[static_cast<size_t>(y) * l.cols + x]);
}

namespace {

// The box of every point the element holds, whatever its vertex count says: each search reads a subset.
bool ElementPointBox(const PlanElement& e, int32_t& minX, int32_t& minY, int32_t& maxX, int32_t& maxY) {
    if (e.Points.empty()) return false;
    minX = maxX = e.Points[0].x;
    minY = maxY = e.Points[0].y;
    for (const Point& p : e.Points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return true;
}

}  // namespace

void ElementGrid::File(const ElementStore& store, LayerIndex layer) const {
    Layer& l = layers_[layer.slot()];
    l = Layer{};
    const int16_t code = layer.value();
    // Clears the layer's earlier entries first; otherwise the walk would take them for elements
    // met twice.
    for (Filed& f : filed_)
        if (f.layer == code) f = Filed{};
    if (filed_.size() < store.ElementPool.size()) filed_.resize(store.ElementPool.size());

    // The walk as the layer's chain goes: it stops at a link outside the pool or after as many steps as
    // the pool has slots.
    std::vector<ElementIndex> members;
    int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
    size_t steps = 0;
    for (ElementIndex i = store.LayerHeads[layer].Head; store.Holds(i) && steps < store.ElementPool.size();
         i = store.At(i).LayerNext, ++steps) {
        Filed& f = filed_[i.slot()];
        // Met twice, or on another filed layer's walk too: the chains are damaged.
        if (f.layer == code || (f.layer >= 0 && layers_[static_cast<size_t>(f.layer)].filed)) {
            // Returning here leaves the layer unfiled, and the flag makes questions on every layer
            // fail until a relink or reset.
            damaged_ = true;
            return;
        }
        f.layer = code;
        f.rank = static_cast<int32_t>(members.size());
        f.moved = false;
        f.hasBox = ElementPointBox(store.At(i), f.box.minX, f.box.minY, f.box.maxX, f.box.maxY);
        if (f.hasBox) {
            minX = std::min<int64_t>(minX, f.box.minX);
            minY = std::min<int64_t>(minY, f.box.minY);
            maxX = std::max<int64_t>(maxX, f.box.maxX);
            maxY = std::max<int64_t>(maxY, f.box.maxY);
        }
        members.push_back(i);
    }
    if (minX <= maxX) {
        // About one element a cell over the layer's extent.
        const int64_t w = maxX - minX + 1, h = maxY - minY + 1;
        // The product is taken in double because two full 32-bit extents would overflow 64 bits.
        // For 1000 by 500 and 50 elements the side is 100, giving 11 columns and 6 rows.
        const double side = std::max(
            1.0, std::ceil(std::sqrt(double(w) * double(h) / double(std::max<size_t>(members.size(), 1)))));
        l.cols = static_cast<int32_t>(std::clamp<int64_t>(int64_t(double(w) / side) + 1, 1, kGridMaxSide));
        l.rows = static_cast<int32_t>(std::clamp<int64_t>(int64_t(double(h) / side) + 1, 1, kGridMaxSide));
        l.originX = minX;
        l.originY = minY;
        // The added 1 makes the cells cover the whole extent: 1000 / 11 + 1 = 91, and 11 times 91
        // is 1001.
        l.cellW = w / l.cols + 1;
        l.cellH = h / l.rows + 1;
    }
    l.cells.assign(static_cast<size_t>(l.cols) * l.rows, {});
    for (ElementIndex i : members) Insert(l, i, filed_[i.slot()]);
    l.filed = true;
}

void ElementGrid::Refile(const ElementStore& store) const {
    for (ElementIndex i : moved_) {
        Filed& f = filed_[i.slot()];
        f.moved = false;
        if (f.layer < 0) continue;
        Layer& l = layers_[static_cast<size_t>(f.layer)];
        // An unfiled layer needs nothing here, as its filing reads the current points.
        if (!l.filed) continue;
        Box box;
        const bool hasBox =
            store.Holds(i) && ElementPointBox(store.At(i), box.minX, box.minY, box.maxX, box.maxY);
        // A small move mostly stays within the cells it was filed in: only the box changes, and
        // otherwise only the cells it leaves and enters are touched.
        if (hasBox && f.hasBox && !f.wide) {
            const CellRange was = CellsOf(l, f.box.minX, f.box.minY, f.box.maxX, f.box.maxY);
            const CellRange is = CellsOf(l, box.minX, box.minY, box.maxX, box.maxY);
            if (int64_t{is.x1 - is.x0 + 1} * (is.y1 - is.y0 + 1) <= kGridWideCells) {
                f.box = box;
                MoveCells(l, i, was, is);
                continue;
            }
        }
        // Removal must come before the new box is stored, or the old cells would keep the element.
        Remove(l, i, f);
        f.hasBox = hasBox;
        f.box = box;
        Insert(l, i, f);
    }
    moved_.clear();
}

// Both ranges must come from the same grid layout. Going from columns 2..4 to 3..5 in one row
// touches only columns 2 and 5.
void ElementGrid::MoveCells(Layer& l, ElementIndex i, const CellRange& was, const CellRange& is) const {
    auto inside = [](const CellRange& r, int32_t x, int32_t y) {
        return r.x0 <= x && x <= r.x1 && r.y0 <= y && y <= r.y1;
    };
    for (int32_t y = was.y0; y <= was.y1; ++y)
        for (int32_t x = was.x0; x <= was.x1; ++x) {
            if (inside(is, x, y)) continue;
            std::vector<ElementIndex>& list = l.cells[static_cast<size_t>(y) * l.cols + x];
            const auto at = std::find(list.begin(), list.end(), i);
            if (at == list.end()) continue;
            *at = list.back();
            list.pop_back();
        }
    for (int32_t y = is.y0; y <= is.y1; ++y)
        for (int32_t x = is.x0; x <= is.x1; ++x)
            if (!inside(was, x, y)) l.cells[static_cast<size_t>(y) * l.cols + x].push_back(i);
}

bool ElementGrid::Near(const ElementStore& store, LayerIndex layer, Point p, int64_t reach,
                       std::vector<ElementIndex>& out) const {
    out.clear();
    if (!enabled_ || damaged_ || layer.value() < 0 || layer.value() >= static_cast<int16_t>(layers_.size()))
        return false;
    Refile(store);
    if (!layers_[layer.slot()].filed) File(store, layer);
    // Filing may have just discovered damage, so the flag is tested a second time.
    if (damaged_) return false;
    const Layer& l = layers_[layer.slot()];
    auto holds = [&](ElementIndex i) {
        // Sharing a cell is only a coarse match, so the box itself decides: with maxX 20 and reach
        // 5, x = 25 passes and 26 does not.
        const Box& b = filed_[i.slot()].box;
        return b.minX - reach <= p.x && p.x <= b.maxX + reach && b.minY - reach <= p.y &&
               p.y <= b.maxY + reach;
    };
    const CellRange r = CellsOf(l, p.x - reach, p.y - reach, p.x + reach, p.y + reach);
    for (int32_t y = r.y0; y <= r.y1; ++y)
        for (int32_t x = r.x0; x <= r.x1; ++x)
            for (ElementIndex i : l.cells[static_cast<size_t>(y) * l.cols + x])
                if (holds(i)) out.push_back(i);
    for (ElementIndex i : l.wide)
        if (holds(i)) out.push_back(i);
    // An element spanning several cells is collected once per cell. Ranks are unique within a
    // layer, so sorting puts its copies side by side for the erase below.
    std::sort(out.begin(), out.end(), [this](ElementIndex a, ElementIndex b) {
        return filed_[a.slot()].rank < filed_[b.slot()].rank;
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}

}  // namespace model
