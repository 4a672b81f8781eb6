#pragma once
// The container of the plan file: the header (block 0), the directory (block 20), the checkpoint tags
// and where the position of each block is recorded. Positions are 1-based, 0 meaning "not present".
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace model {

inline constexpr int kHeaderEntryCount = 21;
// Header entry of the directory's position; entries 0..18 hold the blocks of those tags.
inline constexpr int kHeaderDirectoryEntry = 19;
inline constexpr int kLastHeaderBlockTag = 18;
inline constexpr int16_t kDirectoryBound = 47;  // stored in front of its entries 0..47
inline constexpr int kDirectoryEntryCount = kDirectoryBound + 1;
// The directory's entries hold the blocks of tags 20 + k.
inline constexpr int16_t kFirstDirectoryTag = 20;

using PlanFileHeader = std::array<int32_t, kHeaderEntryCount>;

// The lowest file version that may hold the blocks behind a checkpoint tag (-1 .. -8); empty for any
// other tag.
std::optional<int16_t> CheckpointVersion(int16_t tag);

// Among the directory entries as read, all but the last, the smallest position greater than `after`.
std::optional<int32_t> NextDirectoryPosition(const std::vector<int32_t>& directory, int32_t after);

}  // namespace model
