// Open requests from a second program (a Python client on the single-instance socket) reach the plan
// window's open command only for an existing plan file, and not while a dialog holds the editor.
#include "shell/open_request.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/single_instance.h"
#include "support/gui_app.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScriptedPrompt;
using testing_support::TempDir;
using testing_support::WriteFile;

// Sends one line from another process and lets the requests it brought through.
void SendFromPeer(const platform::SingleInstance& instance, const std::string& line) {
    QProcess peer;
    peer.start("python3",
               {KEST_SOURCE_DIR "/tests/shell/peer_request.py",
                QString::fromStdString(instance.SocketPath().string()), QString::fromStdString(line)});
    ASSERT_TRUE(peer.waitForStarted(10000));
    // A finish handled inside processEvents leaves waitForFinished answering false for good.
    while (peer.state() != QProcess::NotRunning && !peer.waitForFinished(10))
        QCoreApplication::processEvents();
    EXPECT_EQ(peer.exitCode(), 0) << peer.readAllStandardError().toStdString();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::string OpenRequestLine(const fs::path& path) {
    return "open " + QUrl::fromLocalFile(QString::fromStdString(path.string())).toEncoded().toStdString();
}

struct RequestedEditor {
    TempDir dir;
    ScriptedPrompt prompt;
    bool busy = false;
    int raised = 0;
    std::vector<fs::path> opened;
    shell::OpenRequestHost host{prompt, [this] { return busy; },
                                [this](const fs::path& p) { opened.push_back(p); }};
    platform::SingleInstance instance{dir / "run" / "kestrum"};

    RequestedEditor() {
        EXPECT_EQ(instance.TryClaim(), platform::SingleInstance::Claim::First);
        instance.SetRaiseHandler([this] { ++raised; });
        instance.SetOpenHandler([this](const fs::path& p) { shell::Label1_Change(host, p); });
    }
};

TEST(OpenRequest, OpensOnlyAnExistingPlanFile) {
    testing_support::GuiApp app;
    RequestedEditor e;
    EXPECT_EQ(fs::status(e.instance.folder()).permissions() & fs::perms::all, fs::perms::owner_all);
    WriteFile(e.dir / "plans" / "家 1.jxz", "plan");
    WriteFile(e.dir / "plans" / "notes.txt", "text");
    fs::create_directories(e.dir / "plans" / "folder.jxz");
    SendFromPeer(e.instance, OpenRequestLine(e.dir / "plans" / "notes.txt"));
    SendFromPeer(e.instance, OpenRequestLine(e.dir / "plans" / "missing.jxz"));
    SendFromPeer(e.instance, OpenRequestLine(e.dir / "plans" / "folder.jxz"));
    SendFromPeer(e.instance, "open not a url");
    EXPECT_TRUE(e.opened.empty());
    SendFromPeer(e.instance, OpenRequestLine(e.dir / "plans" / "家 1.jxz"));
    EXPECT_EQ(e.opened, std::vector<fs::path>{e.dir / "plans" / "家 1.jxz"});
    EXPECT_TRUE(e.prompt.shown.empty());
    SendFromPeer(e.instance, "raise");
    EXPECT_EQ(e.raised, 1);
    EXPECT_TRUE(e.instance.RequestRaise());
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(e.raised, 2);
}

TEST(OpenRequest, ABusyEditorRefusesWithTheMessage) {
    testing_support::GuiApp app;
    RequestedEditor e;
    WriteFile(e.dir / "a.jxz", "plan");
    e.busy = true;
    SendFromPeer(e.instance, OpenRequestLine(e.dir / "a.jxz"));
    EXPECT_TRUE(e.opened.empty());
    ASSERT_EQ(e.prompt.shown.size(), 1u);
    EXPECT_EQ(e.prompt.shown[0].text, "作業中のため図面読み込みはできません。");
    EXPECT_EQ(e.prompt.shown[0].icon, platform::PromptIcon::Warning);
}

// A line longer than a request may be is dropped with its connection, and what it hides is no request.
TEST(OpenRequest, AnOverlongLineIsNoRequest) {
    testing_support::GuiApp app;
    RequestedEditor e;
    SendFromPeer(e.instance, std::string(platform::SingleInstance::kMaxRequestBytes + 10, 'x') + "\nraise");
    EXPECT_EQ(e.raised, 0);
}

}  // namespace
