#pragma once
// The keys that only the files of underlay/ name: the fit button of the editor's view toolbar (its
// zoom buttons share the plan window's keys, editor/command_keys.h).
#include <string_view>

namespace underlay::keys {

inline constexpr std::string_view kFit = "kFit";

}  // namespace underlay::keys
