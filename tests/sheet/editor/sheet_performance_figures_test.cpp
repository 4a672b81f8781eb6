// The performance bar fitted to the book of the page, and the figures its buttons place: the frame
// where the floor lies at the sheet's scale, its code with the scale bits, and the title under it at
// the distance each check keeps, in the title font of the settings store.
#include "sheet/editor/sheet_performance_figures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/sheet_layer_slots.h"
#include "platform/settings_store.h"
#include "sheet/editor/command_keys.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_text_surface_qt.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_window_fixture.h"
#include "support/temp_dir.h"

namespace {

// Keeps the last call for each position. A hidden panel or button is stored as "(hidden)", while
// one that was never addressed has no entry, so hiding and leaving alone can be told apart.
class FakePerformanceBar final : public sheet_editor::SeinouBarView {
  public:
    void SetSeinouCaption(int16_t panel, std::string_view caption, bool shown) override {
        captions[panel] = shown ? std::string(caption) : std::string("(hidden)");
    }
    void SetSeinouButton(int16_t position, std::string_view key, bool shown) override {
        buttons[position] = shown ? std::string(key) : std::string("(hidden)");
    }
    // The maps are ordered by position, so the text built from them does not depend on the order
    // in which the bar was filled.
    std::map<int16_t, std::string> captions;
    std::map<int16_t, std::string> buttons;
};

struct PerformanceBookFixture : sheet_editor_testing::SheetWindowFixture {
    // Puts the page into the named book. This has to come before SetupSeinouButtons, which chooses
    // captions and keys by the book the page is in.
    void InBook(const std::string& name) {
        const model::SheetBookIndex book = sheet::GetSheetBook(plan.sheet, name);
        sheet::AddSheetPage(plan.sheet, book, page);
    }
    // Turns a whole bar into one string, captions as "0:換気 " and then buttons as "1=k1F ", so one
    // comparison covers both. Every item ends in a space, which the expected texts must have too.
    std::string Setup(const std::string& book) {
        InBook(book);
        FakePerformanceBar bar;
        sheet_editor::SetupSeinouButtons(plan.sheet, page, bar);
        std::string shown;
        for (const auto& [i, c] : bar.captions) shown += std::to_string(i) + ":" + c + " ";
        for (const auto& [p, k] : bar.buttons) shown += std::to_string(p) + "=" + k + " ";
        return shown;
    }
};

TEST(SeinouFigures, TheBarShowsTheCaptionsAndKeysOfTheBook) {
    // Positions 4, 8 and 12 are missing on purpose of the comparison: a call for one of them would
    // add an item to the text and fail the case.
    const std::string hiddenButtons =
        "1=(hidden) 2=(hidden) 3=(hidden) 5=(hidden) 6=(hidden) 7=(hidden) 9=(hidden) 10=(hidden) "
        "11=(hidden) "
        "13=(hidden) 14=(hidden) 15=(hidden) ";
    const std::string hiddenCaptions = "0:(hidden) 1:(hidden) 2:(hidden) 3:(hidden) 4:(hidden) ";
    struct Case {
        const char* book;
        std::string shown;
    };
    const Case cases[] = {
        {"壁量計算",
         "0:剛心 1:柱補強 2:充足 3:(hidden) 4:(hidden) 1=kT1F 2=kT2F 3=kT3F 5=kC1F 6=kC2F 7=kC3F 9=kJ1F "
         "10=kJ2F 11=kJ3F 13=(hidden) 14=(hidden) 15=(hidden) "},
        {"換気計算",
         "0:換気 1:(hidden) 2:(hidden) 3:(hidden) 4:(hidden) 1=k1F 2=k2F 3=k3F 5=(hidden) 6=(hidden) "
         "7=(hidden) 9=(hidden) 10=(hidden) 11=(hidden) 13=(hidden) 14=(hidden) 15=(hidden) "},
        {"Ｑ値計算", hiddenCaptions + hiddenButtons},
        {"平面図", hiddenCaptions + hiddenButtons},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book);
        // A new fixture for each case, since Setup adds the page to a book and a page left from
        // the case before would be in two.
        PerformanceBookFixture f;
        EXPECT_EQ(f.Setup(c.book), c.shown);
    }
    // A page in no book changes nothing.
    PerformanceBookFixture f;
    FakePerformanceBar bar;
    sheet_editor::SetupSeinouButtons(f.plan.sheet, f.page, bar);
    // Empty maps mean that not even a hide was sent, which is a stricter result than the row of
    // "(hidden)" expected for a book without figures.
    EXPECT_TRUE(bar.captions.empty() && bar.buttons.empty());
}

// What one button press left on the page. A code of 0 means no area was found, and an absent title
// means no text was.
struct PlacedPerformanceFigure {
    int16_t code = 0;
    model::SheetArea frame;
    std::optional<model::SheetText> title;
};

struct PerformancePlacingFixture : PerformanceBookFixture {
    PerformancePlacingFixture() {
        sheet::FigureSettings& fig = print.FigureSettings;
        // One bit for each floor, so 7 has the lowest three set. The three extents all differ,
        // which makes a figure placed on the wrong floor visible in its frame.
        fig.FloorMask = 7;
        fig.FloorExtents[0] = {-1000, -2000, 9100, 7280};
        fig.FloorExtents[1] = {0, 0, 9100, 5460};
        fig.FloorExtents[2] = {910, 910, 5460, 3640};
    }
    // The first area and the first text of the page.
    PlacedPerformanceFigure Look() const {
        PlacedPerformanceFigure p;
        for (int16_t e = 0; e < sheet::GetSheetElementCount(plan.sheet, page); ++e) {
            sheet::SheetElementInfo info;
            // The call returns the element's code and fills info. EntityIndex then points into the
            // table that belongs to the OpCode, so the opcode has to be tested before a record is
            // read.
            const int16_t attr = sheet::GetSheetElement(plan.sheet, model::SheetEntryIndex{e}, info);
            // The code doubles as the mark for "not found yet", so later areas are passed over
            // once one with a nonzero code has been taken.
            if (info.OpCode == model::SheetOpArea && p.code == 0) {
                p.code = attr;
                p.frame = plan.sheet.SheetAreas.Records[static_cast<size_t>(info.EntityIndex)];
            }
            if (info.OpCode == model::SheetOpText && !p.title)
                p.title = plan.sheet.SheetTexts.Records[static_cast<size_t>(info.EntityIndex)];
        }
        return p;
    }
};

// mm at the scale, to twips, as an independent reckoning.
int32_t PerformanceTwips(int32_t mm, int32_t denominator) {
    // There are 1440 twips and 25.4 mm to the inch. 9100 mm at 1:100 is 91 mm on paper, and 91 *
    // 1440 / 25.4 = 5159.06, which rounds to 5159.
    return static_cast<int32_t>(std::nearbyint(mm * 1440.0 / 25.4 / denominator));
}

TEST(SeinouFigures, AButtonPlacesItsFigureWhereTheFloorLiesWithItsTitleBelow) {
    struct Case {
        std::string_view key;
        int32_t denominator;
        int16_t code;
        const char* title;
        double linesBelow;
        int floor;
    };
    // The scale sits above the low five bits of the code. At 1:50 the code is 24 | 15 * 32 = 504
    // and at 1:75 it is 19 | 4 * 32 = 147, while at 1:100 nothing is added and 29 stays 29.
    const Case cases[] = {
        {sheet_editor::keys::kC2F, 100, 29, "２F柱脚柱頭補強", 1.5, 2},
        {sheet_editor::keys::kK3F, 50, static_cast<int16_t>(24 | 15 * 32), "３Ｆ開口", 0.5, 3},
        {sheet_editor::keys::kT1F, 75, static_cast<int16_t>(19 | 4 * 32), "１Ｆ耐力壁", 0.5, 1},
        {sheet_editor::keys::kS2F, 100, 26, "２F収納", 0.5, 2},
        {sheet_editor::keys::kJ3F, 200, static_cast<int16_t>(4098 | 2 * 32), "３F充足", 0.5, 3},
        {sheet_editor::keys::k2F, 100, 4101, "２F換気", 0.5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        PerformancePlacingFixture f;
        f.state.job.SheetScale = 1.0f / static_cast<float>(c.denominator);
        ASSERT_TRUE(sheet_editor::Toolbar5_ButtonClick(f.w, c.key));
        const PlacedPerformanceFigure p = f.Look();
        EXPECT_EQ(p.code, c.code);
        // Floors count from 1 and the extents from 0, so floor 3 reads FloorExtents[2].
        const sheet::FloorExtent& e = f.print.FigureSettings.FloorExtents[static_cast<size_t>(c.floor - 1)];
        EXPECT_EQ(p.frame,
                  (model::SheetArea{
                      PerformanceTwips(e.left, c.denominator), PerformanceTwips(e.top, c.denominator),
                      PerformanceTwips(e.right, c.denominator), PerformanceTwips(e.bottom, c.denominator)}));
        ASSERT_TRUE(p.title.has_value());
        EXPECT_EQ(p.title->Text, c.title);
        // The default title font, measured on a twip surface.
        sheet::QtSheetTextSurface surface(20);
        surface.SetFont({"ＭＳ ゴシック", 12});
        const sheet::SheetTextExtent size = surface.MeasureText(c.title);
        EXPECT_NEAR(p.title->P2.y - p.title->P1.y, size.height, 1);
        // The gap between frame and title is given in text heights: one and a half for the kC2F
        // figure, a half for the others. The tolerance of one twip allows for rounding of the
        // corners.
        EXPECT_NEAR(p.title->P1.y - p.frame.Y2, c.linesBelow * size.height, 1);
        // Compares the midpoints, so the title has to be centred under the frame whatever the
        // widths of the two.
        EXPECT_NEAR((p.title->P1.x + p.title->P2.x) / 2.0, (p.frame.X1 + p.frame.X2) / 2.0, 1);
        EXPECT_NEAR(p.title->FontSize, 12, 0.001);
    }
}

// The two fixtures separate two outcomes: with the caption setting off the figure is still placed,
// only bare, whereas a missing floor stops the figure altogether.
TEST(SeinouFigures, WithoutTheFloorCaptionSettingNoTitleAndWithoutTheFloorNothing) {
    PerformancePlacingFixture f;
    f.print.FigureSettings.FigDispHeimen = false;
    ASSERT_TRUE(sheet_editor::Toolbar5_ButtonClick(f.w, sheet_editor::keys::kS1F));
    EXPECT_NE(f.Look().code, 0);
    EXPECT_FALSE(f.Look().title.has_value());
    PerformancePlacingFixture g;
    // Only the lowest bit is left, so the third floor asked for by kC3F is absent although its
    // extent is still filled in.
    g.print.FigureSettings.FloorMask = 1;
    const int redraws = g.view.redraws;
    // The handler answers true even when it places nothing, so its result says nothing about
    // whether a figure was drawn. The element count, the undo and the redraws are checked for
    // that.
    ASSERT_TRUE(sheet_editor::Toolbar5_ButtonClick(g.w, sheet_editor::keys::kC3F));
    EXPECT_EQ(sheet::GetSheetElementCount(g.plan.sheet, g.page), 0);
    EXPECT_FALSE(sheet::HasSheetUndo(g.plan.sheet));
    EXPECT_EQ(g.view.redraws, redraws);
    // kOption and keys of no figure place nothing.
    for (std::string_view key :
         {sheet_editor::keys::kOption, std::string_view("kX1F"), std::string_view("k4F")})
        ASSERT_TRUE(sheet_editor::Toolbar5_ButtonClick(g.w, key));
    EXPECT_EQ(sheet::GetSheetElementCount(g.plan.sheet, g.page), 0);
}

TEST(SeinouFigures, TheTitleTakesTheFontOfTheSettingsStore) {
    PerformancePlacingFixture f;
    testing_support::TempDir dir;
    // Declared after the directory and therefore destroyed before it, so the settings file is not
    // outlived by its folder.
    platform::SettingsStore settings(dir / "settings.ini");
    ASSERT_TRUE(settings.Save("BRASKO2", "Zumen", "HeimenFont", "ＭＳ 明朝"));
    // The size is stored as text with a fraction, which has to survive reading: a whole number
    // would miss 9.5 by far more than the tolerance.
    ASSERT_TRUE(settings.Save("BRASKO2", "Zumen", "HeimenFontSize", "9.5"));
    f.w.services.settings = &settings;
    ASSERT_TRUE(sheet_editor::Toolbar5_ButtonClick(f.w, sheet_editor::keys::k1F));
    const PlacedPerformanceFigure p = f.Look();
    ASSERT_TRUE(p.title.has_value());
    EXPECT_NEAR(p.title->FontSize, 9.5, 0.001);
    // The text holds an index into the font pool, not a name. The checked access makes a bad index
    // throw instead of reading outside the pool.
    EXPECT_EQ(f.plan.sheet.FontPool.Names.at(static_cast<size_t>(p.title->FontIndex)), "ＭＳ 明朝");
}

}  // namespace
