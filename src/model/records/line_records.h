#pragma once
// The table of line records (the look of line-tool elements), pooled like the kind records.
#include <cstdint>

#include "model/indices.h"

namespace model {

struct Plan;

RecordIndex AllocLineRecord(Plan& plan, ElementIndex owner);
void FreeLineRecord(Plan& plan, RecordIndex index);
void InitLineTable(Plan& plan);

}  // namespace model
