#pragma once
// The fittings registered in a fixture's own registry, their input reached by its editor; the
// fixture's recording services still answer the designation labels.
#include "editor/editor.h"
#include "editor/plugins.h"
#include "editor/pointer_fixture.h"
#include "elements/fittings/fittings_plugin.h"
#include "elements/fittings/fittings_run.h"

namespace fittings_testing {

inline void PlugFittings(editor::Plugins& plugins, editor::Editor& e) {
    fittings::Register(plugins);
    e.services.fittingInputs = plugins.Services().fittingInputs;
}

// A pointer fixture with the fittings plugged in.
struct PluggedFixture : editor_testing::PointerFixture {
    PluggedFixture() { PlugFittings(plugins, editor); }
};

}  // namespace fittings_testing
