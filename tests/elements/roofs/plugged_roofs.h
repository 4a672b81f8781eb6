#pragma once
// The roofs registered in a test's registry, the editor's roof slot theirs.
#include "editor/editor.h"
#include "editor/plugins.h"
#include "editor/services/roof_inputs.h"
#include "elements/roofs/roofs_plugin.h"

namespace roofs_testing {

inline void PlugRoofs(editor::Plugins& plugins, editor::Editor& e) {
    roofs::Register(plugins);
    e.services.roofs = plugins.Services().roofs;
}

}  // namespace roofs_testing
