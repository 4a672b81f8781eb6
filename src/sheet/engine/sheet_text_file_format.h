#pragma once
// Section keywords and element keys of sheet text files, shared by the writer and the reader.
#include <cstdint>
#include <string_view>

#include "model/sheet_store.h"

namespace sheet {

inline constexpr std::string_view kJxpInfoNumbers = "infon";
inline constexpr std::string_view kJxpInfoStrings = "infos";
inline constexpr std::string_view kJxpLines = "xline";
inline constexpr std::string_view kJxpTexts = "xtext";
inline constexpr std::string_view kJxpAreas = "rarea";
inline constexpr std::string_view kJxpPolygons = "xpoly";
inline constexpr std::string_view kJxpImages = "rfig";
inline constexpr std::string_view kJxpObjects = "xobj";
// Dimensions: one record per dimension, its items at the end. Readers that do not know the section
// skip it by its count of lines, and take its entries for deleted ones.
inline constexpr std::string_view kJxpSunpous = "xdim";
inline constexpr std::string_view kJxpEntries = "rrend";

// Older sections, read only.
inline constexpr std::string_view kJxpOldLines = "line";
inline constexpr std::string_view kJxpOldLinesR = "rline";
inline constexpr std::string_view kJxpOldTexts = "text";
inline constexpr std::string_view kJxpOldTextsR = "rtext";
inline constexpr std::string_view kJxpOldPolygons = "rpoly";
inline constexpr std::string_view kJxpOldObjects = "robj";
inline constexpr std::string_view kJxpOldEntries = "rend";

inline constexpr int32_t kJxpLinesPerPolygon = 5;
inline constexpr int32_t kJxpLinesPerOldPolygon = 2;

inline constexpr std::string_view kJxpScale = "scale";
inline constexpr std::string_view kJxpBasePoint = "basep";
inline constexpr std::string_view kJxpKabeFlag = "kabef";
inline constexpr std::string_view kJxpName = "name";

inline constexpr int16_t kJxpUnknownOp = -1;

// The key an entry of the op code is written with; empty for entries that are not written.
inline std::string_view JxpKeyOfOp(int16_t op) {
    switch (op) {
        case model::SheetOpLine:
            return "ln";
        case model::SheetOpText:
            return "tx";
        case model::SheetOpPolygon:
            return "po";
        case model::SheetOpGroup:
            return "gr";
        case model::SheetOpArea:
            return "ar";
        case model::SheetOpImage:
            return "fg";
        case model::SheetOpSunpou:
            return "dm";
        case model::SheetOpObject:
            return "ob";
    }
    return {};
}

enum class JxpEntrySection { Old, Current };

// The op code of a key; the older element section knows lines, texts and groups only.
inline int16_t JxpOpOfKey(std::string_view key, JxpEntrySection section) {
    if (key == "ln" || key == "rl") return model::SheetOpLine;
    if (key == "tx" || key == "rt") return model::SheetOpText;
    if (key == "gr") return model::SheetOpGroup;
    switch (section) {
        case JxpEntrySection::Old:
            return kJxpUnknownOp;
        case JxpEntrySection::Current:
            break;
    }
    if (key == "po") return model::SheetOpPolygon;
    if (key == "ar") return model::SheetOpArea;
    if (key == "fg") return model::SheetOpImage;
    if (key == "dm") return model::SheetOpSunpou;
    if (key == "ob") return model::SheetOpObject;
    return kJxpUnknownOp;
}

}  // namespace sheet
