#pragma once
// The perspective and the elevation of the image export at an output size, rendered on the hidden work
// picture: the perspective at the view picture's size times a factor, the elevation of a side at the
// screen's 1:100 times a factor, each at most 2048 pixels each way; and the size options of the two
// modes, which reach the plan's routines where they have no size of their own.
#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>

#include "model/plan.h"
#include "print/elevation_renderer.h"
#include "print/image_export.h"
#include "print/image_sizes.h"

namespace print {

struct ViewSizeInputs {
    model::Plan& plan;
    ElevationRenderer& renderer;
    WorkPicture& work;
    double screenDpi = 96;
    // The export's stop: a picture rendered while it is on is kept out.
    std::function<bool()> stopRequested;
};

// The elevation of side (its view angle side x 90 degrees) at the screen's 1:100 times factor; null
// when there is no scene, no width to it, or the render was stopped.
QImage MakePrinterSizeRitumen(const ViewSizeInputs& in, int16_t side, double factor);
// The perspective of the renderer's current view at (viewPicture - 4) x factor pixels each way; null
// when there is no view or the render was stopped.
QImage MakePrinterSizePers(const ViewSizeInputs& in, QSize viewPicture, double factor);

// The image of the export kinds without a floor: 0 the perspective (viewPicture is the current
// perspective picture), 2 the elevation of side. The typed, web and mobile sizes run the plan's
// routines with no floor, which draw nothing on their white picture.
DrawnPicture DrawViewBySize(const ViewSizeInputs& in, const ImageSizeInputs& plan,
                            const ImageExportOptions& o, int16_t kind, int16_t side,
                            const QImage& viewPicture);

}  // namespace print
