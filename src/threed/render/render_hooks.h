#pragma once
// What a render asks of the windows around it, each an interface that the window concerned answers:
// the progress bar of the current render, the clock and event pump of the band ends, the busy pointer,
// and the drop shadows, which their own builder fills in.
#include <cstdint>
#include <span>

namespace threed::render {

// The progress panel of the current render (the export window's bar while it renders).
class RenderProgress {
  public:
    virtual ~RenderProgress() = default;
    // 0 to 100.
    virtual void SetFloodPercent(double percent) = 0;
};

// The clock and the event pump of the band ends; a key handled in ProcessEvents may stop the render.
class RenderPump {
  public:
    virtual ~RenderPump() = default;
    virtual uint32_t TickCount() = 0;  // milliseconds
    virtual void ProcessEvents() = 0;
};

// The pointer of the window a render runs for: busy while it renders, then as it was.
class RenderPointer {
  public:
    virtual ~RenderPointer() = default;
    virtual void SetBusy(bool busy) = 0;
};

// The drop shadows of a frame: the volumes appended above the scene's planes before the transform,
// and the row pass that lowers the shade of shadowed pixels.
class DropShadowPass {
  public:
    virtual ~DropShadowPass() = default;
    virtual void MakeShadowVolumes() = 0;
    virtual void DrawShadowRow(int32_t row, std::span<int16_t> shadeRow) = 0;
};

// Qt's clock and event loop.
class QtRenderPump final : public RenderPump {
  public:
    QtRenderPump();
    uint32_t TickCount() override;
    void ProcessEvents() override;

  private:
    int64_t start_ = 0;
};

}  // namespace threed::render
