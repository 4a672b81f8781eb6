#pragma once
// The annotations registered in a fixture's own registry with their recording palette in its side
// windows, at the distance the tests start from as a user would have typed it.
#include "editor/palettes/recording_palettes.h"
#include "editor/plugins.h"
#include "elements/annotations/annotations_plugin.h"
#include "elements/annotations/recording_hojyo_palette.h"
#include "elements/annotations/recording_line_palette.h"
#include "elements/annotations/recording_text_palette.h"

namespace annotations_testing {

// The auxiliary-line palette the annotations registered, as the side windows hold it.
inline annotations::RecordingHojyoPalette& HojyoOf(editor::RecordingSideWindows& windows) {
    return windows.As<annotations::RecordingHojyoPalette>(editor::SideWindow::HojyoForm);
}

// The text and line palettes the annotations registered, as the side windows hold them.
inline annotations::RecordingTextPalette& TextOf(editor::RecordingSideWindows& windows) {
    return windows.As<annotations::RecordingTextPalette>(editor::SideWindow::TextSelectForm);
}
inline annotations::RecordingLinePalette& LineOf(editor::RecordingSideWindows& windows) {
    return windows.As<annotations::RecordingLinePalette>(editor::SideWindow::LineSelectForm);
}

// The editor's services stay the fixture's: a test that wants the annotations' snapping takes it
// from the registry.
inline annotations::RecordingHojyoPalette& PlugAnnotations(editor::Plugins& plugins,
                                                           editor::RecordingSideWindows& windows) {
    annotations::Register(plugins);
    windows.UseRegistered(plugins);
    annotations::RecordingHojyoPalette& palette = HojyoOf(windows);
    palette.offset = 910;
    return palette;
}

// The annotations plugged as above, before a line tool is made: the line palette it docks.
inline annotations::RecordingLinePalette& PlugLinePalette(editor::Plugins& plugins,
                                                          editor::RecordingSideWindows& windows) {
    PlugAnnotations(plugins, windows);
    return LineOf(windows);
}

}  // namespace annotations_testing
