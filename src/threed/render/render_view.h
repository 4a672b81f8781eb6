#pragma once
// A saved view: the camera, viewport and effects of the renderer as one record, with an open list of
// key=value options for the settings that came later (DropShadow, NoDrawMune, AngleX).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace threed::render {

struct RenderView {
    int16_t ViewLeft = 0;
    int16_t ViewTop = 0;
    int16_t ViewRight = 0;
    int16_t ViewBottom = 0;
    int16_t ViewCentreX = 0;
    int16_t ViewCentreY = 0;
    int16_t FocalWidth = 0;
    int32_t LookAtX = 0;
    int32_t LookAtY = 0;
    int32_t LookAtZ = 0;
    double ViewAngle = 0;  // radians
    int32_t EyeDistance = 0;
    int16_t PersProjection = 0;
    double ParallelScale = 0;
    int16_t DepthEffectOn = 0;
    int32_t DepthBegin = 0;
    int32_t DepthDistance = 0;
    int16_t ShadingOn = 0;
    std::array<double, 4> LightVector{};  // the first three used
    std::array<double, 4> RotatedLight{};
    int16_t SoftShadeMode = 0;
    int16_t OptionCount = 0;
    std::vector<std::string> Options;  // "key=value", 0..OptionCount-1
};

// An option's value as stored: a Boolean as True or False, a number in its shortest decimal form.
std::string OptionText(bool value);
std::string OptionText(double value);

// Overwrites the first option of the key (the text before its first "="), else appends one.
void SetRenderViewOption(RenderView& view, std::string_view key, std::string_view value);
// The text between the first and the second "=" of the first option of the key; the default when no
// option has the key, or when the one that matches has no "=".
std::string GetRenderViewOption(const RenderView& view, std::string_view key, std::string_view fallback);

}  // namespace threed::render
