/*
 * Names the PDF of a print, and puts a finished one in place by reading it whole, mending it in
 * memory and saving the bytes at the target.
 */
#include "print/print_file.h"

#include "platform/atomic_file.h"
#include "print/pdf_text_map.h"

namespace print {
namespace {

// The caption of a plan never saved.
constexpr const char* kUnsavedName = "新規";

}  // namespace

std::filesystem::path DefaultPrintFile(const std::filesystem::path& planFile,
                                       const std::filesystem::path& documents) {
    if (planFile.empty() || !planFile.has_stem()) return documents / (std::string(kUnsavedName) + ".pdf");
    std::filesystem::path pdf = planFile;
    // Only the last extension is exchanged: "a.b.x" becomes "a.b.pdf".
    pdf.replace_extension(".pdf");
    return pdf;
}

platform::Status PlacePrintedPdf(const std::filesystem::path& written, const std::filesystem::path& target) {
    platform::Result<std::string> bytes = platform::ReadWholeFile(written);
    if (!bytes) return bytes.error();
    // The outcome is dropped on purpose: the bytes are saved either way.
    static_cast<void>(MendPdfTextMaps(bytes.value()));
    return platform::AtomicSaveBytes(target, bytes.value());
}

}  // namespace print
