// The thumbnail browser's geometry: cell sizes, columns and gaps, the scroll range in rows, where a
// picture goes in its cell, a part's drawing window and the cell under a point.
#include "elements/placed_parts/forms/thumbnail_layout.h"

#include <gtest/gtest.h>

namespace {

constexpr double kSumbnailTestT = 15;  // text height: cells 2 x 15 + size + 10 high

TEST(SumbnailLayout, CellsAreAtLeast104PixelsWide) {
    struct Case {
        int32_t imageSize;
        int32_t cellWidth;
    } cases[] = {{64, 104}, {100, 104}, {120, 124}};
    for (const Case& c : cases)
        EXPECT_EQ(fixtures::ResizeCalc(1000, 500, c.imageSize, kSumbnailTestT).CellWidth, c.cellWidth)
            << c.imageSize;
}

TEST(SumbnailLayout, ANarrowAreaShowsOneColumnWithANegativeGap) {
    const fixtures::SumbnailGrid g = fixtures::ResizeCalc(60, 500, 100, kSumbnailTestT);
    EXPECT_EQ(g.ColCount, 1);
    EXPECT_EQ(g.ColGap, 60 - 104);
    EXPECT_EQ(g.CellHeight, 140);
}

TEST(SumbnailLayout, TheScrollBarStepsWholeRowsBeyondTheFullOnes) {
    // Three columns, two full rows and part of a third.
    const fixtures::SumbnailGrid g = fixtures::ResizeCalc(3 * 104 + 10, 2 * 140 + 30, 100, kSumbnailTestT);
    ASSERT_EQ(g.ColCount, 3);
    ASSERT_EQ(g.FullRows, 2);
    ASSERT_EQ(g.RowCount, 3);
    struct Case {
        int32_t files;
        int32_t maximum;
    } cases[] = {{7, 1}, {5, 0}, {6, 0}, {10, 2}, {0, 0}};
    for (const Case& c : cases) {
        const fixtures::SumbnailScroll s = fixtures::ScrollFor(g, c.files, 0);
        EXPECT_EQ(s.maximum, c.maximum) << c.files;
        EXPECT_EQ(s.largeStep, c.files > 0 ? 2 : 1) << c.files;
    }
}

TEST(SumbnailLayout, AWideImageIsCentredAcrossTheCellAndDownThePictureArea) {
    const fixtures::SumbnailGrid g = fixtures::ResizeCalc(500, 500, 100, kSumbnailTestT);
    const QPoint cell = fixtures::CellOrigin(g, 1);
    struct Case {
        int32_t w0, h0;
        QRect expected;  // relative to the cell
    } cases[] = {
        {200, 100, QRect(3, 1 + 25, 100, 50)},
        {100, 200, QRect(1 + 27, 1, 50, 100)},
        {300, 300, QRect(3, 1, 100, 100)},
        {0, 300, QRect()},
    };
    for (const Case& c : cases) {
        const QRect place = fixtures::ImagePlace(g, cell, c.w0, c.h0);
        EXPECT_EQ(place, c.expected.isNull() ? QRect() : c.expected.translated(cell)) << c.w0 << "x" << c.h0;
    }
}

TEST(SumbnailLayout, APartIsDrawnAtElevenUnitsAPixelWithAFivePercentMargin) {
    const fixtures::PartWindow w = fixtures::PartWindowFor(100, 2000, 3000, 3000, 3500);
    EXPECT_DOUBLE_EQ(w.size / 100, 11.0);
    EXPECT_DOUBLE_EQ(w.left, 2000 - 50);
    EXPECT_DOUBLE_EQ(w.top, 3000 - 300);
}

TEST(SumbnailLayout, APressFindsTheCellOrNone) {
    const fixtures::SumbnailGrid g = fixtures::ResizeCalc(3 * 104 + 12, 2 * 140 + 30, 100, kSumbnailTestT);
    ASSERT_EQ(g.ColGap, 4);
    struct Case {
        QPoint p;
        int32_t topIndex;
        int32_t files;
        int32_t hit;
    } cases[] = {
        {{1, 1}, 0, 7, 0},          {{0, 1}, 0, 7, -1},  // left of the first cell
        {{106, 1}, 0, 7, 0},                             // into the gap
        {{108, 1}, 0, 7, -1},                            // the gap's last pixels are no cell's
        {{109, 1}, 0, 7, 1},        {{5, 140 + 5}, 0, 7, 3}, {{5, 140 + 5}, 3, 7, 6},  // scrolled down a row
        {{115, 140 + 5}, 0, 4, -1},                                                    // beyond the last file
        {{5, 136}, 0, 7, -1},  // below the caption, above the next row
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixtures::HitTestItem(g, c.topIndex, c.files, c.p), c.hit) << c.p.x() << "," << c.p.y();
}

TEST(SumbnailLayout, TheSelectionFrameSurroundsPictureAndCaption) {
    const fixtures::SumbnailGrid g = fixtures::ResizeCalc(3 * 104 + 12, 500, 100, kSumbnailTestT);
    const fixtures::SumbnailFrame f = fixtures::SelectFrame(g, 4, 0);
    EXPECT_EQ(f.topLeft, QPoint(110 + 2, 140 + 1));
    EXPECT_EQ(f.bottomRight, QPoint(110 + 104, 30 + 100 + 140 + 6));
}

}  // namespace
