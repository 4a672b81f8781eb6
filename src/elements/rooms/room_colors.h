#pragma once
// The 33 colours offered by the room-attribute dialog, kept in heimen.ini [RoomColors] of the data
// folder. A cell's tag is the stored text; only cells that carry one are written back, so keys of
// cells the user never chose stay as they were.
#include <array>
#include <filesystem>
#include <string>

#include "platform/canvas_types.h"
#include "platform/result.h"

namespace rooms {

inline constexpr int kRoomColorCount = 33;

struct RoomColorCell {
    platform::Color color = 0;
    std::string tag;
};
using RoomColorCells = std::array<RoomColorCell, kRoomColorCount>;

// The built-in colours: cell i stands in column i / 3 and row i % 3 of an 11 × 3 grid.
RoomColorCells DefaultRoomColors();

// heimen.ini of the data folder, spelled as it is on disk.
std::filesystem::path RoomColorsFile(const std::filesystem::path& dataFolder);

// Cells with a non-empty Palet<i> take that colour and tag; the others keep theirs.
void LoadRoomColors(const std::filesystem::path& iniFile, RoomColorCells& cells);
platform::Status SaveRoomColors(const std::filesystem::path& iniFile, const RoomColorCells& cells);

}  // namespace rooms
