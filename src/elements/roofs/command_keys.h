#pragma once

// The keys that only the files of elements/roofs/ name (commands, buttons, modes): one constant a key.

#include <string_view>

namespace roofs::keys {

inline constexpr std::string_view kEntotu = "kEntotu";
inline constexpr std::string_view kMado = "kMado";

}  // namespace roofs::keys
