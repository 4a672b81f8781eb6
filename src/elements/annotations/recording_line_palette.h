#pragma once
// The line palette without its window: what the annotations register for the recording side windows
// of the tests, the fuzz harness and a frame without the real palette.
#include <cstdint>
#include <optional>
#include <utility>

#include "editor/palettes/recording_palettes.h"
#include "elements/annotations/line_palette.h"

namespace annotations {

// The look it gives is set by its caller; arrows without a value keep the caller's. A press that does
// not take (pressable false) leaves the mode.
class RecordingLinePalette : public editor::RecordingPalette<LinePalette> {
  public:
    using RecordingPalette::RecordingPalette;
    int16_t GetMode() override { return mode; }
    void GetStyle(LineStyleChoice& style) override {
        style.LineWidth = width;
        style.DashStyle = dash;
        if (arrows) {
            style.StartArrow = arrows->first;
            style.EndArrow = arrows->second;
        }
    }
    bool PressModeButton(int16_t m) override {
        if (!pressable) {
            Record("PressModeButton", m);
            return false;
        }
        const bool taken = LinePalette::PressModeButton(m);
        if (taken) mode = m;
        return taken;
    }

    int16_t mode = 0;
    int32_t width = 0;
    int16_t dash = 0;
    std::optional<std::pair<int16_t, int16_t>> arrows;
    bool pressable = true;
};

}  // namespace annotations
