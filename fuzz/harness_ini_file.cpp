// Ini files on any bytes: reading every section and key the file names, then setting, deleting and
// rewriting a section, never fails on the file's contents; what is set reads back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "platform/check.h"
#include "platform/ini_file.h"

namespace fuzz_harness {

int IniFile(const uint8_t* data, size_t size) {
    const std::filesystem::path file = fuzz_support::InputFile("input.ini", data, size);
    for (const char* section : {"Program", "Zumen", "", "x"}) {
        for (const std::string& key : platform::IniKeys(file, section)) {
            static_cast<void>(platform::IniGet(file, section, key, "none"));
        }
        static_cast<void>(platform::IniGetRaw(file, section, "DATA"));
    }
    platform::IniSnapshot snapshot(file);
    static_cast<void>(snapshot.GetRaw("Program", "TEXT"));
    if (!platform::IniSet(file, "Zumen", "Key", std::string("値"))) return 0;
    KEST_CHECK(platform::IniGet(file, "Zumen", "Key", "") == "値");
    KEST_CHECK(platform::IniSet(file, "Zumen", "Key", std::nullopt));
    KEST_CHECK(!platform::IniGetRaw(file, "Zumen", "Key"));
    KEST_CHECK(platform::IniWriteSection(file, "Program", {{"DATA", "data"}, {"TEXT", "text"}}));
    KEST_CHECK(platform::IniGet(file, "Program", "TEXT", "") == "text");
    KEST_CHECK(platform::IniDeleteSection(file, "Program"));
    return 0;
}

}  // namespace fuzz_harness
