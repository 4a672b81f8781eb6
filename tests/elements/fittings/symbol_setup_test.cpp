// The opening shared by every fitting symbol: scale, wall, insets, pens, remap and frame.
#include <gtest/gtest.h>

#include <numbers>

#include "elements/fittings/fitting_fixture.h"
#include "elements/fittings/symbol_primitives.h"
#include "planview/kabeatu_pairs.h"

namespace {

using fittings::SymbolSetup;
using fittings::WallSettings;
using namespace fittings_testing;

// The same setup as for drawing, but in plan units and without a canvas, as the point lists need
// it. The frame is set up first, and ends that coincide are reported as a failure.
SymbolSetup PointSetup(const planview::TateguSymbol& symbol, const WallSettings& wall) {
    SymbolSetup s;
    // EXPECT is used because gtest's ASSERT returns without a value, which a function returning a
    // setup cannot do.
    EXPECT_TRUE(fittings::SetupSymbolFrame(s.frame, symbol.p1.x, symbol.p1.y, symbol.p2.x, symbol.p2.y));
    fittings::SetWallAndInsets(s, wall, symbol);
    return s;
}

// The default inset is the half wall plus one unit of whatever the setup measures in. On screen
// 120 / 27 gives a wall of 4, a half of 2 and an inset of 3, and in the point list 120 gives 60
// and 61. A width setting of 2 takes the inset to 0 and leaves the wall as it is.
TEST(SymbolSetup, WallThicknessAndDefaultInsetOnScreenAndInThePointList) {
    struct Case {
        bool drawing;
        int16_t widthModify;
        int32_t wallPx, halfWallPx, defaultInset;
    };
    for (const Case c : {Case{true, 0, 4, 2, 3}, Case{false, 0, 120, 60, 61}, Case{true, 2, 4, 2, 0},
                         Case{false, 2, 120, 60, 0}}) {
        SCOPED_TRACE(testing::Message() << c.drawing << " " << c.widthModify);
        SymbolSetup s;
        if (c.drawing) {
            Recording r;
            r.ctx.TateguWidthModify = c.widthModify;
            const auto drawn = fittings::SetupForDrawing(r.ctx, Symbol(0, 2, 0, 0, {0, 0}, {2700, 0}));
            ASSERT_TRUE(drawn);
            s = drawn->setup;
            EXPECT_EQ(drawn->penWidth, 1);
        } else {
            s = PointSetup(Symbol(0, 2), WallSettings{120, c.widthModify, nullptr});
        }
        EXPECT_EQ(s.WallPx, c.wallPx);
        EXPECT_EQ(s.HalfWallPx, c.halfWallPx);
        EXPECT_EQ(s.DefaultInset, c.defaultInset);
        EXPECT_EQ(s.InsetStart, c.defaultInset);
        EXPECT_EQ(s.InsetEnd, c.defaultInset);
    }
}

// Each value of a pair is a wall thickness, and its end gets half of it plus one: {200, 100} gives
// 101 and 51. Sides 1 and 2 run the local frame from the second end point, so the two change
// places there and each stays at its own wall.
TEST(SymbolSetup, WallPairSetsTheInsetAtEachEndPointWhicheverLocalEndLiesThere) {
    planview::KabeatuPairs pairs;
    planview::ResetKabeatuPairs(pairs, 4);
    pairs.pairs[3] = {200, 100};
    // A thickness of 0 is a real value and not a missing one: it gives an inset of 0 + 1 = 1 and
    // does not fall back to 61.
    pairs.pairs[2] = {0, 120};
    struct Case {
        int16_t record, side;
        int32_t start, end;
    };
    // Records 4, 5 and -1 have no pair set above, and each must give the standard inset of 61 at
    // both ends.
    for (const Case c : {Case{3, 0, 101, 51}, Case{3, 3, 101, 51}, Case{3, 1, 51, 101}, Case{3, 2, 51, 101},
                         Case{2, 0, 1, 61}, Case{4, 0, 61, 61}, Case{5, 0, 61, 61}, Case{-1, 0, 61, 61}}) {
        SCOPED_TRACE(testing::Message() << c.record << " side " << c.side);
        planview::TateguSymbol symbol = Symbol(0, 2, 0, c.side);
        symbol.kindIndex = model::RecordIndex{c.record};
        const SymbolSetup s = PointSetup(symbol, WallSettings{120, 0, &pairs});
        EXPECT_EQ(s.InsetStart, c.start);
        EXPECT_EQ(s.InsetEnd, c.end);
    }
    // No table: the standard insets.
    planview::TateguSymbol symbol = Symbol(0, 2);
    symbol.kindIndex = model::RecordIndex{3};
    EXPECT_EQ(PointSetup(symbol, WallSettings{}).InsetStart, 61);
}

// A tenth of a millimetre is dpi / 254 dots, rounded to the nearest: 600 gives 2.36 and so 2, 300
// gives 1.18 and so 1, and 1200 gives 4.72 and so 5.
TEST(SymbolSetup, PrinterPenIsATenthOfAMillimetreAndAtLeastOneDot) {
    for (const auto& [dpi, width] : {std::pair{600.0, 2}, std::pair{300.0, 1}, std::pair{1200.0, 5}}) {
        Recording r(platform::DeviceKind::Printer, dpi);
        const auto drawn = fittings::SetupForDrawing(r.ctx, Symbol(0, 2));
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->penWidth, width) << dpi;
    }
}

// The scale is the scale width over the client's 100 pixels. 2790 / 100 = 27.9 is cut to 27, while
// 50 / 100 = 0.5 stays as it is because cutting it would leave 0. A client without width or a
// negative scale width gives no usable scale, and then nothing is set up.
TEST(SymbolSetup, PixelScaleBoxTakesItsScaleFromItsWidth) {
    struct Case {
        float scaleWidth;
        QSize client;
        double scale;  // 0: nothing drawn
    };
    for (const Case c : {Case{2700, {100, 100}, 27}, Case{2790, {100, 100}, 27}, Case{50, {100, 100}, 0.5},
                         Case{2700, {0, 100}, 0}, Case{-2700, {100, 100}, 0}}) {
        SCOPED_TRACE(c.scaleWidth);
        Recording r(platform::DeviceKind::Picture, 96, c.client);
        r.canvas.SetBorderStyle(platform::BorderStyle::FixedSingle);
        r.canvas.SetAppearance(platform::Appearance::ThreeD);
        r.canvas.SetContainerScaleMode(platform::ScaleUnits::Pixels);
        r.canvas.SetScaleWidth(c.scaleWidth);
        // The height stays the same in each case, so a change in the result can come only from the
        // width.
        r.canvas.SetScaleHeight(2700);
        const auto drawn = fittings::SetupForDrawing(r.ctx, Symbol(0, 2, 0, 0, {0, 0}, {2700, 0}));
        // The refused cases end here, as there is no setup to read a scale from.
        if (c.scale == 0) {
            EXPECT_FALSE(drawn);
            continue;
        }
        ASSERT_TRUE(drawn);
        EXPECT_DOUBLE_EQ(drawn->setup.DeviceScaleX, c.scale);
    }
}

// From one upwards the division is by the whole part of the scale and drops the remainder: 80 / 27
// = 2.96 becomes 2. Below one the whole part would be 0, so the real scale divides and the result
// is rounded: 80 / 0.21 = 380.95 becomes 381.
TEST(SymbolSetup, MillimetresBecomeDeviceUnitsByTheWholeScaleAndBelowOneByTheRealOne) {
    EXPECT_EQ(SymbolSetup::Convert(80, 27), 2);
    EXPECT_EQ(SymbolSetup::Convert(80, 27.9), 2);
    EXPECT_EQ(SymbolSetup::Convert(40, 1), 40);
    EXPECT_EQ(SymbolSetup::Convert(80, 0.21), 381);
    EXPECT_EQ(SymbolSetup::Convert(40, 0.5), 80);
}

// Type 4 shares the branch of type 8 and is told apart only by the entrance flag. Type 5 spreads
// over 6 and 7, where its variants 4 and 6 both end as 7/3, and 5/0 and 5/8 pass through
// unchanged. Types 4 and 12/1 lose their options on the way, while 5/1 and 12/3 keep theirs.
TEST(SymbolSetup, RemapSendsEachTypeAndVariantToItsBranch) {
    struct Case {
        int16_t type, variant, flags;
        int16_t symbolType, variantAfter, flagsAfter;
        bool entrance;
    };
    const Case cases[] = {
        {4, 3, 34, 8, 3, 0, true},   {5, 1, 2, 6, 1, 2, false},   {5, 2, 0, 7, 1, 0, false},
        {5, 3, 0, 7, 2, 0, false},   {5, 4, 0, 7, 3, 0, false},   {5, 5, 0, 7, 4, 0, false},
        {5, 6, 0, 7, 3, 0, false},   {5, 7, 0, 7, 5, 0, false},   {5, 8, 0, 5, 8, 0, false},
        {5, 0, 0, 5, 0, 0, false},   {6, 2, 0, 13, 2, 0, false},  {6, 1, 0, 6, 1, 0, false},
        {6, 3, 0, 6, 3, 0, false},   {12, 1, 34, 0, 1, 0, false}, {12, 3, 34, 12, 3, 34, false},
        {13, 5, 0, 16, 5, 0, false}, {0, 6, 32, 0, 6, 32, false}, {9, 4, 0, 9, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.variant);
        const fittings::Remapped r = fittings::RemapTategu(c.type, c.variant, c.flags);
        EXPECT_EQ(r.SymbolType, c.symbolType);
        EXPECT_EQ(r.variant, c.variantAfter);
        EXPECT_EQ(r.flags, c.flagsAfter);
        EXPECT_EQ(r.EntranceFlag, c.entrance);
    }
}

// Side 1 turns the direction along the wall, side 3 the direction across it, and side 2 both. With
// a length of 200, local (200, 0) lands on the second end point for sides 0 and 3 and on the first
// for sides 1 and 2. An unknown side such as 7 turns nothing.
TEST(SymbolFrame, OpeningSideTurnsTheLocalFrame) {
    struct Case {
        int16_t side;
        model::Point origin, far, across;  // local (0, 0), (L, 0), (0, 10)
    };
    // (100, 50) to (100, 250): u runs down the screen, +v to the left of it.
    for (const Case c :
         {Case{0, {100, 50}, {100, 250}, {90, 50}}, Case{1, {100, 250}, {100, 50}, {90, 250}},
          Case{2, {100, 250}, {100, 50}, {110, 250}}, Case{3, {100, 50}, {100, 250}, {110, 50}},
          Case{7, {100, 50}, {100, 250}, {90, 50}}}) {
        SCOPED_TRACE(c.side);
        fittings::SymbolFrame f;
        ASSERT_TRUE(fittings::SetupSymbolFrame(f, 100, 50, 100, 250));
        fittings::SetMirror(f, c.side);
        std::array<model::Point, 3> p{model::Point{0, 0}, model::Point{200, 0}, model::Point{0, 10}};
        // The points are converted in place, so the array holds plan coordinates from here on.
        fittings::FrameToPlan(f, p);
        EXPECT_EQ(p[0], c.origin);
        EXPECT_EQ(p[1], c.far);
        EXPECT_EQ(p[2], c.across);
    }
    fittings::SymbolFrame f;
    // Ends that coincide give no direction for the frame, so the setup reports failure.
    EXPECT_FALSE(fittings::SetupSymbolFrame(f, 5, 5, 5, 5));
}

// The hinge is at local u = 0 and v = 60, and the leaf is 900 long. Opened by a quarter turn its
// tip stands at 60 + 900 = 960, and the arc's box reaches 900 from the hinge on each side.
TEST(SymbolPrimitives, SwingArcDrawsTheOpenLeafAndTheArcBackToTheClosedEnd) {
    for (const int16_t side : {0, 1}) {
        SCOPED_TRACE(side);
        platform::RecordingCanvas canvas;
        fittings::SymbolFrame f;
        ASSERT_TRUE(fittings::SetupSymbolFrame(f, 0, 0, 2000, 0));
        fittings::SetMirror(f, side);
        fittings::DrawSwingArc(canvas, f, 0, 900, 60, static_cast<float>(std::numbers::pi / 2));
        // Side 1 turns u over: the hinge lands at 2000.
        const int32_t hx = side == 0 ? 0 : 2000, cx = side == 0 ? 900 : 1100;
        const std::string open = "(" + std::to_string(hx) + ",960)";
        const std::string closed = "(" + std::to_string(cx) + ",60)";
        const std::string box =
            "(" + std::to_string(hx - 900) + ",-840) (" + std::to_string(hx + 900) + ",960)";
        // Arc runs counter-clockwise from its first point to its second. Turning u over mirrors
        // the sweep, so the two points must change places, or the other three quarters of the
        // circle would be drawn.
        const std::string arc =
            side == 0 ? "Arc " + box + " " + open + " " + closed : "Arc " + box + " " + closed + " " + open;
        EXPECT_NE(canvas.Text().find(arc), std::string::npos) << canvas.Text();
        const auto segments = Segments(canvas.Lines());
        // The open leaf is the only straight line, drawn from the hinge to the tip.
        ASSERT_EQ(segments.size(), 1U);
        EXPECT_EQ(segments[0].a, (model::Point{hx, 60}));
        EXPECT_EQ(segments[0].b, (model::Point{hx, 960}));
    }
}

TEST(SymbolPrimitives, CoincidentEndsDrawNothingAndListNothing) {
    Recording r;
    // The ends differ in the plan, but 500 / 27 and 510 / 27 fall on the same pixel. The point
    // list works in plan units, so the check below needs ends that are truly equal.
    r.Draw(Symbol(6, 1, 0, 0, {500, 500}, {510, 500}));  // one device point at zoom 27
    EXPECT_TRUE(r.canvas.Lines().empty()) << r.canvas.Text();
    EXPECT_TRUE(fittings::MakeTateguSymbolPoints({}, Symbol(6, 1, 0, 0, {5, 5}, {5, 5})).empty());
    // A normal symbol does list points, which shows that the empty lists around it come from the
    // ends or from the unknown types 17 and -1.
    EXPECT_TRUE(fittings::MakeTateguSymbolPoints({}, Symbol(4, 1)).size() > 0);
    EXPECT_TRUE(fittings::MakeTateguSymbolPoints({}, Symbol(17, 1)).empty());
    EXPECT_TRUE(fittings::MakeTateguSymbolPoints({}, Symbol(-1, 1)).empty());
}

}  // namespace
