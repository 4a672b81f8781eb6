/*
 * Turns a catalogue name into a path only if it has no separator or colon, resolves under the
 * program folder and is a regular file there.
 */
#include "editor/services/program_picture.h"

#include <system_error>

#include "editor/editor.h"
#include "platform/paths.h"

namespace editor {

std::optional<std::filesystem::path> ProgramFolderPicture(const Editor& e, std::string_view name) {
    if (name.empty() || name.find_first_of("\\/:") != std::string_view::npos) return std::nullopt;
    std::optional<std::filesystem::path> path = platform::ResolveUnder(e.app.programFolder, name);
    // With an error code the file test returns false on failure instead of throwing, so that also
    // gives nullopt.
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    return path;
}

}  // namespace editor
