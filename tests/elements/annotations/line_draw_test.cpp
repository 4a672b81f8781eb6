// Line elements on the recording canvas: the pen of the record (one pixel at least, red while
// selected), heads at both ends of every segment of an open line, none on boxes, and a stroke that a
// filled head shortens but never turns round.
#include "elements/annotations/line_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "annotations_fixture.h"
#include "model/element_builders.h"
#include "model/records/kind_records.h"
#include "model/records/line_records.h"

namespace {

using annotations_testing::AnnotationsFixture;

// Builds a line element the way the plan stores one: the element holds the points and the shape,
// and a separate line record holds the pen and the heads. The caller may pass heads for a box too;
// nothing here drops them.
model::ElementIndex AddLine(model::Plan& plan, std::vector<model::Point> points, int16_t shape, int32_t width,
                            int16_t start, int16_t end, int32_t colour = 0) {
    const model::ElementIndex e =
        model_testing::AddElement(plan, model::LayerRoom1, model::KindLine, std::move(points), shape);
    model::PlanElement& el = plan.elements.At(e);
    // KindIndex is the only link from the element to its record, so the record has to be allocated
    // before the lookup on the next line.
    el.KindIndex = model::AllocLineRecord(plan, e);
    model::LineRecord& r = plan.records.LineRecords[el.KindIndex];
    r.LineWidth = width;
    r.StartArrow = start;
    r.EndArrow = end;
    r.LineColor = colour;
    return e;
}

// Filters the canvas log down to the calls of one name, in drawing order. rfind with position 0 is
// a prefix test, so a word found later in an entry does not count.
std::vector<std::string> Starting(const AnnotationsFixture& f, const std::string& word) {
    std::vector<std::string> out;
    for (const std::string& l : f.canvas.Lines())
        if (l.rfind(word, 0) == 0) out.push_back(l);
    return out;
}

// The device pixel of a plan point on the fixture's canvas (zoom 10, origin (-4000, -3000)).
model::Point LinePixel(int32_t x, int32_t y) {
    // Adding a half before floor rounds to the nearest pixel, halves upwards, also for negative
    // values. Plan x 2625 gives 662.5 and so pixel 663.
    return {static_cast<int32_t>(std::floor((x + 4000) / 10.0 + 0.5)),
            static_cast<int32_t>(std::floor((y + 3000) / 10.0 + 0.5))};
}

// The last stroke drawn on the device context, as "from to".
std::string LastStroke(const AnnotationsFixture& f) {
    const std::vector<std::string>& lines = f.canvas.Lines();
    // Walks backwards so the latest stroke wins. The test runs before the decrement, so i stays at
    // 1 or more inside the body and lines[i - 1] exists, while a log of one entry or none skips
    // the loop. The substr offsets cut off "MoveToEx " and "LineTo ".
    for (size_t i = lines.size(); i-- > 1;)
        if (lines[i].rfind("LineTo", 0) == 0 && lines[i - 1].rfind("MoveToEx", 0) == 0)
            return lines[i - 1].substr(9) + " " + lines[i].substr(7);
    return {};
}

std::string Xy(model::Point p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

TEST(LineElement, AWidthUnderOnePixelDrawsOnePixelAndAPointWidthItsPixels) {
    // Width 0 still has to give a visible pen. Width 3 is in points, not plan units: 3 * 96 / 72 =
    // 4 pixels at 96 dots per inch, whereas 3 mm at this zoom would be under one pixel.
    for (const auto& [width, pixels] : {std::pair{0, 1}, std::pair{3, 4}}) {
        AnnotationsFixture f;
        const model::ElementIndex e =
            AddLine(f.plan, {{0, 0}, {1000, 0}}, annotations::LineShapeSegments, width, 0, 0);
        annotations::DrawLineElement(f.ctx, f.plan, e);
        EXPECT_EQ(f.canvas.DrawWidth(), pixels) << width << "\n" << f.canvas.Text();
    }
}

TEST(LineElement, ASelectedLineAndItsHeadsAreRed) {
    AnnotationsFixture f;
    // The record's colour differs from the selection red on purpose. With red in the lowest byte
    // 255 is red and 0xFF0000 is blue, so a pen or fill still taken from the record would show.
    // Heads 1 and 3 bring in both a dot and a filled triangle.
    const model::ElementIndex e =
        AddLine(f.plan, {{0, 0}, {3000, 0}}, annotations::LineShapeSegments, 0, 1, 3, 0xFF0000);
    // Bit 0x20 marks the element as selected; it is added with OR so the kind code in the same
    // field survives.
    f.plan.elements.At(e).Flags = static_cast<int16_t>(f.plan.elements.At(e).Flags | 0x20);
    annotations::DrawLineElement(f.ctx, f.plan, e);
    EXPECT_EQ(f.canvas.ForeColor(), 255u);
    EXPECT_EQ(f.canvas.FillColor(), 255u);
    for (const std::string& l : Starting(f, "SelectBrush"))
        if (l.find("Solid") != std::string::npos) {
            EXPECT_NE(l.find("0000FF"), std::string::npos) << l;
        }
}

TEST(LineElement, ADotAndAFilledHeadAndTheStrokeStoppingAtTheTrianglesBase) {
    AnnotationsFixture f;
    const model::ElementIndex e =
        AddLine(f.plan, {{0, 0}, {3000, 0}}, annotations::LineShapeSegments, 0, 1, 3);
    annotations::DrawLineElement(f.ctx, f.plan, e);
    const std::vector<std::string> ellipses = Starting(f, "Ellipse");
    ASSERT_EQ(ellipses.size(), 1u) << f.canvas.Text();
    // The dot is a circle 100 mm across centred on the start point, so its bounding box runs from
    // pixel (395,295) to (405,305).
    EXPECT_NE(ellipses[0].find(Xy(LinePixel(-50, -50))), std::string::npos) << ellipses[0];
    EXPECT_NE(ellipses[0].find(Xy(LinePixel(50, 50))), std::string::npos) << ellipses[0];
    EXPECT_EQ(Starting(f, "FillPath").size(), 1u);
    // The triangle is 375 mm long, so the stroke ends at x = 2625, pixel 663. The dot does not
    // shorten its end: the stroke starts at the point itself, pixel (400,300).
    EXPECT_EQ(LastStroke(f), Xy(LinePixel(0, 0)) + " " + Xy(LinePixel(3000 - 375, 0))) << f.canvas.Text();
}

TEST(LineElement, BoxesTakeNoHeadsAndAnOpenLineHeadsOnEverySegment) {
    AnnotationsFixture box;
    const model::ElementIndex b =
        AddLine(box.plan, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, annotations::LineShapeBox, 0, 2, 3);
    annotations::DrawLineElement(box.ctx, box.plan, b);
    EXPECT_EQ(Starting(box, "FillPath").size(), 0u);
    // Four points give four strokes because the box is closed from the last point back to the
    // first.
    EXPECT_EQ(Starting(box, "LineTo").size(), 4u) << box.canvas.Text();

    AnnotationsFixture open;
    const model::ElementIndex o = AddLine(open.plan, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}},
                                          annotations::LineShapeSegments, 0, 3, 3);
    annotations::DrawLineElement(open.ctx, open.plan, o);
    // The same four points left open make three segments, and each one carries a triangle at both
    // ends: 3 * 2 = 6 filled paths.
    EXPECT_EQ(Starting(open, "FillPath").size(), 6u) << open.canvas.Text();
}

TEST(LineElement, ASegmentShorterThanItsTwoTrianglesIsStillDrawnForwards) {
    // At one pixel per millimetre with the origin at -1000, plan x 100, the middle of the segment,
    // lands on pixel 1100.
    AnnotationsFixture f(1.0, -1000, -1000);
    const model::ElementIndex e =
        AddLine(f.plan, {{0, 0}, {200, 0}}, annotations::LineShapeSegments, 0, 3, 3);
    annotations::DrawLineElement(f.ctx, f.plan, e);
    // Both ends stop at the middle: a stroke of no length, never one from 375 back to -175.
    EXPECT_EQ(LastStroke(f), "(1100,1000) (1100,1000)") << f.canvas.Text();
}

// The element is added without AddLine, so it has no line record, and drawing must fall back to
// defaults instead of reading through KindIndex.
TEST(LineElement, WithoutARecordSolidOnePixelBlack) {
    AnnotationsFixture f;
    const model::ElementIndex e =
        model_testing::AddElement(f.plan, model::LayerRoom1, model::KindLine, {{0, 0}, {1000, 0}});
    annotations::DrawLineElement(f.ctx, f.plan, e);
    EXPECT_EQ(f.canvas.DrawWidth(), 1);
    EXPECT_EQ(f.canvas.ForeColor(), 0u);
    EXPECT_EQ(Starting(f, "FillPath").size(), 0u);
}

}  // namespace
