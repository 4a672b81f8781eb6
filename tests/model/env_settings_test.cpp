/*
 * Checks how the ini file in the program folder becomes the app's EnvSettings. EnvRun writes the
 * text in code page 932, ReadEnvSettings fills app.env from it, and the tests compare the fields.
 * Some floor display values are also written to the settings store, which the tests read back
 * through Stored. Since one EnvRun keeps its app between readings, a second Read shows which
 * values survive from the first and which go back to a default.
 */
#include "model/env_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "model/app.h"
#include "platform/text_codec.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

// Member order matters: settings is built from dir, and app from prompt and settings, so they must
// be declared in this order. Destruction runs the other way, and the folder goes last.
struct EnvRun {
    explicit EnvRun(const std::string& ini) : settings(dir / "settings.ini"), app(prompt, settings) {
        app.programFolder = dir.path();
        // An empty text writes no file at all, which is how a test gets the case of a missing ini.
        if (!ini.empty()) WriteFile(dir / "kestrum.ini", platform::ToCp932(ini));
    }
    // Replaces the whole ini and reads it into the same app, so keys absent from the new text are
    // really absent.
    void Read(const std::string& ini) {
        WriteFile(dir / "kestrum.ini", platform::ToCp932(ini));
        model::ReadEnvSettings(app, 100.0f);
    }
    // The fallback "(none)" tells a value that was never stored from one stored as "0".
    std::string Stored(const char* key) const { return settings.Get("BRASKO2", "Zumen", key, "(none)"); }

    TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    model::App app;
};

TEST(ReadEnvSettings, WithoutAFileEverySettingTakesItsDefault) {
    EnvRun run("");
    model::ReadEnvSettings(run.app, 4000.5f);
    const model::EnvSettings& env = run.app.env;
    EXPECT_EQ(env.EnvRoomFont.font.name, "ＭＳ Ｐゴシック");
    EXPECT_EQ(env.EnvRoomFont.font.size, 10.0f);
    EXPECT_FALSE(env.EnvRoomFont.font.bold || env.EnvRoomFont.font.italic || env.EnvRoomFont.font.underline ||
                 env.EnvRoomFont.font.strikethrough);
    EXPECT_EQ(env.EnvRoomFont.Charset, model::kDefaultCharset);
    EXPECT_EQ(env.EnvTextFont.font.size, 14.0f);
    EXPECT_EQ(env.EnvTextBackColor, 16777215);
    EXPECT_EQ(env.EnvCanvasBackColor, 16777215);
    EXPECT_EQ(env.EnvGridLineColor, 13158600);
    EXPECT_EQ(env.EnvGridDivColor, 15132390);
    EXPECT_EQ(env.EnvGridCenterColor, 255);
    EXPECT_TRUE(env.EnvTateguWhite);
    EXPECT_FALSE(env.EnvNoKaidanArrow);
    EXPECT_FALSE(env.EnvSunpouNoVal);
    EXPECT_EQ(env.EnvSunpouType, 0);
    EXPECT_EQ(env.EnvHeyaZokuseiFile, "日本語.hzf");
    EXPECT_TRUE(env.EnvDispTexture);
    EXPECT_FALSE(env.EnvDispYokaWhite);
    EXPECT_EQ(env.EnvJouUnit, "帖");
    EXPECT_FALSE(env.EnvRoomNameSize);
    EXPECT_TRUE(env.RoomNameBox);
    EXPECT_FALSE(env.RoomNameBoxFrame);
    // The time passed in is kept as it is; it does not come from the ini.
    EXPECT_EQ(env.AutoSaveTime, 4000.5f);
    EXPECT_EQ(env.AutoSaveInterval, 5);
    EXPECT_EQ(env.BukkenRoot, run.dir.path() / "物件");
    // The two switches are stored as -1 for true and 0 for false, while the two pattern values
    // below have their own defaults, 0 and 1.
    EXPECT_EQ(run.Stored("DispYokaWhite"), "0");
    EXPECT_EQ(run.Stored("DispTexture"), "-1");
    EXPECT_EQ(run.Stored("DispYukamoyou"), "0");
    EXPECT_EQ(run.Stored("DispTatamimoyou"), "1");
}

TEST(ReadEnvSettings, FontsColoursAndTheExactWordsThatCount) {
    EnvRun run("");
    // The folder has to exist before the reading, because a BukkenPath that leads nowhere is
    // replaced by the default folder.
    std::filesystem::create_directories(run.dir / "props");
    run.Read(
        "[EnvFontRoom]\r\nFontName=ＭＳ "
        "明朝\r\nFontStyle=3\r\nFontSize=12.5\r\nFontStrike=True\r\nFontUnder=true\r\n"
        "FontForeCol=255\r\nCharset=128\r\n"
        "[EnvFontString]\r\nFontName=@ＭＳ ゴシック\r\nFontStyle=4\r\nFontSize=abc\r\nFontBaclCol=65280\r\n"
        "Charset=shift\r\n"
        "[EnvGrid]\r\nCanvasBackColor=0\r\nGridLineColor=red\r\n"
        "[EnvTategu]\r\ntateguWhite=TRUE\r\n[EnvKaidan]\r\nkaidanAllow=true\r\n"
        "[EnvSunpou]\r\nsunpouNoVal=True\r\nsunpouType=6\r\n"
        "[EnvRoomZokusei]\r\nHeyaZokusei=\r\nJou=\r\nRoomLabel=True\r\nRoomLabelWaku=1\r\nRoomNameSize=1\r\n"
        "RoomLabelColor=12345\r\n"
        "[EnvSave]\r\nBukkenPath=props\r\n");
    const model::EnvSettings& env = run.app.env;
    EXPECT_EQ(env.EnvRoomFont.font.name, "ＭＳ 明朝");
    EXPECT_TRUE(env.EnvRoomFont.font.bold && env.EnvRoomFont.font.italic);
    EXPECT_EQ(env.EnvRoomFont.font.size, 12.5f);
    EXPECT_TRUE(env.EnvRoomFont.font.strikethrough);
    EXPECT_FALSE(env.EnvRoomFont.font.underline);  // only "True" counts
    EXPECT_EQ(env.EnvRoomFontColor, 255);
    EXPECT_EQ(env.EnvRoomFont.Charset, 128);
    EXPECT_EQ(env.EnvTextFont.font.name, "@ＭＳ ゴシック");
    EXPECT_FALSE(env.EnvTextFont.font.bold || env.EnvTextFont.font.italic);  // style 4 is regular
    EXPECT_EQ(env.EnvTextFont.font.size, 14.0f);                             // no number: the default
    EXPECT_EQ(env.EnvTextFont.Charset, model::kDefaultCharset);              // no number: unchanged
    EXPECT_EQ(env.EnvTextBackColor, 65280);
    EXPECT_EQ(env.EnvCanvasBackColor, 0);
    // A colour that is no number falls back to its default, here the same value as without a file.
    EXPECT_EQ(env.EnvGridLineColor, 13158600);
    // The default is true, but a key that is present counts as true only when it reads exactly
    // "True", so "TRUE" turns it off.
    EXPECT_FALSE(env.EnvTateguWhite);
    EXPECT_TRUE(env.EnvNoKaidanArrow);
    EXPECT_TRUE(env.EnvSunpouNoVal);
    EXPECT_EQ(env.EnvSunpouType, 6);
    // A key that is present but empty gives an empty text; the default is for a missing key only.
    EXPECT_EQ(env.EnvHeyaZokuseiFile, "");
    EXPECT_EQ(env.EnvJouUnit, "");
    EXPECT_FALSE(env.RoomNameBox);  // "True" is not "1"
    EXPECT_TRUE(env.RoomNameBoxFrame);
    EXPECT_TRUE(env.EnvRoomNameSize);
    EXPECT_EQ(env.RoomNameBoxColor, 12345);
    // A relative path is taken from the program folder.
    EXPECT_EQ(env.BukkenRoot, run.dir / "props");

    // The charset a reading set stays when a later one holds no number.
    run.Read("[EnvFontRoom]\r\nCharset=\r\n[EnvSave]\r\nBukkenPath=/no/such/folder\r\n");
    EXPECT_EQ(run.app.env.EnvRoomFont.Charset, 128);
    EXPECT_EQ(run.app.env.BukkenRoot, run.dir / "物件");
}

// ByougaType 0 selects the texture, 2 the white display and 1 neither. Another number changes
// nothing, so the outcome depends on what was read before.
TEST(ReadEnvSettings, FloorDisplayAnotherNumberKeepsTheLastChoice) {
    EnvRun run("");
    run.Read("[EnvRoomZokusei]\r\nByougaType=7\r\nDispYukamoyou=1\r\nDispTatamimoyou=0\r\n");
    // The first reading has no earlier choice to keep, so 7 leaves both switches at false, the
    // state of a new app.
    EXPECT_FALSE(run.app.env.EnvDispTexture);
    EXPECT_FALSE(run.app.env.EnvDispYokaWhite);
    EXPECT_EQ(run.Stored("DispTexture"), "0");
    EXPECT_EQ(run.Stored("DispYokaWhite"), "0");
    EXPECT_EQ(run.Stored("DispYukamoyou"), "1");
    EXPECT_EQ(run.Stored("DispTatamimoyou"), "0");

    run.Read("[EnvRoomZokusei]\r\nByougaType=2\r\n");
    EXPECT_FALSE(run.app.env.EnvDispTexture);
    EXPECT_TRUE(run.app.env.EnvDispYokaWhite);
    run.Read("[EnvRoomZokusei]\r\nByougaType=7\r\n");
    // The same 7 now keeps the white display that the reading with 2 switched on.
    EXPECT_TRUE(run.app.env.EnvDispYokaWhite);
    EXPECT_EQ(run.Stored("DispYokaWhite"), "-1");
    run.Read("[EnvRoomZokusei]\r\nByougaType=1\r\n");
    EXPECT_FALSE(run.app.env.EnvDispTexture || run.app.env.EnvDispYokaWhite);
    // Text that is no number reads as the default "0".
    run.Read("[EnvRoomZokusei]\r\nByougaType=abc\r\n");
    EXPECT_TRUE(run.app.env.EnvDispTexture);
}

// Minutes are rounded half to even and then held within 0 to 60: 2.5 gives 2, 3.5 gives 4, 600
// gives 60 and -3 gives 0. Text that is no number gives 5. A BackupAuto other than exactly "True"
// switches saving off whatever the minutes say, but a missing one leaves it on.
TEST(ReadEnvSettings, BackupInterval) {
    struct Case {
        const char* save;
        int16_t interval;
    } cases[] = {
        {"BackupMinuts=2.5\r\n", 2},
        {"BackupMinuts=3.5\r\n", 4},
        {"BackupMinuts=0\r\n", 0},
        {"BackupMinuts=600\r\n", 60},
        {"BackupMinuts=70000\r\n", 60},
        {"BackupMinuts=-3\r\n", 0},
        {"BackupMinuts=soon\r\n", 5},
        {"BackupMinuts=\r\n", 5},
        {"BackupAuto=False\r\nBackupMinuts=10\r\n", model::kAutoSaveOff},
        {"BackupAuto=true\r\n", model::kAutoSaveOff},
        {"BackupAuto=True\r\nBackupMinuts=10\r\n", 10},
    };
    for (const Case& c : cases) {
        // A new EnvRun for each case keeps one interval from carrying over into the next.
        EnvRun run("");
        run.Read(std::string("[EnvSave]\r\n") + c.save);
        EXPECT_EQ(run.app.env.AutoSaveInterval, c.interval) << c.save;
        EXPECT_EQ(run.app.env.AutoSaveTime, 100.0f);
    }
}

}  // namespace
