#include "fuzz_support.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/check.h"

namespace fuzz_support {

namespace {

// Removed when the process ends.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kest_fuzz.XXXXXX").string();
        KEST_CHECK(::mkdtemp(pattern.data()) != nullptr);
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& RunFolder() {
    static const Folder folder;
    return folder.path;
}

std::filesystem::path InputFile(std::string_view name, const uint8_t* data, size_t size) {
    const std::filesystem::path file = RunFolder() / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    KEST_CHECK(out.good());
    return file;
}

}  // namespace fuzz_support
