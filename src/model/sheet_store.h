#pragma once
// The sheet document's tables: layers with their element lists, and the entity tables the entries
// refer to. They belong to the open plan (fixture symbols and plan texts are sheet layers), so the
// plan model reaches them directly; the sheet engine's procedures work on them in place.
#include <cstdint>
#include <string>
#include <vector>

namespace model {

// Op codes of a sheet entry.
enum SheetOpCode : int16_t {
    SheetOpLine = 1,
    SheetOpText = 2,
    SheetOpPolygon = 5,
    SheetOpGroup = 6,
    SheetOpArea = 7,
    SheetOpImage = 8,
    SheetOpSunpou = 9,
    SheetOpObject = 10,
};
inline constexpr int16_t kSheetOpDeleted = 0x4000;

// Entry flags.
inline constexpr int16_t kSheetOpSelected = 0x02;
inline constexpr int16_t kSheetOpMember = 0x08;
inline constexpr int16_t kSheetOpLocked = 0x20;
inline constexpr int16_t kSheetOpReference = 0x40;
inline constexpr int16_t kSheetOpChained = 0x80;

struct SheetOp {
    int16_t OpCode = 0;
    int32_t EntityIndex = 0;  // for a group header: the number of member entries that follow
    int16_t OpFlags = 0;
    int16_t AttrCode = 0;

    bool IsDeleted() const { return (OpCode & kSheetOpDeleted) != 0; }
};

// Layer flags.
inline constexpr int16_t kSheetLayerVisible = 1;
inline constexpr int16_t kSheetLayerTemplate = 4;
inline constexpr int16_t kSheetLayerNeverDimmed = 8;

struct SheetLayer {
    std::string Name;
    int16_t Flags = 0;
    float Scale = 1.0f;
    int16_t Count = 0;
    int16_t LoadMark = 0;
    int16_t Capacity = 0;
    std::vector<SheetOp> Ops;  // indices 0..Capacity
    int16_t UseCount = 0;      // 0: a free slot
};

struct SheetLayerTable {
    std::vector<SheetLayer> Layers = std::vector<SheetLayer>(1);  // indices 0..Capacity
    int16_t Count = 0;
    int16_t Capacity = 0;
};

struct SheetStore {
    SheetLayerTable LayerTable;
    int16_t CurSheetLayer = -1;
};

}  // namespace model
