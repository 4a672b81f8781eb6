#pragma once
// What the command change and the select states ask of the fitting input: the mode its width is
// entered in, the fitting under change and the fitting palette around them. Until the fittings
// register their own (Plugins::Services), fitting input takes a click on an edge, no fitting is under
// change and there is no palette to call.
#include <cstdint>

#include "model/point.h"

namespace editor {

struct Editor;

class FittingInputs {
  public:
    virtual ~FittingInputs() = default;
    // 0 a click on an edge, 1 the width by two points. Default: 0.
    virtual int16_t InputMode(const Editor& e);
    // The opening side of the fitting under change follows the pointer r. Default: nothing.
    virtual void TrackModifiedSide(Editor& e, model::Point r);
    // The fitting under change, its element already gone, made again where it was with the palette's
    // settings. Default: nothing.
    virtual void RemakeModified(Editor& e);
    // Fitting input entered again from its own family: the palette shown, unlocked and out of modify
    // mode, in the input mode in force. Default: nothing.
    virtual void ReopenInputPalette(Editor& e);
    // The change of a fitting ends at a press: the palette hidden and unlocked. Default: nothing.
    virtual void CloseModifyPalette(Editor& e);
};

// Every call answers its default.
FittingInputs& NoFittingInputs();

}  // namespace editor
