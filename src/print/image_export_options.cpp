/*
 * Keeps the option controls of the image export consistent as plain state and moves them to and
 * from an ini file. Choosing a size or a file type stores the choice and runs its handler, which
 * enables or disables other controls and may in turn select the other kind of option. The Select
 * functions return early when nothing changes, which ends that back and forth; the Click functions
 * run the handler regardless. Loading applies the stored values through the Select functions, so
 * their order there matters.
 */
#include "print/image_export_options.h"

#include <optional>
#include <string_view>
#include <utility>

#include "model/ini_helpers.h"
#include "platform/ini_file.h"
#include "platform/number_text.h"

namespace print {
namespace {

constexpr std::string_view kGazouOut = "GazouOut";
constexpr std::string_view kEnvRoom = "EnvRoomZokusei";
constexpr int kSmallestSize = 10;
constexpr int kLargestSize = 9999;

// The size options that follow the size frame's enabled state (the others keep theirs).
constexpr SizeOption kFramedSizes[] = {SizeOption::Screen,  SizeOption::Typed,   SizeOption::Web,
                                       SizeOption::MobileA, SizeOption::MobileB, SizeOption::MobileC};

bool IsMobile(SizeOption option) {
    return option == SizeOption::MobileA || option == SizeOption::MobileB || option == SizeOption::MobileC;
}

// Print, Small and Medium match no branch: the frames and boxes stay as they were, and only the
// slider and the file type buttons are brought in line with them.
void SizeHandler(ImageExportOptions& o, SizeOption option) {
    if (option == SizeOption::Screen || option == SizeOption::Typed) {
        o.boxesEnabled = option == SizeOption::Typed;
        o.fileTypeFrameEnabled = true;
        // Selecting Screen from the EMF branch of FileTypeHandler leaves the quality frame off, as
        // fileType is already Emf by then.
        if (o.fileType == FileType::Jpg) o.qualityFrameEnabled = true;
    } else if (option == SizeOption::Web) {
        o.boxesEnabled = false;
        SelectFileType(o, FileType::Jpg);
        o.fileTypeFrameEnabled = false;
        o.qualityFrameEnabled = true;
    } else if (IsMobile(option)) {
        o.boxesEnabled = false;
        // Has to come before the quality frame is switched off, because a change to Jpg runs
        // FileTypeHandler, which switches it on.
        SelectFileType(o, FileType::Jpg);
        o.fileTypeFrameEnabled = false;
        o.slider = 0;
        o.qualityFrameEnabled = false;
    }
    o.sliderEnabled = o.qualityFrameEnabled;
    o.fileTypeEnabled.fill(o.fileTypeFrameEnabled);
}

void FileTypeHandler(ImageExportOptions& o) {
    switch (o.fileType) {
        case FileType::Jpg:
            o.qualityFrameEnabled = true;
            o.sizeFrameEnabled = true;
            break;
        case FileType::Bmp:
            o.qualityFrameEnabled = false;
            o.sizeFrameEnabled = true;
            break;
        case FileType::Emf:
            o.qualityFrameEnabled = false;
            SelectSize(o, SizeOption::Screen);
            o.sizeFrameEnabled = false;
            break;
    }
    o.sliderEnabled = o.qualityFrameEnabled;
    for (SizeOption s : kFramedSizes) o.sizeEnabled[static_cast<size_t>(s)] = o.sizeFrameEnabled;
    // As laid out, the unit labels follow the quality frame, not the size frame.
    o.pixelLabelsEnabled = o.qualityFrameEnabled;
}

// A stored whole number within [low, high], else nothing.
std::optional<int> StoredIndex(const std::string& text, int low, int high) {
    const std::optional<double> v = platform::WholeNumberText(text);
    if (!v || *v != static_cast<double>(static_cast<int>(*v))) return std::nullopt;
    const int i = static_cast<int>(*v);
    if (i < low || i > high) return std::nullopt;
    return i;
}

// A check box's stored value: 0 or 1.
void LoadCheck(bool& box, const std::string& text) {
    // Other text leaves the box as it was.
    if (const std::optional<int> v = StoredIndex(text, 0, 1)) box = *v == 1;
}

std::string CheckText(bool on) {
    return on ? "1" : "0";
}

}  // namespace

const char* SizeCaption(SizeOption option) {
    switch (option) {
        case SizeOption::Screen:
            return "画面（約１/１００）";
        case SizeOption::Print:
            return "印刷";
        case SizeOption::Small:
            return "250 x 250";
        case SizeOption::Medium:
            return "400 x 400";
        case SizeOption::Typed:
            return "サイズ指定出力";
        case SizeOption::Web:
            return "Web";
        case SizeOption::MobileA:
            return "携帯A";
        case SizeOption::MobileB:
            return "携帯B";
        case SizeOption::MobileC:
            return "携帯C";
    }
    return "";
}

void SelectSize(ImageExportOptions& o, SizeOption option) {
    if (o.size == option) return;
    o.size = option;
    SizeHandler(o, option);
}

void ClickSize(ImageExportOptions& o, SizeOption option) {
    o.size = option;
    SizeHandler(o, option);
}

void SelectFileType(ImageExportOptions& o, FileType type) {
    if (o.fileType == type) return;
    o.fileType = type;
    FileTypeHandler(o);
}

void ClickFileType(ImageExportOptions& o, FileType type) {
    o.fileType = type;
    FileTypeHandler(o);
}

void SelectFloorStyle(ImageExportOptions& o, int16_t style) {
    if (style < 0 || style >= kFloorStyles) return;
    o.floorStyle = style;
    // Style 0 gives textures, 1 neither switch and 2 white floors.
    o.yokaWhite = style == 2;
    o.texture = style == 0;
}

void SwapSizes(ImageExportOptions& o) {
    // Kept aside because the first SetSizeText overwrites it; going through SetSizeText also
    // brings the validity flags and okEnabled up to date.
    std::string width = o.widthText;
    SetSizeText(o, 0, o.heightText);
    SetSizeText(o, 1, std::move(width));
}

bool SizeTextValid(const std::string& text) {
    const std::optional<double> v = platform::WholeNumberText(text);
    return v && *v >= kSmallestSize && *v <= kLargestSize;
}

void SetSizeText(ImageExportOptions& o, int box, std::string text) {
    if (box == 0) {
        // Checked before the text is moved away. Text that fails is still stored, so the state
        // holds what was typed while okEnabled is off.
        o.widthValid = SizeTextValid(text);
        o.widthText = std::move(text);
    } else {
        o.heightValid = SizeTextValid(text);
        o.heightText = std::move(text);
    }
    o.okEnabled = o.widthValid && o.heightValid;
}

SizeKey FilterSizeKey(int16_t code) {
    // Tested before the next line, which would otherwise let these two through with the other
    // codes up to 32, such as 8 for backspace.
    if (code == 13 || code == 10) return SizeKey::Drop;
    if (code <= 32 || model::IsDigitKey(code)) return SizeKey::Keep;
    return SizeKey::DropWithBeep;
}

void LoadGazouOutSettings(ImageExportOptions& o, const std::filesystem::path& ini) {
    const platform::IniSnapshot file = model::OpenIni(ini);
    auto read = [&file](std::string_view section, std::string_view key, std::string_view fallback) {
        return model::ReadIniString(section, key, fallback, file);
    };
    // The box's current value serves as the default, so a missing key changes nothing.
    LoadCheck(o.gaikou, read(kGazouOut, "DispGaikou", CheckText(o.gaikou)));
    LoadCheck(o.sunpou, read(kGazouOut, "DispSunppou", CheckText(o.sunpou)));
    LoadCheck(o.yukamoyou, read(kEnvRoom, "DispYukamoyou", CheckText(o.yukamoyou)));
    // A missing key counts as style 0, so textures come on although the struct starts with them
    // off.
    if (const std::optional<int> style = StoredIndex(read(kEnvRoom, "ByougaType", "0"), 0, kFloorStyles - 1))
        SelectFloorStyle(o, static_cast<int16_t>(*style));
    LoadCheck(o.tatami, read(kEnvRoom, "DispTatamimoyou", CheckText(o.tatami)));
    if (const std::optional<int> v =
            StoredIndex(read(kGazouOut, "Gashitu", std::to_string(o.slider)), 0, kSliderMax))
        o.slider = *v;
    if (const std::optional<int> type = StoredIndex(read(kGazouOut, "FileType", "0"), 0, kFileTypes - 1))
        SelectFileType(o, static_cast<FileType>(*type));
    // Comes after the slider and the file type because a size can override both: from the default
    // options, FileType 1 with Kaizoudo 5 ends as Jpg, and Gashitu 63 with Kaizoudo 6 ends with
    // the slider at 0.
    if (const std::optional<int> size = StoredIndex(read(kGazouOut, "Kaizoudo", "0"), 0, kSizeOptions - 1))
        SelectSize(o, static_cast<SizeOption>(*size));
    // Taken over even when out of range: a stored 5 lands in the box and turns okEnabled off.
    SetSizeText(o, 0, read(kGazouOut, "CustomW", "280"));
    SetSizeText(o, 1, read(kGazouOut, "CustomH", "280"));
}

platform::Status SaveGazouOutSettings(const ImageExportOptions& o, const std::filesystem::path& ini) {
    const std::pair<std::string_view, std::string> keys[] = {
        {"Kaizoudo", std::to_string(static_cast<int>(o.size))},
        {"FileType", std::to_string(static_cast<int>(o.fileType))},
        {"Gashitu", std::to_string(o.slider)},
        {"DispGaikou", CheckText(o.gaikou)},
        {"DispSunppou", CheckText(o.sunpou)},
        {"DispMoyou", CheckText(o.yukamoyou)},
        {"DispTatami", CheckText(o.tatami)},
        {"CustomW", o.widthText},
        {"CustomH", o.heightText},
    };
    for (const auto& [key, value] : keys) {
        // The first failure ends the saving; the keys before it have been written by then.
        platform::Status written = platform::IniSet(ini, kGazouOut, key, value);
        if (!written) return written;
    }
    return {};
}

}  // namespace print
