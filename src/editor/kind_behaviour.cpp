/*
 * Looks up what a kind's registered row and model row say, so that generic code can bump its
 * change stamp or ask for its handle box without knowing the kind.
 */
#include "editor/kind_behaviour.h"

#include "editor/editor.h"
#include "editor/plugins.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/records/kind_table.h"
#include "platform/check.h"

namespace editor {

void BumpKindStamp(model::Plan& plan, model::ElementKind kind) {
    const model::KindRow* row = model::KindRowOf(kind);
    KEST_CHECK(row != nullptr);
    model::BumpChangeStamp(plan, row->stamp);
}

void KeepVertexOrder(Editor&, model::ElementIndex, const TransformMatrix&) {}

std::optional<std::array<model::Point, 4>> KindBox(const Editor& e, model::ElementIndex element) {
    if (!model::IsElementSlot(e.plan, element)) return std::nullopt;
    // A kind nobody filled yields an empty row, so testing the pointer covers it too.
    const auto box = e.plugins->BehaviourOf(model::ElementAt(e.plan, element).Kind()).box;
    return box != nullptr ? box(e, element) : std::nullopt;
}

}  // namespace editor
