/*
 * Gives a test its own scratch folder under test-scratch in the working directory, and reads and
 * writes whole files byte for byte. The folder goes with its contents when the object dies, so
 * paths taken from it hold only during its life.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace testing_support {

TempDir::TempDir() {
    std::filesystem::path base = std::filesystem::current_path() / "test-scratch";
    std::filesystem::create_directories(base);
    // mkdtemp writes the final name over the X's, so the pattern must be a writable string and is
    // the path afterwards.
    std::string pattern = (base / "t.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // With an error code a failed removal is ignored instead of thrown out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace testing_support
