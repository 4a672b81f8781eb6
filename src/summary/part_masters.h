#pragma once
// The part masters of the estimation sheet kinds, as the part picker lists them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace summary {

struct PartMaster {
    int16_t dialogType;
    std::string_view caption;  // with its leading blank
    std::string_view table;
};

// Types 2 room, 3 fitting, 4 fixture, 5 exterior; nothing for another type.
std::optional<PartMaster> PartMasterOf(int16_t dialogType);

// 部位 and 部位ID of every row of the master, by 部位ID, on a connection of its own.
platform::Result<std::vector<std::pair<std::string, int16_t>>> ReadPartMaster(
    const std::filesystem::path& engineDbPath, std::string_view table);

}  // namespace summary
