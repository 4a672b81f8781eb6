// The label font carried after a room label's text: reading, writing, and its size on a target.
#include "planview/label_font.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/canvas_recording.h"
#include "support/comma_locale.h"
#include "support/gui_app.h"

namespace {

using planview::ApplyLabelFont;
using planview::ScaleFontSize;

// A plan canvas of 800 x 600 pixels at 96 dpi (15 twips to the pixel) showing zoom mm per pixel.
struct ZoomedCanvas {
    explicit ZoomedCanvas(double zoom) {
        canvas.Scale(0, 0, static_cast<float>(800 * zoom), static_cast<float>(600 * zoom));
    }
    // Members are built in this order and destroyed in reverse, so the application object outlives
    // the canvas.
    testing_support::GuiApp app;
    platform::RecordingCanvas canvas{QSize(800, 600)};
};

// A size is points on paper at 1:100. Ten points are 3.528 mm, so 352.8 mm in the plan; at zoom 27
// that is 13.07 pixels, and 13.07 x 72 / 96 gives 9.8 points.
TEST(ScaleFontSize, TenPointsAtZoomTwentySevenAreAboutNinePointEightAndHalveWhenZoomedOut) {
    ZoomedCanvas at27(27), at54(54), far(100000);
    const float p27 = ScaleFontSize(at27.canvas, 10);
    EXPECT_NEAR(p27, 9.8, 0.01);
    EXPECT_NEAR(ScaleFontSize(at54.canvas, 10), p27 / 2, 1e-4);
    // The same sum gives about 0.003 points here, so the result rests on a floor of one point.
    EXPECT_EQ(ScaleFontSize(far.canvas, 10), 1.0f);
}

TEST(LabelFont, WrittenFontReadsBackAsItWasWritten) {
    ZoomedCanvas c(27);
    platform::CanvasFont font;
    font.name = "ＭＳ Ｐゴシック";
    font.size = 10.5f;
    font.bold = true;
    const std::string label = planview::JoinLabelFont("洋室", font, 0);
    // Behind the mark come seven fields: face, size, four flags and colour. Of the flags, bold is
    // first, italic second and underline fourth.
    EXPECT_EQ(label, "洋室\x01ＭＳ Ｐゴシック,10.5,True,False,False,False,0");

    const planview::LabelFont read = ApplyLabelFont(c.canvas, label);
    EXPECT_EQ(read.plainText, "洋室");
    EXPECT_EQ(read.colour, 0);
    EXPECT_EQ(read.font.name, "ＭＳ Ｐゴシック");
    EXPECT_TRUE(read.font.bold);
    EXPECT_FALSE(read.font.italic || read.font.strikethrough || read.font.underline);
    // ApplyLabelFont returns the size fitted to the canvas, about 10.3 points here, so its result
    // must not be joined back into a label.
    EXPECT_FLOAT_EQ(read.font.size, ScaleFontSize(c.canvas, 10.5f));

    // Sizes keep at most four decimals; colours are decimal, system colours negative.
    font.size = 9.123456f;
    // The size is rounded, not cut. An empty text still gets the mark, and the colour is
    // 0x80000008 read as a signed number.
    EXPECT_EQ(planview::JoinLabelFont("", font, -2147483640),
              "\x01ＭＳ Ｐゴシック,9.1235,True,False,False,False,-2147483640");
}

// The size keeps its point, and reads back, under a locale that writes fractions with a comma.
TEST(LabelFont, AFractionalSizeIsStoredWithAPointUnderAnyLocale) {
    // The comma also separates fields: a size written as 10,5 would make eight of them, with 5
    // read as the bold flag and the rest moved along by one.
    testing_support::CommaLocale comma;
    KEST_REQUIRE_COMMA_LOCALE(comma);
    platform::CanvasFont font;
    font.name = "ＭＳ 明朝";
    font.size = 10.5f;
    font.bold = true;
    const std::string label = planview::JoinLabelFont("居間", font, 255);
    EXPECT_EQ(label, "居間\x01ＭＳ 明朝,10.5,True,False,False,False,255");
    const planview::LabelFont read = planview::ReadLabelFont(label);
    EXPECT_FLOAT_EQ(read.font.size, 10.5f);
    EXPECT_TRUE(read.font.bold);
    EXPECT_FALSE(read.font.italic);
    EXPECT_EQ(read.colour, 255);
}

TEST(LabelFont, SplitFindsTheFirstMarkAndItsFields) {
    size_t pos = 99;
    EXPECT_EQ(planview::SplitLabelFont("和室 6帖", pos), std::vector<std::string>{""});
    EXPECT_EQ(pos, 0u);
    // The position counts from one, which leaves zero free to mean no mark. A second mark is plain
    // text within its field, and a trailing comma yields an empty last field.
    const auto fields = planview::SplitLabelFont("ab\x01x,1\x01y,", pos);
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(fields, (std::vector<std::string>{"x", "1\x01y", ""}));
}

struct DamagedCase {
    const char* what;
    const char* label;
    const char* face;
    float points;  // at 1:100
    bool bold;
    bool underline;
    platform::Color colour;
};

// A damaged field falls back alone and leaves its neighbours as read. A size out of range takes
// the default, not the nearest limit: 1638 is kept, but 1e10 becomes 10.
TEST(LabelFont, MissingOrUnreadableFieldsTakeTheirDefaults) {
    // A \x escape takes in all the hex digits that follow it, so in these literals no digit or
    // letter from A to F may stand straight after the mark.
    const DamagedCase cases[] = {
        {"no font", "居間", "ＭＳ Ｐゴシック", 10, false, false, 0},
        {"empty font part", "居間\x01", "ＭＳ Ｐゴシック", 10, false, false, 0},
        {"face and size only", "居間\x01ＭＳ 明朝,12", "ＭＳ 明朝", 12, false, false, 0},
        {"five fields", "居間\x01ＭＳ 明朝,12,True,False,False", "ＭＳ 明朝", 12, true, false, 0},
        {"all seven", "居間\x01ＭＳ 明朝,12,False,False,False,True,255", "ＭＳ 明朝", 12, false, true, 255},
        {"unreadable size", "居間\x01ＭＳ 明朝,big,True,False,False,False,255", "ＭＳ 明朝", 10, true, false,
         255},
        {"unreadable flags and colour", "居間\x01ＭＳ 明朝,8,yes,False,False,maybe,red", "ＭＳ 明朝", 8,
         false, false, 0},
        {"empty face", "居間\x01,8,True,False,False,False,16", "ＭＳ Ｐゴシック", 8, true, false, 16},
        {"flags in any case, numbers as flags", "居間\x01ＭＳ 明朝,8,TRUE,0,0,-1,16", "ＭＳ 明朝", 8, true,
         true, 16},
        {"a size past any font", "居間\x01ＭＳ 明朝,1e10,True,False,False,False,16", "ＭＳ 明朝", 10, true,
         false, 16},
        {"a size past a float", "居間\x01ＭＳ 明朝,1e39,True,False,False,False,16", "ＭＳ 明朝", 10, true,
         false, 16},
        {"a size below any font", "居間\x01ＭＳ 明朝,0.5,True,False,False,False,16", "ＭＳ 明朝", 10, true,
         false, 16},
        {"a negative size", "居間\x01ＭＳ 明朝,-12,True,False,False,False,16", "ＭＳ 明朝", 10, true, false,
         16},
        {"the largest size", "居間\x01ＭＳ 明朝,1638,True,False,False,False,16", "ＭＳ 明朝", 1638, true,
         false, 16},
    };
    ZoomedCanvas c(27);
    for (const DamagedCase& k : cases) {
        SCOPED_TRACE(k.what);
        const planview::LabelFont f = ApplyLabelFont(c.canvas, k.label);
        EXPECT_EQ(f.plainText, "居間");
        EXPECT_EQ(f.font.name, k.face);
        EXPECT_FLOAT_EQ(f.font.size, ScaleFontSize(c.canvas, k.points));
        EXPECT_EQ(f.font.bold, k.bold);
        EXPECT_FALSE(f.font.italic);
        EXPECT_EQ(f.font.underline, k.underline);
        EXPECT_EQ(f.colour, k.colour);
    }
}

TEST(LabelFont, TargetFontIsSetAndItsTextColourLeftAlone) {
    ZoomedCanvas c(27);
    // Unlike the label's 255, so a change would show. The label's colour is only returned; a
    // caller that wants it must set it.
    c.canvas.SetForeColor(0x123456);
    const planview::LabelFont f =
        planview::ApplyTargetLabelFont(c.canvas, "台所\x01ＭＳ 明朝,20,False,True,False,False,255");
    EXPECT_EQ(f.plainText, "台所");
    EXPECT_EQ(f.colour, 255);
    EXPECT_EQ(c.canvas.Font(), f.font);
    EXPECT_TRUE(c.canvas.Font().italic);
    EXPECT_EQ(c.canvas.ForeColor(), 0x123456);
}

// A label read and written once writes the same fields every time after: no size, flag or colour
// reads as a value that writes differently.
TEST(LabelFont, SplitJoinSplitGivesTheSameFields) {
    // Values that could drift: 10.123456 has more decimals than are kept, 1638.00004 is 1638 once
    // it is a float, and 4294967295 does not fit a signed 32-bit colour.
    const char* labels[] = {
        "居間",
        "居間\x01",
        "居間\x01ＭＳ 明朝,1e39,True,0,0,-1,red",
        "居間\x01ＭＳ 明朝,1e10",
        "居間\x01ＭＳ 明朝,10.123456,True",
        "居間\x01,0.00004,x,y,z,w,1e12",
        "居間\x01ＭＳ 明朝,1638.00004",
        "居間\x01ＭＳ 明朝,nan,,,,,-2147483648",
        "居間\x01ＭＳ 明朝,inf,True,False,False,False,4294967295",
    };
    for (const char* label : labels) {
        SCOPED_TRACE(label);
        // Read without a canvas, as ApplyLabelFont would scale the size again on each round, from
        // 10 to 9.8 to 9.6.
        const planview::LabelFont first = planview::ReadLabelFont(label);
        const std::string once = planview::JoinLabelFont(first.plainText, first.font, first.colour);
        const planview::LabelFont second = planview::ReadLabelFont(once);
        // Compared with the first output, not the input: a damaged label may change on its first
        // rewrite and must be stable from then on.
        EXPECT_EQ(planview::JoinLabelFont(second.plainText, second.font, second.colour), once);
        size_t pos = 0;
        EXPECT_EQ(planview::SplitLabelFont(once, pos).size(), 7u);
    }
}

// However large a font's size, the device height stays within what a device draws.
TEST(LabelFont, TheDeviceHeightOfAnyFontSizeIsClamped) {
    ZoomedCanvas c(27);
    // NaN compares false with every number, so a clamp made of plain comparisons could let it
    // through.
    for (float size : {1e10f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                       -5.0f, 0.0f}) {
        SCOPED_TRACE(size);
        platform::CanvasFont font;
        // Set directly, because 1e10 or a negative size would not get past the label reader.
        font.size = size;
        const platform::DeviceFont device = c.canvas.DeviceFontFor(font, 0);
        EXPECT_LE(device.height, -1);
        EXPECT_GE(device.height, -32767);
    }
}

}  // namespace
