/*
 * String keys held as inline constexpr views, one definition shared by each including file. The
 * literal is what counts, not the identifier: kBath keeps its k in the text, while kCmdGaikouInput
 * drops it. The twelve fixture names are also written as Icon values into bihin.ini, so changing
 * one changes that generated file.
 */
#pragma once

// The keys that only the files of elements/placed_parts/ name (commands, buttons, modes): one constant a key.

#include <string_view>

#include "editor/command_keys.h"

namespace fixtures::keys {

inline constexpr std::string_view kBath = "kBath";
inline constexpr std::string_view kBed = "kBed";
inline constexpr std::string_view kBootcupboard = "kBootcupboard";
// An alias rather than a second literal, so it cannot drift from the editor's key.
inline constexpr std::string_view kCmdGaikouBoxInput = editor::keys::kCmdGaikouBoxInput;
inline constexpr std::string_view kCmdGaikouInput = "CmdGaikouInput";
inline constexpr std::string_view kCmdGaikouPolyInput = "CmdGaikouPolyInput";
inline constexpr std::string_view kCmdGaikouSelect = "CmdGaikouSelect";
inline constexpr std::string_view kExtensive = "kExtensive";
inline constexpr std::string_view kKitchenI = "kKitchenI";
inline constexpr std::string_view kKitchenL = "kKitchenL";
inline constexpr std::string_view kReception = "kReception";
inline constexpr std::string_view kRefrigerator = "kRefrigerator";
inline constexpr std::string_view kTable = "kTable";
inline constexpr std::string_view kToilet = "kToilet";
inline constexpr std::string_view kWashbowl = "kWashbowl";
inline constexpr std::string_view kWasher = "kWasher";

}  // namespace fixtures::keys
