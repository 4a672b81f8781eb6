#pragma once
// The text map of a written PDF made to name each glyph by the character the program drew. Qt names a
// glyph of an embedded font by the lowest code point that the font maps to it, and the CJK fonts map
// the Kangxi radicals, the radical supplement and the compatibility ideographs to the glyphs of the
// unified ideographs: 面 would read back as the radical ⾯, and a search for 平面図 would fail. Such
// names become the ideograph they stand for. The maps are plain streams of fixed-width hexadecimal
// codes, so the file keeps its length and every offset in it.
#include <string>

namespace print {

// Mends the ToUnicode maps of the PDF file's bytes in place; the number of codes changed.
int MendPdfTextMaps(std::string& pdf);

// The unified ideograph a radical or compatibility ideograph stands for, else c itself.
char16_t IdeographOf(char16_t c);

}  // namespace print
