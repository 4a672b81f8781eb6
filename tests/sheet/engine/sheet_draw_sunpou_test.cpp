// Sheet dimensions drawn in tiers: the overall dimension outermost, each inner tier splitting it at the
// items that take part in it, a pair already drawn never repeated, and values only in copy-pen mode.
#include "sheet/engine/sheet_draw_sunpou.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas_recording.h"
#include "sheet/engine/sheet_sunpou.h"
#include "support/gui_app.h"

namespace {

// One dimension record in its own store, drawn onto a recording canvas, so a test can read the
// result back from the canvas log. The index locates the record in the store's table, since the
// draw call takes store and index rather than the record.
struct SheetChain {
    testing_support::GuiApp app;
    model::SheetStore store;
    platform::RecordingCanvas canvas;
    int32_t index = -1;

    // Positions and tiers run in parallel: tiers[i] belongs to positions[i], so tiers must be at
    // least as long. With topTier 1 the chain has two tiers, 0 being the outermost.
    SheetChain(std::vector<float> positions, std::vector<int16_t> tiers, int16_t topTier) {
        index = sheet::AllocSheetSunpou(store);
        model::SheetSunpou& d = store.SheetSunpous.Records[static_cast<size_t>(index)];
        d.Origin = {1440, 1440};
        d.Scale = 0.01f;
        d.TopTier = topTier;
        for (size_t i = 0; i < positions.size(); ++i) d.Items.push_back({positions[i], "", tiers[i], 0});
        d.ItemCount = static_cast<int16_t>(positions.size());
        canvas.ClearLog();
    }
    // Keeps the drawing order and cuts from the first quote to the last, so a quote inside a value
    // would survive.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const std::string& l : canvas.Lines()) {
            if (l.rfind("TextOut", 0) != 0) continue;
            const size_t a = l.find('"');
            out.push_back(l.substr(a + 1, l.rfind('"') - a - 1));
        }
        return out;
    }
    // Matches the word only at the start of a log line.
    int Count(const char* word) const {
        int n = 0;
        for (const std::string& l : canvas.Lines()) n += l.rfind(word, 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST(SheetSunpouTiers, TheOverallDimensionIsOutermostAndTheInnerTierSplitsIt) {
    // Only the end items are on tier 0, giving 3640. On tier 1 all four positions count, giving
    // 910, 910 and 1820.
    SheetChain c({0, 910, 1820, 3640}, {0, 1, 1, 0}, 1);
    sheet::DrawSheetSunpou(c.canvas, c.store, c.index, 1.0f, sheet::SunpouHighlight::Off);
    EXPECT_EQ(c.Texts(), (std::vector<std::string>{"3.640", "910", "910", "1.820"})) << c.canvas.Text();
    // Each segment: two extension lines, two dots, the dimension line.
    EXPECT_EQ(c.Count("Ellipse"), 8);
}

TEST(SheetSunpouTiers, APairDrawnOnAnOuterTierIsNotRepeated) {
    SheetChain c({0, 1820}, {0, 0}, 1);
    sheet::DrawSheetSunpou(c.canvas, c.store, c.index, 1.0f, sheet::SunpouHighlight::Off);
    EXPECT_EQ(c.Texts(), (std::vector<std::string>{"1.820"}));
}

TEST(SheetSunpouTiers, TiersStand500OutPerStepAtTheFiguresScale) {
    SheetChain c({0, 1820}, {0, 0}, 1);
    sheet::DrawSheetSunpou(c.canvas, c.store, c.index, 1.0f, sheet::SunpouHighlight::Off);
    // Tier 0 of two lies 1000 plan millimetres out: 10 paper millimetres, 567 twips above the origin.
    const double y = c.canvas.PixelY(1440 - 567);
    // The log holds whole pixels, so the expected end point is rounded before it is compared as
    // text.
    const std::string expected = "LineTo (" +
                                 std::to_string(static_cast<int>(std::lround(c.canvas.PixelX(1440)))) + "," +
                                 std::to_string(static_cast<int>(std::lround(y))) + ")";
    EXPECT_NE(c.canvas.Text().find(expected), std::string::npos) << expected << "\n" << c.canvas.Text();
}

TEST(SheetSunpouTiers, OtherDrawModesShowLinesAndDotsWithoutValues) {
    SheetChain c({0, 910, 1820}, {0, 0, 0}, 0);
    c.canvas.SetDrawMode(platform::RasterOp::XorPen);
    // Drops whatever the mode change logged, leaving only the drawing.
    c.canvas.ClearLog();
    sheet::DrawSheetSunpou(c.canvas, c.store, c.index, 1.0f, sheet::SunpouHighlight::Off);
    EXPECT_TRUE(c.Texts().empty());
    EXPECT_EQ(c.Count("Ellipse"), 4);
}

TEST(SheetSunpouTiers, AFreeRecordDrawsNothingAndHighlightAddsTheDottedItemLines) {
    SheetChain c({0, 1820}, {0, 0}, 0);
    // Items still holds two entries here; ItemCount alone makes the record free.
    c.store.SheetSunpous.Records[static_cast<size_t>(c.index)].ItemCount = 0;
    sheet::DrawSheetSunpou(c.canvas, c.store, c.index, 1.0f, sheet::SunpouHighlight::Off);
    EXPECT_TRUE(c.canvas.Lines().empty());

    SheetChain h({0, 1820}, {0, 0}, 0);
    sheet::DrawSheetSunpou(h.canvas, h.store, h.index, 1.0f, sheet::SunpouHighlight::On);
    EXPECT_NE(h.canvas.Text().find("dot"), std::string::npos) << h.canvas.Text();
    EXPECT_EQ(h.Texts(), (std::vector<std::string>{"1.820"}));
}

}  // namespace
