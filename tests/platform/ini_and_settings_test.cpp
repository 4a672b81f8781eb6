/*
 * Writes ini files into a temporary folder and checks how they are read, changed and stored as
 * settings. The reading test starts from raw CP932 bytes, while the writing test compares the
 * bytes that a series of IniSet calls leaves and then removes and replaces parts of the same file.
 * Its steps build on each other, so their order matters. The settings test puts an application
 * name above section and key.
 */
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

TEST(IniFile, ReadsWithWindowsRules) {
    TempDir dir;
    auto file = dir / "heimen.ini";
    // The blanks around DATA and its value and the quotes around the TEXT path are part of the
    // input and must not reach the result.
    WriteFile(file, platform::ToCp932("; comment\r\n[Program]\r\n DATA = データ \r\nTEXT=\"C:\\tex\"\r\n"
                                      "empty=\r\n[program2]\r\nDATA=other\r\n"));
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Program", "DATA", "データ"}, {"PROGRAM", "data", "データ"},  {"Program", "TEXT", "C:\\tex"},
        {"Program", "empty", ""},      {"Program", "missing", "dflt"}, {"program2", "DATA", "other"},
        {"nosection", "DATA", "dflt"},
    };
    // Section and key match in any letter case. A key that is present but empty gives an empty
    // text; the default stands in only when the key or its section is missing.
    for (auto c : cases) EXPECT_EQ(platform::IniGet(file, c.section, c.key, "dflt"), c.expected) << c.key;
    EXPECT_EQ(platform::IniGet(dir / "none.ini", "a", "b", "x"), "x");
}

TEST(IniFile, WritesCp932WithCrlfAndKeepsOtherLines) {
    TempDir dir;
    auto file = dir / "kestrum.ini";
    ASSERT_TRUE(platform::IniSet(file, "EnvSave", "BukkenPath", std::string("物件")));
    ASSERT_TRUE(platform::IniSet(file, "EnvSave", "Other", std::string("1")));
    ASSERT_TRUE(platform::IniSet(file, "File", "ZumenFile1", std::string("a.jxz")));
    // Matches the stored line despite the other letter case: the value is replaced in place, the
    // key takes the new spelling and the section header keeps its old one.
    ASSERT_TRUE(platform::IniSet(file, "envsave", "OTHER", std::string("2")));
    std::string raw = ReadFile(file);
    EXPECT_EQ(raw,
              platform::ToCp932("[EnvSave]\r\nBukkenPath=物件\r\nOTHER=2\r\n[File]\r\nZumenFile1=a.jxz\r\n"));

    ASSERT_TRUE(platform::IniSet(file, "EnvSave", "BukkenPath", std::nullopt));
    EXPECT_EQ(platform::IniGet(file, "EnvSave", "BukkenPath", "gone"), "gone");
    // Replaces the whole section, so ZumenFile1 is gone from the keys read next.
    ASSERT_TRUE(platform::IniWriteSection(file, "File", {{"A", "1"}, {"B", "二"}}));
    EXPECT_EQ(platform::IniKeys(file, "File"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(platform::IniGet(file, "File", "B", ""), "二");
    ASSERT_TRUE(platform::IniDeleteSection(file, "EnvSave"));
    EXPECT_TRUE(platform::IniKeys(file, "EnvSave").empty());
    EXPECT_EQ(platform::IniGet(file, "File", "A", ""), "1");
}

TEST(SettingsStore, KeepsApplicationSectionKeyValues) {
    TempDir dir;
    // The cfg folder does not exist yet: Get must answer with the default and Save must still
    // succeed.
    platform::SettingsStore store(dir / "cfg" / "settings.ini");
    EXPECT_EQ(store.Get("BRASKO2", "Zumen", "rDepthBegin", "5000"), "5000");
    ASSERT_TRUE(store.Save("BRASKO2", "Zumen", "rDepthBegin", "3000"));
    ASSERT_TRUE(store.Save("Qelmo", "REINS", "member", "会員"));
    EXPECT_EQ(store.Get("BRASKO2", "Zumen", "rDepthBegin", ""), "3000");
    EXPECT_EQ(store.Get("BRASKO2", "Heimen", "rDepthBegin", "x"), "x");
    EXPECT_EQ(store.Get("Qelmo", "REINS", "member", ""), "会員");
    ASSERT_TRUE(store.Delete("BRASKO2", "Zumen", "rDepthBegin"));
    EXPECT_EQ(store.Get("BRASKO2", "Zumen", "rDepthBegin", "d"), "d");
}

}  // namespace
