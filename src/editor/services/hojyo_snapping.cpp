/*
 * Answers snapping and offset questions from the plan's own auxiliary-line table, passing on the
 * floor and zoom it needs. The class keeps no state, so one static instance serves every plan.
 */
#include "editor/services/hojyo_snapping.h"

#include "editor/editor.h"
#include "editor/redraw/view_scale.h"
#include "model/records/hojyo_line_ops.h"

namespace editor {

std::optional<model::Point> HojyoSnapping::SnapToHojyo(const Editor& e, model::Point p,
                                                       model::FloorIndex floor, int16_t tolerance) {
    // The zoom goes along because the tolerance is in tenths of a pixel while the point is in plan
    // units.
    return model::SnapToHojyo(e.plan.hojyo, p, floor, tolerance, ViewZoomX(e));
}

std::optional<HojyoOffsetLine> HojyoSnapping::MakeHojyoOffsetLine(const Editor& e, float x, float y,
                                                                  int32_t distance) {
    // Uses the current floor, whereas SnapToHojyo leaves the floor to its caller.
    const std::optional<model::HojyoSegment> s =
        model::MakeHojyoOffsetLine(e.plan.hojyo, e.CurKai, x, y, static_cast<float>(distance));
    if (!s) return std::nullopt;
    return HojyoOffsetLine{s->first, s->second};
}

HojyoSnapping& PlanHojyoSnapping() {
    static HojyoSnapping table;
    return table;
}

}  // namespace editor
