// The auxiliary lines of a floor on the recording canvas: grey, grid axes dash-dot with their label at
// both ends, ordinary lines dotted, other floors left out, and the selected ones red.
#include "elements/annotations/hojyo_draw.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "annotations_fixture.h"
#include "model/records/hojyo_line_ops.h"

namespace {

using annotations_testing::AnnotationsFixture;

// A number as the canvas log writes it.
std::string FloatWord(float v) {
    // to_chars writes the shortest digits that read back as the same float, which fit well within
    // 32 characters. It adds no terminating zero, so the string is built up to r.ptr.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Keeps the log's order and only the entries compared here. Other canvas calls can come or go
// without breaking the tests.
std::vector<std::string> Drawn(const AnnotationsFixture& f) {
    std::vector<std::string> out;
    for (const std::string& l : f.canvas.Lines())
        if (l.rfind("Line", 0) == 0 || l.rfind("DrawStyle", 0) == 0 || l.rfind("ForeColor", 0) == 0 ||
            l.rfind("CurrentX", 0) == 0 || l.rfind("CurrentY", 0) == 0 || l.rfind("Print", 0) == 0)
            out.push_back(l);
    return out;
}

// The vertical axis runs from y = 0 to 3640, so its label is centred on x = 0 at -w / 2 and stands
// at -h and at 3640 + h. DrawStyle 3 is dash-dot and 2 dotted, and the list ends with the style
// back at 0. The line on kFloor2 must leave no entry.
TEST(HojyoDraw, AnAxisIsDashDotWithItsLabelBeyondBothEndsAndAnOrdinaryLineDotted) {
    AnnotationsFixture f;
    ASSERT_TRUE(
        model::AddHojyoLine(f.plan.hojyo, {0, 0}, {0, 3640}, model::kFloor1, model::LineTypeTouri).ok());
    ASSERT_TRUE(
        model::AddHojyoLine(f.plan.hojyo, {-900, 100}, {900, 200}, model::kFloor1, model::LineTypeHojyo)
            .ok());
    ASSERT_TRUE(
        model::AddHojyoLine(f.plan.hojyo, {-900, 500}, {900, 600}, model::kFloor2, model::LineTypeHojyo)
            .ok());
    // Measured on the canvas that is drawn on, so the expected positions follow its font. The log
    // is cleared only afterwards.
    const double w = f.canvas.TextWidth("1");
    const double h = f.canvas.TextHeight("1");
    f.canvas.ClearLog();
    annotations::DrawHojyoLines(f.ctx, f.plan, model::kFloor1, 0);
    auto num = [](double v) { return FloatWord(static_cast<float>(v)); };
    const std::vector<std::string> expected{
        "ForeColor 0x808080",  "DrawStyle 3",   "Line (0,0) (0,3640)",       "CurrentX " + num(-w / 2),
        "CurrentY " + num(-h), "Print \"1\" ;", "CurrentX " + num(-w / 2),   "CurrentY " + num(3640 + h),
        "Print \"1\" ;",       "DrawStyle 2",   "Line (-900,100) (900,200)", "DrawStyle 0",
    };
    EXPECT_EQ(Drawn(f), expected) << f.canvas.Text();
}

TEST(HojyoDraw, HorizontalLabelsStandBesideTheEndsAndAPrintFactorSizesTheFont) {
    AnnotationsFixture f;
    ASSERT_TRUE(
        model::AddHojyoLine(f.plan.hojyo, {0, 0}, {3640, 0}, model::kFloor1, model::LineTypeTouri).ok());
    // The axis was entered on kFloor1 and is drawn for kFloor3: the floor filter does not hold
    // back grid axes, only ordinary lines.
    annotations::DrawHojyoLines(f.ctx, f.plan, model::kFloor3, 27);
    EXPECT_FLOAT_EQ(f.canvas.Font().size, 27.0f / 10 * 10);
    // Measured after drawing, because the factor of 27 has changed the font size and with it the
    // label's width. The label then starts one width before x = 0 and one width beyond 3640.
    const double w = f.canvas.TextWidth("A");
    std::vector<std::string> xs;
    for (const std::string& l : f.canvas.Lines())
        if (l.rfind("CurrentX", 0) == 0) xs.push_back(l);
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_EQ(xs[0], "CurrentX " + FloatWord(static_cast<float>(-w)));
    EXPECT_EQ(xs[1], "CurrentX " + FloatWord(static_cast<float>(3640 + w)));
}

// Each line left out fails one condition: b is selected but on another floor, and the third is on
// the floor but not selected. The colour is logged with red in the lowest byte, so 0x0000FF is
// red.
TEST(HojyoDraw, OnlyTheSelectedLinesOfTheFloorAreRed) {
    AnnotationsFixture f;
    const model::HojyoLineIndex a =
        model::AddHojyoLine(f.plan.hojyo, {0, 0}, {0, 900}, model::kFloor1, model::LineTypeHojyo).value();
    const model::HojyoLineIndex b =
        model::AddHojyoLine(f.plan.hojyo, {100, 0}, {200, 900}, model::kFloor2, model::LineTypeHojyo).value();
    model::AddHojyoLine(f.plan.hojyo, {300, 0}, {300, 900}, model::kFloor1, model::LineTypeHojyo).value();
    model::SelectHojyoLine(f.plan.hojyo, a);
    model::SelectHojyoLine(f.plan.hojyo, b);
    annotations::DrawSelectedHojyo(f.ctx, f.plan, model::kFloor1);
    std::vector<std::string> lines;
    for (const std::string& l : f.canvas.Lines())
        if (l.rfind("Line", 0) == 0 || l.rfind("ForeColor", 0) == 0) lines.push_back(l);
    EXPECT_EQ(lines, (std::vector<std::string>{"ForeColor 0x0000FF", "Line (0,0) (0,900)"}))
        << f.canvas.Text();
}

}  // namespace
