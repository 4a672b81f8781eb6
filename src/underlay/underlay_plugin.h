#pragma once
// The underlay editor's entry point. Its window, and the plan window's call of it that it lends the
// registry (editor::UnderlayWindow), register from forms/ (RegisterForms).
#include "editor/plugins.h"

namespace underlay {

void Register(editor::Plugins& plugins);

}  // namespace underlay
