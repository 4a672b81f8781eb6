#pragma once
// Upgrade steps of the walls and foundation lines of older plan files.
#include "model/plan.h"
#include "model/upgrade/plan_upgrade_rows.h"
#include "platform/result.h"

namespace model {

// Files older than version 4: the wall rows whose sheet number is no wall with rows of the wall
// layers are dropped (once the file's rows are in the database).
platform::Status UpgradeOldWallLayers(Plan& plan, DeferredSheetRows& rows);

// Files older than version 4: UpgradeOldWallLayers, then each wall record names its element and
// walls of zero length are deleted.
platform::Status UpgradeOldWalls(Plan& plan, DeferredSheetRows& rows);

// Files older than version 9: hidden foundation lines that lie on an edge of a visible foundation
// are deleted; every foundation element's Extra becomes 0.
platform::Status UpgradeFoundationLines(Plan& plan, DeferredSheetRows& rows);

}  // namespace model
