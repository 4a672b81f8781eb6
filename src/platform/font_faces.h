#pragma once
// The Windows face names that plans and texts use, and the system fonts that draw them.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝", each followed by its "@" vertical form.
std::vector<std::string> WindowsFaceNames();

// The family that draws a face name: the Noto CJK family of the same kind for the Windows names
// (a leading "@" dropped), the name itself otherwise.
std::string SystemFamilyFor(std::string_view faceName);

// True for the "@" names, which draw their text turned for vertical writing.
bool IsVerticalFace(std::string_view faceName);

// The kind of a Windows face name ("@" forms included): gothic, mincho, or a name of no known kind.
enum class FaceKind { Gothic, Mincho, Other };
FaceKind FaceKindOf(std::string_view faceName);

}  // namespace platform
