#pragma once
// The hidden holder of the current perspective: a window never shown whose Picture1 is an image the
// renderer draws into, and which the image export's perspective mode takes as it stands.
#include <QSize>
#include <QWidget>

#include "platform/canvas_painter.h"
#include "threed/render/render_target.h"

namespace threed::render {

inline constexpr const char* kViewFormCaption = "DummyForm";

class ViewForm : public QWidget {
  public:
    explicit ViewForm(QWidget* parent = nullptr);

    // Picture1's image and the target that draws into it.
    platform::ImageCanvas& Picture1Canvas() { return picture_; }
    RenderTarget& Picture1() { return target_; }
    // Picture1 becomes size pixels; what was drawn stays at the top left.
    void SizePicture1(QSize size) { picture_.Resize(size); }

  private:
    platform::ImageCanvas picture_;
    ImageCanvasTarget target_;
};

}  // namespace threed::render
