#pragma once
// The etched separator along the top edge of a dialog: a grey line with a white one a pixel below.
#include <QWidget>

namespace summary {

// Draws the separator across the form, behind its controls. It follows the form's width from then on;
// calling it again (as dialogs do on resize) keeps the one separator.
void DrawEtchedLine(QWidget& form);

}  // namespace summary
