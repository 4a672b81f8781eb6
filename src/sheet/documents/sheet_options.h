#pragma once
// What the sheet options dialog reads and writes apart from its widgets: the figure display settings
// and their keys in the per-user store (BRASKO2, Zumen), the values kept for one opening, the area
// texts of "面積を計算する", the area table copied back into the design summary, and the company row.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/plan.h"
#include "platform/result.h"
#include "platform/settings_store.h"
#include "platform/sqlite_db.h"
#include "summary/quantity_state.h"

namespace sheet {

// The switches (non-zero on) and scales plan and elevation figures are drawn with; program-wide.
struct FigureDisplaySettings {
    int16_t FigDispHeimen = -1;
    int16_t FigDispRitumen = -1;
    int16_t FigYanesen = -1;
    int16_t FigDispSunpou = 0;
    int16_t FigDispToorisin = 0;
    int16_t FigHeimenScale = 100;
    int16_t FigRitumenScale = 100;
    int16_t FigYoushiwaku = -1;
    int16_t FigYoushiGrid = -1;
    int16_t FigDispYukamoyou = -1;
    int16_t FigDispTatami = -1;
    int16_t FigYokaWhite = 0;
    int16_t FigDispHasira = -1;
    int16_t FigDispTexture = -1;

    bool operator==(const FigureDisplaySettings&) const = default;
};

// One setting: its key, its field, the text an absent key reads as, which readings take it, and
// whether it is a scale denominator.
struct FigureSettingRow {
    std::string_view key;
    int16_t FigureDisplaySettings::*field;
    std::string_view fallback;
    bool readAtOpening;
    bool readAtStart;
    bool scale;
};
// In the order the accept writes them.
std::span<const FigureSettingRow> FigureSettingRows();

// Ten times a denominator above this no longer fits the 16 bits the files keep.
inline constexpr int16_t kMaxFigureScale = 3276;

// The sheet window's creation takes the values the figures are drawn with (a scale denominator
// above kMaxFigureScale keeps its default); an opening of the options dialog takes anew those it
// shows, the others as the run holds them.
enum class FigureReading { WindowStart, DialogOpening };
// The rows the reading takes, into fig: a text that holds no 16-bit number keeps the row's default,
// and so does every row without a store.
void ReadFigureDisplaySettings(const platform::SettingsStore* store, FigureReading reading,
                               FigureDisplaySettings& fig);

inline constexpr std::string_view kOptionStoreApp = "BRASKO2";
inline constexpr std::string_view kOptionStoreSection = "Zumen";

// What one opening reads beside the figure settings and writes back on accept.
struct OptionOpening {
    std::string HeimenFont;
    int16_t HeimenFontSize = 12;
    std::string RitumenFont;
    int16_t RitumenFontSize = 12;
    std::string TuboPara;
    int16_t DispGaikou3D = 0;
};

// The opening's reads into fig (a text that holds no number keeps the field's default), and the rest.
OptionOpening ReadOptionSettings(const platform::SettingsStore& store, FigureDisplaySettings& fig);
// The accept's writes, in order. TuboPara is stored only when tubo holds a number above 0.
platform::Status WriteOptionSettings(platform::SettingsStore& store, const FigureDisplaySettings& fig,
                                     const OptionOpening& opening, std::string_view tubo, bool gaikou3D);

// The floor rendering option at opening: 0 "床リアル", 1 "床カラー", 2 "床白黒".
int16_t FloorOption(const FigureDisplaySettings& fig);

// The tsubo box's key filter: the key passes (true) or is dropped; beep tells a second point.
struct KeyVerdict {
    bool passes = false;
    bool beep = false;
};
KeyVerdict TuboKey(std::string_view text, char32_t key);

// The design-summary texts of the area table's rows by ID (1-10): element of BukkenData.Texts, or of
// AreaValueStrings when fromAreaValues.
struct AreaRowTarget {
    int16_t id;
    std::string_view item;
    bool fromAreaValues;
    size_t element;
};
std::span<const AreaRowTarget> AreaRowTargets();

// Steps 2 and 3 of "面積を計算する": the texts of the area items cut to hundredths, the site's too.
void SetAreaTexts(model::BukkenRecord& bukken, const summary::AreaItemTable& items, double siteArea);
// The area table into the design summary, in the order 1, 6, 5, 2, 3, 4, 8, 7, 9, 10; a missing row
// leaves its text.
platform::Status ModifySekkeigaiyouMenseki(platform::SqliteDb& db, model::Plan& plan);
// A single written shortest, at most seven significant digits ("98.5").
std::string ShortSingle(float v);

// The company row of 会社情報 the dialog edits: Mark 1, else the first; an empty table gets an empty
// row at once.
struct CompanyRecord {
    int64_t rowid = 0;
    // 会社名, 郵便番号, 会社所在地(1), 会社所在地2, TEL番号, FAX番号.
    std::array<std::string, 6> fields;
};
inline constexpr std::array<int, 6> kCompanyMaxLength{25, 9, 25, 25, 23, 23};
platform::Result<CompanyRecord> OpenCompanyRecord(platform::SqliteDb& db);
platform::Status CommitCompanyRecord(platform::SqliteDb& db, const CompanyRecord& record);

}  // namespace sheet
