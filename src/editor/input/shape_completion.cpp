/*
 * Finishes the element of a closed shape and picks the completion that belongs to the current
 * state.
 */
#include "editor/input/shape_completion.h"

#include "editor/commands/element_makers.h"
#include "editor/selection/overlay_upkeep.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"

namespace editor {

void FinishGaikouArea(Editor& e, model::ElementIndex element, int16_t areaType) {
    if (element == model::kNoElement) return;
    SetupGaikouArea(e, element, areaType);
    // Taken after the setup, so the snapshot holds the finished area.
    e.view.UndoPoint();
    DrawZumen(e);
}

void Complete(std::span<const Completion> completions, Editor& e) {
    // The first matching entry wins; later duplicates never run.
    for (const Completion& c : completions)
        if (c.state == e.CurState) return c.complete(e);
}

}  // namespace editor
