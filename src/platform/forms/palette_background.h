#pragma once
// The common background of the palettes and the frame's palette area, and the highlight of the ribbon
// under the pointer.
#include <QColor>
#include <QWidget>
#include <filesystem>

namespace platform {

// The background picture of the program folder; a missing or unreadable file leaves every window its
// own background colour, and nothing is reported.
std::filesystem::path PaletteBackgroundFile(const std::filesystem::path& programFolder);

// Paints the picture at the window's top-left corner, kept over repaints.
void PaintFormBack(QWidget& target, const std::filesystem::path& programFolder);
// The same shifted up by the height of the frame's mode palette, so that a docked palette continues
// the picture of the area above it.
void PaintPaletteBack(QWidget& palette, const std::filesystem::path& programFolder, int modePaletteHeight);
// The height of the frame's mode palette, above the pane palettes dock into.
inline constexpr int kModePaletteHeight = 101;  // 1515 twips

// Gives the ribbon under the pointer red text and every other ribbon of the window black; when a
// ribbon of the window matched, the window takes the focus. Passing the window itself turns every
// ribbon black.
void HighlightPaletteButton(QWidget& window, const QWidget* underPointer);

inline const QColor kHighlightTextColor = QColor(255, 0, 0);

}  // namespace platform
