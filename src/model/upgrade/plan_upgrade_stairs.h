#pragma once
// Upgrade steps of the stairs of older plan files.
#include "model/plan.h"
#include "platform/result.h"

namespace model {

// Files older than version 5: every stairs element gets a record derived from its outline.
platform::Status MakeStairsRecords(Plan& plan);

// Files older than version 27: a stairs element keeps its record only when the record names it as
// owner; the free list is rebuilt from the records no element keeps, count and capacity become the
// table's upper bound, and the elements that lost theirs get new ones (from the free list first).
platform::Status UpgradeKaidanRecords(Plan& plan);

}  // namespace model
