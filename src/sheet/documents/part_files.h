#pragma once
// Part files of the data folder: the three kinds with their dialogs' captions and folders, the
// preview's scale, the base point a part declares, and the name a registration hands back.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/geometry/geometry_types.h"

namespace sheet {

// The registration and selection modes.
enum PartKind : int16_t { kPartBihin = 0, kPartZukei = 1, kPartGaikou = 2 };

struct PartKindRow {
    std::string_view setCaption;
    std::string_view selectCaption;
    std::string_view folder;
};
// By kind; a kind outside the table is none.
const PartKindRow* PartKindOf(int16_t kind);

// The kind's folder under the data folder; any other kind the drawing parts'.
std::filesystem::path PartFolder(const std::filesystem::path& dataFolder, int16_t kind);

inline constexpr double kMinPreviewScale = 0.2;
inline constexpr double kMaxPreviewScale = 10.0;

// The preview's scale window: sheet units per twip of the picture, and the box centred in it.
struct PreviewWindow {
    double scale = 1;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
// A box with a tenth to spare in a picture of width × height twips; the scale kept within its bounds.
PreviewWindow PartPreviewWindow(const model::BoundingBox& box, double width, double height);

// The base point of kind 0-3 (another kind: the top-left corner), halves to even.
model::Point PartBasePoint(const model::BoundingBox& box, int16_t kind);

// What a fixture figure's registration hands back: the path after its first "備品" folder (category
// and file, "\" between), or empty when the path lies in no such folder.
std::string RegisteredPartName(const std::filesystem::path& path);

}  // namespace sheet
