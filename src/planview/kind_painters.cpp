#include "planview/kind_painters.h"

#include <utility>

namespace planview {

bool KindPainters::Add(int16_t kind, Painter painter) {
    if (kind < 0 || kind >= kKinds) return false;
    painters_[static_cast<size_t>(kind)] = std::move(painter);
    return true;
}

const KindPainters::Painter* KindPainters::Find(int16_t kind) const {
    if (kind < 0 || kind >= kKinds) return nullptr;
    const Painter& painter = painters_[static_cast<size_t>(kind)];
    return painter ? &painter : nullptr;
}

}  // namespace planview
