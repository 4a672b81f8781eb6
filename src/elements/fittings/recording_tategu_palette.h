#pragma once
// The fitting palette without its window: what the fittings register for the recording side windows of
// the tests, the fuzz harness and a frame without the real palette.
#include <string>

#include "editor/palettes/recording_palettes.h"
#include "elements/fittings/tategu_palette.h"

namespace fittings {

// The answers start as the interface's own; a caller sets what it wants answered.
class RecordingTateguPalette : public editor::RecordingPalette<TateguPalette> {
  public:
    using RecordingPalette::RecordingPalette;
    TateguChoice GetChoice() override { return choice; }
    std::string GetMode() override { return mode; }

    TateguChoice choice;
    std::string mode = TateguPalette::GetMode();
};

}  // namespace fittings
