#pragma once
// Walks over the chains that link elements: a layer list, a pick list, a group ring. A walk stops at
// -1, at a link outside the pool, or after as many steps as the pool has slots, so a chain damaged in a
// file can neither hang nor read past the pool. Each step reads the next link when it reaches an element,
// before the caller's loop body runs: the body may unlink or delete the element it is given.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "model/plan.h"

namespace model {

enum class ChainLink { Layer, Pick, Group };

class ElementChain {
  public:
    // From first along the link; for a group ring the walk ends when it comes back to first.
    ElementChain(const Plan& plan, int16_t first, ChainLink link)
        : plan_(&plan), first_(first), link_(link) {}

    class iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = int16_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const int16_t*;
        using reference = int16_t;

        iterator() = default;
        iterator(const ElementChain* chain, int16_t at) : chain_(chain), at_(at) { Arrive(); }

        int16_t operator*() const { return at_; }
        iterator& operator++() {
            at_ = next_;
            Arrive();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }

      private:
        void Arrive() {
            if (chain_ == nullptr || !chain_->Valid(at_) || steps_ >= chain_->Limit()) {
                at_ = -1;
                return;
            }
            ++steps_;
            next_ = chain_->Next(at_);
            if (chain_->link_ == ChainLink::Group && next_ == chain_->first_) next_ = -1;
        }

        const ElementChain* chain_ = nullptr;
        int16_t at_ = -1;
        int16_t next_ = -1;
        size_t steps_ = 0;
    };

    iterator begin() const { return iterator(this, first_); }
    iterator end() const { return iterator(); }

  private:
    bool Valid(int16_t i) const {
        return i >= 0 && static_cast<size_t>(i) < plan_->elements.ElementPool.size();
    }
    size_t Limit() const { return plan_->elements.ElementPool.size(); }
    int16_t Next(int16_t i) const {
        const PlanElement& e = plan_->elements.ElementPool[static_cast<size_t>(i)];
        switch (link_) {
            case ChainLink::Layer:
                return e.LayerNext;
            case ChainLink::Pick:
                return e.PickNext;
            case ChainLink::Group:
                return e.GroupNext;
        }
        return -1;
    }

    const Plan* plan_;
    int16_t first_;
    ChainLink link_;
};

// The elements of a layer from its head: newest first, unless the drawing order was changed.
inline ElementChain LayerElements(const Plan& plan, int16_t layer) {
    return {plan, plan.elements.LayerHeads[static_cast<size_t>(layer)].Head, ChainLink::Layer};
}
// The rest of a layer list from one of its elements.
inline ElementChain LayerElementsFrom(const Plan& plan, int16_t first) {
    return {plan, first, ChainLink::Layer};
}
// A layer's pick list from its head: the most recently listed first.
inline ElementChain PickedElements(const Plan& plan, int16_t layer) {
    return {plan, plan.elements.PickHeads[static_cast<size_t>(layer)].Head, ChainLink::Pick};
}
// The ring through e, e first; e alone when it belongs to no ring.
inline ElementChain GroupRing(const Plan& plan, int16_t e) {
    return {plan, e, ChainLink::Group};
}

// The element behind an index the caller took from a chain or checked.
inline PlanElement& ElementAt(Plan& plan, int16_t i) {
    return plan.elements.ElementPool[static_cast<size_t>(i)];
}
inline const PlanElement& ElementAt(const Plan& plan, int16_t i) {
    return plan.elements.ElementPool[static_cast<size_t>(i)];
}
// Whether i names a slot of the pool (links read from a file may not).
inline bool IsElementSlot(const Plan& plan, int16_t i) {
    return i >= 0 && static_cast<size_t>(i) < plan.elements.ElementPool.size();
}

}  // namespace model
