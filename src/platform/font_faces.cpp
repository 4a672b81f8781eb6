/*
 * Ties the Japanese Windows face names to the Noto families that draw them. One table feeds both
 * the name list and the family lookup, while the kind comes from comparisons of its own, so a face
 * added to the table must be added there too or it counts as Other. Names are compared byte for
 * byte once a leading "@" is gone.
 */
#include "platform/font_faces.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// Gothic faces map to Noto Sans CJK, Mincho to Noto Serif CJK; the fixed-pitch forms to the mono face.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kFaces{{
    {"ＭＳ ゴシック", "Noto Sans Mono CJK JP"},
    {"ＭＳ Ｐゴシック", "Noto Sans CJK JP"},
    {"ＭＳ 明朝", "Noto Serif CJK JP"},
    {"ＭＳ Ｐ明朝", "Noto Serif CJK JP"},
}};

}  // namespace

std::vector<std::string> WindowsFaceNames() {
    std::vector<std::string> names;
    for (const auto& [face, family] : kFaces) {
        names.emplace_back(face);
        std::string vertical(1, '@');
        vertical.append(face);
        names.push_back(std::move(vertical));
    }
    return names;
}

bool IsVerticalFace(std::string_view faceName) {
    return !faceName.empty() && faceName[0] == '@';
}

FaceKind FaceKindOf(std::string_view faceName) {
    std::string_view plain = IsVerticalFace(faceName) ? faceName.substr(1) : faceName;
    if (plain == "ＭＳ ゴシック" || plain == "ＭＳ Ｐゴシック") return FaceKind::Gothic;
    if (plain == "ＭＳ 明朝" || plain == "ＭＳ Ｐ明朝") return FaceKind::Mincho;
    return FaceKind::Other;
}

// "@ＭＳ 明朝" loses its "@" and gives "Noto Serif CJK JP"; "@Foo" is not in the table and gives
// "Foo".
std::string SystemFamilyFor(std::string_view faceName) {
    std::string_view plain = IsVerticalFace(faceName) ? faceName.substr(1) : faceName;
    for (const auto& [face, family] : kFaces) {
        if (plain == face) return std::string(family);
    }
    return std::string(plain);
}

}  // namespace platform
