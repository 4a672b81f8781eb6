#pragma once
// The paper sizes printing falls back on when the printer does not report its own, by Windows
// paper-size code, portrait, in inches or millimetres. Executive and Envelope #12 keep the sizes the
// program has always used (7.5 x 10.5 and 4.5 x 11 inches).
#include <cstdint>
#include <optional>
#include <span>

namespace print {

enum class PaperUnit : int8_t { Inch, Millimetre, NoSize };

struct PaperSizeRow {
    int16_t code = 0;
    double width = 0;
    double height = 0;
    PaperUnit unit = PaperUnit::NoSize;
};

std::span<const PaperSizeRow> PaperSizeTable();
// The row of the code; none for a code the table does not list.
std::optional<PaperSizeRow> FindPaperSize(int16_t code);
// A row's length in twips: inches x 1440, millimetres x 1440 / 25.4.
double PaperTwipsOf(double length, PaperUnit unit);

}  // namespace print
