#pragma once
// The fixture and exterior palettes without their windows: what the fixtures register for the
// recording side windows of the tests, the fuzz harness and a frame without the real palettes. The
// answers start as the interfaces' own; a caller sets what it wants answered.
#include <cstdint>

#include "editor/palettes/recording_palettes.h"
#include "elements/placed_parts/bihin_palette.h"
#include "elements/placed_parts/gaikou_palette.h"

namespace fixtures {

// The fixture it was last given stays chosen, with its sizes.
class RecordingBihinPalette : public editor::RecordingPalette<BihinPalette> {
  public:
    using RecordingPalette::RecordingPalette;
    void SetBihin(int16_t code) override {
        BihinPalette::SetBihin(code);
        type = code;
    }
    int16_t GetBihinType() const override { return type; }
    BihinSize GetBihinSize() const override { return size; }
    void SetBihinSize(const BihinSize& s) override {
        BihinPalette::SetBihinSize(s);
        size = s;
    }

    int16_t type = BihinPalette::GetBihinType();
    BihinSize size;
};

// The heights shown stay as set.
class RecordingGaikouPalette : public editor::RecordingPalette<GaikouPalette> {
  public:
    using RecordingPalette::RecordingPalette;
    int32_t GetHeight() const override { return height; }
    int32_t GetGLHeight() const override { return glHeight; }
    void SetGLHeight(int32_t level) override {
        GaikouPalette::SetGLHeight(level);
        glHeight = level;
    }

    int32_t height = GaikouPalette::GetHeight();
    int32_t glHeight = GaikouPalette::GetGLHeight();
};

}  // namespace fixtures
