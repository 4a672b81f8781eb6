#pragma once
// The desktop services the package uses: the trash, the default application of a file type, opening
// documents, starting programs, the font families and the kind of drive a path lies on.
#include <QUrl>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace platform {

// Moves a file or folder to the user's trash, whose folders are made when missing; the error says why
// not, and the file stays where it was.
Status MoveToTrash(const std::filesystem::path& path);

// The program the desktop opens files of this extension (".pdf") with, or "" when none is known.
std::string DefaultApplicationFor(std::string_view extension);

// Opens a local file or folder with the desktop's default application; the path is never read as a
// web address, whatever it holds ("a://b" is a folder "a:" and a name "b").
bool OpenLocalFile(const std::filesystem::path& path);
// Opens an http or https address in the browser; any other address, a local one included, is refused.
bool OpenWebAddress(std::string_view address);
// The addresses the two hand to the desktop; the web one is empty when refused.
QUrl LocalFileUrl(const std::filesystem::path& path);
QUrl WebAddressUrl(std::string_view address);

// Starts a program with an argument vector (never through a shell); false when it cannot start.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);

// The font families the system can draw with, in the font database's order.
std::vector<std::string> SystemFontFamilies();

enum class DriveType {
    Unknown = 0,
    NoRootDirectory = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6
};
// What the Windows drive type would say of the filesystem holding path.
DriveType DriveTypeOf(const std::filesystem::path& path);

}  // namespace platform
