// Bitmap transfers onto a canvas.
#include <algorithm>
#include <utility>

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
    // The source rectangle must lie wholly inside the bitmap, as nothing is clipped to fit. With a
    // width of 100, xSrc 60 and wSrc 50 reach 110, and the whole call draws nothing.
    if (xSrc < 0 || ySrc < 0 || xSrc + wSrc > dib.width || ySrc + hSrc > dib.height) return;
    // A bitmap transfer has its own raster op; the pen's does not apply.
    QImage image(reinterpret_cast<const uchar*>(dib.pixels), dib.width, dib.height, dib.width * 4,
                 QImage::Format_RGB32);
    // The image wraps the caller's pixels without copying them, and the blit points at this local
    // image, so the device has to be done with both when DrawImage returns.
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
    // Source and target have the same size, so no scaling takes place and the canvas's own stretch
    // mode is left out.
    ImageBlit blit{&image, image.rect(), QRect(xDest, yDest, dib.width, dib.height), BlitOp::SrcCopy,
                   StretchMode::ColorOnColor};
    device_.DrawImage(blit);
}

namespace {

// The first and last index of the tiles [start + k * step, start + (k + 1) * step), k = 0..last, that
// meet [0, size); first > last when none does.
std::pair<int64_t, int64_t> TilesOver(int64_t start, int64_t step, int64_t last, int64_t size) {
    // Tiles wholly before 0 are skipped by division. With start -25 and step 10 the first is 25 /
    // 10 = 2, the tile covering -5 to 5.
    const int64_t first = start < 0 ? -start / step : 0;
    if (size - start <= 0) return {1, 0};
    // The tile holding the last pixel ends the range unless the caller's last comes sooner. With
    // start 5, step 10 and size 100 that is 94 / 10 = 9, the tile starting at 95.
    return {first, std::min(last, (size - start - 1) / step)};
}

}  // namespace

void Canvas::TileDIBits(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t tileWidth,
                        int32_t tileHeight, const DibView& dib) {
    if (Recording()) {
        LogLine line("TileDIBits");
        line << DevicePoint{left, top} << DevicePoint{right, bottom} << DevicePoint{tileWidth, tileHeight}
             << DevicePoint{dib.width, dib.height};
        Record(line.Take());
    }
    if (!dib.pixels || dib.width <= 0 || dib.height <= 0 || tileWidth <= 0 || tileHeight <= 0) return;
    if (right < left || bottom < top) return;
    // The division counts a tile that starts exactly at right, so 0 to 30 in steps of 10 gives
    // last = 3, four tiles. Widening to 64 bits first keeps the difference of two extreme
    // coordinates from overflowing.
    const auto [c0, c1] =
        TilesOver(left, tileWidth, (int64_t{right} - left) / tileWidth, device_.PixelSize().width());
    const auto [r0, r1] =
        TilesOver(top, tileHeight, (int64_t{bottom} - top) / tileHeight, device_.PixelSize().height());
    if (c0 > c1 || r0 > r1) return;
    // Within a tile of the device, so these fit.
    const QRect area(static_cast<int>(left + c0 * tileWidth), static_cast<int>(top + r0 * tileHeight),
                     static_cast<int>((c1 - c0 + 1) * tileWidth),
                     static_cast<int>((r1 - r0 + 1) * tileHeight));
    QImage image(reinterpret_cast<const uchar*>(dib.pixels), dib.width, dib.height, dib.width * 4,
                 QImage::Format_RGB32);
    // The area begins a whole number of tiles from left and top, so its corner can serve as the
    // origin without shifting the pattern.
    device_.DrawTiledImage(
        TiledBlit{&image, area.topLeft(), QSize(tileWidth, tileHeight), area, stretchMode_});
}

}  // namespace platform
