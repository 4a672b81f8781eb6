// The thumbnail browser offscreen: pictures and parts placed in their cells, the file under a press
// with the drag source's answers, a press beyond the files, a grid laid out while hidden, unreadable
// and oversized images, the path and style setters, and a draw taken over by a newer one.
#include "elements/placed_parts/forms/thumbnail_control.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "elements/placed_parts/forms/thumbnail_test_files.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

using thumbnail_testing::WriteImage;
using thumbnail_testing::WritePart;

// Holds a shown control on an empty temporary folder. The application is declared first, and dir
// before control because the control is built from its path. Tests write their files, then set the
// file type and the path, and read the result from the control's own picture instead of a screen
// grab.
struct SumbnailFixture {
    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    fixtures::SumbnailControl control{dir.path()};

    SumbnailFixture() {
        // Three cells of 104 pixels, the width of a cell for image size 100, with 30 pixels to
        // spare: 342 in all, which gives three columns.
        control.resize(3 * 104 + 30, 420);
        control.SetBackColor(Qt::white);
        control.SetImageSize(100);
        control.show();
    }
    QString Folder() const { return QString::fromStdString(dir.path().string()); }
    // Goes through the control's current grid, so it stays right after a resize. An offset of 50
    // pixels each way lies inside the picture area of the cell.
    QPoint CellCentre(int32_t k) const { return fixtures::CellOrigin(control.Grid(), k) + QPoint(50, 50); }
    bool Dark(QPoint p) const { return qGray(control.Picture().pixel(p)) < 128; }
};

TEST(SumbnailControl, AWideImageIsShrunkAndCentredInItsCell) {
    SumbnailFixture f;
    WriteImage(f.dir.path() / "wide.bmp", 200, 100);
    f.control.SetFileType(0);
    f.control.SetPath(f.Folder());
    ASSERT_EQ(f.control.ListCount(), 1);
    const QPoint cell = fixtures::CellOrigin(f.control.Grid(), 0);
    const QImage& shown = f.control.Picture();
    // The 200 x 100 image is halved to 100 x 50. The picture area starts 3 pixels right of and 1
    // below the cell's origin, and centring adds (100 - 50) / 2 = 25 rows, so the image covers
    // rows 26 to 75. This x is its middle column.
    const int x = cell.x() + 3 + 50;
    EXPECT_EQ(shown.pixelColor(x, cell.y() + 26), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(x, cell.y() + 26 + 49), QColor(Qt::red));
    // Rows 25 and 76 are the first ones outside the image, so an error of one pixel in place or
    // height fails here.
    EXPECT_EQ(shown.pixelColor(x, cell.y() + 25), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(x, cell.y() + 26 + 50), QColor(Qt::white));
    // The image fills the full width of the area: column 3 is its first and column 2 still belongs
    // to the cell's border.
    EXPECT_EQ(shown.pixelColor(cell.x() + 3, cell.y() + 50), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(cell.x() + 2, cell.y() + 50), QColor(Qt::white));
}

TEST(SumbnailControl, APartIsDrawnWithItsMarginAndAnswersTheDragWithItsExtent) {
    SumbnailFixture f;
    // The part's rectangle starts at 2000, 3000 and is 1000 wide and 500 high. An origin away from
    // zero shows that the drawing window follows the part.
    ASSERT_TRUE(WritePart(f.dir.path() / "p.jxp", 2000, 3000, 1000, 500));
    f.control.SetFileType(1);
    f.control.SetPath(f.Folder());
    ASSERT_EQ(f.control.ListCount(), 1);
    const QRect part = fixtures::PartPlace(f.control.Grid(), fixtures::CellOrigin(f.control.Grid(), 0));
    // 11 units a pixel: the rectangle spans x 4.5..95.5 and y 27.3..72.7 of the square.
    const int midY = part.top() + 50;
    bool leftEdge = false;
    // The edge is expected at 50 / 11 = 4.5 pixels, so a dark pixel anywhere from 3 to 6 is
    // accepted and rounding does not decide the test. Columns 0 to 2 must stay clear.
    for (int x = part.left() + 3; x <= part.left() + 6; ++x) leftEdge = leftEdge || f.Dark({x, midY});
    EXPECT_TRUE(leftEdge);
    for (int x = part.left(); x <= part.left() + 2; ++x) EXPECT_FALSE(f.Dark({x, midY})) << x;
    bool topEdge = false;
    // The same tolerance for the top edge, at 300 / 11 = 27.3 pixels; row 20 lies clearly above
    // it.
    for (int y = part.top() + 26; y <= part.top() + 29; ++y)
        topEdge = topEdge || f.Dark({part.left() + 50, y});
    EXPECT_TRUE(topEdge);
    EXPECT_FALSE(f.Dark({part.left() + 50, part.top() + 20}));

    // The press selects the file and makes it the drag source at once; no pointer movement is
    // needed for the answers below.
    QTest::mousePress(f.control.PictureArea(), Qt::LeftButton, {}, f.CellCentre(0));
    QTest::mouseRelease(f.control.PictureArea(), Qt::LeftButton, {}, f.CellCentre(0));
    EXPECT_EQ(f.control.ListIndex(), 0);
    EXPECT_EQ(f.control.DragIndex(), 0);
    EXPECT_EQ(f.control.GetFileName(), f.control.Path() + "p.jxp");
    EXPECT_EQ(f.control.DragTag(), f.control.Path() + "p.jxp");
    // The extent is in the part's own units, not in pixels of the thumbnail.
    EXPECT_EQ(f.control.GetWidth(), 1000);
    EXPECT_EQ(f.control.GetHeight(), 500);
}

// A host that lays the control out while it is hidden gets the grid of the size it shows at.
TEST(SumbnailControl, AControlResizedWhileHiddenDrawsItsGridWhenShown) {
    SumbnailFixture f;
    WriteImage(f.dir.path() / "a.bmp", 100, 100);
    f.control.SetFileType(0);
    f.control.hide();
    // The path is set while the control has room for one column at most, and the final size also
    // arrives while it is hidden. Qt holds back the resize event of a hidden widget until it is
    // shown, so the grid must be worked out again at that point.
    f.control.resize(60, 40);
    f.control.SetPath(f.Folder());
    f.control.resize(3 * 104 + 30, 420);
    f.control.show();
    EXPECT_EQ(f.control.Picture().size(), f.control.PictureArea()->size());
    EXPECT_TRUE(f.Dark(f.CellCentre(0)));
}

TEST(SumbnailControl, APressBeyondTheFilesSelectsNoneAndClicksWithNoName) {
    SumbnailFixture f;
    WriteImage(f.dir.path() / "a.bmp", 20, 20);
    WriteImage(f.dir.path() / "b.bmp", 20, 20);
    f.control.SetFileType(0);
    f.control.SetPath(f.Folder());
    QSignalSpy clicks(&f.control, &fixtures::SumbnailControl::Click);
    // Cells 0 and 1 hold a.bmp and b.bmp; cell 2, pressed further down, lies inside the grid but
    // has no file.
    QTest::mouseClick(f.control.PictureArea(), Qt::LeftButton, {}, f.CellCentre(1));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toString(), QStringLiteral("b.bmp"));
    EXPECT_EQ(f.control.DragIndex(), 1);

    // With dragging off, the second press changes the selection only: ListIndex falls to -1 while
    // DragIndex keeps the 1 of the first press.
    f.control.SetDragEnabled(false);
    QTest::mouseClick(f.control.PictureArea(), Qt::LeftButton, {}, f.CellCentre(2));
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(1).at(0).toString(), QString());
    EXPECT_EQ(f.control.ListIndex(), -1);
    EXPECT_EQ(f.control.DragIndex(), 1) << "no drag starts";
    // The frame of the earlier selection is gone.
    const fixtures::SumbnailFrame old = fixtures::SelectFrame(f.control.Grid(), 1, 0);
    // Samples the left side of the old frame 60 pixels below its corner, where the frame's line
    // would still show if the cell had not been redrawn.
    EXPECT_EQ(f.control.Picture().pixelColor(old.topLeft.x(), old.topLeft.y() + 60), QColor(Qt::white));
}

// A PNG of 10000 x 10000 pixels whose decoding would take 400 MB; it holds two rows. The browser
// lists it as a bitmap: the reader goes by its content.
const std::filesystem::path kHugePng =
    std::filesystem::path(KEST_SOURCE_DIR) / "tests/elements/placed_parts/forms/data/huge.png";

TEST(SumbnailControl, ImagesThatCannotBeReadLeaveTheirPictureAreaEmptyAndKeepTheirCaption) {
    SumbnailFixture f;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // folder is read. By name it sorts before huge.bmp and takes cell 0.
    std::ofstream(f.dir.path() / "broken.jpg") << "not a picture";
    std::filesystem::copy_file(kHugePng, f.dir.path() / "huge.bmp");
    f.control.SetFileType(0);
    f.control.SetPath(f.Folder());
    ASSERT_EQ(f.control.ListCount(), 2);
    for (int32_t k = 0; k < 2; ++k) {
        const QPoint cell = fixtures::CellOrigin(f.control.Grid(), k);
        // Samples the 100 x 100 picture area every 7 pixels, 15 x 15 points a cell. The offsets 1
        // and 3 are those of the area within its cell.
        for (int y = cell.y() + 1; y < cell.y() + 101; y += 7)
            for (int x = cell.x() + 3; x < cell.x() + 103; x += 7)
                ASSERT_EQ(f.control.Picture().pixelColor(x, y), QColor(Qt::white))
                    << k << " " << x << "," << y;
        // One dark pixel in the caption box is enough: the caption must be drawn even when the
        // picture is not.
        bool caption = false;
        const QRect box = fixtures::CaptionBox(f.control.Grid(), cell);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) caption = caption || f.Dark({x, y});
        EXPECT_TRUE(caption) << k;
    }
    QTest::mouseClick(f.control.PictureArea(), Qt::LeftButton, {}, f.CellCentre(1));
    EXPECT_TRUE(f.control.GetPicture().isNull());
    // The size comes from the file's header, so it is known although the pixels, 10000 x 10000 x 4
    // bytes, are never decoded. A caller has to test the picture for null separately from
    // Measured.
    const fixtures::SumbnailPicture huge = fixtures::ReadImageSumbnail(kHugePng, 100);
    EXPECT_TRUE(huge.Measured);
    EXPECT_EQ(huge.Width, 10000);
    EXPECT_TRUE(huge.picture.isNull()) << "beyond the allocation limit";
}

// A cell's caption is its file's name without the extension: the ink of "ab.jxp" spans no more than
// "ab" does in the area's font.
TEST(SumbnailControl, ACaptionShowsTheFileNameWithoutItsExtension) {
    SumbnailFixture f;
    ASSERT_TRUE(WritePart(f.dir.path() / "ab.jxp", 0, 0, 1000, 500));
    f.control.SetFileType(1);
    f.control.SetPath(f.Folder());
    ASSERT_EQ(f.control.ListCount(), 1);
    const QRect box = fixtures::CaptionBox(f.control.Grid(), fixtures::CellOrigin(f.control.Grid(), 0));
    // The bounds start crossed over, left at the right end and right at the left end. If no pixel
    // is dark they stay crossed and the assertion after the scan reports a missing caption.
    int left = box.right();
    int right = box.left();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (f.Dark({x, y})) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LE(left, right) << "no caption";
    const QFontMetrics metrics(f.control.PictureArea()->font());
    // The ink may be one pixel wider than the text's advance. With the extension drawn as well it
    // would be far wider.
    EXPECT_LE(right - left + 1, metrics.horizontalAdvance(QStringLiteral("ab")) + 1);
    EXPECT_EQ(fixtures::SumbnailCaption(QStringLiteral("トイレ.jxp")), QStringLiteral("トイレ"));
    // Only the last extension is cut, and a name with nothing before its dot is kept whole, so
    // that the caption is not empty.
    EXPECT_EQ(fixtures::SumbnailCaption(QStringLiteral("a.b.bmp")), QStringLiteral("a.b"));
    EXPECT_EQ(fixtures::SumbnailCaption(QStringLiteral(".jxp")), QStringLiteral(".jxp"));
}

TEST(SumbnailControl, ThePathGetsItsSeparatorAndTheSettersChangeOnlyWhatTheyName) {
    SumbnailFixture f;
    WriteImage(f.dir.path() / "a.jpg", 20, 20);
    // The second file checks both the longer spelling of the extension and its capitals.
    WriteImage(f.dir.path() / "b.JPEG", 20, 20);
    ASSERT_TRUE(WritePart(f.dir.path() / "c.jxp", 0, 0, 10, 10));
    f.control.SetFileType(0);
    f.control.SetPath(f.Folder());
    EXPECT_EQ(f.control.Path(), f.Folder() + "/");
    EXPECT_EQ(f.control.ListCount(), 2);
    f.control.SetFileType(2);
    EXPECT_EQ(f.control.ListCount(), 2) << "no pattern for type 2";
    // Changing the type lists the folder again by itself, with no new SetPath.
    f.control.SetFileType(1);
    EXPECT_EQ(f.control.ListCount(), 1);
    EXPECT_EQ(f.control.FileName(0), QStringLiteral("c.jxp"));

    f.control.SetDispStyle(1);
    EXPECT_TRUE(f.control.FileList()->isVisible());
    EXPECT_FALSE(f.control.PictureArea()->isVisible());
    // Setting the same style twice must leave the list visible, as a toggle would not.
    f.control.SetDispStyle(1);
    EXPECT_TRUE(f.control.FileList()->isVisible());
    // The row chosen in the list and the selected cell are one index, so it survives the change
    // back to pictures.
    f.control.FileList()->setCurrentRow(0);
    EXPECT_EQ(f.control.ListIndex(), 0);
    f.control.SetDispStyle(0);
    EXPECT_FALSE(f.control.FileList()->isVisible());
    EXPECT_TRUE(f.control.PictureArea()->isVisible());
    EXPECT_EQ(f.control.ListIndex(), 0);

    f.control.SetPath(f.Folder() + "/missing");
    EXPECT_EQ(f.control.ListCount(), 0) << "a folder that cannot be read shows nothing of the one before";
    EXPECT_EQ(f.control.Path(), f.Folder() + "/missing/");
}

TEST(SumbnailControl, ANewerDrawEndsTheRunningOneAfterItsCell) {
    SumbnailFixture f;
    // Numbering from 10 to 21 keeps two digits in each name, so sorting by name gives the order of
    // creation. Twelve parts in three columns make four rows, more than the control shows in full.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(WritePart(f.dir.path() / ("p" + std::to_string(10 + i) + ".jxp"), 0, 0, 100, 100));
    f.control.SetFileType(1);
    f.control.SetPath(f.Folder());
    ASSERT_EQ(f.control.Grid().ColCount, 3);
    ASSERT_GE(f.control.ScrollBar()->maximum(), 1);
    std::vector<int32_t> drawn;
    bool scrolled = false;
    // The hook runs for each drawn cell with the position of its file. Moving the scroll bar in it
    // starts a second draw inside the first; the flag limits that to once, or each nested draw
    // could scroll again.
    f.control.SetCellHook([&](int32_t position) {
        drawn.push_back(position);
        if (!scrolled) {
            scrolled = true;
            f.control.ScrollBar()->setValue(1);
        }
    });
    f.control.DrawPic(true);
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn.front(), 0);
    // The positions run 0, 3, 4 and so on: the nested draw finishes first, and the outer one then
    // stops instead of going on with 1.
    EXPECT_EQ(drawn[1], 3) << "the scroll draws from the second row";
    // With a RowCount of 3, for example, this is min(12, 3 + 9) - 1 = 11, the last file. An outer
    // draw that went on would end at 8 instead.
    EXPECT_EQ(drawn.back(), std::min(12, 3 + 3 * f.control.Grid().RowCount) - 1)
        << "the first draw stopped after its cell";
    // The scroll bar counts rows and TopIndex counts files: one row of three columns gives 3.
    EXPECT_EQ(f.control.TopIndex(), 3);
}

TEST(SumbnailControl, TheCellsAreDrawnWhileTheHandedOverBuilderIsHeld) {
    SumbnailFixture f;
    ASSERT_TRUE(WritePart(f.dir.path() / "p.jxp", 0, 0, 100, 100));
    f.control.SetFileType(1);
    int held = 0;
    int taken = 0;
    // Stands in for handing over the builder. A shared_ptr runs its deleter even on a null
    // pointer, so held drops exactly when the control lets go of the last copy.
    f.control.SetBuilderHandOver([&]() -> std::shared_ptr<void> {
        ++taken;
        ++held;
        return std::shared_ptr<void>(nullptr, [&](void*) { --held; });
    });
    std::vector<int> heldAtCell;
    // Set before the path, so that it also sees the first draw. It notes how many builders are
    // held as each cell is drawn.
    f.control.SetCellHook([&](int32_t) { heldAtCell.push_back(held); });
    f.control.SetPath(f.Folder());
    // One file gives one cell, drawn while exactly one builder is held. The number of times it is
    // taken is not fixed, hence only a lower bound below.
    EXPECT_EQ(heldAtCell, std::vector<int>{1});
    EXPECT_EQ(held, 0) << "given back after the draw";
    EXPECT_GE(taken, 1);
}

}  // namespace
