#pragma once
// The pictures of the environment dialog: the font samples, the grid, the fitting and stairs symbols,
// the dimension end marks and the room floors, each drawn from the values of the controls.
#include <QColor>
#include <QImage>
#include <QSize>
#include <filesystem>

#include "platform/canvas_types.h"
#include "shell/env_controls.h"

namespace shell {

// A settings colour (0x00BBGGRR) on screen, and back.
QColor EnvColour(platform::Color bgr);
platform::Color EnvColourOf(const QColor& colour);

// "Aaあぁアァ亜字" centred in the page's font; the text page fills the text's box with its background.
QImage FontSampleImage(QSize size, const EnvFontControls& font, bool withBack);
// Lines every 10 pixels in the subdivision colour, every 40 in the line colour, the centre cross at
// (40, 40), over the background.
QImage GridPreviewImage(QSize size, const EnvControls& colours);
// A door and a window in a wall, their symbols filled white or drawn plain.
QImage TateguPreviewImage(QSize size, bool white);
// A straight flight of stairs, with or without the arrow of its walking line.
QImage KaidanPreviewImage(QSize size, bool arrow);
// A dimension line from 10 % to 90 % of the width with the end marks of the style (0 to 6), and
// "1000" above it unless the value is hidden.
QImage SunpouPreviewImage(QSize size, int style, bool noValue);
// The small picture of an end-mark option.
QImage EndMarkImage(int style);
// Picture/DispType<byouga>.bmp of the program folder, and over it, combined by AND, the floor
// pattern (not for the realistic floors) and the tatami pattern when ticked; a missing file is skipped.
QImage RoomPreviewImage(QSize size, const std::filesystem::path& programFolder, int byouga, bool yuka,
                        bool tatami);

}  // namespace shell
