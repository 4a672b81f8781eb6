#pragma once
// The points of a plan element. Most elements (walls, lines, rectangular rooms with their closing
// point) have five points or fewer: those are held in the element itself, so a plan of tens of
// thousands of elements is read, copied and freed without an allocation per element.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "model/point.h"

namespace model {

class PointList {
  public:
    static constexpr size_t kInline = 5;

    PointList() noexcept : data_(Inline()) {}
    PointList(std::initializer_list<Point> points) : PointList() { assign(points.begin(), points.end()); }
    explicit PointList(std::span<const Point> points) : PointList() { assign(points.begin(), points.end()); }
    PointList(const PointList& other) : PointList() { assign(other.begin(), other.end()); }
    PointList(PointList&& other) noexcept : PointList() { TakeFrom(other); }
    ~PointList() { Release(); }

    PointList& operator=(const PointList& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    PointList& operator=(PointList&& other) noexcept {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    PointList& operator=(std::initializer_list<Point> points) {
        assign(points.begin(), points.end());
        return *this;
    }
    PointList& operator=(const std::vector<Point>& points) {
        assign(points.begin(), points.end());
        return *this;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Point* data() { return data_; }
    const Point* data() const { return data_; }
    Point* begin() { return data_; }
    Point* end() { return data_ + size_; }
    const Point* begin() const { return data_; }
    const Point* end() const { return data_ + size_; }
    Point& operator[](size_t i) { return data_[i]; }
    const Point& operator[](size_t i) const { return data_[i]; }
    Point& front() { return data_[0]; }
    const Point& front() const { return data_[0]; }
    Point& back() { return data_[size_ - 1]; }
    const Point& back() const { return data_[size_ - 1]; }
    operator std::span<const Point>() const { return {data_, size_}; }

    void clear() { size_ = 0; }
    void reserve(size_t n) {
        if (n > capacity_) Grow(n);
    }
    // New points are (0, 0).
    void resize(size_t n) {
        reserve(n);
        if (n > size_) std::fill(data_ + size_, data_ + n, Point{});
        size_ = static_cast<uint32_t>(n);
    }
    // n points whose values the caller writes next.
    Point* resize_for_overwrite(size_t n) {
        reserve(n);
        size_ = static_cast<uint32_t>(n);
        return data_;
    }
    void assign(size_t n, const Point& value) {
        // Taken before the growth, which moves the points (value may be one of them).
        const Point v = value;
        Point* const first = resize_for_overwrite(n);
        std::fill(first, first + n, v);
    }
    template <typename It>
    void assign(It first, It last) {
        const size_t n = static_cast<size_t>(std::distance(first, last));
        std::copy(first, last, resize_for_overwrite(n));
    }
    void push_back(const Point& p) {
        const Point v = p;
        if (size_ == capacity_) Grow(std::max<size_t>(2 * capacity_, kInline));
        data_[size_++] = v;
    }

    friend bool operator==(const PointList& a, const PointList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const PointList& a, const std::vector<Point>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    // The inline points are left unwritten until used: clearing them for every element of a large
    // plan cost as much as reading the element.
    Point* Inline() { return reinterpret_cast<Point*>(inline_); }
    bool OnHeap() const { return data_ != reinterpret_cast<const Point*>(inline_); }
    void Release() {
        if (OnHeap()) delete[] data_;
        data_ = Inline();
        size_ = 0;
        capacity_ = kInline;
    }
    // Called on an empty inline list.
    void TakeFrom(PointList& other) {
        if (other.OnHeap()) {
            data_ = other.data_;
            capacity_ = other.capacity_;
        } else {
            std::copy(other.begin(), other.end(), Inline());
        }
        size_ = other.size_;
        other.data_ = other.Inline();
        other.size_ = 0;
        other.capacity_ = kInline;
    }
    void Grow(size_t n) {
        auto grown = std::make_unique_for_overwrite<Point[]>(n);
        std::copy(begin(), end(), grown.get());
        if (OnHeap()) delete[] data_;
        data_ = grown.release();
        capacity_ = static_cast<uint32_t>(n);
    }

    Point* data_;
    uint32_t size_ = 0;
    uint32_t capacity_ = kInline;
    alignas(Point) std::byte inline_[kInline * sizeof(Point)];
};

}  // namespace model
