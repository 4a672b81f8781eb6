#pragma once
// Upgrade steps of the fixtures of older plan files.
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "platform/result.h"

namespace model {

// Files of version 1: the placement record of each fixture names its element.
platform::Status SetFixtureOwners(Plan& plan);

// Files older than version 22, which kept their fixtures in the legacy kind table (block 40): the
// fixture table is made of the legacy items that placed fixtures use, with their use counts. A
// catalogue fixture whose code no legacy item has stays: its code gets a record named "不明" without
// symbol, so that it is drawn as the box. Built-in outlines (codes below 200) stay as they are.
platform::Status ConvertOldBihinTable(Plan& plan);

}  // namespace model
