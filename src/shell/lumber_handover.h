#pragma once
// "木拾い": the lumber take-off is another program of the package. The plan is saved, chain.dat names
// the program and the plan for the launcher, and the plan window closes; the launcher runs the line
// once the editor has ended.
#include "shell/key_commands.h"

namespace shell {

// Nothing for a plan without rooms or when the user does not confirm or the save does not happen.
DispatchEnd HandOverToLumberTakeOff(PlanWindow& w);

}  // namespace shell
