#include "elements/annotations/hojyo_transforms.h"

#include "model/records/hojyo_line_ops.h"

namespace annotations {

// Every line is selected for the move and the selection is left empty.
void HojyoTransforms::MoveAllHojyo(model::Plan& plan, int32_t dx, int32_t dy) {
    model::HojyoTable& t = plan.hojyo;
    for (model::HojyoLineIndex i{0}; i.value() < t.HojyoLineCount; ++i)
        if (model::HojyoLineAt(t, i).Floor != model::kHojyoFloorFree) model::SelectHojyoLine(t, i);
    model::MoveAllHojyo(t, {1, 0, static_cast<float>(dx), 0, 1, static_cast<float>(dy), 0, 0, 1});
    model::ClearHojyoSelect(t);
}

}  // namespace annotations
