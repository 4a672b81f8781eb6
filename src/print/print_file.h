#pragma once
// The file a print without a print queue writes: a PDF named after the plan, and how it is put in
// place. Qt writes the job into a folder of the run's own; the finished file, its text map mended,
// then replaces the target by one rename, so that it is made with the user's umask and a link at
// the name is replaced, never written through.
#include <filesystem>
#include <string>

#include "platform/result.h"

namespace print {

// Beside the plan's file and named after it; a plan never saved is "新規.pdf" in the documents folder.
std::filesystem::path DefaultPrintFile(const std::filesystem::path& planFile,
                                       const std::filesystem::path& documents);

// The PDF Qt wrote at `written` made the file at target.
platform::Status PlacePrintedPdf(const std::filesystem::path& written, const std::filesystem::path& target);

}  // namespace print
