/*
 * Keeps the registered drawing functions in a fixed array indexed by kind code; Add and Find make
 * the same range check before the cast to an unsigned index.
 */
#include "planview/kind_painters.h"

#include <utility>

namespace planview {

bool KindPainters::Add(model::ElementKind kind, Painter painter) {
    if (model::KindCode(kind) < 0 || model::KindCode(kind) >= kKinds) return false;
    painters_[static_cast<size_t>(model::KindCode(kind))] = std::move(painter);
    return true;
}

const KindPainters::Painter* KindPainters::Find(model::ElementKind kind) const {
    if (model::KindCode(kind) < 0 || model::KindCode(kind) >= kKinds) return nullptr;
    const Painter& painter = painters_[static_cast<size_t>(model::KindCode(kind))];
    // A slot that was not filled, or was filled with an empty function, counts as unregistered.
    return painter ? &painter : nullptr;
}

}  // namespace planview
