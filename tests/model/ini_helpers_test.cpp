/*
 * Checks INI reading, texture folder listing, path lookup, the drive and digit tests and file
 * copying, using real files in a temporary folder where files are needed. INI text is written
 * through ToCp932 and compared with UTF-8 literals, so reading has to convert it back. The folder
 * listing takes its INI file from the App's dataFolder, which must be set before the call.
 */
#include "model/ini_helpers.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

// A missing key gives the default, but a key that is present and empty gives an empty string.
// Section and key names match in any case.
TEST(ReadIniString, DefaultsEmptiesAndTheByteCut) {
    TempDir dir;
    auto file = dir / "heimen.ini";
    std::string longValue(1500, 'x');
    std::string longJapanese;
    for (int i = 0; i < 600; ++i) longJapanese += "木";
    WriteFile(file, platform::ToCp932("[Default]\r\nEmpty=\r\nLong=" + longValue +
                                      "\r\nJapanese=" + longJapanese + "\r\n[INIT]\r\nnoki1=600\r\n"));
    EXPECT_EQ(model::ReadIniString("Default", "Kabeatu", "120", file), "120");
    EXPECT_EQ(model::ReadIniString("Default", "Empty", "120", file), "");
    EXPECT_EQ(model::ReadIniString("init", "NOKI1", "-1", file), "600");
    EXPECT_EQ(model::ReadIniString("Default", "Long", "", file), std::string(1023, 'x'));
    // 1023 bytes hold 511 double-byte characters; the half character is not kept.
    EXPECT_EQ(model::ReadIniString("Default", "Japanese", "", file), longJapanese.substr(0, 511 * 3));
    // The file name is found whatever its case.
    EXPECT_EQ(model::ReadIniString("INIT", "noki1", "", dir / "Heimen.ini"), "600");
}

// The listing stops at the first empty or missing entry: with Folder1 empty, Folder2 is not
// reached. The closing empty string is there even without the section.
TEST(GetTextureFolders, ListsFoldersThenOneEmptyEntry) {
    struct Case {
        const char* body;
        std::vector<std::string> expected;
    } cases[] = {
        {"[TextureFolder]\r\nFolder1=壁\r\nFolder2=屋根\r\n", {"壁", "屋根", ""}},
        {"[TextureFolder]\r\nFolder1=\r\nFolder2=屋根\r\n", {""}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteFile(dir / "heimen.ini", platform::ToCp932(c.body));
        testing_support::ScriptedPrompt prompt;
        platform::SettingsStore settings(dir / "settings.ini");
        model::App app(prompt, settings);
        app.dataFolder = dir.path();
        EXPECT_EQ(model::GetTextureFolders(app), c.expected) << c.body;
    }
}

TEST(CanonicalPath, SpellsComponentsAsStored) {
    TempDir dir;
    std::filesystem::create_directories(dir / "DATA" / "Sub");
    std::string lower = (dir.path() / "data" / "sub").string();
    EXPECT_EQ(model::CanonicalPath(lower), (dir.path() / "DATA" / "Sub").string());
    EXPECT_EQ(model::CanonicalPath((dir.path() / "nothing" / "here").string()), "");
}

TEST(IsFixedDrive, LocalFoldersAndTheFolderFallback) {
    TempDir dir;
    EXPECT_TRUE(model::IsFixedDrive(dir.path().string()));
    // A file that does not exist yet is judged by its folder.
    EXPECT_TRUE(model::IsFixedDrive((dir.path() / "not-yet-written.jxz").string()));
    EXPECT_FALSE(model::IsFixedDrive("/no/such/place/file"));
}

TEST(IsDigitKey, OnlyTheTenDigits) {
    EXPECT_TRUE(model::IsDigitKey('5'));
    EXPECT_TRUE(model::IsDigitKey('0'));
    EXPECT_TRUE(model::IsDigitKey('9'));
    EXPECT_FALSE(model::IsDigitKey('.'));
    EXPECT_FALSE(model::IsDigitKey(8));
}

TEST(CopyFileLZ, PlainFileCopiesAndFailureLeavesNoTarget) {
    TempDir dir;
    WriteFile(dir / "a.jxz", "plain");
    EXPECT_EQ(model::CopyFileLZ(dir / "a.jxz", dir / "b.jxz"), 5);
    // The length is given because the data holds zero bytes, and the literal is split so that the
    // A is not read as part of the hex escape before it.
    WriteFile(dir / "bad.jx_", std::string("SZDD\x88\xf0\x27\x33"
                                           "A\0\xff\xff\0\0",
                                           14));
    EXPECT_LT(model::CopyFileLZ(dir / "bad.jx_", dir / "bad.jxz"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.jxz"));
}

}  // namespace
