#pragma once
// What the environment dialog's controls hold, apart from the widgets: loaded from kestrum.ini with
// the defaults of the settings, written back key by key in the file's order, and the check of the
// backup minutes box. The dialog copies these values into its widgets and back.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas_types.h"
#include "platform/result.h"

namespace shell {

inline constexpr std::array<std::string_view, 4> kEnvFontStyles = {"標準", "斜体", "太字", "太字 斜体"};
inline constexpr std::array<std::string_view, 16> kEnvFontSizes = {
    "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};
inline constexpr std::array<std::string_view, 2> kEnvJouUnits = {"帖", "畳"};
inline constexpr int16_t kEnvSunpouTypes = 7;
inline constexpr int16_t kEnvByougaTypes = 3;
inline constexpr int16_t kEnvRoomNameSizes = 2;
// An option group with none of its options chosen.
inline constexpr int16_t kEnvNoOption = -1;

// One font page. The face and the size are the texts of the label and the size box: a stored face
// that is not installed, or a size the list lacks, is shown and written back as it stands.
struct EnvFontControls {
    std::string face;
    int16_t style = 0;  // position in kEnvFontStyles
    std::string size;
    bool strike = false;
    bool under = false;
    platform::Color fore = 0;
    platform::Color back = 0xFFFFFF;  // the text page's background

    friend bool operator==(const EnvFontControls&, const EnvFontControls&) = default;
};

struct EnvControls {
    EnvFontControls room;
    EnvFontControls text;
    platform::Color gridLine = 13158600;
    platform::Color gridDiv = 15132390;
    platform::Color canvasBack = 16777215;
    platform::Color gridCenter = 255;
    bool tateguWhite = true;
    bool kaidanAllow = true;
    bool sunpouNoVal = false;
    int16_t sunpouType = 0;
    // The set's file name as stored; the dialog's list selects it when the folder holds it.
    std::string heyaZokusei;
    int16_t byougaType = 0;
    int16_t yukamoyou = 0;  // check-box states 0 to 2
    int16_t tatamimoyou = 1;
    int16_t roomNameSize = 0;
    int16_t jou = 0;  // position in kEnvJouUnits
    int16_t roomLabel = 1;
    int16_t roomLabelWaku = 0;
    platform::Color roomLabelColor = 16777215;
    std::string bukkenPath;  // a native path; the file keeps it with '\'

    bool backupAuto = true;
    std::string backupMinutes = "5";

    friend bool operator==(const EnvControls&, const EnvControls&) = default;
};

// The eight sections the dialog shows, in the file's order.
inline constexpr std::array<std::string_view, 8> kEnvSections = {
    "EnvFontRoom", "EnvFontString", "EnvGrid",        "EnvTategu",
    "EnvKaidan",   "EnvSunpou",     "EnvRoomZokusei", "EnvSave"};

// The controls as the file sets them; a missing key gives its default (the property folder's is
// programFolder's 物件). A missing file shows the defaults.
EnvControls LoadEnvControls(const std::filesystem::path& file, const std::filesystem::path& programFolder);
// The controls as an empty file sets them.
EnvControls DefaultEnvControls(const std::filesystem::path& programFolder);
// Every key the dialog shows, one write each, in the order of the sections and their tables. An
// option group with nothing chosen leaves its key as it was.
platform::Status SaveEnvControls(const std::filesystem::path& file, const EnvControls& controls);
// Empties the eight sections; other sections stay.
platform::Status ClearEnvSections(const std::filesystem::path& file);

// A number as the dialog's boxes take one: decimal digits with a sign and a decimal point, white
// space around them; no exponent, hexadecimal, inf or nan.
std::optional<double> EnvBoxNumber(std::string_view text);
// A size box's text as written: itself when it is a number, else "10".
std::string EnvFontSizeText(std::string_view sizeBox);

// The minutes box on leaving it: the accepted text (half-width), or the message that refuses it.
struct MinutesCheck {
    bool accepted = false;
    std::string text;  // the half-width text when accepted, else the message
};
MinutesCheck CheckBackupMinutes(std::string_view typed);

// The file names of the room-attribute sets, 部屋属性/*.hzf under the program folder, as the folder
// lists them.
std::vector<std::string> ListHeyaZokuseiFiles(const std::filesystem::path& programFolder);
// The position of the first entry equal to text (same case), -1 when none is.
int SelectListText(const std::vector<std::string>& entries, std::string_view text);

}  // namespace shell
