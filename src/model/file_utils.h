#pragma once
// Helpers around file names, paths and the desktop shell, shared by the editor and the launcher.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/app.h"
#include "platform/prompt.h"
#include "platform/result.h"

namespace model {

// Paths here are native ('/'-separated); names read from files are converted before they reach them.
std::string FolderOfPath(std::string_view path);          // "/a/b.txt" -> "/a"; "b.txt" -> ""; "/" -> "/"
std::string PathWithoutExtension(std::string_view path);  // "/a/b.txt" -> "/a/b"
std::string FileNameOfPath(std::string_view path);        // "/a/b.txt" -> "b.txt"
std::string ExtensionOfPath(std::string_view path);       // "/a/b.txt" -> ".txt"; "" when none
bool FileExists(std::string_view path);                   // files and folders

// CP932 bytes to text, cut at the first NUL.
std::string AnsiBufferToString(const char* bytes, std::size_t length);

// Creates an empty, uniquely named file in folder; "" on failure.
std::string MakeTempFileName(std::string_view folder, std::string_view prefix);

// The error says why the file or folder is not in the trash; it then stays where it was.
platform::Status DeleteToRecycleBin(std::string_view path);

// False, after telling the user which characters are refused, when name holds one of \/:,;*?"<>|.
bool CheckFileNameChars(std::string_view name, platform::Prompt& prompt);

// The font names for font boxes, read once per run; "@" (vertical) names only when asked for.
std::vector<std::string> FillFontList(App& app, bool includeVertical);

std::string TrimAtNull(std::string_view text);

// 1-based position of find in text from start (1-based), 0 when absent. compare 0 is exact, any
// other value ignores case.
int InStrNoCase(std::string_view text, std::string_view find);
int InStrNoCase(int start, std::string_view text, std::string_view find);
int InStrNoCase(int start, std::string_view text, std::string_view find, int compare);

}  // namespace model
