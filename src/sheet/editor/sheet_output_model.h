#pragma once
// The sheet window's part in the 3-D model of output: the "3D描画" button, which builds the model
// whatever the stamps say with the build's progress on the window's wait panel, and a sheet layer
// rendered off-screen into a bitmap file.
#include <filesystem>
#include <string>

#include "model/sheet_indices.h"
#include "platform/result.h"
#include "print/output_model.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

inline constexpr const char* kBuildingMessage = "３次元データ作成中．．．";
inline constexpr const char* kBuildFailedMessage = "エラーにより中断しました。";

// The window's g3Ddata handlers: the wait panel with the message, the bar, and the panel hidden with
// the message of a failed build.
class SheetBuildEvents final : public print::OutputBuilderEvents {
  public:
    explicit SheetBuildEvents(SheetWindow& w) : w_(w) {}
    void Begin() override;
    void Progress(int16_t& percent) override;
    void Done(bool& success) override;

  private:
    SheetWindow& w_;
};

// The freshness test of output with the window's pointer and event pump.
void Update3DModelIfChanged(SheetWindow& w);
// Click of "3D描画": a fresh builder heard by the window, the model built, the window redrawn.
platform::Status Command2_Click(SheetWindow& w);

struct BitmapRequest {
    model::SheetLayerIndex layer;
    std::filesystem::path fileName;
    float marginX = 0;  // millimetres on each side
    float marginY = 0;
    // A multiple of one sheet twip per screen twip; 0 or less counts as 1.
    float magnify = 0;
    // 1: the sheet of paper as a fit shows it; otherwise the layer's content.
    int16_t paperMode = 0;
};

// What the picture of CadToBMP was drawn with, for its callers and tests.
struct BitmapScale {
    bool drawn = false;
    int32_t pixelWidth = 0, pixelHeight = 0;
    float scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
};

// The layer drawn off-screen and written as a 24-bit bitmap; an empty layer writes nothing. The current
// layer and BitmapMagnify are put back on every exit.
platform::Result<BitmapScale> CadToBMP(SheetWindow& w, const BitmapRequest& request);

}  // namespace sheet_editor
