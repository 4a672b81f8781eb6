#pragma once
// The three-dimensional faces of a DXF drawing, coloured by DXF colour numbers through the colour
// textures of the program folder; the DXF's Z is the vertical.
#include <filesystem>
#include <string_view>

#include "platform/result.h"
#include "threed/model/model_import.h"

namespace threed {

// Colour slot of a DXF colour number: |n − 1| mod 7, from 赤 (0) to 白 (6).
int16_t DxfColourSlot(int16_t colour);

// Adds every 3DFACE followed by a group 0 as one or two triangles, each with its own first edge as
// texture axis. Lines that do not convert are passed over; the layer names stay in the import's colour
// names. Fails only when the file cannot be read.
platform::Status ReadDxfModel(PartReading& reading, const std::filesystem::path& path);
// The same over the file's text.
void ReadDxfText(PartReading& reading, std::string_view text);

}  // namespace threed
