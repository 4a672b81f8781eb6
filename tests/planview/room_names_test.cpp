// Room-name labels and fitting designations on the recording canvas.
#include "planview/room_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "planview/label_font.h"
#include "room_fixture.h"

namespace {

using model::Point;
using planview_testing::AddRoom;
using planview_testing::InOrder;
using planview_testing::PlanDraw;
using planview_testing::Rect;

// Adds a 2700 mm square room whose label sits at `at`, in plan millimetres; {2700, 2700} is pixel
// (100,100) at zoom 27. The new record is the last in the pool, which is why it is reached with
// back().
model::ElementIndex Labelled(PlanDraw& f, const std::string& label, Point at, int16_t sizeDisplay = 1) {
    const auto e = AddRoom(f, {Rect(0, 0, 2700, 2700)});
    model::RoomRecord& r = f.plan.records.RoomRecords.Records.back();
    r.LabelText = label;
    r.LabelPos = at;
    r.SizeDisp = sizeDisplay;
    return e;
}

struct Written {
    int x, y;
    std::string text;
};

std::vector<Written> TextOuts(const PlanDraw& f) {
    std::vector<Written> out;
    // Position and text of a logged TextOut. The backslash before the last quote keeps the raw
    // string from ending there. The greedy group runs to the final quote, so a text may itself
    // hold quotes.
    const std::regex line(R"(TextOut \((-?\d+),(-?\d+)\) "(.*)\")");
    for (const std::string& l : f.Lines()) {
        std::smatch m;
        if (std::regex_match(l, m, line)) out.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3]});
    }
    return out;
}

std::vector<int> Xs(const std::vector<Written>& w) {
    std::vector<int> xs;
    for (const Written& t : w) xs.push_back(t.x);
    return xs;
}

struct HaloCase {
    const char* what;
    bool box;
    platform::Color boxColour;
    std::vector<int> xs;  // of the texts written, halo first
    bool boxDrawn;
};

TEST(DrawRoomNames, WhiteBoxHidesWhatIsUnderANameOtherwiseAWhiteHalo) {
    // Only a white box replaces the halo; a coloured one is drawn and the halo as well. The halo
    // is the name written four times, at 99, 101, 101 and 99 around the name's own 100, and the
    // name comes last so that it lies on top. One x therefore means no halo and five mean a halo.
    const HaloCase cases[] = {
        {"white box, no halo", true, 0xFFFFFF, {100}, true},
        {"no box: a halo one pixel off in the four diagonals",
         false,
         0xFFFFFF,
         {99, 101, 101, 99, 100},
         false},
        {"a coloured box and a halo", true, 0x00FFFF, {99, 101, 101, 99, 100}, true},
    };
    for (const HaloCase& c : cases) {
        PlanDraw f;
        Labelled(f, "洋室", {2700, 2700});
        f.ctx.display.RoomNameBox = c.box;
        f.ctx.display.RoomNameBoxColor = c.boxColour;
        DrawRoomNames(f.ctx, f.plan, model::LayerRoom1, 0);
        const std::vector<Written> w = TextOuts(f);
        EXPECT_EQ(Xs(w), c.xs) << c.what << "\n" << f.canvas.Text();
        for (const Written& t : w) EXPECT_EQ(t.text, "洋室") << c.what;
        EXPECT_EQ(f.Calls("FillPath").size(), c.boxDrawn ? 1u : 0u) << c.what;
        if (w.size() == 5) {
            // The halo rows sit one pixel above and below the name's own.
            EXPECT_EQ(w[0].y, w[4].y - 1) << c.what;
            EXPECT_EQ(w[2].y, w[4].y + 1) << c.what;
            // White is set once for the four halo texts, and the label's colour is set again
            // before the name. Without that second change the name would be white on white.
            EXPECT_EQ(
                f.Calls("ForeColor"),
                (std::vector<std::string>{"ForeColor 0x000000", "ForeColor 0xFFFFFF", "ForeColor 0x000000"}))
                << c.what;
        }
        EXPECT_EQ(f.canvas.CurrentBrush(), platform::Brush{}) << c.what;
    }
}

TEST(DrawRoomNames, BoxReachesTwoOffsetsPastTheCentredTextLeftAndTop) {
    PlanDraw f;
    Labelled(f, "洋室", {2700, 2700});
    f.ctx.display.RoomNameBoxFrame = true;
    DrawRoomNames(f.ctx, f.plan, model::LayerRoom1, 0);
    const auto w = static_cast<int>(std::nearbyint(f.canvas.TextWidth("洋室") / 27));
    const auto h = static_cast<int>(std::nearbyint(f.canvas.TextHeight("洋室") / 27));
    // The text is centred on pixel 100 and the offset on screen is one pixel. The box starts two
    // offsets before the text but is only w + 2 wide, so it ends level with the text on the right
    // and bottom. With w = 40 the text spans 80 to 120 and the box 78 to 120.
    const int left = 100 - w / 2 - 2;
    const int top = 100 - h / 2 - 2;
    const auto xy = [](int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; };
    std::string missing;
    EXPECT_TRUE(InOrder(f.Lines(),
                        {"SelectBrush solid 0xFFFFFF", "SelectPen cosmetic solid 0x000000", "BeginPath",
                         "MoveToEx " + xy(left, top), "LineTo " + xy(left + w + 2, top),
                         "LineTo " + xy(left + w + 2, top + h + 2), "LineTo " + xy(left, top + h + 2),
                         "CloseFigure", "EndPath", "StrokeAndFillPath", "SetTextAlign 6"},
                        missing))
        << missing << "\n"
        << f.canvas.Text();
    // Guards the comparison above: with a text measured as nearly nothing, the corners would agree
    // without proving much.
    EXPECT_GT(w, 10);
}

TEST(DrawRoomNames, OnThePrinterTheOffsetIsATenthOfAMillimetre) {
    PlanDraw f(platform::DeviceKind::Printer, 600);
    Labelled(f, "洋室", {2700, 2700});
    f.ctx.display.RoomNameBox = false;
    DrawRoomNames(f.ctx, f.plan, model::LayerRoom1, 0);
    // At 600 dots an inch a tenth of a millimetre is 600 / 254 = 2.36 dots, so the halo lies two
    // pixels off the name at 100.
    EXPECT_EQ(Xs(TextOuts(f)), (std::vector<int>{98, 102, 102, 98, 100})) << f.canvas.Text();
}

struct ColourCase {
    const char* what;
    std::string label;
    platform::Color callerColour;
    std::string lastForeColor;
};

TEST(DrawRoomNames, ALabelsOwnColourShowsOnlyWhenTheCallerGivesNone) {
    // A label may carry its font after a \x01 character, as a list separated by commas that starts
    // with the name and the size and ends with the colour. 255 is red because red is the low byte
    // of a colour, logged as 0x0000FF.
    const std::string red = "居間\x01ＭＳ Ｐゴシック,10,False,False,False,False,255";
    const ColourCase cases[] = {
        {"own red, caller 0", red, 0, "ForeColor 0x0000FF"},
        {"own red, another floor's grey", red, 0xC8C8C8, "ForeColor 0xC8C8C8"},
        {"no font, caller 0", "居間", 0, "ForeColor 0x000000"},
    };
    for (const ColourCase& c : cases) {
        PlanDraw f;
        Labelled(f, c.label, {2700, 2700});
        DrawRoomNames(f.ctx, f.plan, model::LayerRoom1, c.callerColour);
        const auto fore = f.Calls("ForeColor");
        ASSERT_FALSE(fore.empty()) << c.what;
        // The name is written after its halo, so the last colour set is the one the name has. The
        // text must also have lost the font part of the label.
        EXPECT_EQ(fore.back(), c.lastForeColor) << c.what;
        EXPECT_EQ(TextOuts(f).back().text, "居間") << c.what;
    }
}

TEST(DrawRoomNames, AnAtSignWritesTheDefaultFontVerticallyWithoutIt) {
    PlanDraw f;
    Labelled(f, "@和室", {2700, 2700});
    DrawRoomNames(f.ctx, f.plan, model::LayerRoom1, 0);
    const std::vector<Written> w = TextOuts(f);
    // The box is white by default, so the name is written once, without a halo.
    ASSERT_EQ(w.size(), 1u) << f.canvas.Text();
    EXPECT_EQ(w[0].text, "和室");
    // The sign moves from the text to the font name, where it selects the vertical form of the
    // font on Windows. The last label's font is still set on the canvas after the call, which lets
    // it be read here.
    EXPECT_EQ(f.canvas.Font().name, "@ＭＳ Ｐゴシック");
    EXPECT_EQ(f.canvas.Font().size, planview::ScaleFontSize(f.canvas, 10));
    EXPECT_FALSE(f.Calls("SelectFont \"@ＭＳ Ｐゴシック\"").empty()) << f.canvas.Text();
    // Width and height change places: the box stands upright.
    const std::regex corner(R"((?:MoveToEx|LineTo) \((-?\d+),(-?\d+)\))");
    std::vector<int> xs, ys;
    for (const std::string& l : f.Lines()) {
        std::smatch m;
        if (std::regex_match(l, m, corner)) {
            xs.push_back(std::stoi(m[1]));
            ys.push_back(std::stoi(m[2]));
        }
    }
    // The box corners are logged from the top left, then top right, bottom right and bottom left,
    // so the second x gives the width and the third y the height. Two characters side by side
    // would make a box wider than high.
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_GT(ys[2] - ys[0], xs[1] - xs[0]);
}

TEST(DrawRoomNames, OnlyRoomsThatShowALabelInListOrder) {
    PlanDraw f;
    // Three elements must be passed over: a room whose SizeDisp is 3, one with the hidden flag,
    // and one that is not a room. The count of two fills below shows that they get no box either.
    Labelled(f, "一", {1000, 1000});
    Labelled(f, "隠", {2000, 2000}, 3);
    const auto hidden = Labelled(f, "新", {3000, 3000});
    f.El(hidden).Flags |= model::FlagHidden;
    f.Add(model::LayerRoom1, model::KindBihin, {{0, 0}, {10, 0}});
    Labelled(f, "二", {4000, 4000});
    DrawRoomNames(f.ctx, f.plan, model::LayerRoom1, 0);
    std::vector<std::string> texts;
    for (const Written& w : TextOuts(f)) texts.push_back(w.text);
    // New elements go to the head of their layer's list.
    EXPECT_EQ(texts, (std::vector<std::string>{"二", "一"}));
    EXPECT_EQ(f.Calls("FillPath").size(), 2u);
}

TEST(DrawRoomNames, AnEmptyLabelStillGetsItsBox) {
    PlanDraw f;
    Labelled(f, "", {2700, 2700});
    DrawRoomNames(f.ctx, f.plan, model::LayerRoom1, 0);
    // An empty name must not end the work on its room early: the box is filled, and only the text
    // is left out.
    EXPECT_EQ(f.Calls("FillPath").size(), 1u);
    EXPECT_TRUE(TextOuts(f).empty());
}

// Adds a fitting with its designation at `at`; `placed` goes to KosyouFlag, and with 0 the
// designation is not drawn.
model::ElementIndex Fitting(PlanDraw& f, const std::string& designation, Point at, int16_t placed) {
    const auto e = f.Add(model::LayerTategu1, model::KindTategu, {{0, 0}, {900, 0}});
    model::TateguRecord& r = f.RecordFor(f.plan.records.TateguRecords, e);
    r.Kosyou = designation;
    r.KosyouPos = at;
    r.KosyouFlag = placed;
    return e;
}

TEST(DrawTateguKosyou, HaloPassFirstThenTheTextOnlyForPlacedLabels) {
    PlanDraw f;
    Fitting(f, "WD1", {1000, 2000}, 1);
    Fitting(f, "WD2", {5000, 5000}, 0);
    const platform::CanvasFont font = f.canvas.Font();
    // The last argument is the halo's offset in plan millimetres. The texts are placed in plan
    // units here, not pixels, so 27 around (1000,2000) gives 973 and 1027, 1973 and 2027.
    DrawTateguKosyou(f.ctx, f.plan, model::LayerTategu1, 0x000000, 0xFFFFFF, 27);
    std::vector<std::string> steps;
    for (const std::string& l : f.Lines())
        if (l.starts_with("CurrentX") || l.starts_with("CurrentY") || l.starts_with("Print") ||
            l.starts_with("ForeColor") || l.starts_with("DrawMode"))
            steps.push_back(l);
    // The halo has its own colour and draw mode, and both must be changed before the text is
    // printed at its true place. The closing ForeColor puts back the caller's colour. WD2 has flag
    // 0 and never appears.
    EXPECT_EQ(steps, (std::vector<std::string>{"ForeColor 0xFFFFFF", "DrawMode 15",  //
                                               "CurrentX 973",       "CurrentY 1973", "Print \"WD1\"",
                                               "CurrentX 1027",      "CurrentY 1973", "Print \"WD1\"",
                                               "CurrentX 973",       "CurrentY 2027", "Print \"WD1\"",
                                               "CurrentX 1027",      "CurrentY 2027", "Print \"WD1\"",  //
                                               "ForeColor 0x000000", "DrawMode 13",   "CurrentX 1000",
                                               "CurrentY 2000",      "Print \"WD1\"", "ForeColor 0x000000"}));
    // The labels' font and colours do not outlast the call.
    EXPECT_FLOAT_EQ(f.canvas.Font().size, font.size);
    EXPECT_EQ(f.canvas.ForeColor(), platform::Color{0});
    EXPECT_EQ(f.canvas.DrawMode(), platform::RasterOp::CopyPen);
}

TEST(DrawTateguKosyou, LeavesTheTargetAsItFoundIt) {
    PlanDraw f;
    Fitting(f, "WD1", {1000, 2000}, 1);
    // Colour, mode and font size are all set to values the function does not use itself, so a
    // reset to defaults would not pass for a restore.
    f.canvas.SetForeColor(0x123456);
    f.canvas.SetDrawMode(platform::RasterOp::XorPen);
    platform::CanvasFont font = f.canvas.Font();
    font.size = 21;
    f.canvas.SetFont(font);
    DrawTateguKosyou(f.ctx, f.plan, model::LayerTategu1, 0x000000, 0xFFFFFF, 27);
    const std::vector<std::string> lines = f.Lines();
    // Makes sure that something was drawn; a call that did nothing would leave the target as it
    // was too.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Print \"WD1\""), lines.end());
    EXPECT_EQ(f.canvas.ForeColor(), platform::Color{0x123456});
    EXPECT_EQ(f.canvas.DrawMode(), platform::RasterOp::XorPen);
    EXPECT_FLOAT_EQ(f.canvas.Font().size, 21.0f);
}

TEST(DrawTateguKosyou, NothingWhileDesignationsAreHidden) {
    PlanDraw f;
    Fitting(f, "WD1", {1000, 2000}, 1);
    f.ctx.display.DispTateguKosyou = false;
    DrawTateguKosyou(f.ctx, f.plan, model::LayerTategu1, 0, 0xFFFFFF, 27);
    // The switch is honoured before the target is touched, so not even a font or colour change is
    // logged.
    EXPECT_TRUE(f.Lines().empty());
}

}  // namespace
