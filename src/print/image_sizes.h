#pragma once
// The floor plan drawn at an output size on the hidden work picture: at the screen's 1:100 scale times
// a factor (at most 2048 pixels each way), fitted and centred into a given number of pixels, or for a
// mobile preset three times larger, reduced and encoded under a file-size limit. The display settings
// are the export's for the drawing and as before afterwards, except that columns stay shown.
#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas_painter.h"
#include "print/metafile_export.h"

namespace print {

// The picture every image is drawn on before it is taken, made on first use.
struct WorkPicture {
    platform::ImageCanvas& Canvas(QSize size, double dpi);
    std::unique_ptr<platform::ImageCanvas> canvas;
    double dpi = 0;
};

// What the size routines read besides the options.
struct ImageSizeInputs {
    const MetaFileInputs& metafile;
    WorkPicture& work;
    double screenDpi = 96;
};

// The plan frame of an export of one floor: every floor's extents (the exterior when shown) with a
// 200 mm margin, grown to 2,500 mm around the floor's rooms layer when dimensions are shown.
struct PlanFrame {
    bool found = false;
    double left = 0, top = 0, width = 0, height = 0;
};
PlanFrame HeimenFrame(const MetaFileInputs& in, const MetaFileOptions& options);

// w x h rounded, the proportions kept so that neither side is above 2048.
QSize LimitedPixels(double w, double h);

// Pixels of the frame at the screen's 1:100 times factor, the larger side at most 2048.
QSize ScaledPixels(const PlanFrame& frame, double factor, double dpi);

// The user scale that fits the frame into width x height pixels and centres it.
struct UserScale {
    double left = 0, top = 0, width = 0, height = 0;
};
UserScale FittedScale(const PlanFrame& frame, int32_t width, int32_t height);

// Draws the floor into the work picture: scaled (width or height below 1) or fitted; false when the
// floor is not 1 to 3 or the plan holds nothing.
bool MakePrinterSizeHeimenToWork(const ImageSizeInputs& in, const MetaFileOptions& options, double factor,
                                 int32_t width = 0, int32_t height = 0);
// The plan at the screen's 1:100 times factor; null when nothing was drawn.
QImage MakePrinterSizeHeimen(const ImageSizeInputs& in, const MetaFileOptions& options, double factor);
// A w x h picture holding the plan fitted and centred (white when the plan holds nothing).
QImage MakeSizeHeimen(const ImageSizeInputs& in, const MetaFileOptions& options, int32_t w, int32_t h);

// The mobile presets' file limits, in hundreds of bytes.
int32_t MobileLimit(int16_t sizeOption);

// A mobile preset's picture and its file, searched in memory: the first quality factor from 2 up
// whose file is under 100 x limit bytes, else the worst.
struct MobilePicture {
    QImage image;
    std::string file;
    int slider = 0;
};
MobilePicture MakeSizeHeimenForKeitai(const ImageSizeInputs& in, const MetaFileOptions& options, int32_t w,
                                      int32_t h, int32_t limit);
MobilePicture SearchMobileQuality(const QImage& image, int32_t limit, double dpi);

}  // namespace print
