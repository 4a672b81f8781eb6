#pragma once
// A picture box on the screen as the render target: bands go into the widget's picture, a refresh
// repaints the widget, and it is visible while the widget is shown.
#include "threed/render/render_target.h"

namespace platform {
class CanvasWidget;
}

namespace threed::render {

class CanvasWidgetTarget final : public RenderTarget {
  public:
    explicit CanvasWidgetTarget(platform::CanvasWidget& widget) : widget_(widget) {}

    QSize PixelSize() const override;
    void CopyBand(int32_t x, int32_t y, int32_t width, int32_t rows, int32_t stride,
                  const uint32_t* pixels) override;
    void Refresh() override;
    bool Visible() const override;
    platform::Canvas* DrawingCanvas() override;

  private:
    platform::CanvasWidget& widget_;
};

}  // namespace threed::render
