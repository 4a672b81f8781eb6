/*
 * Works out what the part dialogs need without touching a sheet: a kind's captions and folder from
 * one table, the window that frames a box in the preview, the base point of a part and the name a
 * registered file goes by. The functions share no state beyond the constant table.
 */
#include "sheet/documents/part_files.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace sheet {
namespace {

constexpr PartKindRow kPartKinds[] = {
    {"備品登録", "備品図", "備品"},
    {"図形登録", "図形部品", "部品"},
    {"外構パターン登録", "外構備品図", "外構部品"},
};

// The sum comes in as 64 bits because two int32 coordinates can overflow 32. In the default
// rounding mode a sum of 5 gives 2 and a sum of 7 gives 4.
int32_t HalfToEven(int64_t sum) {
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(sum) / 2.0));
}

}  // namespace

const PartKindRow* PartKindOf(int16_t kind) {
    if (kind < 0 || kind >= static_cast<int16_t>(std::size(kPartKinds))) return nullptr;
    return &kPartKinds[kind];
}

std::filesystem::path PartFolder(const std::filesystem::path& dataFolder, int16_t kind) {
    const PartKindRow* row = PartKindOf(kind);
    if (row == nullptr) row = PartKindOf(kPartZukei);
    return dataFolder / std::string(row->folder);
}

PreviewWindow PartPreviewWindow(const model::BoundingBox& box, double width, double height) {
    const double w = static_cast<double>(box.max.x) - box.min.x;
    const double h = static_cast<double>(box.max.y) - box.min.y;
    // The larger ratio wins, so both sides fit: a 1000 × 400 box in an 1100 × 1100 picture gives
    // scale 1, and the window starts 50 left of the box.
    double s = width > 0 ? w * 1.1 / width : kMinPreviewScale;
    if (height > 0 && h * 1.1 / height > s) s = h * 1.1 / height;
    s = std::clamp(s, kMinPreviewScale, kMaxPreviewScale);
    PreviewWindow v;
    v.scale = s;
    v.width = width * s;
    v.height = height * s;
    v.left = box.min.x + (w - v.width) / 2;
    v.top = box.min.y + (h - v.height) / 2;
    return v;
}

model::Point PartBasePoint(const model::BoundingBox& box, int16_t kind) {
    const int32_t midX = HalfToEven(int64_t{box.min.x} + box.max.x);
    const int32_t midY = HalfToEven(int64_t{box.min.y} + box.max.y);
    switch (kind) {
        case 1:
            return {box.min.x, midY};
        case 2:
            return {box.min.x, box.max.y};
        case 3:
            return {midX, midY};
        default:
            return box.min;
    }
}

std::string RegisteredPartName(const std::filesystem::path& path) {
    std::string text = path.generic_string();
    std::replace(text.begin(), text.end(), '/', '\\');
    const std::string mark = "備品\\";
    const size_t at = text.find(mark);
    if (at == std::string::npos) return {};
    return text.substr(at + mark.size());
}

}  // namespace sheet
