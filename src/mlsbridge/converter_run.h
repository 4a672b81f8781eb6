#pragma once
// One run of the converter without its windows: the search over the chosen roots, and the conversion
// of the confirmed files with their log.
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "mlsbridge/convert_log.h"
#include "mlsbridge/file_search.h"
#include "mlsbridge/fixed_drives.h"

namespace mlsbridge {

namespace fs = std::filesystem;

enum class SearchScope { AllFixedDrives, OneFolder };

inline constexpr std::string_view kAllSearchQuestion =
    "全検索には時間を要する場合があります。\r\n検索を開始しますか？";
inline constexpr std::string_view kNotFixedDrive =
    "ローカルの固定ディスク以外のフォルダを指定する事はできません。";
inline constexpr std::string_view kNoSuchFolder = "指定されたフォルダが見つかりません。";

// The exchange files of every fixed drive, or of the one folder, in search order.
std::vector<fs::path> SearchJxreFiles(SearchScope scope, const fs::path& folder, const FixedDrives& drives,
                                      const FolderObserver& observer = {});

// The log's entry for one file: the path between single quotes, a blank and the result text.
std::string ConvertLogEntry(const fs::path& path, std::string_view resultText);

// Converts each file in order and logs each result; `logged` is told after each entry (the window
// shows the log as it grows). Convert.log is replaced at the end; its failure is handed back.
platform::Status ConvertListedFiles(const std::vector<fs::path>& files, ConvertLog& log,
                                    const fs::path& programFolder, const std::function<void()>& logged = {});

}  // namespace mlsbridge
