/*
 * Checks the helpers for paths, file names, strings, temporary files and the font list. Most are
 * plain calls with an expected result; the file name check also reports through a scripted prompt,
 * whose list of shown messages the test inspects.
 */
#include "model/file_utils.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ScriptedPrompt;

TEST(PathHelpers, FolderNameAndExtension) {
    // A dot counts as the start of an extension only in the last part of the path, so "/a.d/b" has
    // none.
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* ext;
        const char* noExt;
    } cases[] = {
        {"/a/b.txt", "/a", "b.txt", ".txt", "/a/b"},
        {"b.txt", "", "b.txt", ".txt", "b"},
        {"/", "/", "", "", "/"},
        {"/a.d/b", "/a.d", "b", "", "/a.d/b"},
        {"/物件/図面.JXZ", "/物件", "図面.JXZ", ".JXZ", "/物件/図面"},
    };
    for (auto c : cases) {
        EXPECT_EQ(model::FolderOfPath(c.path), c.folder) << c.path;
        EXPECT_EQ(model::FileNameOfPath(c.path), c.name) << c.path;
        EXPECT_EQ(model::ExtensionOfPath(c.path), c.ext) << c.path;
        EXPECT_EQ(model::PathWithoutExtension(c.path), c.noExt) << c.path;
    }
}

TEST(CheckFileNameChars, RefusesEachForbiddenCharacterOnce) {
    for (char c : std::string("\\/:,;*?\"<>|")) {
        ScriptedPrompt prompt;
        EXPECT_FALSE(model::CheckFileNameChars(std::string("図面") + c + "1", prompt)) << c;
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, "ファイル名には次の文字は使えません。\r\n\\/:,;*?\"<>|");
        EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Error);
        EXPECT_EQ(prompt.shown[0].title, "Varnello");
    }
    ScriptedPrompt prompt;
    // Two forbidden characters in one name still bring up a single message.
    EXPECT_FALSE(model::CheckFileNameChars("a<b>c", prompt));
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_TRUE(model::CheckFileNameChars("山田様邸 2階プラン", prompt));
    EXPECT_TRUE(model::CheckFileNameChars("", prompt));
    // The count is still 1, so neither the good name nor the empty one showed anything.
    EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST(StringHelpers, TrimAtNullAndInStrNoCase) {
    // The length 7 is needed: without it the string would end at the null and there would be
    // nothing to trim.
    EXPECT_EQ(model::TrimAtNull(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(model::TrimAtNull("abc"), "abc");
    // Positions count from 1 and 0 means not found. A leading number is the place to start from,
    // so starting at 6 skips the match at 2; a last argument of 0 makes the comparison
    // case-sensitive.
    EXPECT_EQ(model::InStrNoCase("PLAN.JXZ", ".jxz"), 5);
    EXPECT_EQ(model::InStrNoCase(6, "a.jxz.jxz", ".JXZ"), 6);
    EXPECT_EQ(model::InStrNoCase(1, "a.jxz", ".JXZ", 0), 0);
    EXPECT_EQ(model::InStrNoCase("abc", "x"), 0);
    EXPECT_EQ(model::AnsiBufferToString("ab\0cd", 5), "ab");
}

TEST(TempFiles, CreatedEmptyInTheGivenFolder) {
    testing_support::TempDir dir;
    std::string name = model::MakeTempFileName(dir.path().string(), "jxz");
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(model::FileExists(name));
    EXPECT_EQ(model::FolderOfPath(name), dir.path().string());
    // A folder that does not exist gives an empty name instead of a file elsewhere.
    EXPECT_EQ(model::MakeTempFileName((dir / "missing").string(), "jxz"), "");
}

TEST(FillFontList, WindowsFacesWithVerticalFormsOnRequest) {
    // QGuiApplication keeps references to argc and argv, so both must outlive it. It must exist
    // before Qt's fonts can be queried.
    int argc = 1;
    char arg0[] = "test";
    char* argv[] = {arg0, nullptr};
    QGuiApplication qapp(argc, argv);
    ScriptedPrompt prompt;
    platform::SettingsStore settings("/nonexistent/settings.ini");
    model::App app(prompt, settings);
    auto plain = model::FillFontList(app, false);
    auto all = model::FillFontList(app, true);
    auto has = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    EXPECT_TRUE(has(plain, "ＭＳ Ｐゴシック"));
    EXPECT_FALSE(has(plain, "@ＭＳ Ｐゴシック"));
    EXPECT_TRUE(has(all, "@ＭＳ Ｐゴシック"));
    EXPECT_TRUE(has(all, "Noto Sans CJK JP"));
}

}  // namespace
