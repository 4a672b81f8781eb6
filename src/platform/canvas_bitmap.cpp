// Bitmap transfers onto a canvas.
#include "platform/canvas.h"
#include "platform/canvas_log_line.h"

namespace platform {

// ---- Bitmaps -------------------------------------------------------------------------------------

void Canvas::StretchDIBits(int32_t xDest, int32_t yDest, int32_t wDest, int32_t hDest, int32_t xSrc,
                           int32_t ySrc, int32_t wSrc, int32_t hSrc, const DibView& dib, BlitOp op) {
    if (Recording()) {
        LogLine line("StretchDIBits");
        line << DevicePoint{xDest, yDest} << DevicePoint{wDest, hDest} << DevicePoint{xSrc, ySrc}
             << DevicePoint{wSrc, hSrc} << DevicePoint{dib.width, dib.height} << static_cast<int32_t>(op);
        Record(line.Take());
    }
    if (!dib.pixels || dib.width <= 0 || dib.height <= 0 || wSrc <= 0 || hSrc <= 0) return;
    if (xSrc < 0 || ySrc < 0 || xSrc + wSrc > dib.width || ySrc + hSrc > dib.height) return;
    // A bitmap transfer has its own raster op; the pen's does not apply.
    QImage image(reinterpret_cast<const uchar*>(dib.pixels), dib.width, dib.height, dib.width * 4,
                 QImage::Format_RGB32);
    ImageBlit blit{&image, QRect(xSrc, ySrc, wSrc, hSrc), QRect(xDest, yDest, wDest, hDest), op,
                   stretchMode_};
    device_.DrawImage(blit);
}

void Canvas::SetDIBitsToDevice(int32_t xDest, int32_t yDest, const DibView& dib) {
    if (Recording()) {
        LogLine line("SetDIBitsToDevice");
        Record((line << DevicePoint{xDest, yDest} << DevicePoint{dib.width, dib.height}).Take());
    }
    if (!dib.pixels || dib.width <= 0 || dib.height <= 0) return;
    QImage image(reinterpret_cast<const uchar*>(dib.pixels), dib.width, dib.height, dib.width * 4,
                 QImage::Format_RGB32);
    ImageBlit blit{&image, image.rect(), QRect(xDest, yDest, dib.width, dib.height), BlitOp::SrcCopy,
                   StretchMode::ColorOnColor};
    device_.DrawImage(blit);
}

}  // namespace platform
