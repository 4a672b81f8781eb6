/*
 * Answers small questions about a layer, the selection and a room label. The two range functions
 * make the same walk over the pick lists; they differ in that GetSelectRange also marks the layers
 * as changed, which is why it needs a plan it can write to.
 */
#include "editor/selection/editing_helpers.h"

#include "editor/element_access.h"
#include "editor/selection/selection_lists.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/geometry/geometry_boxes.h"

namespace editor {

int16_t CountElementsOfKind(const model::Plan& plan, model::LayerIndex layer, model::ElementKind kind) {
    int16_t n = 0;
    for (model::ElementIndex i : model::LayerElements(plan, layer))
        if (model::ElementAt(plan, i).Kind() == kind) ++n;
    return n;
}

model::BoundingBox MeasureSelectRange(const model::Plan& plan) {
    model::BoundingBox box = model::InitBoundingBox();
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (model::ElementIndex i : model::PickedElements(plan, layer))
            for (model::Point p : ElementVertices(model::ElementAt(plan, i)))
                model::ExtendBoundingBox(box, p);
    return box;
}

model::BoundingBox GetSelectRange(model::Plan& plan) {
    model::BoundingBox box = model::InitBoundingBox();
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer) {
        for (model::ElementIndex i : model::PickedElements(plan, layer)) {
            // Bumped inside the element loop, so a layer with three selected elements gets three
            // bumps and one without a selection gets none.
            model::BumpLayerStamps(plan, layer);
            for (model::Point p : ElementVertices(model::ElementAt(plan, i)))
                model::ExtendBoundingBox(box, p);
        }
    }
    return box;
}

std::string GetLabelPlainText(std::string_view label) {
    // Without the \x01 separator find returns npos, and substr then takes the whole label.
    const std::string_view name = label.substr(0, label.find('\x01'));
    std::string plain;
    plain.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // Only the pair becomes a blank; a lone CR or LF is copied as it is. "LDK\r\n12\x01font"
        // gives "LDK 12".
        if (name[i] == '\r' && i + 1 < name.size() && name[i + 1] == '\n') {
            plain += ' ';
            ++i;
        } else {
            plain += name[i];
        }
    }
    return plain;
}

}  // namespace editor
