#pragma once
// The upgrade steps that repair what older plan files lack or stored differently, chosen by the
// version the file stated. They run once the block loop ended normally, in their fixed order, and
// before the steps every read ends with (table sizes, textures, change stamps, fonts): none of those
// touches what these change. Their changes to the estimation rows are held in `rows` until the rows
// read with the file are in the database.
#include "model/app.h"
#include "model/plan.h"
#include "model/upgrade/plan_upgrade_rows.h"
#include "platform/result.h"

namespace model {

// Fails when the file's links or record indices lead outside the plan; the plan is then partly
// changed and must not be used.
platform::Status RunUpgradeSteps(App& app, Plan& plan, DeferredSheetRows& rows);

}  // namespace model
