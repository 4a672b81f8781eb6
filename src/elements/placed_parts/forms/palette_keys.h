/*
 * Gives each key string a compile-time name, so that a misspelt key fails to compile instead of
 * silently matching nothing. The constants are inline, so all files that include the header share
 * one definition, and the views point at literals that live for the whole run.
 */
#pragma once

// The keys that only the files of elements/placed_parts/forms/ name (commands, buttons, modes): one constant
// a key.

#include <string_view>

namespace fixtures::keys {

inline constexpr std::string_view kBathtub = "kBathtub";
inline constexpr std::string_view kBox = "kBox";
inline constexpr std::string_view kCabinet = "kCabinet";
inline constexpr std::string_view kDecorations = "kDecorations";
inline constexpr std::string_view kDenka = "kDenka";
inline constexpr std::string_view kGetabako = "kGetabako";
inline constexpr std::string_view kHannyou = "kHannyou";
inline constexpr std::string_view kHoui = "kHoui";
inline constexpr std::string_view kInput = "kInput";
inline constexpr std::string_view kKitchenTable = "kKitchenTable";
inline constexpr std::string_view kLight = "kLight";
// Here the text is not the constant's name: it has no leading "k".
inline constexpr std::string_view kMnuUserBihinSet = "mnuUserBihinSet";
inline constexpr std::string_view kPolygon = "kPolygon";
inline constexpr std::string_view kReceptionSet = "kReceptionSet";
inline constexpr std::string_view kReizouko = "kReizouko";
inline constexpr std::string_view kSenmendai = "kSenmendai";
inline constexpr std::string_view kSentakuki = "kSentakuki";

}  // namespace fixtures::keys
