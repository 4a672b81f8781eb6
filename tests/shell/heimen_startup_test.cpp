/*
 * Writes ini files in CP932 into a fresh temporary folder for each case and checks what the
 * start-up readers make of them. One test resolves the data and texture folders from the program
 * folder's ini; the other reads sizes, switches and a formula from the data folder's ini, through
 * an App whose dataFolder points there. Both also pin the fallbacks: the program folder itself for
 * a missing or empty folder name, fixed defaults for numbers that cannot be used.
 */
#include "shell/heimen_startup.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

TEST(HeimenStartup, DataAndTextureFolders) {
    struct Case {
        const char* program;  // the program folder's heimen.ini
        const char* data;     // expected, relative to the program folder unless absolute
        const char* text;
    } cases[] = {
        {"", "", ""},
        {"[Program]\r\nDATA=data\r\nTEXT=texture\r\n", "data", "texture"},
        {"[PROGRAM]\r\nDATA=sub\\data\r\nTEXT=D:\\tex\\外観\r\n", "sub/data", "D:/tex/外観"},
        {"[program]\r\nTEXT=\\\\server\\share\r\n", "", "//server/share"},
        {"[Program]\r\nTEXT=/srv/textures\r\nDATA=/srv/data\r\n", "/srv/data", "/srv/textures"},
        // A leading backslash only doubled the separator after the program folder.
        {"[Program]\r\nTEXT=\\tex\r\n", "", "tex"},
        // Present but empty: the program folder, which is where an empty relative name points.
        {"[Program]\r\nDATA=\r\nTEXT=\r\n", "", ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFile(dir / "heimen.ini", platform::ToCp932(c.program));
        // An empty name gives the bare folder, since joining "" would add a trailing separator and
        // the paths would compare unequal. The search for ':' keeps "D:/tex" as it stands on
        // platforms where a drive letter does not make a path absolute.
        const auto expect = [&dir](const char* text) {
            std::filesystem::path p(text);
            return p.empty()                                                               ? dir.path()
                   : (p.is_absolute() || std::string(text).find(':') != std::string::npos) ? p
                                                                                           : dir.path() / p;
        };
        EXPECT_EQ(shell::ReadDataFolder(dir.path()), expect(c.data)) << c.program;
        EXPECT_EQ(shell::ReadTextureRoot(dir.path()), expect(c.text)) << c.program;
    }
}

TEST(HeimenStartup, DefaultsOfTheDataFolder) {
    struct Case {
        const char* body;  // the data folder's Heimen.ini
        // half is kabe halved toward zero: 125 gives 62 and -75 gives -37, not -38. A fraction is
        // cut before halving, so 150.5 gives 150 and 75.
        int16_t wModify, sModify, kabe, half;
        const char* jyousuu;
    } cases[] = {
        {"", 0, 0, 120, 60, ""},
        {"[Tategu]\r\nWModify=2\r\n[Bihin]\r\nSModify=1\r\n[Default]\r\nKabeatu=125\r\n[PROGRAM]\r\njyousuu="
         "床面積/1.62\r\n",
         2, 1, 125, 62, "床面積/1.62"},
        // Text that is no number gives the default; so does a number beyond 16 bits.
        {"[Tategu]\r\nWModify=abc\r\n[Bihin]\r\nSModify=\r\n[Default]\r\nKabeatu=abc\r\n", 0, 0, 120, 60, ""},
        {"[Default]\r\nKabeatu=70000\r\n", 0, 0, 120, 60, ""},
        {"[Default]\r\nKabeatu=-75\r\n[Program]\r\njyousuu=\r\n", 0, 0, -75, -37, ""},
        {"[Default]\r\nKabeatu=150.5\r\n", 0, 0, 150, 75, ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFile(dir / "Heimen.ini", platform::ToCp932(c.body));
        testing_support::ScriptedPrompt prompt;
        platform::SettingsStore settings(dir / "settings.ini");
        model::App app(prompt, settings);
        // The readers receive only the App, so the folder has to be set before the first of them
        // runs.
        app.dataFolder = dir.path();
        EXPECT_EQ(shell::ReadTateguWidthModify(app), c.wModify) << c.body;
        EXPECT_EQ(shell::ReadBihinSizeModify(app), c.sModify) << c.body;
        // Unlike its neighbours this reader returns nothing to compare: it stores both the width
        // and its half in app.heimen.
        shell::ReadKabeWidth(app);
        EXPECT_EQ(app.heimen.KabeWidth, c.kabe) << c.body;
        EXPECT_EQ(app.heimen.KabeHalfWidth, c.half) << c.body;
        EXPECT_EQ(shell::ReadJyousuFormula(app), c.jyousuu) << c.body;
    }
}

}  // namespace
