/*
 * Answers the editor's snapping requests from the plan's auxiliary-line table, adding what the
 * model functions cannot know: the view's zoom for snapping and the current floor for offset
 * lines.
 */
#include "elements/annotations/hojyo_snapping.h"

#include "editor/editor.h"
#include "editor/services/auxiliary_snapping.h"
#include "editor/view_scale.h"
#include "model/records/hojyo_line_ops.h"

namespace annotations {

std::optional<model::Point> PlanHojyoSnapping::SnapToHojyo(const editor::Editor& e, model::Point p,
                                                           model::FloorIndex floor, int16_t tolerance) {
    return model::SnapToHojyo(e.plan.hojyo, p, floor, tolerance, editor::ViewZoomX(e));
}

std::optional<editor::HojyoOffsetLine> PlanHojyoSnapping::MakeHojyoOffsetLine(const editor::Editor& e,
                                                                              float x, float y,
                                                                              int32_t distance) {
    // A float holds whole distances exactly up to 16,777,216. An empty result passes on as "no
    // line".
    const std::optional<model::HojyoSegment> s =
        model::MakeHojyoOffsetLine(e.plan.hojyo, e.CurKai, x, y, static_cast<float>(distance));
    if (!s) return std::nullopt;
    return editor::HojyoOffsetLine{s->first, s->second};
}

}  // namespace annotations
