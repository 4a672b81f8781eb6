#pragma once
// The exterior texture set: one texture file name per surface slot of the 3-D model (roof, walls,
// porch ...), loaded from a set file of the data folder and stored in every plan file (block 24).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/app.h"
#include "platform/byte_stream.h"
#include "platform/result.h"

namespace model {

inline constexpr int16_t kSurfaceSlotCount = 30;

struct ExteriorTextureSet {
    // Entries 0..29 name the textures of the 30 surface slots; entries past 29 are kept only when a
    // plan file stored more.
    std::vector<std::string> SurfaceTextures = std::vector<std::string>(kSurfaceSlotCount + 1);
    int16_t SurfaceTextureCount = kSurfaceSlotCount;  // the upper bound of SurfaceTextures
    std::string SurfaceTextureSetName;                // empty for the default set
};

// Loads the named set ("" for the default set InitPers.dat of the data folder) and returns the path
// of the file tried. Entries the file does not give, and all of them when it is missing or the name
// would lead out of the set folder, name "dummy.bmp" of the data folder.
std::filesystem::path LoadExteriorTextureSet(const App& app, ExteriorTextureSet& set, std::string_view name);

// Block 24 after its tag: the upper bound n, then the n + 1 names 0..n.
void WriteExteriorTextureSet(const ExteriorTextureSet& set, platform::ByteWriter& out);
// Reads block 24 after its tag: names 0..n-1 replace those of the set; entries from n on keep what
// they held. On a failure the set is left as it was.
platform::Status ReadExteriorTextureSet(ExteriorTextureSet& set, platform::ByteReader& in);

}  // namespace model
