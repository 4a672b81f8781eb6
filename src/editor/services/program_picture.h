#pragma once
// A picture the catalogues name, found in the program folder: the floor texture of a new room, the
// picture of a fitting.
#include <filesystem>
#include <optional>
#include <string_view>

namespace editor {

struct Editor;

// A picture name from the catalogue as a file of the program folder: only a bare name that exists
// there; a name with a folder, a drive or ".." gives none.
std::optional<std::filesystem::path> ProgramFolderPicture(const Editor& e, std::string_view name);

}  // namespace editor
