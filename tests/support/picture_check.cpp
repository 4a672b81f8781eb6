/*
 * Compares a drawn image with a stored reference, pixel by pixel, and reports a mismatch as a
 * failed assertion that carries its reason. MatchesPicture clears the results of an earlier run,
 * brings both images to one pixel format and counts the pixels beyond the tolerance. On failure it
 * writes the image, and where the sizes agree also a map of the differences.
 */
#include "support/picture_check.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// The largest single channel difference, not a sum: (10, 20, 30) against (12, 20, 25) with equal
// alpha gives 5.
int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// The reference faint in grey, so that the red differing pixels show where they lie.
QImage DiffPicture(const QImage& picture, const QImage& reference, int channel) {
    // Both images must have the same size, since the picture is read at the reference's
    // coordinates.
    QImage diff(reference.size(), QImage::Format_RGB32);
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb r = reference.pixel(x, y);
            // Squeezes grey 0 to 255 into 192 to 255, so even black areas of the reference stay
            // pale beside the red.
            const int faint = 192 + qGray(r) / 4;
            diff.setPixel(x, y,
                          ChannelDifference(picture.pixel(x, y), r) > channel ? qRgb(255, 0, 0)
                                                                              : qRgb(faint, faint, faint));
        }
    return diff;
}

// The format is named outright, so it does not depend on the file's extension.
bool Save(const QImage& image, const fs::path& file) {
    return image.save(QString::fromStdString(file.string()), "PNG");
}

}  // namespace

::testing::AssertionResult MatchesPicture(const QImage& image, const std::string& reference,
                                          PictureTolerance tolerance) {
    const fs::path source = fs::path(KEST_PICTURE_REFERENCES) / reference;
    const fs::path mismatch = fs::path(KEST_PICTURE_MISMATCHES) / reference;
    // Works on a copy of the path: rooms.png becomes rooms.out.png in the same folder.
    const fs::path out = fs::path(mismatch).replace_extension(".out.png");
    const fs::path diffFile = fs::path(mismatch).replace_extension(".diff.png");
    std::error_code ignored;
    // Removed before comparing, so a passing run leaves no outdated mismatch files behind.
    fs::remove(out, ignored);
    fs::remove(diffFile, ignored);

    const QImage picture = image.convertToFormat(QImage::Format_ARGB32);
    const QImage expected =
        QImage(QString::fromStdString(source.string())).convertToFormat(QImage::Format_ARGB32);
    std::ostringstream why;
    QImage diff;
    // A reference that is missing or cannot be decoded loads as a null image, which stays null
    // through the conversion.
    if (expected.isNull()) {
        why << "no reference picture " << source;
    } else if (expected.size() != picture.size()) {
        why << reference << " is " << expected.width() << " x " << expected.height() << ", the picture "
            << picture.width() << " x " << picture.height();
    } else {
        int differing = 0;
        int largest = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const int d = ChannelDifference(picture.pixel(x, y), expected.pixel(x, y));
                largest = std::max(largest, d);
                // Adds 1 or 0; a difference equal to the tolerance still passes.
                differing += d > tolerance.channel;
            }
        if (differing <= tolerance.pixels) return ::testing::AssertionSuccess();
        why << reference << ": " << differing << " pixels differ by more than " << tolerance.channel
            << " (at most " << tolerance.pixels << " may), the largest channel difference " << largest;
        diff = DiffPicture(picture, expected, tolerance.channel);
    }
    // An error here is ignored: the saves then fail, and the message leaves out the paths.
    fs::create_directories(out.parent_path(), ignored);
    if (Save(picture, out)) why << "; the picture is " << out;
    // The map is null when the reference is missing or has another size, and then only the picture
    // is written.
    if (!diff.isNull() && Save(diff, diffFile)) why << ", its differences " << diffFile;
    return ::testing::AssertionFailure() << why.str();
}

}  // namespace testing_support
