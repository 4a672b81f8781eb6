/*
 * Gives the roof code one spelling for the texts by which buttons, modes and commands find each
 * other. The roof window names its toolbar actions with the mode keys and reads them back as the
 * current mode, while the Cmd and Load keys go to its host, which passes them on to the editor.
 * The match is by text, so a changed value must change wherever else that text is used.
 */
#pragma once

// The keys that only the files of elements/roofs/ name (commands, buttons, modes): one constant a key.

#include <string_view>

namespace roofs::keys {

inline constexpr std::string_view kBoxMode = "box";
inline constexpr std::string_view kCmdAutoNokiToNoki = "CmdAutoNokiToNoki";
inline constexpr std::string_view kCmdDoumaInput = "CmdDoumaInput";
inline constexpr std::string_view kCmdEntotuInput = "CmdEntotuInput";
inline constexpr std::string_view kCmdInputNokiBox = "CmdInputNokiBox";
inline constexpr std::string_view kCmdInputNokiPolygon = "CmdInputNokiPolygon";
inline constexpr std::string_view kCmdNokiSet = "CmdNokiSet";
inline constexpr std::string_view kCmdRoofWindowInput = "CmdRoofWindowInput";
inline constexpr std::string_view kCmdYaneBox = "CmdYaneBox";
inline constexpr std::string_view kCmdYanePolygon = "CmdYanePolygon";
inline constexpr std::string_view kCmdYaneSelect = "CmdYaneSelect";
inline constexpr std::string_view kCmdYaneYosemune = "CmdYaneYosemune";
inline constexpr std::string_view kDoumaMode = "douma";
// The leading k belongs to the text, which Clicked and LayoutPanels compare as it stands.
inline constexpr std::string_view kEntotu = "kEntotu";
inline constexpr std::string_view kLoadDoumaSize = "LoadDoumaSize";
inline constexpr std::string_view kLoadEntotuSize = "LoadEntotuSize";
inline constexpr std::string_view kLoadRoofWindSize = "LoadRoofWindSize";
inline constexpr std::string_view kMado = "kMado";
inline constexpr std::string_view kMnuNokiChange_Click = "mnuNokiChange_Click";
inline constexpr std::string_view kPolygonMode = "polygon";
inline constexpr std::string_view kSelectMode = "select";
inline constexpr std::string_view kTumaMode = "tuma";

}  // namespace roofs::keys
