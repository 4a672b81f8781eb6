// The fitting palette's face: the picture list drawn in its own scale, the list's place in the
// palette, the highlight of the ribbon under the pointer and the background picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "elements/fittings/forms/tategu_kinds.h"
#include "elements/fittings/forms/tategu_palette_fixture.h"
#include "platform/forms/canvas_widget.h"
#include "platform/forms/palette_background.h"
#include "platform/forms/ribbon_button.h"
#include "support/picture_check.h"
#include "support/temp_dir.h"

namespace {

using namespace fittings_forms_test;

constexpr int kRowPx = 80;  // 1200 twips at 96 dpi

// The dark pixels inside the box of the first visible row, from its top to a little below the line of
// a symbol `above` twips over the row's bottom (the caption is lower still).
struct Span {
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
};
Span SymbolSpan(const QImage& list, int barPx, int above) {
    Span s;
    const int line = (1201 - above) / 15;
    for (int y = 2; y < line + 5; ++y)
        for (int x = 3; x < list.width() - barPx - 3; ++x) {
            if (qGray(list.pixel(x, y)) > 128) continue;
            s.left = s.left < 0 ? x : std::min(s.left, x);
            s.right = std::max(s.right, x);
            s.top = s.top < 0 ? y : std::min(s.top, y);
            s.bottom = std::max(s.bottom, y);
        }
    return s;
}

TEST(TateguPaletteFace, ThePaletteOnCategoryZeroMatchesItsPicture) {
    PaletteFixture f;
    TateguSelectForm& form = f.Form();
    QApplication::processEvents();
    // No ribbon stays red from wherever the pointer is.
    platform::HighlightPaletteButton(form, &form);
    EXPECT_TRUE(testing_support::MatchesPicture(form.grab().toImage(),
                                                "elements/fittings/pictures/tategu_palette.png", {16, 8}));
}

// Each category ribbon names its category: captions taken from a category's first entry read "一枚"
// three times and "片開き" twice.
TEST(TateguPaletteFace, EachCategoryRibbonShowsItsCategorysOwnName) {
    PaletteFixture f;
    TateguSelectForm& form = f.Form();
    QStringList captions;
    for (int i = 0; i < fittings::kTateguCategories; ++i) {
        SCOPED_TRACE(i);
        auto* ribbon = form.findChild<platform::RibbonButton*>(QString("SSRibbon3_%1").arg(i));
        ASSERT_NE(ribbon, nullptr);
        const std::string_view name = fittings::TateguCategories()[size_t(i)].name;
        EXPECT_EQ(ribbon->text(), QString::fromUtf8(name.data(), int(name.size())));
        EXPECT_FALSE(ribbon->text().isEmpty());
        EXPECT_FALSE(captions.contains(ribbon->text())) << ribbon->text().toStdString();
        captions << ribbon->text();
    }
    EXPECT_EQ(captions.front(), QStringLiteral("引違い窓"));
    EXPECT_EQ(captions[4], QStringLiteral("ドア"));
}

// A symbol is 1000 twips long (900 for entrance and swing doors), centred in the row, and stands above
// the row's caption: drawn in plan units at zoom 10 it came out half as long again and lower down.
TEST(TateguPaletteFace, TheListDrawsItsSymbolsInTwipsCentredAboveTheCaption) {
    struct Case {
        int category;
        int twips;
        int above;
    };
    for (const Case& c : {Case{0, 1000, 378}, Case{3, 900, 339}}) {
        SCOPED_TRACE(c.category);
        PaletteFixture f;
        TateguSelectForm& form = f.Form();
        form.CategoryRibbon(c.category)->click();
        QApplication::processEvents();
        const QImage list = form.PictureBox()->Canvas().Image();
        const int barPx = form.ListScroll()->width();
        const double middle = (list.width() - barPx) / 2.0;
        const Span s = SymbolSpan(list, barPx, c.above);
        EXPECT_GE(s.left, 0);
        // Both jambs stand in by half the 120 mm wall and a pixel: 5 pixels at 15 twips a pixel.
        EXPECT_NEAR(s.right - s.left + 1, c.twips / 15.0 - 10, 2);
        EXPECT_NEAR((s.left + s.right) / 2.0, middle, 2);
        EXPECT_GE(s.top, 2);
        EXPECT_LE(s.bottom, (1201 - c.above) / 15 + 4);
    }
}

TEST(TateguPaletteFace, ThePaletteKeepsWholeRowsBelowTheSeparatorWithTheScrollBarInside) {
    struct Case {
        int height;
    };
    for (const Case& c : {Case{438}, Case{600}, Case{300}, Case{120}}) {
        SCOPED_TRACE(c.height);
        PaletteFixture f;
        TateguSelectForm& form = f.Form();
        form.resize(196, c.height);
        QApplication::processEvents();
        const QWidget* separator = form.findChild<QWidget*>("Line1_2");
        ASSERT_NE(separator, nullptr);
        const int top = separator->geometry().center().y() + 5;
        const int available = c.height - top - 5;
        const int rows = kRowPx + 4 < available ? available / kRowPx : 1;
        const platform::CanvasWidget* list = form.PictureBox();
        EXPECT_EQ(list->y(), top);
        EXPECT_EQ(list->height(), kRowPx * rows + 4);
        EXPECT_EQ(form.VisibleRows(), rows);
        const QScrollBar* bar = form.ListScroll();
        EXPECT_EQ(bar->parentWidget(), list);
        EXPECT_EQ(bar->x() + bar->width(), list->width());
        EXPECT_EQ(bar->height(), list->height());
        EXPECT_EQ(bar->maximum(), std::max(form.EntryCount() - rows, 0));
    }
}

TEST(TateguPaletteFace, TheRibbonUnderThePointerTurnsRedUntilThePaletteIsLeft) {
    PaletteFixture f;
    TateguSelectForm& form = f.Form();
    platform::RibbonButton* category = form.CategoryRibbon(4);
    platform::RibbonButton* option = form.OptionRibbon(2);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QMouseEvent over(QEvent::MouseMove, QPointF(5, 5), category->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(category, &over);
    EXPECT_EQ(category->ForeColor(), platform::kHighlightTextColor);
    EXPECT_EQ(option->ForeColor(), QColor(Qt::black));
    QMouseEvent overOption(QEvent::MouseMove, QPointF(5, 5), option->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(option, &overOption);
    EXPECT_EQ(option->ForeColor(), platform::kHighlightTextColor);
    EXPECT_EQ(category->ForeColor(), QColor(Qt::black));
    // Another window takes the activation from the palette.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::processEvents();
    for (int i = 0; i < 11; ++i) EXPECT_EQ(form.CategoryRibbon(i)->ForeColor(), QColor(Qt::black)) << i;
    EXPECT_EQ(option->ForeColor(), QColor(Qt::black));
}

TEST(TateguPaletteFace, TheBackgroundContinuesTheFramesPictureBelowItsModePalette) {
    testing_support::TempDir dir;
    const std::filesystem::path file = platform::PaletteBackgroundFile(dir.path());
    std::filesystem::create_directories(file.parent_path());
    QImage picture(200, 300, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    for (int y = 101; y < 300; ++y)
        for (int x = 0; x < 200; ++x) picture.setPixelColor(x, y, QColor(0, 0, 255));
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "BMP"));
    PaletteFixture f;
    f.settings.programFolder = dir.path();
    f.settings.modePaletteHeight = 101;
    TateguSelectForm& form = f.Form();
    const QImage back = form.palette().brush(form.backgroundRole()).texture().toImage();
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.pixelColor(0, 0), QColor(0, 0, 255));
}

}  // namespace
