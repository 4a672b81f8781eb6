/*
 * Checks how the environment settings travel between typed text, an EnvControls value and
 * kestrum.ini. EditedControls supplies awkward values, SaveEnvControls writes them, and the file
 * is then read back through LoadEnvControls or through OracleEntries, which runs iconv and python3
 * and so needs both installed. Further tests cover the clearing of the sections and the list of
 * set files. Each test that writes a file has its own TempDir, so no settings carry over from one
 * to the next.
 */
#include "shell/env_controls.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The result column has two meanings: the text in half-width digits when the input is accepted,
// otherwise the message for that refusal. Sixty itself is allowed and 60.5 is not; "-1" is a
// number and so gets another message than "abc".
TEST(BackupMinutes, AcceptsZeroToSixtyInHalfWidthAndNamesEachRefusal) {
    struct Case {
        const char* typed;
        bool accepted;
        const char* result;
    };
    const std::vector<Case> cases = {
        {"７", true, "7"},
        {"0", true, "0"},
        {"60", true, "60"},
        {"2.5", true, "2.5"},
        {"60.5", false, "60以下の実数で入力して下さい"},
        {"-1", false, "実数で入力して下さい"},
        {"abc", false, "数字で入力して下さい"},
        {"", false, "数字で入力して下さい"},
        // Decimal digits only: what strtod also reads is no number typed into the box.
        {"0x10", false, "数字で入力して下さい"},
        {"1e1", false, "数字で入力して下さい"},
        {"inf", false, "数字で入力して下さい"},
        {"nan", false, "数字で入力して下さい"},
        {".", false, "数字で入力して下さい"},
        {"1.2.3", false, "数字で入力して下さい"},
    };
    for (const Case& c : cases) {
        const shell::MinutesCheck check = shell::CheckBackupMinutes(c.typed);
        EXPECT_EQ(check.accepted, c.accepted) << c.typed;
        EXPECT_EQ(check.text, c.result) << c.typed;
    }
}

// A size box is written as it stands only when it holds decimal digits.
TEST(EnvFontSizeText, KeepsADecimalNumberAndWritesTenForAnythingElse) {
    // Accepted text is written back unchanged, so " 9 " keeps its blanks. The fallback is the
    // fixed text 10, not a converted value: "0x10" gives 10, not 16.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12", "12"},   {"10.5", "10.5"}, {" 9 ", " 9 "}, {"0x10", "10"}, {"1e1", "10"},
        {"0X1A", "10"}, {"inf", "10"},    {"大", "10"},   {"", "10"},
    };
    for (const auto& [box, written] : cases) EXPECT_EQ(shell::EnvFontSizeText(box), written) << box;
}

// Controls as a user may leave them: sizes that are no number, a strikethrough ticked on the text
// page, the label box off with its frame and colour set, a set the folder does not hold.
shell::EnvControls EditedControls() {
    shell::EnvControls c;
    // No back colour is set here: the room font's section has no such key, while the text font's
    // has one.
    c.room = {.face = "游ゴシック", .style = 3, .size = "大", .strike = true, .under = false, .fore = 255};
    c.text = {
        .face = "ＭＳ 明朝", .style = 1, .size = "", .strike = true, .under = true, .fore = 0, .back = 65535};
    c.gridLine = 1;
    c.gridDiv = 2;
    c.canvasBack = 3;
    c.gridCenter = 4;
    c.tateguWhite = false;
    c.kaidanAllow = true;
    c.sunpouNoVal = true;
    c.sunpouType = 6;
    c.heyaZokusei = "消えた.hzf";
    c.byougaType = 2;
    c.yukamoyou = 1;
    c.tatamimoyou = 0;
    c.roomNameSize = 1;
    c.jou = 1;
    c.roomLabel = 0;
    c.roomLabelWaku = 1;
    c.roomLabelColor = 12345;
    c.bukkenPath = "C:/物件";
    c.backupAuto = false;
    c.backupMinutes = "7";
    return c;
}

// Each section and key of the file in file order, decoded by iconv and read by Python's configparser:
// readers that share nothing with the program's own.
std::vector<std::string> OracleEntries(const std::filesystem::path& file) {
    // The configparser defaults would distort the result: optionxform=str keeps the capitals of
    // the keys, and interpolation=None keeps a % in a value literal. The file name stands in
    // single quotes in the shell command, so it must not contain one itself.
    const std::string command = "iconv -f CP932 -t UTF-8 '" + file.string() +
                                "' | python3 -c \"import configparser,sys\n"
                                "p=configparser.ConfigParser(interpolation=None)\np.optionxform=str\np.read_"
                                "string(sys.stdin.read())\n"
                                "for s in p.sections():\n  for k,v in p.items(s): print(s+'|'+k+'='+v)\"";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::vector<std::string> lines;
    // With no pipe the list stays empty, and the caller's comparison fails instead of reading from
    // null.
    if (pipe == nullptr) return lines;
    std::string text;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    pclose(pipe);
    // Splits at each newline and also takes a last line without one. For "a\nb" start goes 0, 2, 4
    // and stops; for "a\n" it goes 0, 2 and stops, so the final newline adds no empty entry.
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

TEST(SaveEnvControls, WritesEveryKeyInTheFilesOrderAsCp932) {
    TempDir dir;
    // The file does not exist yet, so the order found in it is entirely the one SaveEnvControls
    // writes.
    const std::filesystem::path file = dir / "kestrum.ini";
    ASSERT_TRUE(shell::SaveEnvControls(file, EditedControls()));
    // Several entries differ from EditedControls on purpose: both font sizes become 10, the text
    // font's strikethrough is written as False though it is ticked, the option index jou = 1
    // becomes 畳, and C:/物件 gets a backslash. Keys are compared letter by letter, FontBaclCol and
    // BackupMinuts included.
    const std::vector<std::string> expected = {
        "EnvFontRoom|FontName=游ゴシック",
        "EnvFontRoom|FontStyle=3",
        "EnvFontRoom|FontSize=10",
        "EnvFontRoom|FontStrike=True",
        "EnvFontRoom|FontUnder=False",
        "EnvFontRoom|FontForeCol=255",
        "EnvFontString|FontName=ＭＳ 明朝",
        "EnvFontString|FontStyle=1",
        "EnvFontString|FontSize=10",
        "EnvFontString|FontStrike=False",
        "EnvFontString|FontUnder=True",
        "EnvFontString|FontForeCol=0",
        "EnvFontString|FontBaclCol=65535",
        "EnvGrid|GridLineColor=1",
        "EnvGrid|GridDivLineColor=2",
        "EnvGrid|CanvasBackColor=3",
        "EnvGrid|GridCenterLineColor=4",
        "EnvTategu|tateguWhite=False",
        "EnvKaidan|kaidanAllow=True",
        "EnvSunpou|sunpouNoVal=True",
        "EnvSunpou|sunpouType=6",
        "EnvRoomZokusei|HeyaZokusei=消えた.hzf",
        "EnvRoomZokusei|ByougaType=2",
        "EnvRoomZokusei|DispYukamoyou=1",
        "EnvRoomZokusei|DispTatamimoyou=0",
        "EnvRoomZokusei|RoomNameSize=1",
        "EnvRoomZokusei|Jou=畳",
        "EnvRoomZokusei|RoomLabel=0",
        "EnvRoomZokusei|RoomLabelWaku=1",
        "EnvRoomZokusei|RoomLabelColor=12345",
        "EnvSave|BukkenPath=C:\\物件",
        "EnvSave|BackupAuto=False",
        "EnvSave|BackupMinuts=7",
    };
    EXPECT_EQ(OracleEntries(file), expected);
    // The bytes themselves: CP932 with CRLF, as the checked-in file holds them.
    EXPECT_EQ(ReadFile(file), ReadFile(std::filesystem::path(KEST_SOURCE_DIR) / "tests/shell/env_saved.ini"));
}

TEST(SaveEnvControls, ReadsBackWhatItWroteAndLeavesUnchosenOptionsAsStored) {
    TempDir dir;
    const std::filesystem::path file = dir / "kestrum.ini";
    // None of the three stored values matches an option of its control, so each loads as
    // kEnvNoOption.
    WriteFile(file, platform::ToCp932(
                        "[EnvSunpou]\r\nsunpouType=9\r\n[EnvRoomZokusei]\r\nJou=坪\r\nByougaType=x\r\n"));
    shell::EnvControls loaded = shell::LoadEnvControls(file, dir.path());
    EXPECT_EQ(loaded.sunpouType, shell::kEnvNoOption);
    EXPECT_EQ(loaded.jou, shell::kEnvNoOption);
    EXPECT_EQ(loaded.byougaType, shell::kEnvNoOption);
    ASSERT_TRUE(shell::SaveEnvControls(file, loaded));
    // A control without a choice must not overwrite its key. Otherwise loading and saving alone
    // would replace a stored value that the dialog cannot show.
    EXPECT_EQ(platform::IniGet(file, "EnvSunpou", "sunpouType", ""), "9");
    EXPECT_EQ(platform::IniGet(file, "EnvRoomZokusei", "Jou", ""), "坪");
    EXPECT_EQ(platform::IniGet(file, "EnvRoomZokusei", "ByougaType", ""), "x");

    // Saving alters the sizes and the text font's strikethrough in EditedControls, so these are
    // set to values that survive. With size "大" the file would hold 10 and the comparison below
    // would fail.
    shell::EnvControls edited = EditedControls();
    edited.room.size = "12";
    edited.text.size = "9";
    edited.text.strike = false;
    ASSERT_TRUE(shell::SaveEnvControls(file, edited));
    EXPECT_EQ(shell::LoadEnvControls(file, dir.path()), edited);
}

TEST(LoadEnvControls, ShowsTheDefaultsOfAnEmptyFile) {
    TempDir dir;
    // No kestrum.ini is written first, so every value here comes from the defaults.
    const shell::EnvControls c = shell::LoadEnvControls(dir / "kestrum.ini", dir.path());
    EXPECT_EQ(c, shell::DefaultEnvControls(dir.path()));
    // The literal values are checked as well, because a default changed by mistake would appear on
    // both sides of the comparison above.
    EXPECT_EQ(c.room.face, "ＭＳ Ｐゴシック");
    EXPECT_EQ(c.room.size, "10");
    EXPECT_EQ(c.text.size, "14");
    EXPECT_EQ(c.heyaZokusei, "日本語.hzf");
    EXPECT_EQ(c.jou, 0);
    EXPECT_EQ(c.roomLabel, 1);
    EXPECT_EQ(c.tatamimoyou, 1);
    EXPECT_EQ(c.backupMinutes, "5");
    // The folder is shown as the native path it is; the file keeps it with '\\'.
    EXPECT_EQ(c.bukkenPath, (dir / "物件").string());
}

// The property folder is a Linux path: shown with '/', stored with '\\' as every path in the file.
TEST(LoadEnvControls, ShowsThePropertyFolderAsANativePath) {
    TempDir dir;
    const std::filesystem::path file = dir / "kestrum.ini";
    WriteFile(file, platform::ToCp932("[EnvSave]\r\nBukkenPath=\\home\\user\\物件\r\n"));
    shell::EnvControls c = shell::LoadEnvControls(file, dir.path());
    EXPECT_EQ(c.bukkenPath, "/home/user/物件");
    // The edited path is checked in the file itself, since a round trip alone would not show which
    // separator was stored.
    c.bukkenPath = "/srv/家/物件";
    ASSERT_TRUE(shell::SaveEnvControls(file, c));
    EXPECT_EQ(platform::IniGet(file, "EnvSave", "BukkenPath", ""), "\\srv\\家\\物件");
}

TEST(ClearEnvSections, EmptiesTheEightSectionsAndKeepsTheOthers) {
    TempDir dir;
    const std::filesystem::path file = dir / "kestrum.ini";
    // Charset is a key that SaveEnvControls does not write, so it is still there after the save.
    // Clearing only the keys the program knows would leave it behind and fail the check below.
    WriteFile(file, "[Other]\r\nKeep=1\r\n[EnvFontRoom]\r\nCharset=128\r\nFontName=x\r\n");
    ASSERT_TRUE(shell::SaveEnvControls(file, EditedControls()));
    ASSERT_TRUE(shell::ClearEnvSections(file));
    for (std::string_view section : shell::kEnvSections)
        EXPECT_TRUE(platform::IniKeys(file, section).empty()) << section;
    // The foreign section has to survive both the save and the clearing.
    EXPECT_EQ(platform::IniGet(file, "Other", "Keep", ""), "1");
}

TEST(ListHeyaZokuseiFiles, ListsTheSetFilesAndSelectListTextMatchesExactly) {
    TempDir dir;
    // The sets are looked for in the folder 部屋属性 below the given one, but are listed by file name
    // alone; notes.txt shows that other extensions are left out.
    WriteFile(dir / "部屋属性/日本語.hzf", "x");
    WriteFile(dir / "部屋属性/notes.txt", "x");
    const std::vector<std::string> sets = shell::ListHeyaZokuseiFiles(dir.path());
    EXPECT_EQ(sets, std::vector<std::string>{"日本語.hzf"});
    EXPECT_EQ(shell::SelectListText(sets, "日本語.hzf"), 0);
    // A search that ignored case would stop at "Arial" and return 0. The exact match is at index
    // 1, and -1 means that no entry matches.
    EXPECT_EQ(shell::SelectListText({"Arial", "arial"}, "arial"), 1);
    EXPECT_EQ(shell::SelectListText(sets, "日本語.HZF"), -1);
}

}  // namespace
