/*
 * Fills app.env from one snapshot of the ini file, taken at the start of ReadEnvSettings, so all
 * the helpers work on the same text. Each helper reads its group of keys with a default for a
 * missing key, converts the text and assigns the result in place. The floor display must be read
 * before MirrorFloorDisplay runs, because the mirror writes whatever app.env holds at that moment.
 * The overload without a time passes the current second of the day, from which the autosave
 * interval then counts.
 */
#include "model/env_settings.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "model/app.h"
#include "model/ini_helpers.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace model {
namespace {

constexpr std::string_view kStoreApp = "BRASKO2";
constexpr std::string_view kStoreSection = "Zumen";
constexpr std::string_view kDefaultFace = "ＭＳ Ｐゴシック";

// Booleans of the file count as true only when written exactly so.
bool IsTrueText(std::string_view text) {
    return text == "True";
}
bool IsCheckedText(std::string_view text) {
    return text == "1";
}

// The fallback serves twice: as text when the key is missing, and as a number when the stored text
// is none.
platform::Color ReadColour(const platform::IniSnapshot& ini, std::string_view section, std::string_view key,
                           platform::Color fallback) {
    return WholeNumber32Or(ReadIniString(section, key, std::to_string(fallback), ini), fallback);
}

void ReadFont(const platform::IniSnapshot& ini, std::string_view section, float defaultSize, EnvFont& f) {
    // A character set that is no number leaves the font's own.
    f.Charset = WholeNumber16Or(ReadIniString(section, "Charset", "", ini), f.Charset);
    f.font.name = ReadIniString(section, "FontName", kDefaultFace, ini);
    const std::string style = ReadIniString(section, "FontStyle", "0", ini);
    // The style is a number in which 1 is italic, 2 is bold and 3 is both; any other text gives
    // neither.
    f.font.italic = style == "1" || style == "3";
    f.font.bold = style == "2" || style == "3";
    // The default becomes text through int, so 10.0f is offered as "10"; a default with a fraction
    // would lose it when the key is missing.
    const std::string size =
        ReadIniString(section, "FontSize", std::to_string(static_cast<int>(defaultSize)), ini);
    f.font.size = static_cast<float>(platform::ParseNumberOr(size.c_str(), defaultSize));
    f.font.strikethrough = IsTrueText(ReadIniString(section, "FontStrike", "False", ini));
    f.font.underline = IsTrueText(ReadIniString(section, "FontUnder", "False", ini));
}

// These defaults equal the initial values in EnvSettings, so change both together.
void ReadGridColours(const platform::IniSnapshot& ini, EnvSettings& env) {
    env.EnvCanvasBackColor = ReadColour(ini, "EnvGrid", "CanvasBackColor", 16777215);
    env.EnvGridLineColor = ReadColour(ini, "EnvGrid", "GridLineColor", 13158600);
    env.EnvGridDivColor = ReadColour(ini, "EnvGrid", "GridDivLineColor", 15132390);
    env.EnvGridCenterColor = ReadColour(ini, "EnvGrid", "GridCenterLineColor", 255);
}

void ReadSymbolStyles(const platform::IniSnapshot& ini, EnvSettings& env) {
    env.EnvTateguWhite = IsTrueText(ReadIniString("EnvTategu", "tateguWhite", "True", ini));
    // The key says that the arrow is shown, the field that it is not, hence the negation: a
    // missing key gives false, any text but "True" gives true.
    env.EnvNoKaidanArrow = !IsTrueText(ReadIniString("EnvKaidan", "kaidanAllow", "True", ini));
    env.EnvSunpouNoVal = IsTrueText(ReadIniString("EnvSunpou", "sunpouNoVal", "False", ini));
    env.EnvSunpouType = WholeNumber16Or(ReadIniString("EnvSunpou", "sunpouType", "0", ini), 0);
}

// ByougaType picks one of three floor displays; another number keeps what the last reading chose.
void ReadFloorDisplay(const platform::IniSnapshot& ini, App& app) {
    EnvSettings& env = app.env;
    // A missing key or a text that is no number counts as 0, the texture display; a number such as
    // 3 matches no case.
    switch (WholeNumber16Or(ReadIniString("EnvRoomZokusei", "ByougaType", "0", ini), 0)) {
        case 0:
            env.EnvDispTexture = true;
            env.EnvDispYokaWhite = false;
            break;
        case 1:
            env.EnvDispTexture = false;
            env.EnvDispYokaWhite = false;
            break;
        case 2:
            env.EnvDispTexture = false;
            env.EnvDispYokaWhite = true;
            break;
    }
    env.EnvDispYukamoyou = WholeNumber16Or(ReadIniString("EnvRoomZokusei", "DispYukamoyou", "0", ini), 0);
    env.EnvDispTatamimoyou = WholeNumber16Or(ReadIniString("EnvRoomZokusei", "DispTatamimoyou", "1", ini), 1);
}

// The sheet editor reads these four from the store; a failed write leaves it its previous values,
// which is all a mirror can promise.
void MirrorFloorDisplay(App& app) {
    const EnvSettings& env = app.env;
    const auto save = [&app](std::string_view key, const std::string& value) {
        static_cast<void>(app.settings.Save(kStoreApp, kStoreSection, key, value));
    };
    // The store gets true as "-1", unlike the "True" and "1" of the ini file, so IsTrueText and
    // IsCheckedText do not fit these values.
    save("DispYokaWhite", env.EnvDispYokaWhite ? "-1" : "0");
    save("DispTexture", env.EnvDispTexture ? "-1" : "0");
    save("DispYukamoyou", std::to_string(env.EnvDispYukamoyou));
    save("DispTatamimoyou", std::to_string(env.EnvDispTatamimoyou));
}

void ReadRoomNames(const platform::IniSnapshot& ini, EnvSettings& env) {
    env.EnvJouUnit = ReadIniString("EnvRoomZokusei", "Jou", "帖", ini);
    // The switches in this function are on only as "1"; "True" would read as off.
    env.EnvRoomNameSize = IsCheckedText(ReadIniString("EnvRoomZokusei", "RoomNameSize", "0", ini));
    env.RoomNameBox = IsCheckedText(ReadIniString("EnvRoomZokusei", "RoomLabel", "1", ini));
    env.RoomNameBoxFrame = IsCheckedText(ReadIniString("EnvRoomZokusei", "RoomLabelWaku", "0", ini));
    env.RoomNameBoxColor = ReadColour(ini, "EnvRoomZokusei", "RoomLabelColor", 16777215);
}

// The backup test multiplies the interval by 60 in 16 bits; beyond the dialog's range that overflows.
void ReadBackup(const platform::IniSnapshot& ini, EnvSettings& env, float now) {
    env.AutoSaveTime = now;
    // Read in 32 bits so that the clamp comes before the narrowing: 70000 becomes 60, where a
    // direct cast to 16 bits would give 4464. A negative number becomes 0 and so cannot be taken
    // for kAutoSaveOff.
    const int32_t minutes = WholeNumber32Or(ReadIniString("EnvSave", "BackupMinuts", "5", ini), 5);
    env.AutoSaveInterval = static_cast<int16_t>(std::clamp<int32_t>(minutes, 0, kMaxAutoSaveMinutes));
    // This comes last because it replaces the interval just read.
    if (!IsTrueText(ReadIniString("EnvSave", "BackupAuto", "True", ini))) env.AutoSaveInterval = kAutoSaveOff;
}

// A stored folder that no longer exists falls back to the property folder of the program folder; the
// file keeps the stored text.
void ReadBukkenRoot(const platform::IniSnapshot& ini, App& app) {
    const std::filesystem::path fallback = app.programFolder / "物件";
    std::filesystem::path stored =
        platform::NativeFromWindows(ReadIniString("EnvSave", "BukkenPath", fallback.string(), ini));
    // A relative folder counts from the program folder, not from the working directory, so it is
    // completed before the test for existence.
    if (stored.is_relative()) stored = app.programFolder / stored;
    // With an error code, a failed test does not throw but counts as absent, which selects the
    // fallback.
    std::error_code ec;
    app.env.BukkenRoot = !stored.empty() && std::filesystem::exists(stored, ec) ? stored : fallback;
}

}  // namespace

void ReadEnvSettings(App& app, float secondsSinceMidnight) {
    const platform::IniSnapshot ini = OpenIni(app.programFolder / kEnvSettingsFileName);
    EnvSettings& env = app.env;
    ReadFont(ini, "EnvFontRoom", 10.0f, env.EnvRoomFont);
    env.EnvRoomFontColor = ReadColour(ini, "EnvFontRoom", "FontForeCol", 0);
    ReadFont(ini, "EnvFontString", 14.0f, env.EnvTextFont);
    env.EnvTextFontColor = ReadColour(ini, "EnvFontString", "FontForeCol", 0);
    env.EnvTextBackColor = ReadColour(ini, "EnvFontString", "FontBaclCol", 16777215);
    ReadGridColours(ini, env);
    ReadSymbolStyles(ini, env);
    env.EnvHeyaZokuseiFile = ReadIniString("EnvRoomZokusei", "HeyaZokusei", "日本語.hzf", ini);
    ReadFloorDisplay(ini, app);
    MirrorFloorDisplay(app);
    ReadRoomNames(ini, env);
    ReadBackup(ini, env, secondsSinceMidnight);
    ReadBukkenRoot(ini, app);
}

void ReadEnvSettings(App& app) {
    ReadEnvSettings(app, SecondsSinceMidnight());
}

float SecondsSinceMidnight() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // At 23:59:59 this is 82800 + 3540 + 59 = 86399, which a float holds exactly. The count starts
    // again at 0 at midnight, so a later time can be the smaller number.
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace model
