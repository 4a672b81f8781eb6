// The company fields of title blocks, read from the engine database on every call.
#include "summary/company_info.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <string>

#include "engine_fixture.h"

namespace {

using testing_support::EngineFixture;

// The plan's side of the title block: Texts[0] is returned as field 6 and Texts[1] as field 7,
// with no part of them coming from the database.
model::BukkenRecord Property() {
    model::BukkenRecord b;
    b.Texts[0] = "山田邸新築工事";
    b.Texts[1] = "東京都港区芝1-1";
    return b;
}

// A failed lookup is recorded with its message and returned as "<error>", so the caller's
// comparison fails too and value() is not called on an error.
std::string Field(EngineFixture& f, int16_t field) {
    platform::Result<std::string> r = summary::GetCompanyInfo(f.db.EngineDbPath, Property(), field);
    EXPECT_TRUE(r) << (r ? "" : r.error().message);
    return r ? r.value() : "<error>";
}

TEST(CompanyInfo, FieldsOfTheMarkedRow) {
    EngineFixture f;
    // A row before the marked one must not be taken.
    ASSERT_TRUE(f.sql().Exec("INSERT INTO 会社情報 (Mark, 会社名) VALUES (0, '旧社名')"));
    ASSERT_TRUE(f.sql().Exec(
        "UPDATE 会社情報 SET 会社名 = '森建設', 郵便番号 = '105-0001', 会社所在地1 = '港区1-2-3', "
        "会社所在地2 = '森ビル4F', TEL番号 = '03-1111-2222', FAX番号 = '03-3333-4444' WHERE Mark = 1"));
    // The short date depends on the machine's locale, so the expected text is built with the same
    // locale and format.
    const std::string today =
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    struct Case {
        int16_t field;
        std::string value;
    };
    // Field 3 joins both numbers with their labels, and field 10 is field 9 with the postal mark
    // in front. Numbers outside 0 to 10 give an empty string and no error.
    const Case cases[] = {
        {0, "森建設"},
        {1, "港区1-2-3"},
        {2, "森ビル4F"},
        {3, "TEL 03-1111-2222 / FAX 03-3333-4444"},
        {4, "03-1111-2222"},
        {5, "03-3333-4444"},
        {6, "山田邸新築工事"},
        {7, "東京都港区芝1-1"},
        {8, today},
        {9, "105-0001"},
        {10, "〒105-0001"},
        {11, ""},
        {-1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Field(f, c.field), c.value) << c.field;
}

TEST(CompanyInfo, EmptyFieldsGiveEmptyHalves) {
    EngineFixture f;  // the template's row holds only Nulls
    EXPECT_EQ(Field(f, 0), "");
    // The separator stays when both numbers are missing, and each label appears only with its
    // number. Field 10 likewise drops its postal mark when there is no postal code.
    EXPECT_EQ(Field(f, 3), " / ");
    EXPECT_EQ(Field(f, 10), "");
    ASSERT_TRUE(f.sql().Exec("UPDATE 会社情報 SET FAX番号 = '03-9' WHERE Mark = 1"));
    EXPECT_EQ(Field(f, 3), " / FAX 03-9");
    // Without a company row the company's fields are empty; the plan's own still show.
    ASSERT_TRUE(f.sql().Exec("DELETE FROM 会社情報"));
    EXPECT_EQ(Field(f, 0), "");
    EXPECT_EQ(Field(f, 3), " / ");
    EXPECT_EQ(Field(f, 6), "山田邸新築工事");
}

TEST(CompanyInfo, MissingDatabaseOrTableIsAnError) {
    EngineFixture f;
    EXPECT_FALSE(summary::GetCompanyInfo(f.dir / "none.mfl", Property(), 0));
    ASSERT_TRUE(f.sql().Exec("DROP TABLE 会社情報"));
    // Field 6 comes from the plan, yet it fails once the table is gone. A deleted row, as in the
    // test above, still let it through.
    EXPECT_FALSE(summary::GetCompanyInfo(f.db.EngineDbPath, Property(), 6));
}

}  // namespace
