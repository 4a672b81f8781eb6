#pragma once
// The table of line records (the look of line-tool elements), pooled like the kind records.
#include <cstdint>

namespace model {

struct Plan;

int16_t AllocLineRecord(Plan& plan, int16_t owner);
void FreeLineRecord(Plan& plan, int16_t index);
void InitLineTable(Plan& plan);

}  // namespace model
