/*
 * Chooses the input object for an operation class: the three annotation classes are tested first,
 * so the attached factory is never asked for them. That factory is not owned and must outlive its
 * use here; without one the result is null.
 */
#include "elements/annotations/annotation_operations.h"

#include "elements/annotations/op_line_class.h"
#include "elements/annotations/op_text_class.h"
#include "elements/annotations/sunpou_operation.h"

namespace annotations {

std::unique_ptr<editor::InputOperation> AnnotationOperations::Create(editor::OperationClass kind,
                                                                     editor::Editor& e) {
    if (kind == editor::OperationClass::OpSunpouClass) return std::make_unique<OpSunpouClass>(e);
    if (kind == editor::OperationClass::OpLineClass) return std::make_unique<OpLineClass>(e);
    if (kind == editor::OperationClass::OpTextClass) return std::make_unique<OpTextClass>(e);
    return others_ != nullptr ? others_->Create(kind, e) : nullptr;
}

}  // namespace annotations
