/*
 * Checks how a sheet text's font size is reduced until its string fits its box, and how fonts pass
 * between a text record and the store's name pool. Most fitting tests use a stub surface that
 * reports a fixed extent, so the expected sizes are plain arithmetic. The last test measures with
 * real Qt fonts, which need a GUI application first, and then feeds that surface to the same
 * fitting call.
 */
#include "sheet/engine/sheet_text_fit.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>
#include <string>

#include "sheet/engine/sheet_text_surface_qt.h"
#include "sheet_edit_fixture.h"
#include "sheet_fixture.h"
#include "support/gui_app.h"

namespace {

using namespace sheet;
using namespace sheet_testing;
using model::Point;

// Measures every string with the same extent and remembers what it was asked.
class FixedSurface : public SheetTextSurface {
  public:
    explicit FixedSurface(SheetTextExtent extent) : extent_(extent) {}
    SheetTextExtent MeasureText(std::string_view text) const override {
        // Kept although the method is const, hence the mutable member: a test can then see which
        // string reached the measurement.
        measured = std::string(text);
        return extent_;
    }
    mutable std::string measured;

  private:
    SheetTextExtent extent_;
};

class PageCodes : public SheetTextExpander {
  public:
    // Replaces one code and passes other strings through, enough to tell expanded text from raw.
    std::string ExpandSheetText(const std::string& text) const override {
        return text == "??P;" ? "3/5" : text;
    }
};

// Fonts need a GUI application; one is made for the test when none runs.
using testing_support::GuiApp;

int32_t TextIndex(model::SheetStore& s, model::SheetEntryIndex entry) {
    return EntryOf(s, entry).EntityIndex;
}

// The size is divided by the larger of the two overflow ratios. Width decides with one decimal,
// cut rather than rounded: 10.5 * 100 / 200 = 5.25 gives 5.2. Height decides in whole points: 10 *
// 50 / 150 = 3.33 gives 3. A box side of 0 takes no part, and 1 is the lower limit.
TEST(SheetTextFit, ShrinksByTheDirectionThatOverflowsMore) {
    struct Case {
        const char* what;
        Point p2;
        float size;
        SheetTextExtent measured;
        float fitted;
    } cases[] = {
        {"fits", {100, 50}, 10, {80, 40}, 10},
        {"twice as wide: one decimal, cut", {100, 50}, 10.5f, {200, 40}, 5.2f},
        {"three times as tall: whole points", {100, 50}, 10, {250, 150}, 3},
        {"no width: only the height counts", {0, 50}, 10, {80, 100}, 5},
        {"no height: only the width counts", {100, 0}, 10, {300, 500}, 3.3f},
        {"never below 1", {100, 50}, 1.5f, {2000, 40}, 1},
        {"a negative size becomes 1", {100, 50}, -4, {10, 10}, 1},
        {"nothing measured in no box", {0, 0}, 8, {0, 0}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::SheetStore s = StoreWithPage();
        int32_t text = TextIndex(s, PutText(s, {0, 0}, c.p2, 0, c.size));
        s.SheetTexts.Records[static_cast<size_t>(text)].FontSize = c.size;
        FixedSurface surface(c.measured);
        EXPECT_FLOAT_EQ(FitSheetTextSize(s, text, surface, PlainSheetText{}), c.fitted);
    }
}

TEST(SheetTextFit, MeasuresTheExpandedString) {
    model::SheetStore s = StoreWithPage();
    model::SheetEntryIndex entry = PutText(s, {0, 0}, {100, 50});
    s.SheetTexts.Records[static_cast<size_t>(TextIndex(s, entry))].Text = "??P;";
    FixedSurface surface({10, 10});
    FitSheetTextSize(s, TextIndex(s, entry), surface, PageCodes{});
    // The fit must use the string as shown on the page, since a code and its replacement can
    // differ in width.
    EXPECT_EQ(surface.measured, "3/5");
}

TEST(SheetTextFit, FontsGoThroughTheNamePool) {
    model::SheetStore s = StoreWithPage();
    int32_t first = TextIndex(s, PutText(s, {0, 0}, {1, 1}));
    int32_t second = TextIndex(s, PutText(s, {0, 0}, {1, 1}));
    const int16_t poolBefore = s.FontPool.Count;
    SheetFont font{"ＭＳ Ｐ明朝", 10.123456, true, false, true, false};
    SetSheetTextFont(s, font, first);
    SetSheetTextFont(s, font, second);
    // Two texts with the same font name share one pool entry, so the pool grows by one and both
    // indices agree.
    EXPECT_EQ(s.FontPool.Count, poolBefore + 1);
    const model::SheetText& t = s.SheetTexts.Records[static_cast<size_t>(second)];
    EXPECT_EQ(t.FontIndex, s.SheetTexts.Records[static_cast<size_t>(first)].FontIndex);
    // The record keeps a shortened size, 10.123456 becoming 10.1235, and holds flags as -1 for set
    // and 0 for clear.
    EXPECT_EQ(t.FontSize, 10.1235f);
    EXPECT_EQ((std::vector<int16_t>{t.Bold, t.Italic, t.Underline, t.Strikethrough}),
              (std::vector<int16_t>{-1, 0, -1, 0}));

    SheetFont back = GetSheetTextFont(s, second);
    EXPECT_EQ(back.Name, "ＭＳ Ｐ明朝");
    EXPECT_FLOAT_EQ(static_cast<float>(back.Size), 10.1235f);
    EXPECT_TRUE(back.Bold);
    EXPECT_TRUE(back.Underline);
    EXPECT_FALSE(back.Italic);
}

TEST(SheetTextFit, QtSurfaceMeasuresInItsUnits) {
    // Must exist before the surfaces below, as they measure with Qt fonts.
    GuiApp gui;
    QtSheetTextSurface points(1);
    QtSheetTextSurface twips(20);
    const SheetFont fixed{"ＭＳ ゴシック", 10};
    points.SetFont(fixed);
    twips.SetFont(fixed);
    SheetTextExtent one = points.MeasureText("ABCD");
    ASSERT_GT(one.width, 0);
    ASSERT_GT(one.height, 0);
    // The constructor's number is the units per point: a point is 20 twips, so the same string
    // measures 20 times as wide.
    EXPECT_FLOAT_EQ(twips.MeasureText("ABCD").width, one.width * 20);
    EXPECT_NEAR(points.MeasureText("ABCDABCD").width, 2 * one.width, 0.01 * one.width);
    SheetTextExtent twoLines = points.MeasureText("ABCD\r\nAB");
    // The extent of several lines is the widest line by the sum of the heights, so the shorter AB
    // adds height only.
    EXPECT_FLOAT_EQ(twoLines.width, one.width);
    EXPECT_FLOAT_EQ(twoLines.height, 2 * one.height);

    points.SetFont({"ＭＳ ゴシック", 20});
    EXPECT_NEAR(points.MeasureText("ABCD").width, 2 * one.width, 0.05 * one.width);
    points.SetFont({"ＭＳ ゴシック", 0});
    EXPECT_EQ(points.MeasureText("ABCD").width, 0);

    // Fitting with it: a box half the string's width halves the size.
    model::SheetStore s = StoreWithPage();
    int32_t text = TextIndex(s, PutText(s, {0, 0}, {1, 1}, 0, 10));
    model::SheetText& t = s.SheetTexts.Records[static_cast<size_t>(text)];
    t.Text = "ABCD";
    // Four lines' worth of height leaves the width as the only side that overflows.
    t.P2 = {static_cast<int32_t>(one.width / 2), static_cast<int32_t>(one.height * 4)};
    // The surface was left at size 0 above; the box was derived from the 10-point width, so that
    // font has to be back before fitting.
    points.SetFont(fixed);
    // The tolerance covers the box width cut to a whole number and the result cut to one decimal.
    EXPECT_NEAR(FitSheetTextSize(s, text, points, PlainSheetText{}), 5.0f, 0.15f);
}

}  // namespace
