#pragma once
// Every plan file checked in under tests/ and data/, and whether its sheet block is the model tests'
// stand-in (the fixed bytes "SHEETBLK") rather than the sheet engine's.
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

namespace testing_support {

inline std::vector<std::filesystem::path> CheckedInPlans() {
    std::vector<std::filesystem::path> plans;
    for (const char* top : {"tests", "data"})
        for (const std::filesystem::directory_entry& e :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(KEST_SOURCE_DIR) / top))
            if (e.is_regular_file() && e.path().extension() == ".jxz") plans.push_back(e.path());
    std::sort(plans.begin(), plans.end());
    return plans;
}

inline bool HasStandInSheetBlock(const std::filesystem::path& plan) {
    return ReadFile(plan).find("SHEETBLK") != std::string::npos;
}

}  // namespace testing_support
