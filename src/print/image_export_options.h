#pragma once
// The image export's option controls as state, with the rules by which choosing one enables or
// disables the others, the check of the two size boxes, and their loading from and saving to
// kestrum.ini. The window shows this state; the batch and link exports set it in code.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/result.h"

namespace print {

// The size options in their stored order (Kaizoudo).
enum class SizeOption : int16_t {
    Screen = 0,
    Print = 1,
    Small = 2,
    Medium = 3,
    Typed = 4,
    Web = 5,
    MobileA = 6,
    MobileB = 7,
    MobileC = 8,
};
inline constexpr int kSizeOptions = 9;

// The file types in their stored order (FileType).
enum class FileType : int16_t { Jpg = 0, Bmp = 1, Emf = 2 };
inline constexpr int kFileTypes = 3;

// The quality slider: 0 best ... 252, a tick every 63.
inline constexpr int kSliderMax = 252;
inline constexpr int kSliderStep = 63;

// The floor styles (ByougaType): textures, plain colour, white.
inline constexpr int kFloorStyles = 3;

struct ImageExportOptions {
    SizeOption size = SizeOption::Screen;
    std::array<bool, kSizeOptions> sizeEnabled{true, true, true, true, true, true, true, true, true};
    bool sizeFrameEnabled = true;
    FileType fileType = FileType::Jpg;
    std::array<bool, kFileTypes> fileTypeEnabled{true, true, true};
    bool fileTypeFrameEnabled = true;
    bool qualityFrameEnabled = true;
    int slider = 0;
    bool sliderEnabled = true;  // the slider and its two end labels
    bool pixelLabelsEnabled = true;
    std::string widthText = "280";
    std::string heightText = "280";
    bool boxesEnabled = false;
    bool widthValid = true;
    bool heightValid = true;
    bool okEnabled = true;
    bool gaikou = false;      // 外構
    bool sunpou = false;      // 寸法
    bool yukamoyou = true;    // 床の模様
    bool yokaWhite = false;   // floors white (set by the floor style)
    bool texture = false;     // floor textures (set by the floor style)
    bool tatami = false;      // 畳
    int16_t floorStyle = -1;  // none chosen until loading
};

// The size option's caption, as the window shows it.
const char* SizeCaption(SizeOption option);

// A size option or a file type selected by code: its handler runs when the selection changes; a click
// runs it always.
void SelectSize(ImageExportOptions& o, SizeOption option);
void ClickSize(ImageExportOptions& o, SizeOption option);
void SelectFileType(ImageExportOptions& o, FileType type);
void ClickFileType(ImageExportOptions& o, FileType type);
// A floor style chosen: sets the hidden white and texture switches.
void SelectFloorStyle(ImageExportOptions& o, int16_t style);
// The swap button.
void SwapSizes(ImageExportOptions& o);
// A size box's text changed: red unless a number from 10 to 9999; OK only while both are black.
void SetSizeText(ImageExportOptions& o, int box, std::string text);
bool SizeTextValid(const std::string& text);

// What a key typed in a size box does.
enum class SizeKey { Keep, Drop, DropWithBeep };
SizeKey FilterSizeKey(int16_t code);

// kestrum.ini of the program folder: [GazouOut], and the three [EnvRoomZokusei] keys the loading reads.
// A missing key gives the default; a value that cannot be applied leaves its control as it was.
void LoadGazouOutSettings(ImageExportOptions& o, const std::filesystem::path& ini);
platform::Status SaveGazouOutSettings(const ImageExportOptions& o, const std::filesystem::path& ini);

}  // namespace print
