#pragma once
// The bound record of a jx3 part file: the part's box, read without loading the part.
#include <array>
#include <filesystem>
#include <string_view>

#include "platform/result.h"

namespace threed {

// min x, y, z, then max x, y, z, in the part's millimetres (y is vertical).
using ModelBound = std::array<float, 6>;

// Reads record headers (a keyword and a count) until the first `bound` record and takes its six
// reals. The data of other records is not skipped, as the writer always puts `bound` first. A text
// without a readable `bound` record is refused.
platform::Result<ModelBound> ReadJx3Bound(std::string_view text);
platform::Result<ModelBound> ReadJx3BoundFile(const std::filesystem::path& file);

// The bounds of a part file of any kind. Only the 3-D model loader can answer this for kinds other
// than jx3; until it exists every such file counts as unreadable.
platform::Result<ModelBound> Get3DModelFileBound(const std::filesystem::path& file);

}  // namespace threed
