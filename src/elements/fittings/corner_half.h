#pragma once
// The first part of a corner bay window while its second part is entered: a green XOR symbol that
// stays on the picture through redraws until the part is made, taken back or dropped.
#include "editor/editor.h"

namespace fittings {

// Shows the waiting part alone, as the preview of the steps before the second part's side step.
void ShowCornerHalf(editor::Editor& e);

// Drops a waiting part of fitting input and takes its symbol off; the preview of a side step in
// progress is the caller's to show again.
void DropCornerHalf(editor::Editor& e);

}  // namespace fittings
