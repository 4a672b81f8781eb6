// Dimension objects: the value centred at the foot of the offset point and standing on the line, the
// extension lines towards the offset point's side, the reading direction, the text level, and the
// measured length shown for an empty text without writing the record.
#include "elements/annotations/sunpou_draw.h"

#include <gtest/gtest.h>

#include "annotations_fixture.h"
#include "model/element_builders.h"
#include "model/records/kind_records.h"
#include "model/records/sunpou_records.h"

namespace {

using annotations_testing::AnnotationsFixture;

// The log lines of one drawing that the tests compare; a member stays empty when the canvas logged
// no such line.
struct Placed {
    std::string polyline;
    std::string textOut;
    std::string font;
};

// The empty text makes the drawing show the measured length. The whole log is read and not cleared
// first, so each call needs a fixture of its own, or lines of an earlier drawing would be mixed
// in.
Placed Draw(AnnotationsFixture& f, model::Point P, model::Point Q, model::Point R,
            annotations::SunpouLineStyle style = {}) {
    annotations::DrawSunpouLine(f.ctx, P, Q, R, "", style);
    Placed out;
    for (const std::string& l : f.canvas.Lines()) {
        if (l.rfind("Polyline", 0) == 0) out.polyline = l;
        if (l.rfind("TextOut", 0) == 0) out.textOut = l;
        // Only font selections before the first TextOut count, so the member ends up with the font
        // the value was written in and not one selected afterwards.
        if (l.rfind("SelectFont", 0) == 0 && out.textOut.empty()) out.font = l;
    }
    return out;
}

// The device pixel of a plan point on the fixture's canvas.
std::string Pixel(double x, double y) {
    // The canvas starts at plan (-4000, -3000) with ten plan units to a pixel. Adding 0.5 before
    // the floor rounds to the nearest pixel, so (910, -600) gives (491, 240).
    return "(" + std::to_string(static_cast<int>(std::floor((x + 4000) / 10 + 0.5))) + "," +
           std::to_string(static_cast<int>(std::floor((y + 3000) / 10 + 0.5))) + ")";
}

TEST(SunpouLine, TheValueStandsCentredOnTheDimensionLineWithExtensionLinesToIt) {
    AnnotationsFixture f;
    const Placed p = Draw(f, {0, 0}, {1820, 0}, {910, -600});
    EXPECT_EQ(f.Texts(), (std::vector<std::string>{"1820"}));
    // The extension lines reach 500 back from the dimension line: with the line at y = -600 they
    // start at -100, which leaves a gap of 100 to the measured points.
    EXPECT_EQ(p.polyline, "Polyline " + Pixel(0, -100) + " " + Pixel(0, -600) + " " + Pixel(1820, -600) +
                              " " + Pixel(1820, -100))
        << f.canvas.Text();
    // The text is measured after the drawing because the drawing leaves its font on the canvas.
    // The expected corner is the top left: half the width left of 910, and one full height above
    // -600, so the text's lower edge rests on the line.
    const double tw = f.canvas.TextWidth("1820");
    const double th = f.canvas.TextHeight("1820");
    EXPECT_NE(p.textOut.find(Pixel(std::round(910 - tw / 2), std::round(-600 - th))), std::string::npos)
        << p.textOut << " " << tw << " " << th;
}

TEST(SunpouLine, ExchangedEndsShowTheSameTextAtTheSamePlace) {
    AnnotationsFixture f;
    AnnotationsFixture g;
    const Placed a = Draw(f, {0, 0}, {1820, 0}, {910, -600});
    const Placed b = Draw(g, {1820, 0}, {0, 0}, {910, -600});
    EXPECT_EQ(a.textOut, b.textOut);
    EXPECT_EQ(a.font, b.font);
}

TEST(SunpouLine, AnOffsetPointAcrossTheLineMirrorsTheFigure) {
    AnnotationsFixture f;
    const Placed p = Draw(f, {0, 0}, {1820, 0}, {910, 600});
    EXPECT_EQ(p.polyline, "Polyline " + Pixel(0, 100) + " " + Pixel(0, 600) + " " + Pixel(1820, 600) + " " +
                              Pixel(1820, 100));
    // Close to the line, the extension lines start beyond the measured points.
    AnnotationsFixture g;
    // The length of 500 holds here too: from the line at y = -200 the extension lines reach back
    // to 300, past the measured points at 0.
    const Placed q = Draw(g, {0, 0}, {1820, 0}, {910, -200});
    EXPECT_EQ(q.polyline, "Polyline " + Pixel(0, 300) + " " + Pixel(0, -200) + " " + Pixel(1820, -200) + " " +
                              Pixel(1820, 300));
}

TEST(SunpouLine, LevelMinusOneHangsTheTextBelowTheLine) {
    AnnotationsFixture f;
    // The second style value is the text level. At -1 the top of the text, not its bottom, lies on
    // the line at -600.
    const Placed p = Draw(f, {0, 0}, {1820, 0}, {910, -600}, {0, -1, 0});
    const double tw = f.canvas.TextWidth("1820");
    EXPECT_NE(p.textOut.find(Pixel(std::round(910 - tw / 2), -600)), std::string::npos) << p.textOut;
}

TEST(SunpouLine, SizeModeMinusOneLeavesTheTargetsFontAsItWas) {
    struct Case {
        int16_t mode;
        bool kept;
    };
    // A size of 9.75 has an exact float value, so comparing with == is reliable. Mode -1 must
    // leave it; mode 0 must replace it.
    for (const Case c : {Case{-1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.mode);
        AnnotationsFixture f;
        platform::CanvasFont font = f.canvas.Font();
        font.size = 9.75F;
        f.canvas.SetFont(font);
        Draw(f, {0, 0}, {1820, 0}, {910, -600}, {c.mode, 0, 0});
        EXPECT_EQ(f.canvas.Font().size == 9.75F, c.kept) << f.canvas.Font().size;
    }
}

TEST(SunpouLine, ReadsAlongUpRightAt45DegreesAndTheOtherWayUpLeft) {
    struct Case {
        model::Point q;
        const char* escapement;
    };
    // Escapements are in tenths of a degree, and plan y grows downwards, so (1000, -1000) points
    // up right and reads at 450. Up left is read from its other end, at -450, and both vertical
    // directions read at 900. The space in " 0" keeps it from matching the last digit of 450 or
    // 900.
    const Case cases[] = {{{1000, -1000}, "450"},
                          {{-1000, -1000}, "-450"},
                          {{0, -1000}, "900"},
                          {{0, 1000}, "900"},
                          {{-1000, 0}, " 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escapement);
        AnnotationsFixture f;
        const Placed p = Draw(f, {0, 0}, c.q, {0, 0});
        EXPECT_NE(p.font.find(c.escapement), std::string::npos) << p.font;
    }
}

TEST(SunpouLine, APointLengthDrawsNothing) {
    AnnotationsFixture f;
    // With both ends equal there is no direction to draw along, so the call returns an empty text
    // and logs nothing, not even a font selection.
    EXPECT_EQ(annotations::DrawSunpouLine(f.ctx, {5, 5}, {5, 5}, {5, 100}, "", {}), "");
    EXPECT_TRUE(f.canvas.Lines().empty());
}

TEST(SunpouObject, AnEmptyTextShowsTheLengthAndTheRecordStaysEmpty) {
    AnnotationsFixture f;
    const model::ElementIndex e =
        model_testing::AddElement(f.plan, int16_t{1}, model::KindSunpou, {{0, 0}, {1820, 0}, {910, -600}});
    // The drawing takes its text from the record, so the element must be linked to one first.
    f.plan.elements.At(e).KindIndex = model::AllocSunpouRecord(f.plan, e);
    annotations::DrawSunpou(f.ctx, f.plan, e, 0);
    EXPECT_EQ(f.Texts(), (std::vector<std::string>{"1820"}));
    // The shown length is worked out for the drawing alone; storing it would freeze the text when
    // the points move later.
    EXPECT_EQ(f.plan.records.SunpouRecords[f.plan.elements.At(e).KindIndex].Text, "");
    EXPECT_EQ(f.canvas.ForeColor(), 0);

    f.plan.records.SunpouRecords[f.plan.elements.At(e).KindIndex].Text = "1間";
    // With this flag the object is drawn in colour 255 instead of 0, and a text in the record
    // replaces the measured length.
    f.plan.elements.At(e).Flags |= 0x20;
    f.canvas.ClearLog();
    annotations::DrawSunpou(f.ctx, f.plan, e, 0);
    EXPECT_EQ(f.Texts(), (std::vector<std::string>{"1間"}));
    EXPECT_EQ(f.canvas.ForeColor(), 255);
}

}  // namespace
