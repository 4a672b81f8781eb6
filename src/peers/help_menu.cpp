/*
 * Passes each Help item to the desktop's opener. The manual and the web pages first ask whether a
 * program for their file type is known; only the manual tells the user when there is none, and the
 * help file is handed over without asking.
 */
#include "peers/help_menu.h"

#include "platform/desktop.h"

namespace peers {

bool BrowserKnown() {
    return !platform::DefaultApplicationFor(".html").empty();
}

void mneHelpMokuji_Click(platform::Prompt& prompt, const std::filesystem::path& programFolder) {
    if (platform::DefaultApplicationFor(".pdf").empty()) {
        prompt.Message("PDFファイルを開くことができませんでした。", platform::PromptIcon::None);
        return;
    }
    platform::OpenLocalFile(programFolder / "ヘルプ" / "manual1.pdf");
}

void mnuHelpCmd_Click(const std::filesystem::path& programFolder) {
    if (BrowserKnown()) platform::OpenLocalFile(programFolder / "help.html");
}

void mnuHelpKeyword_Click(const std::filesystem::path& programFolder) {
    platform::OpenLocalFile(programFolder / "Help.hlp");
}

void mnuToTavrinHome_Click() {
    if (BrowserKnown()) platform::OpenWebAddress(kHomePageAddress);
}

}  // namespace peers
