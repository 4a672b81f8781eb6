/*
 * Tests the lookups that read sheets, rooms, fittings and names from the engine database. Each
 * test takes its own EngineFixture, adds or changes rows through f.sql() and then calls the
 * lookups with f.db. The cases separate four situations that callers must tell apart: a row with a
 * value, a row with NULL, no row, and no database or table. Several tests finish by resetting
 * mainConnection, after which the fixture serves only the cases without a database.
 */
#include "summary/catalogue_lookups.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using platform::DbValue;
using summary::ItemListEntries;
using testing_support::EngineFixture;

using Items = std::vector<std::pair<std::string, int32_t>>;

TEST(CatalogueLookups, DefaultSheetsOfFixturesAndWallItems) {
    EngineFixture f;
    ASSERT_TRUE(
        f.sql().ExecScript("INSERT INTO 備品リスト VALUES (6, NULL), (8, 5);"
                           "INSERT INTO その他リスト VALUES (3, NULL), (4, 0);"));
    struct Bihin {
        int16_t code;
        int16_t expected;
    } bihin[] = {{100, 1}, {101, 2}, {102, 3}, {103, 4}, {7, 5}, {5, -1}, {6, 0}, {99, 1}, {104, 0}};
    // A code is looked up under the next higher ID: code 7 finds row 8 and its sheet 5, and code 5
    // finds row 6, whose NULL becomes -1. Code 6, for which no row is added here, gives 0.
    for (const Bihin& b : bihin) {
        // 42 is not among the expected results, so a lookup that left its output unwritten would
        // show.
        int16_t sheet = 42;
        ASSERT_TRUE(summary::GetBihinDefaultSheet(f.db, b.code, sheet));
        EXPECT_EQ(sheet, b.expected) << b.code;
    }

    struct Other {
        int16_t item;
        int16_t before;
        int16_t expected;
    } other[] = {{2, 9, 2}, {3, 9, -1}, {4, 9, -1}, {7, 9, 9}, {7, 0, -1}};
    for (const Other& o : other) {
        int16_t sheet = o.before;
        summary::GetOtherDefaultSheet(f.db, o.item, sheet);
        EXPECT_EQ(sheet, o.expected) << o.item << "/" << o.before;
    }
    f.db.mainConnection.reset();
    int16_t sheet = 9;
    // Without a connection even the incoming 9 is replaced by -1, unlike the case of a missing
    // row, which keeps it.
    summary::GetOtherDefaultSheet(f.db, 2, sheet);
    EXPECT_EQ(sheet, -1);
    EXPECT_FALSE(summary::GetBihinDefaultSheet(f.db, 100, sheet));
}

TEST(CatalogueLookups, RoomListData) {
    EngineFixture f;
    summary::HeyaListInfo info;
    ASSERT_TRUE(summary::GetHeyaListInfo(f.db, 2, info));  // 和室
    EXPECT_EQ(info.wallHeight, 2400);
    EXPECT_EQ(info.floorHeight, 0);
    EXPECT_EQ(info.defaultSheet, 2);
    EXPECT_EQ(info.style, 6);
    EXPECT_EQ(info.color, 0xB4E6D6);
    EXPECT_EQ(info.sizeDisplay, 1);
    // 123 is 112 + 11, the same flag word that the area tests build as Living | Washitsu.
    EXPECT_EQ(info.flags, 123);
    EXPECT_EQ(info.bihin, -1);

    // The two NULLs have different results: the floor height falls back to 0 and the default sheet
    // to -1, since 0 is a usable height but -1 marks the absence of a sheet.
    ASSERT_TRUE(f.sql().Exec(
        "UPDATE 部屋リスト SET 床高 = NULL, デフォルト = NULL, 備品 = 12, 画像 = ?1 WHERE 部屋ID = 1",
        {DbValue("床\\フローリング.jpg")}));
    ASSERT_TRUE(summary::GetHeyaListInfo(f.db, 1, info));
    EXPECT_EQ(info.floorHeight, 0);
    EXPECT_EQ(info.defaultSheet, -1);
    EXPECT_EQ(info.bihin, 12);
    summary::HeyaListInfo untouched = info;
    // An unknown room is not an error. The call succeeds and leaves the structure as it was, so a
    // caller that reuses it keeps the previous room's values.
    ASSERT_TRUE(summary::GetHeyaListInfo(f.db, 999, info));
    EXPECT_EQ(info.flags, untouched.flags);
    EXPECT_EQ(info.color, untouched.color);

    EXPECT_EQ(summary::GetHeyaImageName(f.db, 1).value(), "床\\フローリング.jpg");
    EXPECT_EQ(summary::GetHeyaImageName(f.db, 2).value(), "");
    EXPECT_EQ(summary::GetHeyaImageName(f.db, 999).value(), "");

    ItemListEntries list;
    // This entry must disappear when rows are found; the first item checked below is the first
    // room and not "old".
    list.AddItem("old", 0);
    ASSERT_TRUE(summary::FillHeyaNameList(f.db, list));
    ASSERT_EQ(list.Count(), 32);
    EXPECT_EQ(list.items[0], (std::pair<std::string, int32_t>("洋室", 1)));
    EXPECT_EQ(list.items[2], (std::pair<std::string, int32_t>("LDK", 3)));
    ASSERT_TRUE(f.sql().Exec("DELETE FROM 部屋リスト"));
    ASSERT_TRUE(summary::FillHeyaNameList(f.db, list));
    EXPECT_EQ(list.Count(), 32);  // no rows: the list stays as it was
}

TEST(CatalogueLookups, FittingKindsOfTheCatalogue) {
    EngineFixture f;
    std::string height, width, image;
    ASSERT_TRUE(summary::GetTateguListItem(f.db, 2, height, width, image).value());  // 引違い窓 二枚 アルミ
    EXPECT_EQ(height, "1170");
    EXPECT_EQ(width, "1820");
    // Height comes before width in the arguments, although FindTateguSheetID takes the width
    // first.
    EXPECT_EQ(image, "");
    EXPECT_FALSE(summary::GetTateguListItem(f.db, 999, height, width, image).value());
    // The strings still held the values of fitting 2, so this shows that a failed search clears
    // them.
    EXPECT_EQ(height + width + image, "");

    // The standard edition comes first without a filter; the filter picks the other.
    int16_t standard = summary::FindTateguSheetID(f.db, 2, 1820, 1170, -1).value();
    int16_t lowE = summary::FindTateguSheetID(f.db, 2, 1820, 1170, 2).value();
    // The expected ID is 128 + 16 + 4 = 148, and the other edition of the same size lies 32 higher
    // at 180.
    EXPECT_EQ(standard, 2 * 64 + 2 * 8 + 4);
    EXPECT_EQ(lowE, standard + 32);
    EXPECT_EQ(summary::GetTateguCallName(f.db, standard), "AW18211");
    EXPECT_EQ(summary::FindTateguSheetID(f.db, 2, 1000, 1170, -1).value(), -1);

    ItemListEntries widths;
    ASSERT_TRUE(summary::FillTateguWidthCombo(f.db, 2, -1, widths));
    EXPECT_EQ(widths.items, (Items{{"910", 910}, {"1365", 1365}, {"1820", 1820}}));
    ItemListEntries heights;
    ASSERT_TRUE(summary::FillTateguHeightCombo(f.db, 2, 1820, -1, heights));
    // Heights are padded on the left to four characters, so 370 reads " 370"; the widths above are
    // not padded.
    EXPECT_EQ(heights.items, (Items{{" 370", 370},
                                    {" 570", 570},
                                    {" 770", 770},
                                    {" 970", 970},
                                    {"1170", 1170},
                                    {"1370", 1370},
                                    {"1830", 1830},
                                    {"2030", 2030}}));
}

TEST(CatalogueLookups, TheKeyFilterAdmitsKeyZeroAndTheChosenKey) {
    EngineFixture f;
    // Rows 30001 and 30005 share their size but differ in Key, and 30004 repeats the width 900
    // with another height. That makes duplicates appear in both lists. The DispCode values run
    // against the widths, so the two sort orders can be told apart.
    ASSERT_TRUE(
        f.sql().ExecScript("INSERT INTO 建具マスタ (シートID, シート名, シート属性, 建具幅, 建具高, "
                           "DispCode, \"Key\", 呼称, Texture) VALUES "
                           "(30001, 'a', 500, 900, 2000, 3, 0, NULL, 't\\a.bmp'),"
                           "(30002, 'b', 500, 1000, 2000, 1, 1, 'B', NULL),"
                           "(30003, 'c', 500, 1100, 2000, 2, 3, 'C', NULL),"
                           "(30004, 'd', 500, 900, 900, 4, 0, NULL, NULL),"
                           "(30005, 'e', 500, 900, 2000, 5, 3, NULL, NULL);"));
    struct Case {
        int16_t filter;
        Items widths;
    } cases[] = {
        {-1, {{"900", 900}, {"1000", 1000}, {"1100", 1100}}},
        {0, {{"900", 900}}},
        {3, {{"900", 900}, {"1100", 1100}}},
        {1, {{"900", 900}, {"1000", 1000}}},
    };
    for (const Case& c : cases) {
        ItemListEntries widths;
        widths.AddItem("old", 1);
        ASSERT_TRUE(summary::FillTateguWidthCombo(f.db, 500, c.filter, widths));
        EXPECT_EQ(widths.items, c.widths) << c.filter;
    }
    ItemListEntries heights;
    ASSERT_TRUE(summary::FillTateguHeightCombo(f.db, 500, 900, 3, heights));
    EXPECT_EQ(heights.items, (Items{{"2000", 2000}, {" 900", 900}}));  // DispCode order, 2000 once

    // Both 30001 and 30005 fit this size and filter, and the row with Key 0 and the lower DispCode
    // is returned.
    EXPECT_EQ(summary::FindTateguSheetID(f.db, 500, 900, 2000, 3).value(), 30001);
    // Filter 0 does not mean "no filter": row 30003 has Key 3 and is rejected, while -1 on the
    // next line finds it.
    EXPECT_EQ(summary::FindTateguSheetID(f.db, 500, 1100, 2000, 0).value(), -1);
    EXPECT_EQ(summary::FindTateguSheetID(f.db, 500, 1100, 2000, -1).value(), 30003);

    EXPECT_EQ(summary::GetTateguCallName(f.db, 30002), "B");
    EXPECT_EQ(summary::GetTateguCallName(f.db, 30001), "");
    EXPECT_EQ(summary::GetTateguTexture(f.db, 30001).value(), "t\\a.bmp");
    EXPECT_EQ(summary::GetTateguTexture(f.db, 30002).value(), "");
    EXPECT_EQ(summary::GetTateguRecordTexture(f.db, 30001).value(), "t\\a.bmp");

    // Sheet IDs 0 and −1 never reach the database; other lookups fail or give nothing without it.
    f.db.mainConnection.reset();
    EXPECT_EQ(summary::GetTateguTexture(f.db, 0).value(), "");
    EXPECT_EQ(summary::GetTateguTexture(f.db, -1).value(), "");
    EXPECT_FALSE(summary::GetTateguTexture(f.db, 30001));
    // This lookup returns a plain string, so a lost connection looks the same as a row without a
    // name.
    EXPECT_EQ(summary::GetTateguCallName(f.db, 30002), "");
}

TEST(CatalogueLookups, SheetNames) {
    EngineFixture f;
    ASSERT_TRUE(f.sql().ExecScript(
        "INSERT INTO 建具マスタ (シートID, シート名, シート属性, 建具幅, 建具高, DispCode) "
        "VALUES (30001, '片開きドア 780', 9, 780, 2000, 1), (30002, '', 9, 1690, 1100, 2);"
        "INSERT INTO 部屋マスタ (シートID, シート名, シート属性, DispCode) VALUES (30001, '居間 標準', 1, 1);"
        "INSERT INTO 備品マスタ (シートID, シート名) VALUES (30001, '洗面台 750');"
        "INSERT INTO その他マスタ (シートID, シート名) VALUES (30001, '外壁 サイディング');"));

    // The start values differ from those in the rows, so the checks below show that both sizes
    // were written.
    int16_t width = 11;
    int16_t height = 22;
    EXPECT_EQ(summary::TateguSheetName(f.db, 30001, width, height).value(), "片開きドア 780");
    EXPECT_EQ(width, 780);
    EXPECT_EQ(height, 2000);
    // An empty name still gives the sizes; an id no row holds leaves them.
    EXPECT_EQ(summary::TateguSheetName(f.db, 30002, width, height).value(), "");
    EXPECT_EQ(width, 1690);
    EXPECT_EQ(summary::TateguSheetName(f.db, 30999, width, height).value(), "");
    EXPECT_EQ(width, 1690);
    EXPECT_EQ(height, 1100);

    using Lookup = platform::Result<std::string> (*)(summary::EngineDatabase&, int16_t);
    struct Master {
        Lookup lookup;
        const char* table;
        std::string name;
    } masters[] = {{summary::RoomSheetName, "部屋マスタ", "居間 標準"},
                   {summary::BihinSheetName, "備品マスタ", "洗面台 750"},
                   {summary::KabeSheetName, "その他マスタ", "外壁 サイディング"}};
    for (const Master& m : masters) {
        EXPECT_EQ(m.lookup(f.db, 30001).value(), m.name) << m.table;
        EXPECT_EQ(m.lookup(f.db, 30999).value(), "") << m.table;
        EXPECT_EQ(m.lookup(f.db, -1).value(), "") << m.table;
    }

    // A missing table is the caller's error.
    ASSERT_TRUE(f.sql().Exec("DROP TABLE 備品マスタ"));
    EXPECT_FALSE(summary::BihinSheetName(f.db, 30001));
    // Sheet -1 is answered without touching the table, which is why it still succeeds after the
    // table has been dropped.
    EXPECT_EQ(summary::BihinSheetName(f.db, -1).value(), "");

    // Without the database: the sheet −1 gives "" and leaves the sizes, any other id is an error.
    f.db.mainConnection.reset();
    width = 5;
    height = 6;
    EXPECT_EQ(summary::TateguSheetName(f.db, -1, width, height).value(), "");
    EXPECT_EQ(width, 5);
    EXPECT_EQ(height, 6);
    EXPECT_FALSE(summary::TateguSheetName(f.db, 30001, width, height));
    for (const Master& m : masters) {
        EXPECT_EQ(m.lookup(f.db, -1).value(), "") << m.table;
        EXPECT_FALSE(m.lookup(f.db, 30001)) << m.table;
    }
}

}  // namespace
