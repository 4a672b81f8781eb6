/*
 * Checks the step that turns one exchange file into a plan file, on real files in a temporary
 * folder. UnwrapJxreFile tests the header and copies out the payload, MakeUniqueJxzName picks a
 * free name beside the source, and ConvertJxreFile joins the two and removes the source once it
 * has succeeded. The tests look at the folder afterwards as well as at the result, since a failure
 * must keep the source and leave no partial file. Outside programs such as tail, cmp and stat
 * confirm contents and modes.
 */
#include "mlsbridge/jxre_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "jxre_fixture.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace mlsbridge_test {
namespace {

using mlsbridge::ConvertJxreFile;
using mlsbridge::MakeUniqueJxzName;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Lists a folder's entries by name. They are sorted because directory_iterator gives them in no
// fixed order, and the tests compare whole lists.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One header to try: `options` change what the fixture writes, and `reason` counts only where `ok`
// is false.
struct HeaderCase {
    const char* what;
    // Bytes after the 16-byte header, so a payload of 1 makes a file of 17 bytes.
    int payload;
    std::vector<std::string> options;
    bool ok;
    std::string_view reason;
};

TEST(UnwrapJxreFile, ChecksLengthSignatureAndPayloadLength) {
    // 18 bytes is the shortest file accepted; 17 is refused as no exchange file before its payload
    // length matters. The signature is compared with regard to case, so neither all upper nor all
    // lower case passes. N has to equal the payload length exactly: for 40 bytes both 39 and 41
    // count as damage, and so does a negative value.
    const std::vector<HeaderCase> cases = {
        {"17 bytes", 1, {}, false, mlsbridge::kNotJxreFile},
        {"18 bytes", 2, {}, true, {}},
        {"any lead and tail bytes", 40, {"--lead", "ffee", "--tail", "8001"}, true, {}},
        {"upper case", 40, {"--signature", "JXREFILE"}, false, mlsbridge::kNotJxreFile},
        {"lower case", 40, {"--signature", "jxrefile"}, false, mlsbridge::kNotJxreFile},
        {"N one too large", 40, {"--n", "41"}, false, mlsbridge::kDamagedFile},
        {"N one too small", 40, {"--n", "39"}, false, mlsbridge::kDamagedFile},
        {"N negative", 40, {"--n", "-40"}, false, mlsbridge::kDamagedFile},
        {"N negative, short file", 2, {"--n", "-1"}, false, mlsbridge::kDamagedFile},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        MakeJxre(dir / "a.jxre", c.payload, c.options);
        // These 33 bytes are longer than the 2-byte payload, so a success that did not cut the old
        // file would leave a visible rest.
        WriteFile(dir / "out", "old bytes longer than the payload");
        const platform::Status status = mlsbridge::UnwrapJxreFile(dir / "a.jxre", dir / "out");
        ASSERT_EQ(status.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(ReadFile(dir / "out"), ScriptPayload(c.payload));
        } else {
            EXPECT_EQ(status.error().message, c.reason);
            EXPECT_EQ(ReadFile(dir / "out"), "old bytes longer than the payload");  // nothing written
        }
    }
}

TEST(UnwrapJxreFile, ReadsOnlyRegularFilesNeverThroughALink) {
    TempDir dir;
    MakeJxre(dir / "good.jxre", 20);
    // The link leads to a good file, so the refusal can only come from its being a link.
    fs::create_symlink(dir / "good.jxre", dir / "link.jxre");
    // A plain blocking open of a pipe without a writer would never return, so this case would hang
    // instead of failing.
    ASSERT_EQ(::mkfifo((dir / "fifo.jxre").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.jxre");
    WriteFile(dir / "out", "");
    for (const char* name : {"link.jxre", "fifo.jxre", "folder.jxre", "missing.jxre"}) {
        SCOPED_TRACE(name);
        const platform::Status status = mlsbridge::UnwrapJxreFile(dir / name, dir / "out");
        ASSERT_FALSE(status.ok());
        // All four get the same reason, the missing file included.
        EXPECT_EQ(status.error().message, mlsbridge::kNotJxreFile);
    }
    EXPECT_EQ(ReadFile(dir / "out"), "");
}

TEST(MakeUniqueJxzName, NumbersFromOneAndCountsFoldersAsTaken) {
    TempDir dir;
    EXPECT_EQ(MakeUniqueJxzName(dir / "a.jxre"), dir / "a.jxz");
    WriteFile(dir / "a.jxz", "x");
    EXPECT_EQ(MakeUniqueJxzName(dir / "a.jxre"), dir / "a(1).jxz");
    WriteFile(dir / "a(1).jxz", "x");
    EXPECT_EQ(MakeUniqueJxzName(dir / "a.jxre"), dir / "a(2).jxz");
    // Only the last ending is replaced; the earlier ".b" stays part of the name.
    EXPECT_EQ(MakeUniqueJxzName(dir / "a.b.jxre"), dir / "a.b.jxz");
    WriteFile(dir / "a.b.jxz", "x");
    EXPECT_EQ(MakeUniqueJxzName(dir / "a.b.jxre"), dir / "a.b(1).jxz");
    // A name without an ending just gets the new one added.
    EXPECT_EQ(MakeUniqueJxzName(dir / "plain"), dir / "plain.jxz");
    fs::create_directory(dir / "c.jxz");
    EXPECT_EQ(MakeUniqueJxzName(dir / "c.jxre"), dir / "c(1).jxz");
    // The link's target does not exist, so a test that follows links would call the name free. The
    // link itself occupies it.
    fs::create_symlink(dir / "nowhere", dir / "d.jxz");
    EXPECT_EQ(MakeUniqueJxzName(dir / "d.jxre"), dir / "d(1).jxz");
}

TEST(ConvertJxreFile, LeavesThePayloadUnderAFreeNameAndRemovesTheExchangeFile) {
    TempDir dir;
    MakeJxre(dir / "a.jxre", 300000);
    // A successful conversion removes the source, so a copy is kept for the comparison below.
    fs::copy_file(dir / "a.jxre", dir / "kept");
    WriteFile(dir / "a.jxz", "an earlier plan");
    // The temporary folder is of no use: nothing goes through it.
    WriteFile(dir / "not-a-folder", "");
    const char* oldTmp = std::getenv("TMPDIR");
    // Copied because the pointer from getenv may no longer hold the old value once setenv has
    // changed the variable.
    const std::string saved = oldTmp ? oldTmp : "";
    ::setenv("TMPDIR", (dir / "not-a-folder").c_str(), 1);
    const mlsbridge::ConvertResult result = ConvertJxreFile(dir / "a.jxre");
    // Restored before the checks, as the programs run below inherit the environment; a variable
    // that was not set is removed again.
    oldTmp ? ::setenv("TMPDIR", saved.c_str(), 1) : ::unsetenv("TMPDIR");

    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.text, mlsbridge::kConvertSucceeded);
    // a.jxre is gone, the earlier a.jxz kept its name, and no working file is left over.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"a(1).jxz", "a.jxz", "kept", "not-a-folder"}));
    EXPECT_EQ(ReadFile(dir / "a.jxz"), "an earlier plan");
    // The outside witness: tail's bytes from the 17th on, compared by cmp.
    WriteFile(dir / "tail", testing_support::RunProgram({"tail", "-c", "+17", (dir / "kept").string()}));
    // Makes sure that tail delivered the whole payload, so that cmp does not compare two short
    // files.
    EXPECT_EQ(fs::file_size(dir / "tail"), 300000u);
    // cmp prints nothing for equal files. Its error output is taken in too, so a file it could not
    // open would also fail here.
    EXPECT_EQ(testing_support::RunProgram({"cmp", (dir / "tail").string(), (dir / "a(1).jxz").string()},
                                          testing_support::RunOutput::OutAndErrors),
              "");
}

// A shared property folder: the converted plan takes the mode the umask gives a new file, as stat sees it.
TEST(ConvertJxreFile, TheConvertedPlanTakesTheModeOfANewFile) {
    TempDir dir;
    for (const mode_t mask : {mode_t{022}, mode_t{002}, mode_t{077}}) {
        MakeJxre(dir / "m.jxre", 40);
        // The mask belongs to the whole process, so it is put back right after the conversion and
        // before an assertion can leave the test.
        const mode_t before = ::umask(mask);
        const mlsbridge::ConvertResult result = ConvertJxreFile(dir / "m.jxre");
        ::umask(before);
        ASSERT_TRUE(result.ok) << result.text;
        char expected[8];
        // New files start from 0666 less the mask: 022 gives 644, 002 gives 664 and 077 gives 600.
        // The line end matches the one stat prints.
        std::snprintf(expected, sizeof expected, "%o\n", 0666 & ~mask);
        EXPECT_EQ(testing_support::RunProgram({"stat", "-c", "%a", (dir / "m.jxz").string()}), expected)
            << mask;
        // Otherwise the next round would write to "m(1).jxz" and stat would look at the old file.
        fs::remove(dir / "m.jxz");
    }
}

TEST(ConvertJxreFile, AFailedUnwrappingKeepsTheExchangeFileAndLeavesNothingBehind) {
    TempDir dir;
    MakeJxre(dir / "bad.jxre", 40, {"--n", "41"});
    const std::string before = ReadFile(dir / "bad.jxre");
    const mlsbridge::ConvertResult result = ConvertJxreFile(dir / "bad.jxre");
    EXPECT_FALSE(result.ok);
    // The text is the general failure line, CR LF, and then the reason from the unwrapping.
    EXPECT_EQ(result.text, "変換に失敗しました。\r\nファイルが破損しています。");
    // Neither a partial plan nor a working file remains beside the source.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"bad.jxre"}));
    EXPECT_EQ(ReadFile(dir / "bad.jxre"), before);
}

TEST(ConvertJxreFile, AFolderThatRefusesNewFilesFailsAsAWriteAndKeepsTheExchangeFile) {
    // Root is not bound by folder permissions, so the write below would succeed.
    if (::geteuid() == 0) GTEST_SKIP() << "the owner of every folder writes anywhere";
    TempDir dir;
    fs::create_directory(dir / "locked");
    MakeJxre(dir / "locked" / "a.jxre", 40);
    // Read and execute still allow the source to be found and read, but no entry can be added or
    // removed.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const mlsbridge::ConvertResult result = ConvertJxreFile(dir / "locked" / "a.jxre");
    // Write permission has to return before `dir` is removed, since deleting the entries inside
    // needs it.
    fs::permissions(dir / "locked", fs::perms::owner_all);
    EXPECT_FALSE(result.ok);
    // The source itself is sound, so the reason names the write and not damage.
    EXPECT_EQ(result.text, "変換に失敗しました。\r\nファイルの書き込みに失敗しました。");
    EXPECT_EQ(Names(dir / "locked"), (std::vector<std::string>{"a.jxre"}));
}

}  // namespace
}  // namespace mlsbridge_test
