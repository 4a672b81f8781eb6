#pragma once
// The picture the renderer draws into: any surface with a pixel size and a persistent RGB32 image that
// takes bands of finished rows and can be repainted. The image canvases implement it here, the
// screen's CanvasWidget pictures in forms/.
#include <QSize>
#include <cstdint>

namespace platform {
class Canvas;
class ImageCanvas;
}  // namespace platform

namespace threed::render {

class RenderTarget {
  public:
    virtual ~RenderTarget() = default;
    // The client area in pixels.
    virtual QSize PixelSize() const = 0;
    // `rows` rows of `width` pixels 0x00RRGGBB, `stride` pixels apart, onto the picture at (x, y).
    virtual void CopyBand(int32_t x, int32_t y, int32_t width, int32_t rows, int32_t stride,
                          const uint32_t* pixels) = 0;
    // Shows what was copied so far.
    virtual void Refresh() = 0;
    virtual bool Visible() const = 0;
    // The canvas the overlays draw on over the copied rows; none: no overlay.
    virtual platform::Canvas* DrawingCanvas() { return nullptr; }
};

// An off-screen picture (printing, export, sheet figures): always visible, refreshed by its owner.
class ImageCanvasTarget final : public RenderTarget {
  public:
    explicit ImageCanvasTarget(platform::ImageCanvas& canvas) : canvas_(canvas) {}

    QSize PixelSize() const override;
    void CopyBand(int32_t x, int32_t y, int32_t width, int32_t rows, int32_t stride,
                  const uint32_t* pixels) override;
    void Refresh() override;
    bool Visible() const override { return true; }
    platform::Canvas* DrawingCanvas() override;

  private:
    platform::ImageCanvas& canvas_;
};

// The band copy of both targets: rows written into the canvas's image as they are.
void CopyBandInto(platform::ImageCanvas& canvas, int32_t x, int32_t y, int32_t width, int32_t rows,
                  int32_t stride, const uint32_t* pixels);

}  // namespace threed::render
