#pragma once
// The log of a conversion run: every entry goes to the window text, which keeps under 16,384
// characters by dropping its oldest lines, and to Convert.log in the program folder, which keeps every
// entry of the latest run (CP932, CR LF, each entry followed by an empty line).
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace mlsbridge {

namespace fs = std::filesystem;

inline constexpr std::string_view kConvertLogName = "Convert.log";
// The window's text stays below this many characters (UTF-16 units, as the box counts them).
inline constexpr std::size_t kLogWindowLimit = 16384;

// Appends line to the window text, first dropping whole lines from its front while the two together
// would reach the limit.
void AppendToWindowText(std::string& windowText, std::string_view line);

// A path as the window and the log show it: its bytes read as UTF-8, '?' for what is no UTF-8 or has
// no CP932 character.
std::string PathText(const fs::path& path);

class ConvertLog {
  public:
    // A new run: the entries and the window text start empty.
    void Open();
    // One entry: text + CR LF in the window, and as one text line in the file.
    void Append(std::string_view text);
    // Replaces programFolder/Convert.log with this run's entries.
    platform::Status Close(const fs::path& programFolder);

    const std::string& WindowText() const { return window_; }

  private:
    std::string file_;  // CP932
    std::string window_;
    bool open_ = false;
};

}  // namespace mlsbridge
