#pragma once
// The design summary's entry point. Its dialogs register from forms/ (RegisterForms).
#include "editor/plugins.h"

namespace design_summary {

void Register(editor::Plugins& plugins);

}  // namespace design_summary
