#pragma once
// The fittings registered in a fixture's own registry, their input reached by its editor and their
// recording palette in its side windows; the fixture's recording services still answer the
// designation labels.
#include "editor/editor.h"
#include "editor/palettes/recording_palettes.h"
#include "editor/plugins.h"
#include "editor/pointer_fixture.h"
#include "editor/services/fitting_inputs.h"
#include "elements/fittings/fittings_plugin.h"
#include "elements/fittings/fittings_run.h"
#include "elements/fittings/recording_tategu_palette.h"

namespace fittings_testing {

// The editor's side windows are recording ones.
inline void PlugFittings(editor::Plugins& plugins, editor::Editor& e) {
    fittings::Register(plugins);
    e.services.fittingInputs = plugins.Services().fittingInputs;
    dynamic_cast<editor::RecordingSideWindows&>(e.windows).UseRegistered(plugins);
}

// The fitting palette the fittings registered, as the side windows hold it.
inline fittings::RecordingTateguPalette& TateguOf(editor::RecordingSideWindows& windows) {
    return windows.As<fittings::RecordingTateguPalette>(editor::SideWindow::TateguSelectForm);
}

// A pointer fixture with the fittings plugged in.
struct PluggedFixture : editor_testing::PointerFixture {
    PluggedFixture() { PlugFittings(plugins, editor); }
    fittings::RecordingTateguPalette& Tategu() { return TateguOf(windows); }
};

}  // namespace fittings_testing
