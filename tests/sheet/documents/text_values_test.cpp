// The print templates' stock values as the build lays them out in the program folder, and the texts
// the text dialog's list builds from its entries.
#include "sheet/documents/text_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/documents/text_dialog.h"

namespace sheet {
namespace {

TEST(TextValueDatabase, TheProgramFolderHoldsTheSampleCategories) {
    platform::Result<TextValueDatabase> db =
        TextValueDatabase::Open(TextValueDatabasePath(KEST_PROGRAM_FOLDER));
    ASSERT_TRUE(db.ok()) << db.error().message;
    platform::Result<std::vector<std::string>> tables = db.value().Tables();
    ASSERT_TRUE(tables.ok());
    EXPECT_EQ(tables.value(), (std::vector<std::string>{"会社名", "工事名"}));
    platform::Result<std::optional<std::vector<std::string>>> values = db.value().Values("工事名");
    ASSERT_TRUE(values.ok() && values.value().has_value());
    EXPECT_EQ(values.value()->front(), "○○邸");
}

TEST(TextCodes, EntriesInsertTheirCodesAndTextsNameTheirKeys) {
    EXPECT_EQ(TextCodeInsertion("会社名", -1), "??s会社名;");
    EXPECT_EQ(TextCodeInsertion("郵便番号", 9), "??c9;");
    EXPECT_EQ(WithCrLf("a\nb\n"), "a\r\nb\r\n");
    EXPECT_EQ(WithCrLf("a\r\nb\nc"), "a\r\nb\nc") << "a value with CR is taken as it is";
    EXPECT_EQ(MenteTableOf("??s会社名;既定"), "会社名");
    EXPECT_EQ(MenteTableOf("会社名"), "会社名");
    EXPECT_EQ(MenteTableOf("a;b"), "");
    EXPECT_TRUE(IsSelectableText("??s工事名;x"));
    EXPECT_FALSE(IsSelectableText("??c1;"));
}

}  // namespace
}  // namespace sheet
