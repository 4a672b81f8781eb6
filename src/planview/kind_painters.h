#pragma once
// The painters that subsystems register by element kind. The element drawing asks here first: a kind
// with a registered painter is drawn by it, every other kind by the plan view's own arm. The table is
// filled once at start-up and only read while drawing.
#include <array>
#include <cstdint>
#include <functional>

#include "model/element_kind.h"
#include "planview/element_draw.h"

namespace planview {

class KindPainters {
  public:
    using Painter = std::function<void(const ElementDraw&)>;

    // The number of element kinds the drawing tells apart.
    static constexpr int16_t kKinds = 32;

    // The kind's painter, replacing one registered before; a kind outside 0 to kKinds - 1 is refused.
    bool Add(model::ElementKind kind, Painter painter);
    // None when the kind has no registered painter.
    const Painter* Find(model::ElementKind kind) const;

  private:
    std::array<Painter, kKinds> painters_{};
};

}  // namespace planview
