#pragma once
// A file's bytes as UTF-8 by iconv, which reads CP932 independently of our codec.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

inline std::string Cp932FileText(const std::filesystem::path& file) {
    const std::string command = "iconv -f CP932 -t UTF-8 '" + file.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    return out;
}

}  // namespace testing_support
