#pragma once

// The keys that only the files of elements/roofs/forms/ name (commands, buttons, modes): one constant a key.

#include <string_view>

namespace roofs::keys {

inline constexpr std::string_view kKirizumaMode = "kirizuma";
inline constexpr std::string_view kNokiBoxMode = "nokiBox";
inline constexpr std::string_view kNokiPolygonMode = "nokiPolygon";
inline constexpr std::string_view kYaneBoxMode = "yaneBox";
inline constexpr std::string_view kYaneOneMode = "yaneOne";
inline constexpr std::string_view kYanePolyMode = "yanePoly";
inline constexpr std::string_view kYosemuneMode = "yosemune";

}  // namespace roofs::keys
