#pragma once
// The version line of the About box.
#include <string>

namespace shell {

// "Version " and the three numbers in plain decimal, joined by points.
inline std::string VersionLabelText(int major, int minor, int revision) {
    return "Version " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

}  // namespace shell
