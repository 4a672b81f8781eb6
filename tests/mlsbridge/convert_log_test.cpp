/*
 * Checks how a conversion run is reported, from the files a search hands over to the text the user
 * reads. Found paths go through ConvertListedFiles into a ConvertLog, which keeps two views:
 * Convert.log on disk in CP932, and a shorter window text with a size limit. The file is decoded
 * with iconv, an outside program, so the encoding is not judged by the code that wrote it. A log
 * is opened, appended to and then closed into a folder, and one log object can serve several runs.
 */
#include "mlsbridge/convert_log.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "jxre_fixture.h"
#include "mlsbridge/converter_run.h"
#include "platform/text_codec.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace mlsbridge_test {
namespace {

using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::TempDir;
using testing_support::WriteFile;

// Returns whatever roots a test stores in it. With none stored a folder search still works, as the
// conversion test below shows.
class NoDrives : public mlsbridge::FixedDrives {
  public:
    std::vector<fs::path> FixedDriveRoots() const override { return roots; }
    std::vector<fs::path> roots;
};

// The search of a folder that holds a mounted disk, run in a child with a mount table of its own: the
// folder search finds the file on the disk, the search of every drive leaves it to that drive's root.
// The child's answer: 'F' then 'A' for each search that found it, '-' for one that did not.
std::string SearchAcrossAMount(const fs::path& dir) {
    // The pipe carries the child's two characters back; the exit status is collected but not
    // judged.
    int answer[2];
    if (::pipe(answer) != 0) return "";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        const fs::path disk = dir / "物件" / "disk";
        // The order matters: the child first gets its own mount table, then marks every mount in
        // it private, and only then mounts the tmpfs. Without the private step the new mount could
        // spread back to the parent's table on systems where "/" is shared.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("kest", disk.c_str(), "tmpfs", 0, nullptr) != 0)
            ::_exit(2);
        // Written after the mount, so the file lies on the tmpfs and not in the folder beneath it.
        // It goes away with the child's mount table.
        WriteFile(disk / "載.jxre", "");
        NoDrives drives;
        // The root is the folder around the disk, not the disk itself, so the search of every
        // drive has no second root through which it could reach the file.
        drives.roots = {dir / "物件"};
        const auto has = [&](mlsbridge::SearchScope scope) {
            const std::vector<fs::path> found = mlsbridge::SearchJxreFiles(scope, dir / "物件", drives);
            return std::find(found.begin(), found.end(), disk / "載.jxre") != found.end();
        };
        // A braced list is evaluated left to right, so the folder search runs first and its letter
        // comes first.
        const char text[2] = {has(mlsbridge::SearchScope::OneFolder) ? 'F' : '-',
                              has(mlsbridge::SearchScope::AllFixedDrives) ? 'A' : '-'};
        static_cast<void>(::write(answer[1], text, 2));
        ::_exit(0);
    }
    ::close(answer[1]);
    // The parent has closed its own write end by now; otherwise a child that leaves without
    // writing would keep this read waiting for ever instead of giving 0 bytes.
    char text[2] = {};
    const ssize_t got = child > 0 ? ::read(answer[0], text, 2) : 0;
    ::close(answer[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    // Anything but two characters means that the fork or the child's mounts failed, and the caller
    // takes the empty string as a reason to skip.
    return got == 2 ? std::string(text, 2) : "";
}

TEST(SearchJxreFiles, TheFolderSearchEntersADiskMountedInsideTheFolder) {
    TempDir dir;
    fs::create_directories(dir / "物件" / "disk");
    const std::string answer = SearchAcrossAMount(dir.path());
    // A mount table of one's own needs rights that an ordinary user or a container often lacks.
    if (answer.empty()) GTEST_SKIP() << "no mount table of its own for a child here";
    EXPECT_EQ(answer, "F-");
}

TEST(ConvertListedFiles, WritesTheFiveLinesOfAGoodAndADamagedFileInCp932) {
    TempDir dir;
    fs::create_directories(dir / "program");
    MakeJxre(dir / "物件" / "良い.jxre", 30);
    // The header claims 29 bytes for a payload of 30, so this file is reported as damaged.
    MakeJxre(dir / "物件" / "壊れ.jxre", 30, {"--n", "29"});
    NoDrives drives;
    const std::vector<fs::path> found =
        mlsbridge::SearchJxreFiles(mlsbridge::SearchScope::OneFolder, dir / "物件", drives);
    ASSERT_EQ(found.size(), 2u);
    // The search gives a folder's files in the file system's order, so the two are told apart by
    // name before they are passed on in a fixed order.
    const fs::path good = found[0].filename() == "良い.jxre" ? found[0] : found[1];
    const fs::path bad = found[0].filename() == "良い.jxre" ? found[1] : found[0];
    mlsbridge::ConvertLog log;
    int shown = 0;
    // The callback runs once for each file, the failed one included, and a damaged file does not
    // make the whole run fail.
    ASSERT_TRUE(mlsbridge::ConvertListedFiles({good, bad}, log, dir / "program", [&] { ++shown; }).ok());
    EXPECT_EQ(shown, 2);

    const fs::path file = dir / "program" / "Convert.log";
    // Five lines: the success, an empty line, the failure, its reason, an empty line. The success
    // text ends in the half-width stop and the failure texts in the full-width one, which are
    // different CP932 characters.
    const std::string expected = "'" + good.string() + "' 変換に成功しました｡\r\n\r\n'" + bad.string() +
                                 "' 変換に失敗しました。\r\nファイルが破損しています。\r\n\r\n";
    EXPECT_EQ(RunProgram({"iconv", "-f", "CP932", "-t", "UTF-8", file.string()}), expected);
    // Each line ends in CR LF on disk, never a lone LF.
    const std::string bytes = ReadFile(file);
    // Counting raw bytes works because the second byte of a CP932 character is never a CR or LF
    // value.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 5);
    // The first CR LF is at once followed by another, which is the empty line after the first
    // entry.
    EXPECT_EQ(bytes.find("\r\n\r\n"), bytes.find("\r\n"));
    // The window shows the entries without the empty lines.
    EXPECT_EQ(log.WindowText(), "'" + good.string() + "' 変換に成功しました｡\r\n'" + bad.string() +
                                    "' 変換に失敗しました。\r\nファイルが破損しています。\r\n");

    // A second run's log replaces the first.
    MakeJxre(dir / "物件" / "次.jxre", 30);
    // The same log object is used again, so entries left over from the first run would show up in
    // the file here.
    ASSERT_TRUE(mlsbridge::ConvertListedFiles({dir / "物件" / "次.jxre"}, log, dir / "program").ok());
    EXPECT_EQ(RunProgram({"iconv", "-f", "CP932", "-t", "UTF-8", file.string()}),
              "'" + (dir / "物件" / "次.jxre").string() + "' 変換に成功しました｡\r\n\r\n");
}

TEST(ConvertLog, TheWindowKeepsUnderItsLimitWhileTheFileKeepsEveryEntry) {
    TempDir dir;
    mlsbridge::ConvertLog log;
    log.Open();
    const std::string entry(90, 'x');
    // One window line is 90 + 4 + 1 + 2 = 97 UTF-16 units but 99 UTF-8 bytes, as the kana takes
    // three. 400 lines make 38800 units, well past the limit.
    for (int i = 0; i < 400; ++i) log.Append(entry + std::to_string(1000 + i) + "ぁ");
    EXPECT_LT(platform::Utf16Length(log.WindowText()), mlsbridge::kLogWindowLimit);
    // Dropping whole lines of 97 units leaves a gap below the limit; 200 allows for two of them.
    EXPECT_GT(platform::Utf16Length(log.WindowText()), mlsbridge::kLogWindowLimit - 200);
    // Whole lines only were dropped: the text starts with an entry and ends with the last.
    EXPECT_EQ(log.WindowText().rfind(entry, 0), 0u);
    EXPECT_TRUE(log.WindowText().ends_with(entry + "1399ぁ\r\n"));
    ASSERT_TRUE(log.Close(dir.path()).ok());
    const std::string file =
        RunProgram({"iconv", "-f", "CP932", "-t", "UTF-8", (dir / "Convert.log").string()});
    // 400 entries, each followed by an empty line, give 800 line ends.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 800);
    EXPECT_NE(file.find(entry + "1000ぁ\r\n\r\n"), std::string::npos);
}

TEST(ConvertLog, WindowLinesAreCutAtTheLimitCountedInUtf16Units) {
    std::string text;
    mlsbridge::AppendToWindowText(text, "ab\r\n");
    // Merely reaching the limit is enough to drop text, and the old line goes as a whole: "ab"
    // leaves together with its CR LF.
    mlsbridge::AppendToWindowText(text, std::string(16378, 'c') + "\r\n");  // 4 + 16380 reaches the limit
    EXPECT_EQ(text, std::string(16378, 'c') + "\r\n");
}

TEST(PathText, ShowsBytesThatAreNoUtf8AndCharactersCp932LacksAsQuestionMarks) {
    EXPECT_EQ(mlsbridge::PathText("/d/図面.jxre"), "/d/図面.jxre");
    // Each stray byte gives a mark of its own, so two bytes give two.
    EXPECT_EQ(mlsbridge::PathText(std::string("/d/\xff\xfe.jxre")), "/d/??.jxre");
    // Four bytes that form one valid character give a single mark.
    EXPECT_EQ(mlsbridge::PathText("/d/\xF0\x9F\x98\x80.jxre"), "/d/?.jxre");
}

}  // namespace
}  // namespace mlsbridge_test
