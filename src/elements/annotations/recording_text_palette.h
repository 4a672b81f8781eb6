#pragma once
// The text palette without its window: what the annotations register for the recording side windows
// of the tests, the fuzz harness and a frame without the real palette.
#include <cstdint>

#include "editor/palettes/recording_palettes.h"
#include "elements/annotations/text_palette.h"
#include "model/env_settings.h"
#include "platform/canvas_types.h"

namespace annotations {

// A new text takes the environment's text style ([EnvFontString]) when one is given, else what is set
// here; the text last shown is kept.
class RecordingTextPalette : public editor::RecordingPalette<TextPalette> {
  public:
    using RecordingPalette::RecordingPalette;
    float GetFontSize() override { return env != nullptr ? env->EnvTextFont.font.size : fontSize; }
    int16_t GetAlign() override { return align; }
    platform::Color GetForeColor() override { return env != nullptr ? env->EnvTextFontColor : foreColor; }
    platform::Color GetBackColor() override { return env != nullptr ? env->EnvTextBackColor : backColor; }
    platform::CanvasFont GetFont() override { return env != nullptr ? env->EnvTextFont.font : font; }
    bool GetNoFill() override { return noFill; }
    void SetTextInfo(const TextInfo& info) override {
        TextPalette::SetTextInfo(info);
        shown = info;
    }

    const model::EnvSettings* env = nullptr;
    float fontSize = TextPalette::GetFontSize();
    int16_t align = TextPalette::GetAlign();
    platform::Color foreColor = TextPalette::GetForeColor();
    platform::Color backColor = TextPalette::GetBackColor();
    platform::CanvasFont font = TextPalette::GetFont();
    bool noFill = TextPalette::GetNoFill();
    TextInfo shown;
};

}  // namespace annotations
