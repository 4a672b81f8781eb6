/*
 * Moves the options dialog's data between the per-user settings, the plan's design-summary texts
 * and the database's area and company tables. The figure settings run off one table of rows, so
 * the window's start, the dialog's opening and the accept share keys, fields and defaults. Area
 * texts are either set from computed items or copied from the area table, and the two overlap in
 * the plan's elements. A company record has to be opened before it is committed, since the commit
 * finds its row by the rowid read then.
 */
#include "sheet/documents/sheet_options.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "model/ini_helpers.h"
#include "platform/number_text.h"
#include "summary/area_calc.h"
#include "summary/area_texts.h"
#include "summary/formula_text.h"

namespace sheet {
namespace {

using F = FigureDisplaySettings;

// The three flags are, in order, read at opening, read at start, and scale. A row with the first
// two false is still written on accept, but neither reading takes it.
constexpr std::array kFigureRows{
    // Read at opening too: an opening keeps the floor captions and the roof lines as stored. The
    // window's creation starts with no dimensions and takes the textures from the floor drawing kind.
    FigureSettingRow{"DispKai", &F::FigDispHeimen, "-1", true, true, false},
    FigureSettingRow{"DispRitumen", &F::FigDispRitumen, "-1", true, true, false},
    FigureSettingRow{"DispSunpou", &F::FigDispSunpou, "0", true, false, false},
    FigureSettingRow{"DispToorisin", &F::FigDispToorisin, "0", false, false, false},
    FigureSettingRow{"HeimenSyukusyaku", &F::FigHeimenScale, "100", true, true, true},
    FigureSettingRow{"RitumenSyukusyaku", &F::FigRitumenScale, "100", true, true, true},
    FigureSettingRow{"DispHasira", &F::FigDispHasira, "-1", true, true, false},
    FigureSettingRow{"DispTexture", &F::FigDispTexture, "-1", false, false, false},
    FigureSettingRow{"Youshiwaku", &F::FigYoushiwaku, "-1", true, true, false},
    FigureSettingRow{"YoushiGridDisp", &F::FigYoushiGrid, "-1", true, true, false},
    FigureSettingRow{"Yanesen", &F::FigYanesen, "-1", true, true, false},
    FigureSettingRow{"DispYukamoyou", &F::FigDispYukamoyou, "-1", true, true, false},
    FigureSettingRow{"DispTatamimoyou", &F::FigDispTatami, "-1", true, true, false},
    FigureSettingRow{"DispYokaWhite", &F::FigYokaWhite, "0", false, true, false},
};

constexpr std::string_view kDefaultFont = "ＭＳ ゴシック";

// ID, item name, source flag, element: row 1 goes to Texts[5], row 9 to AreaValueStrings[1]. No
// two rows share an element.
constexpr std::array kAreaRows{
    AreaRowTarget{1, "敷地面積", false, 5},    AreaRowTarget{2, "1階床面積", false, 8},
    AreaRowTarget{3, "2階床面積", false, 9},   AreaRowTarget{4, "3階床面積", false, 10},
    AreaRowTarget{5, "延床面積", false, 7},    AreaRowTarget{6, "建築面積", false, 6},
    AreaRowTarget{7, "ﾍﾞﾗﾝﾀﾞ面積", false, 14}, AreaRowTarget{8, "吹抜面積", false, 13},
    AreaRowTarget{9, "ポーチ面積", true, 1},   AreaRowTarget{10, "施工面積", true, 0},
};
constexpr std::array<int16_t, 10> kCopyOrder{1, 6, 5, 2, 3, 4, 8, 7, 9, 10};

std::string Get(const platform::SettingsStore& store, std::string_view key, std::string_view fallback) {
    return store.Get(kOptionStoreApp, kOptionStoreSection, key, fallback);
}

// The sum of cut texts is a single, as the design summary adds them.
std::string SingleText(float v) {
    return summary::AreaText(static_cast<double>(v));
}

}  // namespace

std::span<const FigureSettingRow> FigureSettingRows() {
    return kFigureRows;
}

// Rows the reading does not take keep whatever fig already holds, so fig must come in with valid
// values.
void ReadFigureDisplaySettings(const platform::SettingsStore* store, FigureReading reading,
                               FigureDisplaySettings& fig) {
    const bool start = reading == FigureReading::WindowStart;
    for (const FigureSettingRow& row : kFigureRows) {
        if (!(start ? row.readAtStart : row.readAtOpening)) continue;
        const int16_t fallback = model::WholeNumber16Or(row.fallback, 0);
        const std::string text =
            store != nullptr ? Get(*store, row.key, row.fallback) : std::string(row.fallback);
        int16_t value = model::WholeNumber16Or(text, fallback);
        // Only the start limits a scale: a stored "4000" becomes 100 there, while the dialog's
        // opening takes it as 4000.
        if (start && row.scale && value > kMaxFigureScale) value = fallback;
        fig.*row.field = value;
    }
}

OptionOpening ReadOptionSettings(const platform::SettingsStore& store, FigureDisplaySettings& fig) {
    ReadFigureDisplaySettings(&store, FigureReading::DialogOpening, fig);
    OptionOpening o;
    o.HeimenFont = Get(store, "HeimenFont", kDefaultFont);
    o.RitumenFont = Get(store, "RitumenFont", kDefaultFont);
    o.HeimenFontSize = model::WholeNumber16Or(Get(store, "HeimenFontSize", "12"), 12);
    o.RitumenFontSize = model::WholeNumber16Or(Get(store, "RitumenFontSize", "12"), 12);
    o.TuboPara = Get(store, "TuboPara", "3.306");
    o.DispGaikou3D = model::WholeNumber16Or(Get(store, "DispGaikou3D", "0"), 0);
    return o;
}

// Stops at the first write that fails; the keys saved before it stay saved. The fonts and sizes
// are written back from the opening's values, not from fig.
platform::Status WriteOptionSettings(platform::SettingsStore& store, const FigureDisplaySettings& fig,
                                     const OptionOpening& opening, std::string_view tubo, bool gaikou3D) {
    const auto save = [&store](std::string_view key, const std::string& value) {
        return store.Save(kOptionStoreApp, kOptionStoreSection, key, value);
    };
    for (const FigureSettingRow& row : kFigureRows)
        if (platform::Status s = save(row.key, std::to_string(fig.*row.field)); !s) return s;
    for (const auto& [key, value] :
         {std::pair<std::string_view, std::string>{"HeimenFont", opening.HeimenFont},
          {"HeimenFontSize", std::to_string(opening.HeimenFontSize)},
          {"RitumenFont", opening.RitumenFont},
          {"RitumenFontSize", std::to_string(opening.RitumenFontSize)}})
        if (platform::Status s = save(key, value); !s) return s;
    // An empty box or a lone point would make every tsubo conversion divide by zero.
    const std::optional<double> t = summary::ParseStandardNumber(tubo);
    // A text that fails this test is no error: the stored value stays and the writing goes on. A
    // good one is stored as typed, not reformatted.
    if (t && *t > 0)
        if (platform::Status s = save("TuboPara", std::string(tubo)); !s) return s;
    return save("DispGaikou3D", gaikou3D ? "1" : "0");
}

// Texture outranks white: with both switches at -1 the answer is 0, and 2 needs texture off.
int16_t FloorOption(const FigureDisplaySettings& fig) {
    if (fig.FigDispTexture != 0) return 0;
    if (fig.FigYokaWhite != 0) return 2;
    return 1;
}

KeyVerdict TuboKey(std::string_view text, char32_t key) {
    // Return and line feed are codes 13 and 10, so they must be refused before the next test lets
    // everything up to 32 through.
    if (key == U'\r' || key == U'\n') return {false, false};
    // Lets editing keys such as backspace (8) work, and the space with them.
    if (key <= 32) return {true, false};
    if (key >= U'0' && key <= U'9') return {true, false};
    if (key == U'.') {
        if (text.find('.') == std::string_view::npos) return {true, false};
        return {false, true};
    }
    // Anything else, a minus sign included, is dropped without a beep.
    return {false, false};
}

std::span<const AreaRowTarget> AreaRowTargets() {
    return kAreaRows;
}

// Fills the elements that kAreaRows lists for Texts; the two in AreaValueStrings are left alone.
// siteArea arrives separately because it is not one of the items.
void SetAreaTexts(model::BukkenRecord& bukken, const summary::AreaItemTable& items, double siteArea) {
    const auto t = [&items](int i) { return summary::CutHundredths(items[static_cast<size_t>(i)]); };
    auto& texts = bukken.Texts;
    texts[6] = summary::CutAreaText(items[summary::ItemBuilding]);
    // The total adds the floors after each is cut, so it is built from the same cut figures as the
    // floor texts below, not from the full areas.
    texts[7] = SingleText(static_cast<float>(t(0)) + static_cast<float>(t(1)) + static_cast<float>(t(2)));
    texts[8] = summary::CutAreaText(items[0]);
    texts[9] = summary::CutAreaText(items[1]);
    texts[10] = summary::CutAreaText(items[2]);
    texts[13] = summary::CutAreaText(items[summary::ItemAtrium]);
    texts[14] =
        SingleText(static_cast<float>(t(summary::ItemVeranda)) + static_cast<float>(t(summary::ItemBalcony)));
    // The site area is a single's half-sum: cut as the area table cuts it.
    texts[5] = summary::AreaText(summary::CutSingleHundredths(static_cast<float>(siteArea)));
}

// Seven digits hide the tail a single gains when widened to double: 98.6 is held as about
// 98.5999985 and comes out as "98.6".
std::string ShortSingle(float v) {
    return platform::GeneralText(static_cast<double>(v), 7);
}

// Writes into the plan row by row, so a failing step leaves the rows before it already copied.
platform::Status ModifySekkeigaiyouMenseki(platform::SqliteDb& db, model::Plan& plan) {
    auto q = db.Prepare("SELECT 面積 FROM 面積表 WHERE ID = ?1");
    if (!q) return q.error();
    for (int16_t id : kCopyOrder) {
        // The statement is used again for each ID, and SQLite takes no new binding on a stepped
        // statement until it is reset.
        q.value().Reset();
        q.value().Bind(1, id);
        auto row = q.value().Step();
        if (!row) return row.error();
        if (!row.value()) continue;
        const std::string text = ShortSingle(q.value().FloatOr(0, 0.0f));
        for (const AreaRowTarget& target : kAreaRows) {
            if (target.id != id) continue;
            if (target.fromAreaValues)
                plan.wide.AreaValueStrings[target.element] = text;
            else
                plan.BukkenData.Texts[target.element] = text;
        }
    }
    return {};
}

platform::Result<CompanyRecord> OpenCompanyRecord(platform::SqliteDb& db) {
    // The query lives inside the lambda, so its statement is destroyed before the insert below
    // runs.
    const auto read = [&db]() -> platform::Result<std::optional<CompanyRecord>> {
        auto q = db.Prepare(
            "SELECT rowid, Mark, 会社名, 郵便番号, 会社所在地1 AS 会社所在地, 会社所在地2, TEL番号, FAX番号 "
            "FROM 会社情報 ORDER BY rowid");
        if (!q) return q.error();
        std::optional<CompanyRecord> first;
        for (;;) {
            auto row = q.value().Step();
            if (!row) return row.error();
            if (!row.value()) break;
            CompanyRecord r;
            r.rowid = q.value().Column(0).IsInteger() ? q.value().Column(0).Integer() : 0;
            // Columns 0 and 1 are rowid and Mark, so field k sits in column k + 2. The order of
            // the select list and of fields must change together.
            for (size_t k = 0; k < r.fields.size(); ++k)
                r.fields[k] = q.value().TextOrEmpty(static_cast<int>(k) + 2);
            const platform::DbValue mark = q.value().Column(1);
            // The lowest rowid with Mark 1 ends the scan; the first row seen is kept only in case
            // no row has it.
            if (mark.IsInteger() && mark.Integer() == 1) return std::optional<CompanyRecord>(r);
            if (!first) first = r;
        }
        return first;
    };
    auto found = read();
    if (!found) return found.error();
    if (found.value()) return *found.value();
    if (platform::Status s = db.Exec("INSERT INTO 会社情報 DEFAULT VALUES"); !s) return s.error();
    CompanyRecord empty;
    // Without the new rowid a later commit of this record would have no row to aim at.
    empty.rowid = db.LastInsertRowId();
    return empty;
}

// An update that matches no rowid still succeeds in SQLite, so a row deleted since the opening
// gives no error here.
platform::Status CommitCompanyRecord(platform::SqliteDb& db, const CompanyRecord& record) {
    const auto& f = record.fields;
    return db.Exec(
        "UPDATE 会社情報 SET 会社名 = ?1, 郵便番号 = ?2, 会社所在地1 = ?3, 会社所在地2 = ?4, TEL番号 = ?5, "
        "FAX番号 = ?6 WHERE rowid = ?7",
        {platform::DbValue::TextOrNull(f[0]), platform::DbValue::TextOrNull(f[1]),
         platform::DbValue::TextOrNull(f[2]), platform::DbValue::TextOrNull(f[3]),
         platform::DbValue::TextOrNull(f[4]), platform::DbValue::TextOrNull(f[5]),
         platform::DbValue(record.rowid)});
}

}  // namespace sheet
