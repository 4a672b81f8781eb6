#pragma once
// Fonts of the drawing layer: device fonts resolved to system fonts with their metrics, and the
// layout of one line of text (the "@" faces lay their full-width characters upright for vertical
// writing).
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas_types.h"

namespace platform {

// One line laid out from its start on the baseline, x along the line: the pieces to draw (each
// placement maps glyph space into this line frame) and the advance of the whole line.
struct LineLayout {
    struct Piece {
        QString text;
        QTransform placement;
    };
    std::vector<Piece> pieces;
    double advance = 0;
};

struct ResolvedFont {
    DeviceFont font;
    QFont qfont;
    QFontMetrics metrics{QFont()};
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t height = 0;  // ascent + descent
    int32_t emPixels = 0;
    int32_t aveCharWidth = 0;
    int32_t maxCharWidth = 0;
    // Lines laid out in this font: a redraw shows the same texts again.
    std::unordered_map<std::string, LineLayout> layouts;
};

// Keeps the few fonts a drawing uses, so that a text does not rebuild its font and metrics.
class FontCache {
  public:
    ResolvedFont& Resolve(const DeviceFont& font);

  private:
    std::vector<std::unique_ptr<ResolvedFont>> entries_;
};

LineLayout LayoutLine(const ResolvedFont& font, const QString& text);
// The layout of a UTF-8 line, kept with the font.
const LineLayout& CachedLayout(ResolvedFont& font, std::string_view text);

// True for the characters that an "@" face keeps upright: those written with two bytes in CP932,
// except the marks that turn with the line (long vowel mark, wave dash...).
bool StandsUprightInVerticalText(char32_t c);

// The vertical presentation form of a punctuation mark or bracket, or the character itself.
char32_t VerticalForm(char32_t c);

}  // namespace platform
