// The batch image export of TaskList.txt: the lines that make tasks, the images written in file order
// with the progress counting, and the tasks refused, skipped or failed, the run then ending with a
// failure. ImageMagick's identify and emf2svg-conv read the files; iconv writes the task list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "shell/task_list.h"
#include "startup_fixture.h"
#include "support/run_program.h"

namespace {

using shell_test::ProgramFolder;

const std::filesystem::path kBatchSample =
    std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";

// The task list as another program writes it: CP932 by iconv, lines ended CR LF.
void WriteBatchTaskList(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const std::filesystem::path utf8 = folder / "tasks.utf8";
    testing_support::WriteFile(utf8, text);
    const std::string cp932 =
        testing_support::RunProgram({"iconv", "-f", "UTF-8", "-t", "CP932", utf8.string()});
    // A failed ASSERT leaves this helper but not the calling test, which would then go on without
    // a TaskList.txt.
    ASSERT_FALSE(cp932.empty());
    ASSERT_NE(cp932, text);  // the Japanese folder names are in CP932 now
    testing_support::WriteFile(folder / "TaskList.txt", cp932);
}

// One line of the list: plan, folder, name, width and height with tabs between them.
// WriteBatchTaskList adds the line end.
std::string BatchTask(const std::filesystem::path& plan, const std::string& folder, const std::string& name,
                      int w, int h) {
    return plan.string() + "\t" + folder + "\t" + name + "\t" + std::to_string(w) + "\t" + std::to_string(h);
}

// Gives format and pixel size in one string, such as "JPEG 101x61", so one comparison covers both.
std::string IdentifyImage(const std::filesystem::path& file) {
    return testing_support::RunProgram({"identify", "-format", "%m %wx%h", file.string()});
}

// The three paths are initialised before the constructor body runs, although they are declared
// below it, and plans must come before plan, which is built from it. The tests work on a copy of
// the sample because a task with an empty folder writes beside its plan.
struct BatchFolder : ProgramFolder {
    BatchFolder() {
        shell_test::GuiApp();
        std::filesystem::create_directories(plans);
        std::filesystem::create_directories(out);
        std::filesystem::copy_file(kBatchSample, plan);
    }
    std::filesystem::path plans = dir / "図面";
    std::filesystem::path out = dir / "出力";
    std::filesystem::path plan = plans / "サンプル住宅.jxz";
};

TEST(TaskList, OnlyWholeTasksCount) {
    const std::string text =
        "no tab here\r\n"
        "     \r\n"
        "/p/a.jxz\t/o\tx.jpg\t100\r\n"        // four fields
        "/p/a.jxz\t/o\tx.jpg\tabc\t100\r\n"   // a width that is no integer
        "/p/a.jxz\t/o\tx.jpg\t100\t12.5\r\n"  // nor a fraction
        "  C:\\p\\b.jxz \t \t y.jpg \t 64 \t 48 \t extra\r\n"
        "/p/c.jxz\t/o/\tz.emf\t10\t20";  // the last line needs no line end
    const std::vector<shell::ExportTask> tasks = shell::ParseTaskList(text);
    // Seven lines give two tasks. In the sixth line the blanks around each field are cut off,
    // backslashes become slashes, the blank folder field is replaced by the plan's folder, and the
    // extra sixth field is ignored.
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].PlanPath, "C:/p/b.jxz");
    EXPECT_EQ(tasks[0].OutputFolder, "C:/p/");  // the plan's folder
    EXPECT_EQ(tasks[0].OutputName, "y.jpg");
    EXPECT_EQ(tasks[0].ImageWidth, 64);
    EXPECT_EQ(tasks[0].ImageHeight, 48);
    EXPECT_EQ(tasks[1].OutputFolder, "/o/");
}

TEST(TaskList, ATaskWritesOnlyABareNameIntoAnExistingFolderFromAnExistingPlan) {
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "plan.jxz", "x");
    std::filesystem::create_directories(dir / "out");
    const std::string folder = (dir / "out").string() + "/";
    // Each refused case differs from the allowed first one in a single field, so that field must
    // be the reason. The name "..\\x" is refused as well as "../x", so a backslash is not taken as
    // an ordinary character of a bare name.
    struct Case {
        std::string plan, folder, name;
        bool allowed;
    } cases[] = {
        {(dir / "plan.jxz").string(), folder, "a.jpg", true},
        {(dir / "plan.jxz").string(), folder, "..\\x", false},
        {(dir / "plan.jxz").string(), folder, "../x", false},
        {(dir / "plan.jxz").string(), folder, "..", false},
        {(dir / "plan.jxz").string(), folder, ".", false},
        {(dir / "plan.jxz").string(), folder, "", false},
        {(dir / "plan.jxz").string(), (dir / "none").string() + "/", "a.jpg", false},
        {(dir / "missing.jxz").string(), folder, "a.jpg", false},
        {(dir / "out").string(), folder, "a.jpg", false},  // a folder is no plan
    };
    for (const Case& c : cases) {
        // The task is made by hand and not parsed, so its folder already ends in a slash, as the
        // parsed folders in the test before do.
        const shell::ExportTask task{c.plan, c.folder, c.name, 10, 10};
        EXPECT_EQ(shell::TaskTarget(task).ok(), c.allowed) << c.plan << " " << c.folder << " " << c.name;
    }
}

TEST(BatchExport, TwelveTasksWriteTwelveImagesInFileOrderWithoutAWindow) {
    BatchFolder f;
    std::vector<std::string> lines;
    // Every image gets its own size, from 101x61 to 111x71, so a picture written under another
    // task's name would be noticed.
    for (int i = 1; i <= 11; ++i) {
        const std::string name = "img" + std::to_string(i) + ".jpg";
        lines.push_back(BatchTask(f.plan, f.out.string(), name, 100 + i, 60 + i));
    }
    lines.push_back(BatchTask(f.plan, "", "beside.emf", 120, 90));  // empty folder: beside the plan
    WriteBatchTaskList(f.dir.path(), lines);

    EXPECT_EQ(f.Start(""), shell::StartOutcome::Ended);
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(IdentifyImage(f.out / ("img" + std::to_string(i) + ".jpg")),
                  "JPEG " + std::to_string(100 + i) + "x" + std::to_string(60 + i));
    // The plan is drawn, not only a white picture of the size.
    const std::string mean =
        testing_support::RunProgram({"identify", "-format", "%[fx:mean]", (f.out / "img1.jpg").string()});
    // The mean runs from 0 for black to 1 for white, so an empty white page would give 1. The
    // drawn lines have to pull it below the limit.
    EXPECT_LT(std::stod(mean), 0.995) << mean;
    const std::filesystem::path svg = f.dir / "beside.svg";
    // The EMF file is turned into SVG so that it can be searched as text; a path element shows
    // that something was drawn.
    testing_support::RunProgram(
        {"emf2svg-conv", "-i", (f.plans / "beside.emf").string(), "-o", svg.string()});
    ASSERT_TRUE(std::filesystem::exists(svg));
    EXPECT_NE(platform::ReadWholeFile(svg).value().find("<path"), std::string::npos);
    // The run must finish without the main window being loaded or shown; only the progress display
    // is used.
    for (const std::string& call : f.windows.calls) {
        EXPECT_NE(call, "load");
        EXPECT_NE(call, "show");
    }
    // One opening message, one message for each of the 12 tasks and an empty one at the end make
    // 14. The message of task n is therefore at index n.
    ASSERT_EQ(f.windows.progress.size(), 14u);
    EXPECT_EQ(f.windows.progress.front(), "画像出力中...");
    EXPECT_EQ(f.windows.progress[1], "画像出力中...\r\n12件中 1件目");
    EXPECT_EQ(f.windows.progress[12], "画像出力中...\r\n12件中 12件目");
    EXPECT_EQ(f.windows.progress.back(), "");
    EXPECT_EQ(f.windows.values.front(), 1);
    EXPECT_EQ(f.windows.calls.back(), "progress closed");
    // The list is left in place after the run, so starting again exports again.
    EXPECT_TRUE(std::filesystem::exists(f.dir / "TaskList.txt"));
}

TEST(BatchExport, AFailedTaskIsSkippedAndTheRunEndsWithAFailure) {
    BatchFolder f;
    const std::string bytes = platform::ReadWholeFile(kBatchSample).value();
    const std::filesystem::path half = f.plans / "半分.jxz";
    // This plan exists and has the right extension, so a check for existence lets it through and
    // the failure has to come from reading its contents.
    testing_support::WriteFile(half, bytes.substr(0, bytes.size() / 2));
    // The good task stands last: its image can exist only if the run went on after the three bad
    // ones.
    WriteBatchTaskList(f.dir.path(), {BatchTask(half, f.out.string(), "half.jpg", 80, 60),
                                      BatchTask(f.plans / "ない.jxz", f.out.string(), "missing.jpg", 80, 60),
                                      BatchTask(f.plan, f.out.string(), "..\\x", 80, 60),
                                      BatchTask(f.plan, f.out.string(), "good.jpg", 80, 60)});

    // One failed task is enough for this outcome, even though the last task succeeds.
    EXPECT_EQ(f.Start(""), shell::StartOutcome::EndedWithFailure);
    EXPECT_FALSE(std::filesystem::exists(f.out / "half.jpg"));
    EXPECT_FALSE(std::filesystem::exists(f.out / "missing.jpg"));
    // Seen from the output folder, "..\\x" would name this file in the program folder.
    EXPECT_FALSE(std::filesystem::exists(f.dir / "x"));
    EXPECT_EQ(IdentifyImage(f.out / "good.jpg"), "JPEG 80x60");
    // Failures must not open a prompt, since a batch run would stop there and wait for an answer.
    EXPECT_TRUE(f.prompt.shown.empty());
}

TEST(BatchExport, ASecondRunExportsAgain) {
    BatchFolder f;
    WriteBatchTaskList(f.dir.path(), {BatchTask(f.plan, f.out.string(), "again.jpg", 50, 40)});
    EXPECT_EQ(f.Start(""), shell::StartOutcome::Ended);
    // Without removing the first image, the check at the end would pass even if the second run
    // wrote nothing.
    std::filesystem::remove(f.out / "again.jpg");
    EXPECT_EQ(f.Start(""), shell::StartOutcome::Ended);
    EXPECT_EQ(IdentifyImage(f.out / "again.jpg"), "JPEG 50x40");
}

TEST(BatchExport, ATargetThatIsASymbolicLinkIsReplacedNotFollowed) {
    BatchFolder f;
    const std::filesystem::path victim = f.dir / "victim.txt";
    testing_support::WriteFile(victim, "keep");
    // The link already has the target's name. Writing through it would overwrite victim.txt, so
    // the export has to put a file of its own in its place.
    std::filesystem::create_symlink(victim, f.out / "link.jpg");
    WriteBatchTaskList(f.dir.path(), {BatchTask(f.plan, f.out.string(), "link.jpg", 50, 40)});
    EXPECT_EQ(f.Start(""), shell::StartOutcome::Ended);
    EXPECT_EQ(platform::ReadWholeFile(victim).value(), "keep");
    // Needed besides the size check, because identify follows a link and would accept an image
    // lying behind it.
    EXPECT_FALSE(std::filesystem::is_symlink(f.out / "link.jpg"));
    EXPECT_EQ(IdentifyImage(f.out / "link.jpg"), "JPEG 50x40");
}

}  // namespace
