/*
 * Checks how database values become text and numbers, how Japanese text is measured in bytes, and
 * how default sheets reach the engine database. The first three tests feed cases to functions that
 * need no database; the last one passes a list of entries to a fixture database and reads the
 * columns back with SQL.
 */
#include "summary/db_field_helpers.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "summary/area_texts.h"
#include "support/comma_locale.h"

namespace {

using platform::DbValue;
using testing_support::ColumnOf;
using testing_support::EngineFixture;

TEST(DbFieldHelpers, FieldReadersTakeNullAsEmptyOrZero) {
    struct Text {
        DbValue value;
        const char* expected;
    } texts[] = {{DbValue(), ""},          {DbValue(int64_t{12}), "12"},
                 {DbValue(2.5), "2.5"},    {DbValue(-0.125), "-0.125"},
                 {DbValue(1e20), "1E+20"}, {DbValue("和室"), "和室"}};
    for (const Text& t : texts) {
        EXPECT_EQ(summary::FieldToString(t.value), t.expected);
        EXPECT_EQ(summary::FieldToText(t.value), t.expected);
    }

    // Halves go to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and "1.5" gives 2. Text is read
    // as a number, with spaces around it allowed.
    struct Long {
        DbValue value;
        int32_t expected;
    } longs[] = {{DbValue(), 0},      {DbValue(2.5), 2},          {DbValue(3.5), 4},
                 {DbValue(-2.5), -2}, {DbValue(int64_t{-7}), -7}, {DbValue("12"), 12},
                 {DbValue(" 7 "), 7}, {DbValue("1.5"), 2}};
    for (const Long& l : longs) {
        auto v = summary::FieldToLong(l.value);
        ASSERT_TRUE(v) << summary::FieldToString(l.value);
        EXPECT_EQ(v.value(), l.expected) << summary::FieldToString(l.value);
    }
    // A null counts as 0 above, yet an empty string is refused like "abc". 3e9 and 1 << 40 are
    // numbers but lie outside int32_t, whose top is 2147483647.
    for (const DbValue& bad : {DbValue("abc"), DbValue(""), DbValue(3e9), DbValue(int64_t{1} << 40)})
        EXPECT_FALSE(summary::FieldToLong(bad)) << summary::FieldToString(bad);
}

// Fractions written and read through the fields keep their point under a comma locale.
TEST(DbFieldHelpers, FractionsKeepTheirPointUnderACommaLocale) {
    testing_support::CommaLocale comma;
    KEST_REQUIRE_COMMA_LOCALE(comma);
    EXPECT_EQ(summary::FieldToString(DbValue(2.5)), "2.5");
    EXPECT_EQ(summary::FieldToString(DbValue(1e20)), "1E+20");
    EXPECT_EQ(summary::FieldToLong(DbValue("1.5")).value(), 2);
    EXPECT_EQ(summary::FieldToLong(DbValue(" 7.25 ")).value(), 7);
    EXPECT_EQ(summary::AreaText(1e20), "100000000000000000000.00");
    EXPECT_EQ(summary::AreaText(12.5), "12.50");
}

// A half-width katakana counts as one although UTF-8 stores it in three bytes, so the count is not
// the size of the string. "洋室A" takes 2 + 2 + 1 = 5, and a maximum of -1 refuses "x".
TEST(DbFieldHelpers, ByteLengthCountsFullWidthCharactersTwice) {
    struct Case {
        const char* text;
        int16_t maximum;
        bool fits;
    } cases[] = {{"あいう", 5, false}, {"あいう", 6, true}, {"abc", 3, true},   {"abc", 2, false},
                 {"ｱｲｳ", 3, true},     {"", 0, true},       {"洋室A", 5, true}, {"x", -1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(summary::FitsByteLength(c.text, c.maximum), c.fits) << c.text << c.maximum;
}

// This type is private to the file, so ApplyDefaultSheetTable has to be a template that reads the
// members by name; renaming one here breaks the build.
struct Entry {
    int16_t EntryType;
    int16_t ItemId;
    int16_t SheetId;
    std::string ItemName;
    std::string SheetName;
};

TEST(DbFieldHelpers, DefaultSheetsApplyOnlyWhereTheNamesStillMatch) {
    EngineFixture f;
    std::vector<Entry> entries = {
        {2, 1, 101, "洋室", "洋室 無垢フローリング"},  // applies
        {2, 3, 102, "リビング", "LDK 床暖房"},         // room 3 is LDK: no change
        {2, 4, 102, "リビング", "別のシート"},         // sheet name differs: no change
        {2, 99, 1, "洋室", "洋室 標準"},               // no such room
        {4, 101, 5, "", ""},                           // fixtures by id alone
        {5, 2, 5, "", ""},                             // other items by id alone
        {5, 77, 5, "", ""},                            // no such item
        {1, 3, 11, "屋根", "化粧スレート葺き"},        // other types are ignored
    };
    ASSERT_TRUE(summary::ApplyDefaultSheetTable(f.db.EngineDbPath, entries));
    // Room 1 takes sheet 101, while rooms 3 and 4 keep 3 and 4 because one of the two names
    // differs.
    EXPECT_EQ(
        ColumnOf(f.sql(), "SELECT デフォルト FROM 部屋リスト WHERE 部屋ID IN (1, 3, 4) ORDER BY 部屋ID"),
        (std::vector<DbValue>{DbValue(int64_t{101}), DbValue(int64_t{3}), DbValue(int64_t{4})}));
    EXPECT_EQ(ColumnOf(f.sql(), "SELECT デフォルト FROM 備品リスト WHERE 備品ID = 101"),
              std::vector<DbValue>{DbValue(int64_t{5})});
    EXPECT_EQ(ColumnOf(f.sql(), "SELECT デフォルト FROM その他リスト WHERE 項目ID = 2"),
              std::vector<DbValue>{DbValue(int64_t{5})});
    // The entry for item 77 must not have inserted a row, so the table still counts four.
    EXPECT_EQ(ColumnOf(f.sql(), "SELECT COUNT(*) FROM その他リスト"),
              std::vector<DbValue>{DbValue(int64_t{4})});

    EXPECT_FALSE(summary::ApplyDefaultSheetTable(f.dir / "missing.mfl", entries));
}

}  // namespace
