#pragma once

// The keys that only the files of elements/walls/ name (commands, buttons, modes): one constant a key.

#include <string_view>

namespace walls::keys {

inline constexpr std::string_view kHasira = "kHasira";

}  // namespace walls::keys
