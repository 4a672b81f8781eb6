#pragma once
// The sheet engine's side of the plan model's sheet services: the workspace of a new plan and the
// sheet block of the plan file.
#include "model/sheet_services.h"

namespace sheet {

class SheetEngineServices final : public model::SheetServices {
  public:
    void ResetSheetWorkspace(model::Plan& plan) override;
    void SaveSheetBlock(const model::Plan& plan, platform::ByteWriter& out) override;
    // The older block layouts depend on the version of the plan file being read, which the plan
    // reader has set in the plan by the time it meets the block.
    platform::Status LoadSheetBlock(model::Plan& plan, platform::ByteReader& in) override;
};

}  // namespace sheet
