// Sending the plan by mail: the mailto URL handed to xdg-open as one argument (a fake one first on
// PATH logs what it got), the attachment in a private folder gone when the run ends, and the message
// of a hand-over that failed.
#include "shell/send_mail.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "model/change_stamps.h"
#include "model/plan_file/plan_file.h"
#include "plan_window_fixture.h"
#include "platform/atomic_file.h"
#include "startup_fixture.h"

namespace {

// xdg-open replaced for the test: it logs its argument count and arguments, and exits with status.
class FakeXdgOpen {
  public:
    // PATH is saved before it is replaced, and the new one holds this folder alone. With present
    // false no xdg-open can be found at all, and status goes unused.
    explicit FakeXdgOpen(int status, bool present = true)
        : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        if (present) {
            const std::filesystem::path script = dir_ / "xdg-open";
            // The first printf truncates the log and writes the argument count; the loop then
            // appends the arguments with nothing between them. One argument therefore gives "1", a
            // newline and the bare URL. The script keeps to shell built-ins, as PATH leads to no
            // other tools.
            testing_support::WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" > '" + log.string() +
                                                   "'\nfor a; do printf '%s' \"$a\" >> '" + log.string() +
                                                   "'; done\nexit " + std::to_string(status) + "\n");
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        setenv("PATH", dir_.path().c_str(), 1);
    }
    ~FakeXdgOpen() { setenv("PATH", old_.c_str(), 1); }
    FakeXdgOpen(const FakeXdgOpen&) = delete;
    FakeXdgOpen& operator=(const FakeXdgOpen&) = delete;

  private:
    testing_support::TempDir dir_;
    std::string old_;

  public:
    // Must stay declared after dir_: members are initialised in declaration order, and this one
    // reads dir_.
    std::filesystem::path log = dir_ / "args.log";
};

// The query of a mailto URL, each value decoded.
std::map<std::string, std::string> MailtoFields(const std::string& url) {
    std::map<std::string, std::string> fields;
    const std::string prefix = "mailto:?";
    // Another kind of URL gives an empty map, so the mismatch shows up in the caller's field
    // checks.
    if (url.rfind(prefix, 0) != 0) return fields;
    std::stringstream query(url.substr(prefix.size()));
    // Splitting comes before decoding, so an "&" inside a value, still percent-encoded here, does
    // not cut that value in two.
    for (std::string pair; std::getline(query, pair, '&');) {
        const size_t eq = pair.find('=');
        fields[pair.substr(0, eq)] =
            QUrl::fromPercentEncoding(QByteArray::fromStdString(pair.substr(eq + 1))).toStdString();
    }
    return fields;
}

// A log that cannot be read counts as empty, which lets the wait below poll it again.
std::string ReadLog(const std::filesystem::path& log) {
    platform::Result<std::string> text = platform::ReadWholeFile(log);
    return text ? text.value() : std::string();
}

// Each wait gives up after about two seconds, and the text is returned as it stands then, so a
// hand-over that never came fails in the caller's checks.
std::string LoggedArguments(const std::filesystem::path& log) {
    shell_test::ProcessEventsUntil([&] { return std::filesystem::exists(log); });
    // The script writes its count first and its argument after.
    shell_test::ProcessEventsUntil([&] { return ReadLog(log).find("mailto:") != std::string::npos; });
    return ReadLog(log);
}

TEST(SendMail, HandsTheOpenPlanToTheMailClientByOneMailtoArgument) {
    // Declared before the fixture so that it is destroyed after it: PATH stays replaced for as
    // long as the window and its run exist.
    FakeXdgOpen fake(0);
    // Held by pointer so that the test can end the run itself and then look for the attachment's
    // folder.
    auto f = std::make_unique<shell_test::PlanWindowFixture>();
    f->run.plan.BukkenData.Texts[0] = "山田/邸 & 50%";
    f->run.plan.BukkenData.Texts[1] = "東京都";
    f->Modify();
    shell::CmdSendMail(f->window);

    const std::string logged = LoggedArguments(fake.log);
    // The leading "1" shows that the whole URL came as one argument; the URL starts after these
    // two characters.
    ASSERT_EQ(logged.substr(0, 2), "1\n");
    std::map<std::string, std::string> fields = MailtoFields(logged.substr(2));
    EXPECT_EQ(fields["subject"], "山田/邸 & 50%平面図");
    EXPECT_EQ(fields["body"], "*\r\n工事名称：山田/邸 & 50%\r\n建築場所：東京都\r\n");
    const std::filesystem::path file =
        QUrl(QString::fromStdString(fields["attach"])).toLocalFile().toStdString();
    // The slash of the project name would split the path, so the file name goes without it, while
    // the subject and body above keep it.
    EXPECT_EQ(file.filename().string(), "山田邸 & 50%図面.jxz");
    struct stat folder {};
    ASSERT_EQ(stat(file.parent_path().c_str(), &folder), 0);
    // The mask drops the file type bits; 0700 leaves the folder to its owner alone.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    // The attachment is the open plan, and the plan is still to be saved.
    model::Plan read;
    model::NoSheetRows rows;
    ASSERT_TRUE(
        model::ReadPlanFile(f->run.app, read, file, f->run.sheetServices, rows, model::ErrorDisplay::Silent));
    EXPECT_EQ(read.BukkenData.Texts[1], "東京都");
    EXPECT_EQ(platform::ReadWholeFile(file).value(),
              model::MakePlanFileBytes(f->run.plan, f->run.sheetServices, f->run.sheetRows).value());
    EXPECT_TRUE(model::IsPlanModified(f->run.plan));
    // The condition never holds, so the event loop runs its full two seconds and a late error
    // message would still be caught by the next check.
    shell_test::ProcessEventsUntil([] { return false; });
    EXPECT_TRUE(f->prompt.shown.empty());
    f.reset();
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

// With the name empty, the subject and the file name shrink to their fixed endings.
TEST(SendMail, APlanWithoutAProjectName) {
    FakeXdgOpen fake(0);
    shell_test::PlanWindowFixture f;
    shell::CmdSendMail(f.window);
    std::map<std::string, std::string> fields = MailtoFields(LoggedArguments(fake.log).substr(2));
    EXPECT_EQ(fields["subject"], "平面図");
    EXPECT_EQ(
        std::filesystem::path(QUrl(QString::fromStdString(fields["attach"])).toLocalFile().toStdString())
            .filename()
            .string(),
        "図面.jxz");
}

// Status 3 is the fake's own exit code. In the second case there is no program to run, and 127,
// the shell's usual status for a command not found, is reported in place of the 0 in the table.
TEST(SendMail, AHandOverThatFailsIsTold) {
    struct Case {
        int status;
        bool present;
        std::string message;
    } cases[] = {{3, true, "通信機能でエラー：3が発生しました。"},
                 {0, false, "通信機能でエラー：127が発生しました。"}};
    for (const Case& c : cases) {
        FakeXdgOpen fake(c.status, c.present);
        shell_test::PlanWindowFixture f;
        shell::CmdSendMail(f.window);
        // The failure is known only after the child process has ended, so the message comes
        // through the event loop and not from the call above.
        shell_test::ProcessEventsUntil([&] { return !f.prompt.shown.empty(); });
        ASSERT_EQ(f.prompt.shown.size(), 1u) << c.status;
        EXPECT_EQ(f.prompt.shown[0].text, c.message);
        EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Error);
    }
}

}  // namespace
