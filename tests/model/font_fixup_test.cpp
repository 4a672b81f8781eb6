/*
 * Checks the pass that replaces fonts missing on the running machine inside label texts. Room
 * records are filled with labels, the pass walks them with a lookup that says whether a font
 * exists, and the texts are read back by record position. One test passes its own lookup and
 * counts the calls; another goes through the application's cached font list. The hash of font
 * names is checked on its own with fixed buckets.
 */
#include "model/plan_file/font_fixup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/plan.h"
#include "model/records/kind_records.h"
#include "model/sheet_row_store.h"
#include "platform/settings_store.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using namespace model;

TEST(FontFixup, HashFontNameUsesTheAnsiCodesOfTheName) {
    struct Case {
        std::string text;
        int16_t bucket;
    };
    // A single character hashes to its own code, and a further one is added after multiplying by
    // 3: "AB" gives 65 * 3 + 66 = 261. A double-byte character enters as one 16-bit value, not as
    // two bytes.
    for (const Case& c : {Case{"", 0}, Case{"A", 65}, Case{"~", 126}, Case{"AB", 65 * 3 + 66},
                          Case{"ｱ", 177},                      // a single-byte kana counts unsigned
                          Case{"あ", 383},                     // 0x82A0 as a signed 16-bit value: -32096
                          Case{std::string(25, 'z'), 374}}) {  // past 32 bits a character leaves h as it was
        EXPECT_EQ(HashFontName(c.text), c.bucket) << c.text;
    }
}

TEST(FontFixup, MissingFontsGetTheDefaultAndTheListIsSearchedOncePerName) {
    Plan plan;
    // The byte 0x01 divides the label from the font name, which runs to the next comma or to the
    // end of the text. A fix may change just that stretch; sizes and other items after the comma
    // must survive.
    const std::vector<std::string> names = {
        "居間",                    // no font suffix
        "寝室\x01MS Gothic,12,1",  // installed
        "和室\x01NoSuch,10,0",     // missing
        "洋室\x01NoSuch,9",        // the same missing name
        "納戸\x01,8",              // an empty font name
        "台所\x01ms gothic,10",    // differs only in case
        "浴室\x01NoSuch",          // no further items
    };
    for (size_t i = 0; i < names.size(); ++i)
        plan.records.RoomRecords[NewRoomRecord(plan, ElementIndex{0})].LabelText = names[i];
    // A released record is fixed as well: the walk goes to the high-water mark.
    NoSheetRows rows;
    EXPECT_TRUE(FreeRoomRecord(plan, rows, RecordIndex{6}).ok());

    std::map<std::string, int> searched;
    // The comparison is exact, so "ms gothic" counts as missing although "MS Gothic" is present.
    FixTextFonts(plan, [&](std::string_view name) {
        ++searched[std::string(name)];
        return name == "MS Gothic";
    });

    const std::string d(kDefaultLabelFont);
    const std::vector<std::string> expected = {
        "居間",
        "寝室\x01MS Gothic,12,1",
        "和室\x01" + d + ",10,0",
        "洋室\x01" + d + ",9",
        "納戸\x01" + d + ",8",
        "台所\x01" + d + ",10",
        "浴室\x01" + d,
    };
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(plan.records.RoomRecords[RecordIndex{static_cast<int16_t>(i)}].LabelText, expected[i]);
    // "NoSuch" stands in three records but is looked up once, so answers are remembered per name,
    // including negative ones and the one for the empty name.
    EXPECT_EQ(searched,
              (std::map<std::string, int>{{"MS Gothic", 1}, {"NoSuch", 1}, {"", 1}, {"ms gothic", 1}}));
}

TEST(FontFixup, TheScreenFontListOfTheRunDecides) {
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings(dir / "settings.ini");
    App app(prompt, settings);
    // Filling the cache beforehand makes the result independent of the fonts installed where the
    // test runs. The name with a leading @ is an entry of its own and matches as written.
    app.fontNameCache = std::vector<std::string>{"IPAGothic", "@IPAGothic"};
    Plan plan;
    plan.records.RoomRecords[NewRoomRecord(plan, ElementIndex{0})].LabelText = "居間\x01IPAGothic,9";
    plan.records.RoomRecords[NewRoomRecord(plan, ElementIndex{1})].LabelText = "和室\x01@IPAGothic,9";
    plan.records.RoomRecords[NewRoomRecord(plan, ElementIndex{2})].LabelText = "台所\x01Other,9";
    FixTextFonts(plan, app);
    EXPECT_EQ(plan.records.RoomRecords[RecordIndex{0}].LabelText, "居間\x01IPAGothic,9");
    EXPECT_EQ(plan.records.RoomRecords[RecordIndex{1}].LabelText, "和室\x01@IPAGothic,9");
    EXPECT_EQ(plan.records.RoomRecords[RecordIndex{2}].LabelText,
              "台所\x01" + std::string(kDefaultLabelFont) + ",9");
}

}  // namespace
