#pragma once
// The window's jobs: ChangeFormStyle turns the window into the tool of one SheetMode. It opens or
// makes the job's book and page, records the mode (and the paper) in the book, takes the page's
// scale, applies the job's layout (sheet_mode_layout.h), then lays the window out, refreshes the
// page buttons and redraws. It neither shows the window nor fits the view.
#include <cstdint>

#include "platform/result.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// A step of the mode that fails (mode 8 or 10 on a page of no book) ends the call with its error:
// the window keeps the prelude's layout and the tail does not run. Every call marks the sheet block
// changed and empties the sheet undo.
platform::Status ChangeFormStyle(SheetWindow& w, int16_t mode);

}  // namespace sheet_editor
