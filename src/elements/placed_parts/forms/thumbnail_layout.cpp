/*
 * Works out the pixel geometry of a thumbnail grid in functions that keep no state. ResizeCalc
 * turns the area size, picture size and text height into a SumbnailGrid, which the cell, scroll
 * and hit functions then take as given. Cells count row by row from the top visible one, so a list
 * index has topIndex subtracted before it becomes a column and a row. Placing, framing and hit
 * testing repeat the same offsets and must change together.
 */
#include "elements/placed_parts/forms/thumbnail_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace fixtures {
namespace {

constexpr int32_t kSumbnailMinPicture = 100;
constexpr int32_t kSumbnailCellSpare = 4;

}  // namespace

// For 330 by 250 pixels, image size 64 and text height 12, cells are 104 by 98, giving 3 columns
// with a gap of 6. RowCount rounds up to 3 so that a cut-off bottom row is drawn too, while
// FullRows is 2. The lower bounds of 1 keep the divisions here and in the other functions from
// dividing by zero.
SumbnailGrid ResizeCalc(int32_t width, int32_t height, int32_t imageSize, double textHeight) {
    SumbnailGrid g;
    g.ImageSize = imageSize;
    g.TextHeight = textHeight;
    g.CellWidth = std::max(imageSize, kSumbnailMinPicture) + kSumbnailCellSpare;
    g.CellHeight = std::max(1, platform::Round32(2 * textHeight + imageSize + 10));
    g.ColCount = std::max(1, width / g.CellWidth);
    g.RowCount = (height + g.CellHeight - 1) / g.CellHeight;
    g.ColGap = platform::Round32(static_cast<double>(width - g.ColCount * g.CellWidth) / g.ColCount);
    g.FullRows = height / g.CellHeight;
    return g;
}

SumbnailScroll ScrollFor(const SumbnailGrid& grid, int32_t listCount, int32_t topIndex) {
    SumbnailScroll s;
    s.TopIndex = topIndex;
    if (listCount <= 0) return s;
    // The maximum is the number of rows that do not fit: 20 files in 3 columns make 7 rows, less 2
    // full ones gives 5. It is raised to the current top row if that lies further down, so value
    // cannot pass it.
    int32_t m = (listCount + grid.ColCount - 1) / grid.ColCount - grid.FullRows;
    if (m < 0)
        m = 0;
    else if (m < topIndex / grid.ColCount)
        m = topIndex / grid.ColCount;
    if (s.TopIndex < grid.ColCount || m < grid.RowCount) s.TopIndex = 0;
    s.maximum = m;
    s.largeStep = grid.FullRows < 1 ? 1 : grid.FullRows;
    s.value = s.TopIndex / grid.ColCount;
    return s;
}

QPoint CellOrigin(const SumbnailGrid& grid, int32_t k) {
    const int32_t c = k % grid.ColCount;
    const int32_t r = k / grid.ColCount;
    return {platform::Round32(grid.ColGap / 2.0 + c * (grid.CellWidth + grid.ColGap)), r * grid.CellHeight};
}

// The longer side gets the full ImageSize and the other keeps the proportion, at least 1 pixel:
// 200 by 100 at size 64 becomes 64 by 32. An empty source gives a null rectangle.
QRect ImagePlace(const SumbnailGrid& grid, QPoint cell, int32_t w0, int32_t h0) {
    if (w0 <= 0 || h0 <= 0) return {};
    const float q = static_cast<float>(h0) / static_cast<float>(w0);
    int32_t w = grid.ImageSize;
    int32_t h = grid.ImageSize;
    if (q > 1)
        w = std::max(1, platform::Round32(grid.ImageSize / q));
    else
        h = std::max(1, platform::Round32(q * grid.ImageSize));
    return {cell.x() + 1 + (grid.CellWidth - w) / 2, cell.y() + 1 + (grid.ImageSize - h) / 2, w, h};
}

QRect PartPlace(const SumbnailGrid& grid, QPoint cell) {
    return {cell.x() + 1 + (grid.CellWidth - grid.ImageSize) / 2, cell.y() + 1, grid.ImageSize,
            grid.ImageSize};
}

// QRect built from two points includes both corners, hence the last 1 taken off bottom.
QRect CaptionBox(const SumbnailGrid& grid, QPoint cell) {
    const int32_t top = cell.y() + grid.ImageSize + 4;
    const int32_t bottom = platform::Round32(2 * grid.TextHeight + top + 1);
    return QRect(QPoint(cell.x() + 1, top), QPoint(cell.x() + grid.CellWidth - 2, bottom - 1));
}

QString SumbnailCaption(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes, and a name whose sole dot comes first stays whole.
    return dot > 0 ? fileName.left(dot) : fileName;
}

// A square window, a tenth larger than the longer side and centred on the part. For a part of 100
// by 50 at the origin, size is 110 and the corner is (-5, -30). imageSize must not be zero, and a
// part without extent gives size 0.
PartWindow PartWindowFor(int32_t imageSize, double x1, double y1, double x2, double y2) {
    const double w = 1.1 * (x2 - x1);
    const double h = 1.1 * (y2 - y1);
    const double s = std::max(w / imageSize, h / imageSize);
    const double size = imageSize * s;
    return {x1 + ((x2 - x1) - size) / 2, y1 + ((y2 - y1) - size) / 2, size};
}

SumbnailFrame SelectFrame(const SumbnailGrid& grid, int32_t listIndex, int32_t topIndex) {
    const int32_t k = listIndex - topIndex;
    const int32_t c = k % grid.ColCount;
    const int32_t r = k / grid.ColCount;
    const int32_t b = platform::Round32(grid.ColGap / 2.0 + c * (grid.ColGap + grid.CellWidth));
    return {{b + 2, r * grid.CellHeight + 1},
            {b + grid.CellWidth,
             platform::Round32(2 * grid.TextHeight + grid.ImageSize + r * grid.CellHeight + 1 + 4 + 1)}};
}

// A topIndex past the end of the list returns topIndex itself, so loops up to this end do not run.
int32_t VisibleEnd(const SumbnailGrid& grid, int32_t topIndex, int32_t listCount) {
    return topIndex + std::max(0, std::min(grid.RowCount * grid.ColCount, listCount - topIndex));
}

int32_t HitTestItem(const SumbnailGrid& grid, int32_t topIndex, int32_t listCount, QPoint point) {
    for (int32_t i = topIndex; i < VisibleEnd(grid, topIndex, listCount); ++i) {
        const int32_t k = i - topIndex;
        const int32_t c = k % grid.ColCount;
        const int32_t r = k / grid.ColCount;
        // The gap counts as part of the cell: with width 104 and gap 6, column 0 takes x from 1 to
        // 108 and column 1 starts at 111.
        const int32_t left = c * (grid.CellWidth + grid.ColGap) + 1;
        const int32_t right = left + grid.CellWidth - 2 + grid.ColGap;
        const int32_t top = r * grid.CellHeight + 1;
        const int32_t bottom = platform::Round32(2 * grid.TextHeight + grid.ImageSize + top + 4 + 1);
        if (left <= point.x() && point.x() < right && top <= point.y() && point.y() < bottom) return i;
    }
    return -1;
}

}  // namespace fixtures
