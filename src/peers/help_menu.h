#pragma once
// The Help menu's documents: the manual in the PDF viewer, the help page and the help file through
// the desktop, and the firm's home page in the browser. Files are handed over as file URLs, so no
// blank or sign in the program folder's path reaches a command line.
#include <filesystem>
#include <string_view>

#include "platform/prompt.h"

namespace peers {

// The firm's home page: none in this edition, so its item opens nothing.
inline constexpr std::string_view kHomePageAddress = "";

// "マニュアル": the manual when a program for PDF files is known, else the message.
void mneHelpMokuji_Click(platform::Prompt& prompt, const std::filesystem::path& programFolder);
// "ヘルプ": the help page, when a program for web pages is known.
void mnuHelpCmd_Click(const std::filesystem::path& programFolder);
// "ｷｰﾜｰﾄﾞで検索": the help file, to the desktop's program for it.
void mnuHelpKeyword_Click(const std::filesystem::path& programFolder);
// The home page's item: the home page, when a program for web pages is known.
void mnuToTavrinHome_Click();
// Whether a program for web pages is known (the Help menu then enables the home page's item).
bool BrowserKnown();

}  // namespace peers
