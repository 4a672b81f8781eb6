#pragma once
// The picture files of the image export: JPEG with the quality factor of the slider or a 24-bit
// Windows bitmap, both at the screen's pixels per inch, encoded in memory and written through a
// temporary file in the target's folder that is renamed over the target only when all was written.
#include <QImage>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/result.h"
#include "print/image_export_options.h"

namespace print {

// The imaging factor 2 (best) ... 254 as a quality of 0 to 100.
int JpegQuality(int factor);

// The picture as the bytes of its file; JPEG takes the quality factor.
platform::Result<std::string> EncodePicture(const QImage& image, FileType type, int factor, double dpi);

// The format of a chosen name with a type selected: a picture name's own ending decides between JPEG
// (".jpg", ".jpeg", in any case) and bitmap (".bmp"); any other name, and every name with EMF
// selected, takes the selected type.
FileType TypeOfChosenName(const std::filesystem::path& chosen, FileType selected);

// The name the file type writes: ".jpg" and ".jpeg" are JPEG names, ".bmp" and ".emf" the others';
// any other ending is replaced by the type's, and a name without one gets it.
std::filesystem::path PictureTarget(const std::filesystem::path& chosen, FileType type);

// The bytes written in pieces; `progress` hears the percentage after each piece and stops the write by
// answering false, which leaves no file and an existing target as it was.
platform::Status WritePictureFile(const std::filesystem::path& target, const std::string& bytes,
                                  const std::function<bool(int)>& progress = {});

}  // namespace print
