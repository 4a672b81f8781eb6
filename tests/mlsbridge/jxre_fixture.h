#pragma once
// Exchange files for the tests, written by tests/mlsbridge/make_jxre.py (Python's struct), so that the
// header the reader checks is not laid out by the code under test.
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace mlsbridge_test {

namespace fs = std::filesystem;

inline void MakeJxre(const fs::path& out, int payloadBytes, const std::vector<std::string>& options = {}) {
    fs::create_directories(out.parent_path());
    std::vector<std::string> args{"python3", std::string(KEST_SOURCE_DIR) + "/tests/mlsbridge/make_jxre.py",
                                  out.string(), std::to_string(payloadBytes)};
    args.insert(args.end(), options.begin(), options.end());
    testing_support::RunProgram(args);
}

// The payload the script writes: bytes counting down from 255.
inline std::string ScriptPayload(int bytes) {
    std::string payload;
    for (int i = 0; i < bytes; ++i) payload += static_cast<char>((255 - i) % 256);
    return payload;
}

}  // namespace mlsbridge_test
