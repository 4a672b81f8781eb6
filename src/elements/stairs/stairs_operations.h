#pragma once
// The program's input objects with the stairs' own: the stairs input is made here, every other class by
// the factory the subsystems registered before (none: no object).
#include "editor/input_operation.h"
#include "elements/stairs/stairs_run.h"

namespace stairs {

class StairsOperations final : public editor::OperationFactory {
  public:
    void Attach(StairsRun* run, editor::OperationFactory* others) {
        run_ = run;
        others_ = others;
    }
    std::unique_ptr<editor::InputOperation> Create(editor::OperationClass kind, editor::Editor& e) override;

  private:
    StairsRun* run_ = nullptr;
    editor::OperationFactory* others_ = nullptr;
};

}  // namespace stairs
