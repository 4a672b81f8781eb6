/*
 * Builds the palette of room colours from a fixed table, overlays it with the texts stored in the
 * ini file and writes those texts back. Loading changes just the cells that have an entry, so the
 * array should hold the defaults before LoadRoomColors runs. A cell's tag links the two
 * directions: loading fills it, and saving skips cells where it is empty.
 */
#include "elements/rooms/room_colors.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "model/ini_helpers.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace rooms {

namespace {

constexpr const char* kSection = "RoomColors";

std::string KeyOf(int cell) {
    return "Palet" + std::to_string(cell);
}

// The colour a stored text stands for: its leading number, 0 when it starts with none.
platform::Color ColorOfText(const std::string& text) {
    // from_chars does not skip leading blanks, so spaces are passed over here.
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return 0;
    int64_t value = 0;
    // On text without a number, or one too large for 64 bits, from_chars leaves value at 0;
    // "255abc" gives 255.
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    // Keeps the low 32 bits, so a stored -1 becomes 0xFFFFFFFF.
    return static_cast<platform::Color>(static_cast<uint32_t>(value));
}

}  // namespace

RoomColorCells DefaultRoomColors() {
    // Each run of three entries fills one grid column: cells 3, 4 and 5 are red and two lighter
    // tints of it.
    static constexpr int kRgb[kRoomColorCount][3] = {
        {0, 0, 0},       {64, 64, 64},    {224, 224, 224}, {255, 0, 0},    {255, 128, 128}, {255, 192, 192},
        {0, 255, 0},     {128, 255, 128}, {192, 255, 192}, {255, 255, 0},  {255, 255, 128}, {255, 255, 192},
        {0, 0, 255},     {128, 128, 255}, {192, 192, 255}, {255, 0, 255},  {255, 128, 255}, {255, 192, 255},
        {0, 255, 255},   {128, 255, 255}, {192, 255, 255}, {255, 128, 0},  {255, 192, 128}, {255, 224, 192},
        {128, 128, 128}, {192, 192, 192}, {255, 255, 255}, {129, 118, 62}, {178, 164, 101}, {211, 207, 172},
        {159, 128, 95},  {182, 158, 133}, {228, 220, 211},
    };
    RoomColorCells cells;
    for (int i = 0; i < kRoomColorCount; ++i)
        cells[static_cast<std::size_t>(i)].color = platform::Rgb(kRgb[i][0], kRgb[i][1], kRgb[i][2]);
    return cells;
}

std::filesystem::path RoomColorsFile(const std::filesystem::path& dataFolder) {
    return platform::FindNoCase(dataFolder / "heimen.ini");
}

void LoadRoomColors(const std::filesystem::path& iniFile, RoomColorCells& cells) {
    platform::IniSnapshot ini = model::OpenIni(iniFile);
    for (int i = 0; i < kRoomColorCount; ++i) {
        std::string text = model::ReadIniString(kSection, KeyOf(i), "", ini);
        if (text.empty()) continue;
        RoomColorCell& cell = cells[static_cast<std::size_t>(i)];
        cell.color = ColorOfText(text);
        // The text is kept as read, not rebuilt from the colour, so saving an untouched cell
        // writes the same text back.
        cell.tag = text;
    }
}

platform::Status SaveRoomColors(const std::filesystem::path& iniFile, const RoomColorCells& cells) {
    for (int i = 0; i < kRoomColorCount; ++i) {
        const RoomColorCell& cell = cells[static_cast<std::size_t>(i)];
        if (cell.tag.empty()) continue;
        // The first failed write ends the save; keys written before it stay written.
        if (platform::Status s = platform::IniSet(iniFile, kSection, KeyOf(i), cell.tag); !s) return s;
    }
    return {};
}

}  // namespace rooms
