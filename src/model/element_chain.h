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
    ElementChain(const Plan& plan, ElementIndex first, ChainLink link)
        : plan_(&plan), first_(first), link_(link) {}

    class iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ElementIndex;
        using difference_type = std::ptrdiff_t;
        using pointer = const ElementIndex*;
        using reference = ElementIndex;

        iterator() = default;
        iterator(const ElementChain* chain, ElementIndex at) : chain_(chain), at_(at) { Arrive(); }

        ElementIndex operator*() const { return at_; }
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
                at_ = kNoElement;
                return;
            }
            ++steps_;
            next_ = chain_->Next(at_);
            if (chain_->link_ == ChainLink::Group && next_ == chain_->first_) next_ = kNoElement;
        }

        const ElementChain* chain_ = nullptr;
        ElementIndex at_ = kNoElement;
        ElementIndex next_ = kNoElement;
        size_t steps_ = 0;
    };

    iterator begin() const { return iterator(this, first_); }
    iterator end() const { return iterator(); }

  private:
    bool Valid(ElementIndex i) const { return plan_->elements.Holds(i); }
    size_t Limit() const { return plan_->elements.ElementPool.size(); }
    ElementIndex Next(ElementIndex i) const {
        const PlanElement& e = plan_->elements.At(i);
        switch (link_) {
            case ChainLink::Layer:
                return e.LayerNext;
            case ChainLink::Pick:
                return e.PickNext;
            case ChainLink::Group:
                return e.GroupNext;
        }
        return kNoElement;
    }

    const Plan* plan_;
    ElementIndex first_;
    ChainLink link_;
};

// The elements of a layer from its head: newest first, unless the drawing order was changed.
inline ElementChain LayerElements(const Plan& plan, LayerIndex layer) {
    return {plan, plan.elements.LayerHeads[layer].Head, ChainLink::Layer};
}
// The rest of a layer list from one of its elements.
inline ElementChain LayerElementsFrom(const Plan& plan, ElementIndex first) {
    return {plan, first, ChainLink::Layer};
}
// A layer's pick list from its head: the most recently listed first.
inline ElementChain PickedElements(const Plan& plan, LayerIndex layer) {
    return {plan, plan.elements.PickHeads[layer].Head, ChainLink::Pick};
}
// The ring through e, e first; e alone when it belongs to no ring.
inline ElementChain GroupRing(const Plan& plan, ElementIndex e) {
    return {plan, e, ChainLink::Group};
}

// Shorthands for the checked ElementStore::At and ElementStore::Holds.
inline PlanElement& ElementAt(Plan& plan, ElementIndex i) {
    return plan.elements.At(i);
}
inline const PlanElement& ElementAt(const Plan& plan, ElementIndex i) {
    return plan.elements.At(i);
}
// Whether i names a slot of the pool (links read from a file may not).
inline bool IsElementSlot(const Plan& plan, ElementIndex i) {
    return plan.elements.Holds(i);
}

}  // namespace model
