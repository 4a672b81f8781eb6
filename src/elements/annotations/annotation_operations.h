#pragma once
// The program's input objects with the annotations' own: the dimension, line and text inputs are made
// here, every other class by the factory the subsystems registered before (none: no object).
#include "editor/input_operation.h"

namespace annotations {

class AnnotationOperations final : public editor::OperationFactory {
  public:
    void Attach(editor::OperationFactory* others) { others_ = others; }
    std::unique_ptr<editor::InputOperation> Create(editor::OperationClass kind, editor::Editor& e) override;

  private:
    editor::OperationFactory* others_ = nullptr;
};

}  // namespace annotations
