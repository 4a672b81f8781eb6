#pragma once
// The fixtures registered in a fixture's own registry with their recording palettes in its side
// windows, at the exterior height the tests start from as a user would have typed it.
#include "editor/palettes/recording_palettes.h"
#include "editor/plugins.h"
#include "elements/placed_parts/fixtures_plugin.h"
#include "elements/placed_parts/recording_fixture_palettes.h"

namespace fixtures_testing {

// The fixture palette the fixtures registered, as the side windows hold it.
inline fixtures::RecordingBihinPalette& BihinOf(editor::RecordingSideWindows& windows) {
    return windows.As<fixtures::RecordingBihinPalette>(editor::SideWindow::BihinSelectForm);
}

// The exterior palette the fixtures registered, as the side windows hold it.
inline fixtures::RecordingGaikouPalette& GaikouOf(editor::RecordingSideWindows& windows) {
    return windows.As<fixtures::RecordingGaikouPalette>(editor::SideWindow::GaikouSelectForm);
}

// The editor's services stay the test's: a test that wants the fixtures' inputs takes them from the
// registry.
inline void PlugFixtures(editor::Plugins& plugins, editor::RecordingSideWindows& windows) {
    fixtures::Register(plugins);
    windows.UseRegistered(plugins);
    GaikouOf(windows).height = 100;
}

}  // namespace fixtures_testing
