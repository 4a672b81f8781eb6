#pragma once
// The plan as a picture file: the image drawn by the selected size option, and its file written as
// the selected type says (EMF through the metafile export). Usable without a window: the batch and
// link exports drive it with options set in code. The plan window's command "kBitmap" opens the
// window lent to the registry on a copy of the plan without its generated walls, columns and outlines.
#include <QImage>
#include <QSize>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/editor.h"
#include "editor/plugins.h"
#include "platform/result.h"
#include "print/image_export_options.h"
#include "print/image_sizes.h"
#include "print/metafile_export.h"

namespace print {

// The plan the exports draw: a copy of the open plan less the generated walls, columns and outlines
// of layers 7 to 9, which the open plan keeps.
std::unique_ptr<model::Plan> ExportCopy(const model::Plan& plan);

// The display options of an export of one floor.
MetaFileOptions ExportDisplay(const ImageExportOptions& o, int16_t floor);

// The picture of the selected size option; a mobile preset's file comes with it.
struct DrawnPicture {
    QImage image;
    std::optional<MobilePicture> mobile;
};
DrawnPicture DrawBySize(const ImageSizeInputs& in, const ImageExportOptions& o, int16_t floor);

// The preview's picture in a side x side box: the typed size's proportions when that size is selected
// and typed as two sizes the boxes take, else the whole box.
QSize PreviewPixels(const ImageExportOptions& o, int32_t side);

// What a save reports as it goes; each answers false to stop.
struct SaveProgress {
    std::function<bool()> drawn;       // after the drawing
    std::function<bool(int)> written;  // percentage written
};

// Draws and writes the floor to target (its name already fixed for the type). A stop leaves no file
// and an existing target as it was.
struct SaveResult {
    bool stopped = false;
    platform::Status status;
};
// draw: the picture of a mode without a floor (the perspective, an elevation); none draws the floor.
SaveResult SavePicture(const ImageSizeInputs& in, const ImageExportOptions& o, int16_t floor,
                       const std::filesystem::path& target, const SaveProgress& progress = {},
                       const std::function<DrawnPicture()>& draw = {});

// The export window, lent by the forms.
class ImageExportWindow {
  public:
    virtual ~ImageExportWindow() = default;
    // Shows the window modally for the floor (1 to 3) and returns when it is closed.
    virtual void ShowForFloor(const ImageSizeInputs& in, int16_t floor) = 0;
    // The screen's pixels per inch, which the pictures are drawn and written at.
    virtual double ScreenDpi() const = 0;
};

// The image export of the plan window's current floor.
void CmdImageExport(editor::Editor& e, editor::Plugins& plugins);

}  // namespace print
