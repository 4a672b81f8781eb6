#pragma once
// The input objects of the walls subsystem that the program makes through the registry: the
// wall-thickness marks.
#include "editor/input/input_operation.h"
#include "elements/walls/walls_run.h"

namespace walls {

class WallOperations final : public editor::OperationFactory {
  public:
    void Attach(WallsRun* run) { run_ = run; }
    std::unique_ptr<editor::InputOperation> Create(editor::OperationClass kind, editor::Editor& e) override;

  private:
    WallsRun* run_ = nullptr;
};

}  // namespace walls
