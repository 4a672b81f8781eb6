#pragma once
// What the plan model asks of the sheet engine, which sits above it: the sheet workspace of a new plan
// and the sheet block of the plan file. The sheet engine implements it; the program wires the two.
#include "platform/byte_stream.h"
#include "platform/result.h"

namespace model {

struct Plan;

class SheetServices {
  public:
    virtual ~SheetServices() = default;
    // Empties every sheet table and makes the standing layers of a new plan.
    virtual void ResetSheetWorkspace(Plan& plan) = 0;
    // The payload of the sheet block, written after its tag.
    virtual void SaveSheetBlock(const Plan& plan, platform::ByteWriter& out) = 0;
    // Reads the payload of the sheet block; a failure is always reported.
    virtual platform::Status LoadSheetBlock(Plan& plan, platform::ByteReader& in) = 0;
};

}  // namespace model
