#pragma once
// The underlay editor started from the plan window: the Edit menu's two items and the start switches.
#include <cstdint>

#include "editor/plugins.h"
#include "editor/services/underlay_window.h"

namespace underlay {

// The underlay editor on slot 0 (site) or 1 to 3 (floors), started by `command`.
// A finished edit switches the underlay display on, and for the site plan the exterior box input; the
// plan is redrawn either way.
void cmdShitae(editor::Editor& e, editor::ShitaeStart command, int16_t slot);
// The start switches' edit on their slot, loading or scanning: loading wins over scanning, the switch
// is used once, and a new plan after it is offered the module 910.
void StartUnderlay(editor::Editor& e, editor::StartSwitches& switches);

}  // namespace underlay
