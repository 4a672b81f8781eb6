// The Help menu's documents through a fake desktop: the manual only when a PDF program is known, files
// handed over as one file URL however the program folder is spelt, the empty home page never opened.
#include "peers/help_menu.h"

#include <gtest/gtest.h>

#include <QUrl>

#include "peers/fake_desktop.h"
#include "support/gui_app.h"
#include "support/scripted_prompt.h"

namespace {

// The help commands are judged by what the fake desktop's opener logged, and this gives the one
// entry expected for a file: its fully encoded URL, where a blank becomes %20, and the "---" that
// ends a call. `KnowPdf` and `KnowHtml` decide whether a viewer or a browser is known, and a new
// `FakeDesktop` forgets both. Where nothing should open, the tests wait only 300 ms.
std::string FileUrlLine(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string()))
               .toString(QUrl::FullyEncoded)
               .toStdString() +
           "\n---\n";
}

TEST(HelpMenu, TheManualNeedsAPdfProgram) {
    testing_support::GuiApp app;
    peers_testing::FakeDesktop desktop;
    testing_support::ScriptedPrompt prompt;
    peers::mneHelpMokuji_Click(prompt, desktop.dir / "program folder");
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "PDFファイルを開くことができませんでした。");
    EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::None);
    EXPECT_EQ(desktop.Opened(300), "");
}

TEST(HelpMenu, AFolderWithABlankGoesAsOneFileUrl) {
    testing_support::GuiApp app;
    peers_testing::FakeDesktop desktop;
    desktop.KnowPdf();
    testing_support::ScriptedPrompt prompt;
    // The blank and the Japanese folder name both need encoding; split at the blank, the path
    // would fill two lines of the log.
    const std::filesystem::path folder = desktop.dir / "program folder";
    peers::mneHelpMokuji_Click(prompt, folder);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(desktop.Opened(), FileUrlLine(folder / "ヘルプ" / "manual1.pdf"));
}

TEST(HelpMenu, PagesOpenOnlyWhenABrowserIsKnown) {
    testing_support::GuiApp app;
    // No test creates this folder: the opener only writes down its argument.
    const std::filesystem::path folder = "/opt/kest rum";
    {
        peers_testing::FakeDesktop desktop;
        EXPECT_FALSE(peers::BrowserKnown());
        peers::mnuHelpCmd_Click(folder);
        EXPECT_EQ(desktop.Opened(300), "");
    }
    {
        peers_testing::FakeDesktop desktop;
        desktop.KnowHtml();
        EXPECT_TRUE(peers::BrowserKnown());
        peers::mnuHelpCmd_Click(folder);
        EXPECT_EQ(desktop.Opened(), FileUrlLine(folder / "help.html"));
    }
    {
        peers_testing::FakeDesktop desktop;
        // A browser is known here, so its absence cannot be why nothing opens.
        desktop.KnowHtml();
        peers::mnuToTavrinHome_Click();
        EXPECT_EQ(desktop.Opened(300), "");
    }
    {
        peers_testing::FakeDesktop desktop;
        // No browser is known in this block, yet the file is handed over: this command does not
        // ask for one.
        peers::mnuHelpKeyword_Click(folder);
        EXPECT_EQ(desktop.Opened(), FileUrlLine(folder / "Help.hlp"));
    }
}

}  // namespace
