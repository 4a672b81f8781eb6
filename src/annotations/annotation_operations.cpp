/*
 * Makes the dimension operation itself and passes every other kind to the next factory, if there
 * is one. Without one the result is null, so callers must allow for that.
 */
#include "annotations/annotation_operations.h"

#include "annotations/sunpou_operation.h"

namespace annotations {

std::unique_ptr<editor::InputOperation> AnnotationOperations::Create(editor::OperationClass kind,
                                                                     editor::Editor& e) {
    if (kind == editor::OperationClass::OpSunpouClass) return std::make_unique<OpSunpouClass>(e);
    return others_ != nullptr ? others_->Create(kind, e) : nullptr;
}

}  // namespace annotations
