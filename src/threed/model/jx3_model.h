#pragma once
// The jx3 part file: records of a keyword and a count, items between commas and line ends. The
// writer mirrors the scene record for record; the reader places a part with a turn and a scale and
// also takes the compact triangle records of outside tools.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/capped_file.h"
#include "platform/result.h"
#include "threed/model/model_import.h"

namespace threed {

// What a 3-D part file reader reads at most: parts are lines of text, the largest real ones a few
// megabytes.
inline constexpr platform::FileCap kPartFileCap{"3-D part file", 256 * platform::kMebibyte};

// min x, y, z, then max x, y, z, in the part's millimetres (y is vertical).
using ModelBound = std::array<float, 6>;

// The whole scene, the four reserved records included, in CP932. A texture index outside the table
// writes an empty name; a name holding a quote or a line end, more than 32767 vertices or faces, and a
// face linked to one the scene does not hold are refused.
platform::Result<std::string> WriteJx3Model(const Scene& scene);

// Adds the part: its bound minimum moves to position, turned by angle about the vertical and scaled.
// A scale below 0.0001 in magnitude becomes 1 in the caller's variable. An item that cannot be read
// ends the read with an error naming the record; what was added stays.
platform::Status ReadJx3Model(PartReading& reading, std::string_view text, float& scale,
                              const std::array<int32_t, 3>& position, float angle, int16_t partKey);

// Reads record headers until the first `bound` record and takes its six reals. The data of other
// records is not skipped, as the writer always puts `bound` first. A text without a readable `bound`
// record is refused.
platform::Result<ModelBound> ReadJx3Bound(std::string_view text);
platform::Result<ModelBound> ReadJx3BoundFile(const std::filesystem::path& file);

}  // namespace threed
