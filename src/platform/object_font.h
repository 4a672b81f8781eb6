#pragma once
// A device font matching the current font of a canvas, for drawing that selects fonts itself.
#include "platform/canvas.h"

namespace platform {

// The canvas's font face with the height of its text metrics, turned to run down the page for an "@"
// face; the caller selects it and puts the previous font back.
DeviceFont CreateFontFromObject(Canvas& canvas);

}  // namespace platform
