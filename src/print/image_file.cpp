/*
 * Encodes a picture as JPEG or BMP bytes, settles the file type and name from the chosen path, and
 * writes the bytes out with progress. Encoding finishes in memory first, so a failure there
 * touches no file. The writing goes through AtomicSave and can be stopped after each piece.
 */
#include "print/image_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/atomic_file.h"

namespace print {
namespace {

constexpr size_t kPieces = 20;
constexpr double kMetresPerInch = 0.0254;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool IsJpegEnding(const std::string& ext) {
    return ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

int JpegQuality(int factor) {
    // Factor 2 gives 100, 128 gives 50 and 254 gives 0.
    return static_cast<int>(std::lround(100.0 - (factor - 2) * 100.0 / 252.0));
}

platform::Result<std::string> EncodePicture(const QImage& image, FileType type, int factor, double dpi) {
    if (image.isNull()) return platform::Error("there is no picture to write");
    // Both writers take 32-bit pixels without alpha as 24-bit colour; the picture is copied only when
    // it holds alpha or another resolution.
    QImage picture = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image;
    // 96 dpi becomes 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / kMetresPerInch));
    if (picture.dotsPerMeterX() != dotsPerMetre) picture.setDotsPerMeterX(dotsPerMetre);
    if (picture.dotsPerMeterY() != dotsPerMetre) picture.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, type == FileType::Jpg ? "jpeg" : "bmp");
    if (type == FileType::Jpg) writer.setQuality(JpegQuality(factor));
    if (!writer.write(picture))
        return platform::Error("the picture could not be encoded: " + writer.errorString().toStdString());
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

FileType TypeOfChosenName(const std::filesystem::path& chosen, FileType selected) {
    if (selected == FileType::Emf) return selected;
    const std::string ext = Lower(chosen.extension().string());
    // plan.BMP chosen with Jpg selected is saved as Bmp; an unknown ending keeps the selected
    // type.
    if (IsJpegEnding(ext)) return FileType::Jpg;
    if (ext == ".bmp") return FileType::Bmp;
    return selected;
}

std::filesystem::path PictureTarget(const std::filesystem::path& chosen, FileType type) {
    const std::string ext = Lower(chosen.extension().string());
    if (type == FileType::Jpg && IsJpegEnding(ext)) return chosen;
    const char* own = type == FileType::Jpg ? ".jpg" : type == FileType::Bmp ? ".bmp" : ".emf";
    if (ext == own) return chosen;
    std::filesystem::path target = chosen;
    // Replaces whatever follows the last dot: plan.v2 becomes plan.jpg for Jpg.
    target.replace_extension(own);
    return target;
}

platform::Status WritePictureFile(const std::filesystem::path& target, const std::string& bytes,
                                  const std::function<bool(int)>& progress) {
    bool stopped = false;
    platform::Status written = platform::AtomicSave(target, [&](std::FILE* f) {
        // Rounded up, so there are at most 20 pieces: 1001 bytes go out as 19 of 51 and one of 32.
        // The minimum of 1 keeps the step above zero; empty bytes skip the loop and report no
        // progress.
        const size_t piece = std::max<size_t>(1, (bytes.size() + kPieces - 1) / kPieces);
        for (size_t at = 0; at < bytes.size(); at += piece) {
            const size_t n = std::min(piece, bytes.size() - at);
            if (std::fwrite(bytes.data() + at, 1, n, f) != n) return false;
            if (progress && !progress(static_cast<int>((at + n) * 100 / bytes.size()))) {
                // The callback returns false for a stop and for a failed write alike, so the flag
                // tells them apart afterwards. A stop at 100 percent still counts.
                stopped = true;
                return false;
            }
        }
        return true;
    });
    if (stopped) return platform::Error("the writing of " + target.string() + " was stopped");
    return written;
}

}  // namespace print
