#pragma once
// The environment settings of the editor, kept in kestrum.ini of the program folder in eight sections
// whose names begin with "Env": label and text fonts, canvas and grid colours, how fittings, stairs,
// dimensions, room floors and room names are drawn, the room-attribute set, the automatic backup and
// the root of the property folders. The drawing, the palettes and the file dialogs read them here.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/canvas_types.h"

namespace model {

struct App;

inline constexpr std::string_view kEnvSettingsFileName = "kestrum.ini";

// The character set a font has until a reading names one (let the face decide).
inline constexpr int16_t kDefaultCharset = 1;

// A font object of the settings; a reading changes it in place.
struct EnvFont {
    platform::CanvasFont font;
    int16_t Charset = kDefaultCharset;

    friend bool operator==(const EnvFont&, const EnvFont&) = default;
};

struct EnvSettings {
    EnvFont EnvRoomFont{.font = {.name = "ＭＳ Ｐゴシック", .size = 10.0f}};
    platform::Color EnvRoomFontColor = 0;
    EnvFont EnvTextFont{.font = {.name = "ＭＳ Ｐゴシック", .size = 14.0f}};
    platform::Color EnvTextFontColor = 0;
    platform::Color EnvTextBackColor = 0xFFFFFF;

    platform::Color EnvCanvasBackColor = 0xFFFFFF;
    platform::Color EnvGridLineColor = 13158600;
    platform::Color EnvGridDivColor = 15132390;
    platform::Color EnvGridCenterColor = 255;

    bool EnvTateguWhite = true;
    bool EnvNoKaidanArrow = false;
    bool EnvSunpouNoVal = false;
    int16_t EnvSunpouType = 0;

    std::string EnvHeyaZokuseiFile = "日本語.hzf";
    // Both off until a reading sets them (ByougaType).
    bool EnvDispTexture = false;
    bool EnvDispYokaWhite = false;
    int16_t EnvDispYukamoyou = 0;
    int16_t EnvDispTatamimoyou = 1;
    std::string EnvJouUnit = "帖";
    bool EnvRoomNameSize = false;
    bool RoomNameBox = true;
    bool RoomNameBoxFrame = false;
    platform::Color RoomNameBoxColor = 0xFFFFFF;

    float AutoSaveTime = 0.0f;     // seconds since midnight of the last reading
    int16_t AutoSaveInterval = 5;  // minutes; kAutoSaveOff when the backup is off
    std::filesystem::path BukkenRoot;
};

inline constexpr int16_t kAutoSaveOff = -1;
// The interval the settings dialog offers; a hand-edited file may hold more, which the backup test's
// arithmetic was never meant for.
inline constexpr int16_t kMaxAutoSaveMinutes = 60;

// Fills app.env from kestrum.ini of the program folder and mirrors the four floor display switches
// into the settings store (BRASKO2 / Zumen). Missing keys, and values of numeric keys that hold no
// number, give the key's default; the file is never written. The autosave interval restarts at the
// given time of day.
void ReadEnvSettings(App& app, float secondsSinceMidnight);
// The same at the current time of day.
void ReadEnvSettings(App& app);

// Seconds since local midnight, as the autosave test counts them.
float SecondsSinceMidnight();

}  // namespace model
