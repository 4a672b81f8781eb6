/*
 * Collects a run's entries in memory, once as UTF-8 for the window and once as CP932 for the file.
 * Open empties both buffers, Append adds to both, and the file is written in one go by Close, so
 * nothing reaches the disk before that.
 */
#include "mlsbridge/convert_log.h"

#include "platform/atomic_file.h"
#include "platform/text_codec.h"

namespace mlsbridge {

using platform::Utf16Length;

void AppendToWindowText(std::string& windowText, std::string_view line) {
    const std::size_t lineLength = Utf16Length(line);
    std::size_t length = Utf16Length(windowText);
    std::size_t cut = 0;
    // With 16,000 units held and 400 coming, lines go until at most 15,983 remain. cut only moves
    // forward, so the text is erased once, after the loop.
    while (cut < windowText.size() && length + lineLength >= kLogWindowLimit) {
        const std::size_t lf = windowText.find('\n', cut);
        const std::size_t next = lf == std::string::npos ? windowText.size() : lf + 1;
        length -= Utf16Length(std::string_view(windowText).substr(cut, next - cut));
        cut = next;
    }
    windowText.erase(0, cut);
    windowText += line;
}

std::string PathText(const fs::path& path) {
    const std::string& bytes = path.native();
    std::string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t n = b < 0x80             ? 1
                        : (b & 0xE0) == 0xC0 ? 2
                        : (b & 0xF0) == 0xE0 ? 3
                        : (b & 0xF8) == 0xF0 ? 4
                                             : 0;
        bool valid = n > 0 && i + n <= bytes.size();
        for (std::size_t k = 1; valid && k < n; ++k)
            valid = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        // C0 and C1 could only begin overlong forms of ASCII characters, which are no UTF-8.
        if (valid && n == 2) valid = b >= 0xC2;
        if (valid) {
            text.append(bytes, i, n);
            i += n;
        } else {
            text += '?';
            // Only the one byte is skipped, so a valid character right behind a broken one is
            // still read.
            ++i;
        }
    }
    return platform::FromCp932(platform::ToCp932(text));
}

void ConvertLog::Open() {
    file_.clear();
    window_.clear();
    open_ = true;
}

void ConvertLog::Append(std::string_view text) {
    const std::string line = std::string(text) + "\r\n";
    // Written as a line of its own, the entry's CR LF leaves an empty line after it.
    file_ += platform::ToCp932(line) + "\r\n";
    AppendToWindowText(window_, line);
}

platform::Status ConvertLog::Close(const fs::path& programFolder) {
    open_ = false;
    return platform::AtomicSaveBytes(programFolder / kConvertLogName, file_);
}

}  // namespace mlsbridge
