// The options dialog's logic without its window: the tsubo box's keys, what an opening and the sheet
// window's creation read from the store (an unreadable text keeps the default), the area texts cut to
// hundredths and summed as singles, and the shortest single text of a table value.
#include "sheet/documents/sheet_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/comma_locale.h"
#include "support/temp_dir.h"

namespace {

TEST(SheetOptions, TheTsuboBoxTakesDigitsControlKeysAndOnePoint) {
    struct Case {
        std::string text;
        char32_t key;
        bool passes;
        bool beep;
    };
    const Case cases[] = {
        {"3", U'5', true, false},   {"3", U'.', true, false},  {"3.3", U'.', false, true},
        {"3", U'\r', false, false}, {"3", U'\b', true, false}, {"3", U' ', true, false},
        {"3", U'a', false, false},  {"3", U'-', false, false}, {"", U'０', false, false},
    };
    for (const Case& c : cases) {
        const sheet::KeyVerdict v = sheet::TuboKey(c.text, c.key);
        EXPECT_EQ(v.passes, c.passes) << c.text << " " << static_cast<uint32_t>(c.key);
        EXPECT_EQ(v.beep, c.beep) << c.text << " " << static_cast<uint32_t>(c.key);
    }
}

TEST(SheetOptions, AnOpeningReadsTheStoredSwitchesAndKeepsDefaultsForTheUnreadable) {
    testing_support::TempDir dir;
    platform::SettingsStore store(dir / "settings.ini");
    ASSERT_TRUE(store.Save("BRASKO2", "Zumen", "DispKai", "0").ok());
    ASSERT_TRUE(store.Save("BRASKO2", "Zumen", "HeimenSyukusyaku", "abc").ok());
    ASSERT_TRUE(store.Save("BRASKO2", "Zumen", "DispToorisin", "-1").ok());
    ASSERT_TRUE(store.Save("BRASKO2", "Zumen", "HeimenFontSize", "9").ok());
    sheet::FigureDisplaySettings fig;
    fig.FigDispTexture = 0;
    fig.FigYokaWhite = -1;
    const sheet::OptionOpening o = sheet::ReadOptionSettings(store, fig);
    EXPECT_EQ(fig.FigDispHeimen, 0);
    EXPECT_EQ(fig.FigYanesen, -1);
    EXPECT_EQ(fig.FigHeimenScale, 100);
    // Taken as the run holds them.
    EXPECT_EQ(fig.FigDispToorisin, 0);
    EXPECT_EQ(fig.FigYokaWhite, -1);
    EXPECT_EQ(sheet::FloorOption(fig), 2);
    EXPECT_EQ(o.HeimenFontSize, 9);
    EXPECT_EQ(o.RitumenFont, "ＭＳ ゴシック");
    EXPECT_EQ(o.TuboPara, "3.306");
    EXPECT_EQ(sheet::FigureSettingRows().size(), 14u);
}

// The window's creation and an opening of the dialog read the one table: each takes its own rows, and
// only the creation keeps a scale too large for ten times it as the default.
TEST(SheetOptions, EachReadingTakesItsOwnRowsOfTheOneTable) {
    testing_support::TempDir dir;
    platform::SettingsStore store(dir / "settings.ini");
    for (const sheet::FigureSettingRow& row : sheet::FigureSettingRows())
        ASSERT_TRUE(store.Save("BRASKO2", "Zumen", row.key, "5000").ok());
    using F = sheet::FigureDisplaySettings;
    struct Case {
        sheet::FigureReading reading;
        std::vector<int16_t F::*> untouched;
        int16_t scale;
    };
    const Case cases[] = {
        {sheet::FigureReading::WindowStart,
         {&F::FigDispSunpou, &F::FigDispToorisin, &F::FigDispTexture},
         100},
        {sheet::FigureReading::DialogOpening,
         {&F::FigDispToorisin, &F::FigDispTexture, &F::FigYokaWhite},
         5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reading));
        F fig;
        for (const sheet::FigureSettingRow& row : sheet::FigureSettingRows()) fig.*row.field = 1;
        sheet::ReadFigureDisplaySettings(&store, c.reading, fig);
        for (const sheet::FigureSettingRow& row : sheet::FigureSettingRows()) {
            SCOPED_TRACE(std::string(row.key));
            const bool untouched =
                std::find(c.untouched.begin(), c.untouched.end(), row.field) != c.untouched.end();
            const int16_t read = row.scale ? c.scale : int16_t{5000};
            EXPECT_EQ(fig.*row.field, untouched ? int16_t{1} : read);
        }
    }
}

TEST(SheetOptions, AreaTextsAreCutToHundredthsAndSummedAsSingles) {
    summary::AreaItemTable items{};
    items[0] = 50.019;
    items[1] = 40.999;
    items[2] = 0;
    items[33] = 3.305;
    items[34] = 1.2;
    items[43] = 60.3399;
    items[151] = 2.5;
    model::BukkenRecord b;
    sheet::SetAreaTexts(b, items, 165.2999);
    EXPECT_EQ(b.Texts[5], "165.29");
    EXPECT_EQ(b.Texts[6], "60.33");
    EXPECT_EQ(b.Texts[7], "91.00");
    EXPECT_EQ(b.Texts[8], "50.01");
    EXPECT_EQ(b.Texts[9], "40.99");
    EXPECT_EQ(b.Texts[10], "0.00");
    EXPECT_EQ(b.Texts[13], "2.50");
    EXPECT_EQ(b.Texts[14], "4.50");
    // The site area is a single's half-sum: 2.30 x 1.00 / 2 reads 1.15 here as in the area table.
    sheet::SetAreaTexts(b, items, static_cast<double>(2.30f * 1.0f / 2));
    EXPECT_EQ(b.Texts[5], "1.15");
}

// Under a comma locale too: the texts go into the engine database.
TEST(SheetOptions, TableValuesGoBackInTheirShortestSingleText) {
    testing_support::CommaLocale comma;
    KEST_REQUIRE_COMMA_LOCALE(comma);
    EXPECT_EQ(sheet::ShortSingle(98.5f), "98.5");
    EXPECT_EQ(sheet::ShortSingle(25.0f), "25");
    EXPECT_EQ(sheet::ShortSingle(0.1f), "0.1");
    EXPECT_EQ(sheet::ShortSingle(123.456f), "123.456");
    EXPECT_EQ(sheet::ShortSingle(1234567.8f), "1234568");
}

}  // namespace
