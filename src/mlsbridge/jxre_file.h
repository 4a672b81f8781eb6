#pragma once
// The listing network's exchange file: a plan file behind a 16-byte header (an ignored 16-bit value,
// the payload length, "jxreFile" and two ignored bytes), and its conversion into a plan file beside it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace mlsbridge {

namespace fs = std::filesystem;

inline constexpr std::size_t kJxreHeaderSize = 16;
inline constexpr std::string_view kJxreSignature = "jxreFile";

// Reason and result texts, as the log shows them.
inline constexpr std::string_view kNotJxreFile = "このファイルはレインズ図面ファイルではありません。";
inline constexpr std::string_view kUnexpectedBuffers =
    "ファイルの読み込み中に予期せぬエラーが発生しました。(1)";
inline constexpr std::string_view kUnexpectedRead = "ファイルの読み込み中に予期せぬエラーが発生しました。(2)";
inline constexpr std::string_view kDamagedFile = "ファイルが破損しています。";
inline constexpr std::string_view kWriteFailed = "ファイルの書き込みに失敗しました。";
inline constexpr std::string_view kConvertFailed = "変換に失敗しました。";
inline constexpr std::string_view kReplaceFailed = "ファイルの上書きに失敗しました。";
inline constexpr std::string_view kConvertSucceeded = "変換に成功しました｡";

// Checks the exchange file at source and writes its payload over the start of target, an existing
// file the caller made. The error's message is the reason text of the step that failed. Only a
// regular file is read, never through a link; nothing is written before the header passed.
platform::Status UnwrapJxreFile(const fs::path& source, const fs::path& target);

// The plan file to make for an exchange file: a.jxre gives a.jxz, else a(1).jxz, a(2).jxz... (a
// folder, or a link, of that name counts as taken).
fs::path MakeUniqueJxzName(const fs::path& source);

struct ConvertResult {
    bool ok = false;
    std::string text;  // the log's result text: one line, or two joined by CR LF
};

// Converts one exchange file in place: its payload becomes a plan file under a free name in the same
// folder, and only then is the exchange file removed.
ConvertResult ConvertJxreFile(const fs::path& source);

}  // namespace mlsbridge
