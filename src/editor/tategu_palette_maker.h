#pragma once
// The fittings subsystem makes the fitting palette of a plan window; the registry lends its maker, and
// the plan window asks it once its editor exists. Without one the window keeps a stand-in.
#include <memory>

#include "editor/palettes/tategu_palette.h"

namespace platform {
class PaletteDock;
}

namespace editor {

struct Editor;

class TateguPaletteMaker {
  public:
    virtual ~TateguPaletteMaker() = default;
    // dock may be null: the palette then stands as a window of its own.
    virtual std::unique_ptr<TateguPalette> Make(Editor& e, platform::PaletteDock* dock) = 0;
};

}  // namespace editor
