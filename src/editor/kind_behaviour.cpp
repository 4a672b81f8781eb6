#include "editor/kind_behaviour.h"

#include "model/change_stamps.h"
#include "model/records/kind_table.h"
#include "platform/check.h"

namespace editor {

void BumpKindStamp(model::Plan& plan, model::ElementKind kind) {
    const model::KindRow* row = model::KindRowOf(kind);
    KEST_CHECK(row != nullptr);
    model::BumpChangeStamp(plan, row->stamp);
}

void KeepVertexOrder(Editor&, model::ElementIndex, const TransformMatrix&) {}

}  // namespace editor
