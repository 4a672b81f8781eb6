#pragma once
// The independent metafile reader (tests/platform/check_emf.py, written from the public record
// layout) run on a file: 0 when it accepts the file with the expectations given as key=value words.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

inline int CheckEmf(const std::filesystem::path& file, const std::string& expectations) {
    const std::string command = "python3 '" + std::string(KEST_SOURCE_DIR) +
                                "/tests/platform/check_emf.py' '" + file.string() + "' " + expectations;
    return std::system(command.c_str());
}

}  // namespace testing_support
