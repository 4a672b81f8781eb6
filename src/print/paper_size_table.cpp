/*
 * Looks up a paper size by its code in a fixed table and turns its lengths into twips. A row
 * carries its own unit, so a caller passes width or height together with that unit to
 * PaperTwipsOf.
 */
#include "print/paper_size_table.h"

#include <algorithm>
#include <iterator>

namespace print {
namespace {

constexpr PaperUnit kIn = PaperUnit::Inch;
constexpr PaperUnit kMm = PaperUnit::Millimetre;
constexpr PaperUnit kNone = PaperUnit::NoSize;

// Codes rise but have gaps, such as 10.
constexpr PaperSizeRow kRows[] = {
    {1, 8.5, 11, kIn},     {2, 8.5, 11, kIn},       {3, 11, 17, kIn},      {4, 17, 11, kIn},
    {5, 8.5, 14, kIn},     {6, 5.5, 8.5, kIn},      {7, 7.5, 10.5, kIn},   {8, 297, 420, kMm},
    {9, 210, 297, kMm},    {11, 148, 210, kMm},     {12, 250, 354, kMm},   {13, 182, 257, kMm},
    {14, 8.5, 13, kIn},    {15, 215, 275, kMm},     {16, 10, 14, kIn},     {17, 11, 17, kIn},
    {18, 8.5, 11, kIn},    {19, 3.875, 8.875, kIn}, {20, 4.125, 9.5, kIn}, {21, 4.5, 10.375, kIn},
    {22, 4.5, 11, kIn},    {23, 5, 11.5, kIn},      {24, 0, 0, kNone},     {25, 0, 0, kNone},
    {26, 0, 0, kNone},     {27, 110, 220, kMm},     {28, 162, 229, kMm},   {29, 324, 458, kMm},
    {30, 229, 324, kMm},   {31, 114, 162, kMm},     {32, 114, 229, kMm},   {33, 250, 353, kMm},
    {34, 176, 250, kMm},   {35, 176, 125, kMm},     {36, 110, 230, kMm},   {37, 3.875, 7.5, kIn},
    {38, 3.625, 6.5, kIn}, {39, 14.875, 11, kIn},   {40, 8.5, 12, kIn},    {41, 8.5, 13, kIn},
    {256, 0, 0, kNone},
};

}  // namespace

std::span<const PaperSizeRow> PaperSizeTable() {
    return kRows;
}

// Code 10 gives nullopt, while code 256 gives a row whose unit is NoSize; a caller has to handle
// both cases.
std::optional<PaperSizeRow> FindPaperSize(int16_t code) {
    const auto found = std::find_if(std::begin(kRows), std::end(kRows),
                                    [code](const PaperSizeRow& r) { return r.code == code; });
    if (found == std::end(kRows)) return std::nullopt;
    return *found;
}

double PaperTwipsOf(double length, PaperUnit unit) {
    switch (unit) {
        case PaperUnit::Inch:
            return length * 1440;
        case PaperUnit::Millimetre:
            // 210 mm gives 210 x 1440 / 25.4, about 11905.5 twips; the result is not rounded.
            return length * 1440 / 25.4;
        case PaperUnit::NoSize:
            return 0;
    }
    // Reached only by a value outside the three enumerators.
    return 0;
}

}  // namespace print
