#pragma once
// What lands on the sheet when it is dropped: a part or an image from the library pane's browser,
// centred on the drop point and selected alone, or a picture from another program, hung from its
// top-left corner at the drop point and not selected. A drop that adds nothing takes no undo point.
#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

// A picture's size in sheet units (twips of paper), from its pixels and resolution (96 dpi when it
// keeps none).
struct PictureSize {
    double width = 0;
    double height = 0;
};
PictureSize PictureSheetSize(const QImage& picture);

// The landing rectangle of an item of width × height centred on the pointer.
struct LandingRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
LandingRect LandingRectAt(float x, float y, double width, double height);

// A part file of the library: loaded into a scratch layer and, when that succeeds, copied in
// selected with its extent centred on (x, y), width × height as the browser measured it.
bool DropLibraryPart(SheetPointerWindow& pw, const std::string& path, float x, float y, double width,
                     double height);
// A library image, centred on (x, y) and selected alone.
bool DropLibraryImage(SheetPointerWindow& pw, const std::string& path, const QImage& picture, float x,
                      float y);

// Of the files another program dropped only the first counts, and only when the text after the last
// "." of its path is bmp, jpg or jpeg in any case.
std::optional<std::string> AcceptedPictureFile(const std::vector<std::string>& files);
// A picture from another program at (x, y); the selection stays as it was.
bool DropForeignPicture(SheetPointerWindow& pw, const QImage& picture, const std::string& path, float x,
                        float y);
// The first accepted file read through the capped reader; a picture that cannot be read shows the
// error. False when nothing was added.
bool DropForeignFile(SheetPointerWindow& pw, const std::vector<std::string>& files, float x, float y);

inline constexpr std::string_view kInvalidPicture = "Invalid picture";

}  // namespace sheet_editor
