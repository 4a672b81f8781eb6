#pragma once
// The input objects of the walls subsystem that the program makes through the registry: the
// wall-thickness marks.
#include <string_view>

#include "editor/input_operation.h"
#include "elements/walls/walls_run.h"

namespace walls {

// The registry's palette the wall-thickness input shows while it runs and unloads when released.
inline constexpr std::string_view kKabeAtuPalette = "KabeAtuForm";

class WallOperations final : public editor::OperationFactory {
  public:
    void Attach(WallsRun* run) { run_ = run; }
    std::unique_ptr<editor::InputOperation> Create(editor::OperationClass kind, editor::Editor& e) override;

  private:
    WallsRun* run_ = nullptr;
};

}  // namespace walls
