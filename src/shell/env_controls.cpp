/*
 * Moves the environment dialog's values between the ini file and an EnvControls struct, with no
 * widget involved. Loading a file and asking for the defaults both go through LoadEnvFrom, whose
 * fallback texts are the defaults, so the two cannot drift apart. Saving goes section by section
 * through small key writers that hand their status on, so the first failed write stops the later
 * ones. An option whose stored value fits none of the choices loads as kEnvNoOption, and saving
 * then skips its key. The remaining functions check the number boxes and fill and search the list
 * of attribute sets.
 */
#include "shell/env_controls.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "editor/commands/menseki_table.h"
#include "model/ini_helpers.h"
#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "platform/paths.h"

namespace shell {
namespace {

// The loader compares with exactly "True", case included, so these spellings must stay as they
// are; a stored "true" or "1" reads as off, even for a key whose default is on.
std::string EnvBoolText(bool on) {
    return on ? "True" : "False";
}

// Valid positions run from 0 to count - 1: with the seven kEnvSunpouTypes a stored "6" gives 6,
// while "7" gives kEnvNoOption.
int16_t EnvOptionAt(std::string_view stored, int16_t count) {
    const int16_t position = model::WholeNumber16Or(stored, kEnvNoOption);
    return position >= 0 && position < count ? position : kEnvNoOption;
}

// A check box shows the states 0 to 2; any other number has none to show and reads as cleared.
int16_t EnvCheckStateOf(std::string_view stored) {
    const int16_t state = model::WholeNumber16Or(stored, 0);
    return state >= 0 && state <= 2 ? state : 0;
}

// Matches the exact text, so "01" or " 1" falls to 0 like any unknown style. The result is always
// a valid index into the four kEnvFontStyles.
int16_t EnvStylePosition(std::string_view stored) {
    if (stored == "1") return 1;
    if (stored == "2") return 2;
    if (stored == "3") return 3;
    return 0;
}

// The fallback serves twice: as text when the key is missing, and as the value when the stored
// text does not read as a number.
platform::Color EnvColourKey(const platform::IniSnapshot& ini, std::string_view section, std::string_view key,
                             platform::Color fallback) {
    return model::WholeNumber32Or(model::ReadIniString(section, key, std::to_string(fallback), ini),
                                  fallback);
}

// Reads only what both font pages load alike. Strikethrough, underline and background are left at
// the struct's defaults for LoadEnvFrom to fill in where the page has them.
EnvFontControls LoadEnvFont(const platform::IniSnapshot& ini, std::string_view section,
                            std::string_view size) {
    EnvFontControls f;
    f.fore = EnvColourKey(ini, section, "FontForeCol", 0);
    f.face = model::ReadIniString(section, "FontName", "ＭＳ Ｐゴシック", ini);
    f.style = EnvStylePosition(model::ReadIniString(section, "FontStyle", "0", ini));
    f.size = model::ReadIniString(section, "FontSize", size, ini);
    return f;
}

// Writes keys of one section until a write fails; from then on each call does nothing and status
// keeps that first error. It holds the path by reference and the section as a view, so both must
// outlive it. Giving it an earlier writer's status continues that writer's chain.
struct EnvKeyWriter {
    const std::filesystem::path& file;
    std::string_view section;
    platform::Status status{};

    void operator()(std::string_view key, const std::string& value) {
        if (status) status = platform::IniSet(file, section, key, value);
    }
};

platform::Status SaveEnvFont(const std::filesystem::path& file, std::string_view section,
                             const EnvFontControls& f, bool withBack) {
    EnvKeyWriter put{file, section};
    put("FontName", f.face);
    put("FontStyle", std::to_string(f.style));
    // A size box that holds no number is stored as "10"; a number outside the list's sizes is
    // stored as typed.
    put("FontSize", EnvFontSizeText(f.size));
    // The text page's strikethrough is never offered.
    put("FontStrike", EnvBoolText(withBack ? false : f.strike));
    put("FontUnder", EnvBoolText(f.under));
    put("FontForeCol", std::to_string(f.fore));
    // Only the text page has a background key. The spelling has to match the one LoadEnvFrom
    // reads, or a saved colour would not come back.
    if (withBack) put("FontBaclCol", std::to_string(f.back));
    return put.status;
}

EnvControls LoadEnvFrom(const platform::IniSnapshot& ini, const std::filesystem::path& programFolder) {
    const auto read = [&ini](std::string_view section, std::string_view key, std::string_view fallback) {
        return model::ReadIniString(section, key, fallback, ini);
    };
    EnvControls c;
    c.room = LoadEnvFont(ini, "EnvFontRoom", "10");
    c.room.strike = read("EnvFontRoom", "FontStrike", "False") == "True";
    c.room.under = read("EnvFontRoom", "FontUnder", "False") == "True";
    c.text = LoadEnvFont(ini, "EnvFontString", "14");
    c.text.back = EnvColourKey(ini, "EnvFontString", "FontBaclCol", 16777215);
    c.text.under = read("EnvFontString", "FontUnder", "False") == "True";
    c.gridLine = EnvColourKey(ini, "EnvGrid", "GridLineColor", 13158600);
    c.gridDiv = EnvColourKey(ini, "EnvGrid", "GridDivLineColor", 15132390);
    c.canvasBack = EnvColourKey(ini, "EnvGrid", "CanvasBackColor", 16777215);
    c.gridCenter = EnvColourKey(ini, "EnvGrid", "GridCenterLineColor", 255);
    c.tateguWhite = read("EnvTategu", "tateguWhite", "True") == "True";
    c.kaidanAllow = read("EnvKaidan", "kaidanAllow", "True") == "True";
    c.sunpouNoVal = read("EnvSunpou", "sunpouNoVal", "False") == "True";
    // A position outside the group becomes kEnvNoOption, which SaveEnvControls skips, so opening
    // and saving the dialog does not replace a value it cannot show.
    c.sunpouType = EnvOptionAt(read("EnvSunpou", "sunpouType", "0"), kEnvSunpouTypes);
    c.heyaZokusei = read("EnvRoomZokusei", "HeyaZokusei", "日本語.hzf");
    c.byougaType = EnvOptionAt(read("EnvRoomZokusei", "ByougaType", "0"), kEnvByougaTypes);
    c.roomNameSize = EnvOptionAt(read("EnvRoomZokusei", "RoomNameSize", "0"), kEnvRoomNameSizes);
    const std::string jou = read("EnvRoomZokusei", "Jou", "帖");
    const auto unit = std::find(kEnvJouUnits.begin(), kEnvJouUnits.end(), jou);
    // The file holds the unit's text, the struct its position: "畳" gives 1, and a text that is
    // neither unit gives kEnvNoOption.
    c.jou = unit == kEnvJouUnits.end() ? kEnvNoOption : static_cast<int16_t>(unit - kEnvJouUnits.begin());
    c.roomLabel = EnvCheckStateOf(read("EnvRoomZokusei", "RoomLabel", "1"));
    c.roomLabelWaku = EnvCheckStateOf(read("EnvRoomZokusei", "RoomLabelWaku", "0"));
    c.roomLabelColor = EnvColourKey(ini, "EnvRoomZokusei", "RoomLabelColor", 16777215);
    c.yukamoyou = EnvCheckStateOf(read("EnvRoomZokusei", "DispYukamoyou", "0"));
    c.tatamimoyou = EnvCheckStateOf(read("EnvRoomZokusei", "DispTatamimoyou", "1"));
    // The default folder is turned into the Windows form first because the outer conversion runs
    // on whatever read returns, stored or default.
    c.bukkenPath = platform::NativeFromWindows(
        read("EnvSave", "BukkenPath", platform::WindowsFromNative((programFolder / "物件").string())));
    c.backupAuto = read("EnvSave", "BackupAuto", "True") == "True";
    c.backupMinutes = read("EnvSave", "BackupMinuts", "5");
    return c;
}

}  // namespace

EnvControls LoadEnvControls(const std::filesystem::path& file, const std::filesystem::path& programFolder) {
    return LoadEnvFrom(model::OpenIni(file), programFolder);
}

EnvControls DefaultEnvControls(const std::filesystem::path& programFolder) {
    // Runs the ordinary loader on a snapshot with no file named, so every key takes its fallback.
    return LoadEnvFrom(platform::IniSnapshot(std::filesystem::path{}), programFolder);
}

// Keys are written one at a time with no rollback: after a failure the keys already written keep
// their new values and the rest their old ones. The error returned is that of the first failed
// write.
platform::Status SaveEnvControls(const std::filesystem::path& file, const EnvControls& c) {
    if (platform::Status s = SaveEnvFont(file, "EnvFontRoom", c.room, false); !s) return s;
    if (platform::Status s = SaveEnvFont(file, "EnvFontString", c.text, true); !s) return s;
    EnvKeyWriter grid{file, "EnvGrid"};
    grid("GridLineColor", std::to_string(c.gridLine));
    grid("GridDivLineColor", std::to_string(c.gridDiv));
    grid("CanvasBackColor", std::to_string(c.canvasBack));
    grid("GridCenterLineColor", std::to_string(c.gridCenter));
    if (!grid.status) return grid.status;
    EnvKeyWriter tategu{file, "EnvTategu"};
    tategu("tateguWhite", EnvBoolText(c.tateguWhite));
    // Starting from the previous writer's status carries a failure forward: if tateguWhite could
    // not be written, no later section is touched, and save.status at the end still reports that
    // error.
    EnvKeyWriter kaidan{file, "EnvKaidan", tategu.status};
    kaidan("kaidanAllow", EnvBoolText(c.kaidanAllow));
    EnvKeyWriter sunpou{file, "EnvSunpou", kaidan.status};
    sunpou("sunpouNoVal", EnvBoolText(c.sunpouNoVal));
    if (c.sunpouType != kEnvNoOption) sunpou("sunpouType", std::to_string(c.sunpouType));
    EnvKeyWriter room{file, "EnvRoomZokusei", sunpou.status};
    room("HeyaZokusei", c.heyaZokusei);
    if (c.byougaType != kEnvNoOption) room("ByougaType", std::to_string(c.byougaType));
    room("DispYukamoyou", std::to_string(c.yukamoyou));
    room("DispTatamimoyou", std::to_string(c.tatamimoyou));
    if (c.roomNameSize != kEnvNoOption) room("RoomNameSize", std::to_string(c.roomNameSize));
    // The cast is an index into kEnvJouUnits, so the check for kEnvNoOption (-1) must come before
    // it.
    if (c.jou != kEnvNoOption) room("Jou", std::string(kEnvJouUnits[static_cast<size_t>(c.jou)]));
    room("RoomLabel", std::to_string(c.roomLabel));
    room("RoomLabelWaku", std::to_string(c.roomLabelWaku));
    room("RoomLabelColor", std::to_string(c.roomLabelColor));
    EnvKeyWriter save{file, "EnvSave", room.status};
    save("BukkenPath", platform::WindowsFromNative(c.bukkenPath));
    save("BackupAuto", EnvBoolText(c.backupAuto));
    save("BackupMinuts", c.backupMinutes);
    return save.status;
}

// Stops at the first section that cannot be written; those before it are already emptied by then.
platform::Status ClearEnvSections(const std::filesystem::path& file) {
    for (std::string_view section : kEnvSections)
        if (platform::Status s = platform::IniWriteSection(file, section, {}); !s) return s;
    return {};
}

// Walks the text once: blanks, one optional sign, digits with at most one point, blanks. " -12.5 "
// is consumed to its end and passes; "1.2.3" stops at the second point and "1e3" at the "e", so
// both give nullopt.
std::optional<double> EnvBoxNumber(std::string_view text) {
    const auto space = [](char ch) { return ch == ' ' || ch == '\t'; };
    size_t at = 0;
    while (at < text.size() && space(text[at])) ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    bool digits = false, point = false;
    for (; at < text.size(); ++at) {
        const char ch = text[at];
        if (ch >= '0' && ch <= '9')
            digits = true;
        else if (ch == '.' && !point)
            point = true;
        else
            break;
    }
    while (at < text.size() && space(text[at])) ++at;
    // The digits flag refuses a lone sign, a lone point and an empty box, which the walk alone
    // would let through to the end.
    if (!digits || at != text.size()) return std::nullopt;
    return platform::WholeNumberText(text);
}

std::string EnvFontSizeText(std::string_view sizeBox) {
    return EnvBoxNumber(sizeBox) ? std::string(sizeBox) : "10";
}

// Narrowing comes first because EnvBoxNumber knows only ASCII digits; full-width input is thus
// judged, and handed back, in its half-width form. Both limits are inclusive: 0 and 60 are
// accepted.
MinutesCheck CheckBackupMinutes(std::string_view typed) {
    const std::string narrow = editor::ToHalfWidth(typed);
    const std::optional<double> minutes = EnvBoxNumber(narrow);
    if (!minutes) return {false, "数字で入力して下さい"};
    if (*minutes < 0) return {false, "実数で入力して下さい"};
    if (*minutes > 60) return {false, "60以下の実数で入力して下さい"};
    return {true, narrow};
}

std::vector<std::string> ListHeyaZokuseiFiles(const std::filesystem::path& programFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that is missing or cannot be opened gives an empty list
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(programFolder / "部屋属性", ec)) {
        const std::filesystem::path& p = entry.path();
        std::string ext = p.extension().string();
        // Lowering the extension lets "A.HZF" match too; the name itself is listed with its case
        // unchanged. The cast to unsigned char keeps tolower defined for bytes above 127.
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        if (ext == ".hzf" && entry.is_regular_file(ec)) names.push_back(p.filename().string());
    }
    return names;
}

int SelectListText(const std::vector<std::string>& entries, std::string_view text) {
    const auto found = std::find(entries.begin(), entries.end(), text);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace shell
