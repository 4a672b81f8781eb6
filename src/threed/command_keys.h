#pragma once
// The 3-D model's commands, run by key from the sheet window's options.
#include <string_view>

namespace threed {

// The placed parts and exterior areas shown in, or hidden from, the 3-D model.
inline constexpr std::string_view kShowGaikou3D = "ShowGaikou3D";
inline constexpr std::string_view kHideGaikou3D = "HideGaikou3D";

}  // namespace threed
