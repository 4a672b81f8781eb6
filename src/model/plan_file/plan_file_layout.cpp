/*
 * Answers two lookups for the plan file reader: the version behind a checkpoint tag, and the next
 * block position in the directory.
 */
#include "model/plan_file/plan_file_layout.h"

namespace model {

std::optional<int16_t> CheckpointVersion(int16_t tag) {
    static constexpr std::array<int16_t, 8> kVersions = {18, 19, 22, 23, 25, 26, 27, 28};
    if (tag < -8 || tag > -1) return std::nullopt;
    // Tag -3 gives index 2, hence version 22.
    return kVersions[static_cast<size_t>(-tag - 1)];
}

std::optional<int32_t> NextDirectoryPosition(const std::vector<int32_t>& directory, int32_t after) {
    std::optional<int32_t> best;
    for (size_t i = 0; i + 1 < directory.size(); ++i) {
        const int32_t p = directory[i];
        if (p > after && (!best || p < *best)) best = p;
    }
    return best;
}

}  // namespace model
