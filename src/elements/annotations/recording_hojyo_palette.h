#pragma once
// The auxiliary-line palette without its window: what the annotations register for the recording side
// windows of the tests, the fuzz harness and a frame without the real palette.
#include <cstdint>
#include <optional>

#include "editor/palettes/recording_palettes.h"
#include "elements/annotations/hojyo_palette.h"

namespace annotations {

// The answers start as the interface's own; a caller sets what it wants answered.
class RecordingHojyoPalette : public editor::RecordingPalette<HojyoPalette> {
  public:
    using RecordingPalette::RecordingPalette;
    std::optional<int32_t> GetOffset() override { return offset; }
    int16_t GetLineType() override { return lineType; }

    std::optional<int32_t> offset = HojyoPalette::GetOffset();
    int16_t lineType = HojyoPalette::GetLineType();
};

}  // namespace annotations
