#pragma once
// The Option menu's settings commands of the plan window: the environment settings, whose OK has the
// settings read again and brought into the open plan, and the fitting settings, which the fittings
// register as a step of their own.
#include <functional>
#include <string_view>

#include "shell/plan_window.h"

namespace shell {

inline constexpr std::string_view kTateguZokusei = "TateguZokusei";

// Shows the environment dialog modally; true when it closed with OK.
using EnvironmentDialogRun = std::function<bool()>;

// "環境設定...": after OK the settings are read again; a new room-attribute set is imported, the
// palettes reload, and room labels are rebuilt when their unit word or size mode changed (the
// subsystems' settings steps). The plan is redrawn after a cancel as well.
void mnuOption_Env_Click(PlanWindow& w, const EnvironmentDialogRun& showDialog);

// "建具属性": the fittings' step, nothing while none is registered.
void mnuTateguProp_Click(PlanWindow& w);

}  // namespace shell
