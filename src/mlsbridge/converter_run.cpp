/*
 * Finds the files to convert and converts a list of them in order, logging one entry per file. The
 * search and the conversion are separate calls joined by the list of paths.
 */
#include "mlsbridge/converter_run.h"

#include "mlsbridge/jxre_file.h"

namespace mlsbridge {

std::vector<fs::path> SearchJxreFiles(SearchScope scope, const fs::path& folder, const FixedDrives& drives,
                                      const FolderObserver& observer) {
    const std::vector<fs::path> roots =
        scope == SearchScope::AllFixedDrives ? drives.FixedDriveRoots() : std::vector<fs::path>{folder};
    // A search of all drives has each drive as a root of its own, so entering mounts could list a
    // file twice.
    const MountCrossing mounts = scope == SearchScope::AllFixedDrives ? MountCrossing::StayOnRootFileSystem
                                                                      : MountCrossing::EnterMounts;
    std::vector<fs::path> found;
    for (const fs::path& root : roots) FindFilesInTree(kJxrePattern, root, found, observer, mounts);
    return found;
}

std::string ConvertLogEntry(const fs::path& path, std::string_view resultText) {
    return "'" + PathText(path) + "' " + std::string(resultText);
}

// Each result's text is logged and the loop goes on whatever it says; the returned status tells
// only whether the log was saved.
platform::Status ConvertListedFiles(const std::vector<fs::path>& files, ConvertLog& log,
                                    const fs::path& programFolder, const std::function<void()>& logged) {
    log.Open();
    for (const fs::path& file : files) {
        const ConvertResult result = ConvertJxreFile(file);
        log.Append(ConvertLogEntry(file, result.text));
        if (logged) logged();
    }
    return log.Close(programFolder);
}

}  // namespace mlsbridge
