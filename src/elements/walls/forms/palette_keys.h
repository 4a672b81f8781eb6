#pragma once

// The keys that only the files of elements/walls/forms/ name (commands, buttons, modes): one constant a key.

#include <string_view>

namespace walls::keys {

inline constexpr std::string_view kKabeH = "kKabeH";
inline constexpr std::string_view kKabeL = "kKabeL";

}  // namespace walls::keys
