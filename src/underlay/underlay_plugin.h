#pragma once
// The underlay editor's entry point: the Edit menu's items and the start switches' step. Its window,
// which it lends the registry (editor::UnderlayWindow), registers from forms/ (RegisterForms).
#include "editor/plugins.h"

namespace underlay {

void Register(editor::Plugins& plugins);

}  // namespace underlay
