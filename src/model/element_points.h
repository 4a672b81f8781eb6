#pragma once
// The points of a plan element as everyone but the element store sees them: read-only. The store hands
// out the list for writing (ElementStore::WritePoints), so that its grid re-files the moved element; the
// plan-file codec fills a pool still being read, which the store files afresh.
#include <cstddef>
#include <span>
#include <vector>

#include "model/point.h"
#include "model/point_list.h"

namespace model {

struct ElementStore;
template <typename T>
struct FieldCodec;

class ElementPoints {
  public:
    ElementPoints() noexcept = default;

    size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    const Point* data() const { return list_.data(); }
    const Point* begin() const { return list_.begin(); }
    const Point* end() const { return list_.end(); }
    const Point& operator[](size_t i) const { return list_[i]; }
    const Point& front() const { return list_.front(); }
    const Point& back() const { return list_.back(); }
    operator std::span<const Point>() const { return list_; }
    const PointList& List() const { return list_; }

    friend bool operator==(const ElementPoints& a, const ElementPoints& b) { return a.list_ == b.list_; }
    friend bool operator==(const ElementPoints& a, const PointList& b) { return a.list_ == b; }
    friend bool operator==(const ElementPoints& a, const std::vector<Point>& b) { return a.list_ == b; }

  private:
    friend struct ElementStore;
    template <typename T>
    friend struct FieldCodec;

    PointList list_;
};

}  // namespace model
