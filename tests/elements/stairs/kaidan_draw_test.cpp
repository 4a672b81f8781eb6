// The plan figure of stairs drawn along their walking line, read back from a recording canvas at one
// millimetre per pixel: width 910 and wall thickness 120 put the side lines 395 off the line.
#include "elements/stairs/kaidan_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "stairs_fixture.h"

namespace {

using stairs_testing::Segment;
using stairs_testing::StairsFixture;

// Draws stairs on a recording canvas and reads the strokes back as segments, so tests compare
// exact end points. The side lines lie at 910 / 2 - 120 / 2 = 395. The step array goes in and
// comes out: a positive count is kept, while an automatic entry of -1 comes back as the count
// drawn, negated. Odd positions are runs and even ones the vertices between them, so for an elbow
// 1 and 3 are the runs and 2 the turn.
struct DrawnStairs : StairsFixture {
    std::vector<int16_t> steps;

    void Draw(std::vector<model::Point> line, int32_t width = 910, int32_t cutLength = 0,
              float cutAngle = 0) {
        // Only an empty array is filled, so counts a test sets beforehand stand. It is sized here
        // because the next line moves the points out of line.
        if (steps.empty()) steps.assign(2 * line.size() + 1, -1);
        drawnLine = std::move(line);
        stairs::DrawKaidanShape(ctx, {plan, model::kFloor1, false}, {drawnLine, width, cutLength, cutAngle},
                                steps, 0);
    }
    // Lines square across a horizontal run: their x positions.
    std::vector<int32_t> TreadsAcross(int32_t top, int32_t bottom) const {
        // Both ends must match the given sides exactly, which keeps the side lines and the arrow
        // out. Repeats stay in the list, so a tread drawn twice would show.
        std::vector<int32_t> xs;
        for (const Segment& s : Segments())
            if (s.a.x == s.b.x && std::min(s.a.y, s.b.y) == top && std::max(s.a.y, s.b.y) == bottom)
                xs.push_back(s.a.x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // The same for a vertical run: the y positions of level lines that reach exactly from left to
    // right.
    std::vector<int32_t> TreadsDown(int32_t left, int32_t right) const {
        std::vector<int32_t> ys;
        for (const Segment& s : Segments())
            if (s.a.y == s.b.y && std::min(s.a.x, s.b.x) == left && std::max(s.a.x, s.b.x) == right)
                ys.push_back(s.a.y);
        std::sort(ys.begin(), ys.end());
        return ys;
    }

    std::vector<model::Point> drawnLine;
};

const std::vector<model::Point> kStraight{{0, 0}, {2730, 0}};
const std::vector<model::Point> kElbow{{0, 0}, {2000, 0}, {2000, 2000}};

TEST(KaidanDraw, StraightAutomaticRunHasTenTreadsOf303AndWritesItsCountBack) {
    DrawnStairs f;
    f.Draw(kStraight);
    EXPECT_TRUE(f.Has({0, 395}, {2730, 395})) << f.canvas.Text();
    EXPECT_TRUE(f.Has({0, -395}, {2730, -395}));
    // 2730 / 9 is 303.3 and the treads advance by 303, so the tenth line falls at 2727, just short
    // of the end.
    const std::vector<int32_t> expected{0, 303, 606, 909, 1212, 1515, 1818, 2121, 2424, 2727};
    EXPECT_EQ(f.TreadsAcross(-395, 395), expected);
    // The minus sign marks the 9 as automatic, so it is not mistaken for a count the user fixed.
    EXPECT_EQ(f.steps[1], -9);
    // The arrow's tip one wall thickness before the end, its head 250 long and 200 wide.
    EXPECT_TRUE(f.Has({0, 0}, {2610, 0}));
    EXPECT_TRUE(f.Has({2610, 0}, {2360, -100}));
    EXPECT_TRUE(f.Has({2610, 0}, {2360, 100}));
}

TEST(KaidanDraw, AFixedCountSplitsTheRunEvenly) {
    DrawnStairs f;
    f.steps = {-1, 12, -1, -1, 0};
    f.Draw(kStraight);
    const auto xs = f.TreadsAcross(-395, 395);
    // Twelve steps have thirteen lines, both ends included. One step is 227.5, not a whole number,
    // yet the last line must meet 2730 exactly.
    ASSERT_EQ(xs.size(), 13u) << f.canvas.Text();
    EXPECT_EQ(xs.front(), 0);
    EXPECT_EQ(xs.back(), 2730);
    EXPECT_EQ(f.steps[1], 12);
}

TEST(KaidanDraw, ElbowWithAFlatLandingDrawsOnlyTheDiagonalAndRunsOf321) {
    DrawnStairs f;
    f.Draw(kElbow);
    // The inner side turns at 2000 - 395 = 1605 and the outer one at 2000 + 395 = 2395, so the
    // sides differ in length although they follow one walking line.
    EXPECT_TRUE(f.Has({0, 395}, {1605, 395})) << f.canvas.Text();
    EXPECT_TRUE(f.Has({0, -395}, {2395, -395}));
    EXPECT_TRUE(f.Has({1605, 395}, {1605, 2000}));
    EXPECT_TRUE(f.Has({2395, -395}, {2395, 2000}));
    EXPECT_EQ(f.steps[2], -2);
    EXPECT_TRUE(f.Has({1605, 395}, {2395, -395}));
    // This would be a winder, which the automatic turn of two steps does not have.
    EXPECT_FALSE(f.Has({1605, 395}, {2000, -395}));
    // 1605 is left of each leg, and five treads of 321 fill it exactly, so the last line lies on
    // the edge of the turn.
    EXPECT_EQ(f.TreadsAcross(-395, 395), (std::vector<int32_t>{0, 321, 642, 963, 1284, 1605}));
    EXPECT_EQ(f.TreadsDown(1605, 2395), (std::vector<int32_t>{395, 716, 1037, 1358, 1679, 2000}));
    EXPECT_EQ(f.steps[1], -5);
    EXPECT_EQ(f.steps[3], -5);
    EXPECT_TRUE(f.Has({0, 0}, {2000, 0}));
    // The arrow follows the walking line round the corner and stops 120 before its end, at 1880.
    EXPECT_TRUE(f.Has({2000, 0}, {2000, 1880}));
    EXPECT_TRUE(f.Has({2000, 1880}, {2100, 1630}));
    EXPECT_TRUE(f.Has({2000, 1880}, {1900, 1630}));
}

struct TurnCase {
    int16_t value;
    bool diagonal;
    bool winders;
};

TEST(KaidanDraw, TurnValuesDrawTheDiagonalOnEvenCountsAndWindersAboveTwo) {
    const TurnCase cases[] = {
        {-1, true, false}, {2, true, false}, {4, true, true}, {3, false, true}, {0, false, false}};
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.value);
        DrawnStairs f;
        // Position 2 is the turn, so both runs stay automatic and only the turn varies.
        f.steps = {-1, -1, c.value, -1, -1, -1, 0};
        f.Draw(kElbow);
        EXPECT_EQ(f.Has({1605, 395}, {2395, -395}), c.diagonal) << f.canvas.Text();
        if (c.value == 4) {
            // The two winders beside the diagonal end in the middle of the outer sides: x = 2000
            // between 1605 and 2395, and y = 0 between -395 and 395.
            EXPECT_TRUE(f.Has({1605, 395}, {2000, -395}));
            EXPECT_TRUE(f.Has({1605, 395}, {2395, 0}));
        }
        // Looks for winders by shape and not by end point, since a count of 3 places them
        // differently from a count of 4.
        const bool any = std::ranges::any_of(f.Segments(), [](const Segment& s) {
            // A line may be recorded from either end, so the inner corner is looked for at both.
            const bool fromInner = s.a == model::Point{1605, 395} || s.b == model::Point{1605, 395};
            const model::Point o = s.a == model::Point{1605, 395} ? s.b : s.a;
            // Not the diagonal, nor the treads that end the runs at the turn.
            const bool other = o == model::Point{2395, -395} || o == model::Point{1605, -395} ||
                               o == model::Point{2395, 395};
            // A winder leaves the inner corner and ends on one of the two outer sides of the turn,
            // y = -395 or x = 2395.
            return fromInner && (o.y == -395 || o.x == 2395) && !other;
        });
        EXPECT_EQ(any, c.winders);
    }
}

TEST(KaidanDraw, AShortRunGetsOneTreadInItsMiddleAndZeroNone) {
    DrawnStairs f;
    f.Draw({{0, 0}, {250, 0}});
    // 250 is too short for two treads, so the run gets a single line at 250 / 2 = 125 and none at
    // its ends.
    EXPECT_EQ(f.TreadsAcross(-395, 395), std::vector<int32_t>{125});
    DrawnStairs none;
    // A stored 0 means no treads at all, not even the lines at the ends of the run. It differs
    // from -1, which leaves the count to the drawing.
    none.steps = {-1, 0, -1, 0, 0};
    none.Draw(kStraight);
    EXPECT_TRUE(none.TreadsAcross(-395, 395).empty());
}

TEST(KaidanDraw, ACutStrokesTheKeptOutlineClipsAndMovesTheArrowBeforeIt) {
    struct CutCase {
        float angle;
        // Where the cut meets the sides at y = 395 and y = -395. The cut point is 2730 - 500 =
        // 2230, and 395 * tan 30 = 228 moves the ends to 2458 and 2002; a negative angle swaps
        // them.
        model::Point right;
        model::Point left;
    };
    // The cut point 500 before the end; at 30 degrees the line is 60 degrees off the walking line.
    const CutCase cases[] = {
        {0, {2230, 395}, {2230, -395}}, {30, {2458, 395}, {2002, -395}}, {-30, {2002, 395}, {2458, -395}}};
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.angle);
        DrawnStairs f;
        f.Draw(kStraight, 910, 500, c.angle);
        const std::string log = f.canvas.Text();
        EXPECT_NE(log.find("StrokePath"), std::string::npos) << log;
        EXPECT_NE(log.find("SelectClipRgn"), std::string::npos);
        EXPECT_TRUE(f.Has({0, 395}, c.right)) << log;
        EXPECT_TRUE(f.Has(c.right, c.left));
        EXPECT_TRUE(f.Has(c.left, {0, -395}));
        // No side line beyond the cut: the sides are the stroked outline only.
        EXPECT_FALSE(f.Has({0, 395}, {2730, 395}));
        // The arrow now ends one wall thickness before the cut and not before the end of the line:
        // 2230 - 120 = 2110.
        EXPECT_TRUE(f.Has({0, 0}, {2110, 0}));
    }
}

// A width of one wall thickness puts both sides on the walking line: the crossings share their across
// coordinate and the cut point stays where the cut was placed.
TEST(KaidanDraw, CrossingsLevelWithEachOtherPutTheCutPointOnTheWalkingLine) {
    StairsFixture f;
    // Half the width less half the wall thickness is 60 - 60 = 0, so the two sides coincide.
    int32_t width = 120;
    stairs::KaidanSides sides;
    ASSERT_TRUE(stairs::GetKaidanSides(kStraight, width, {f.plan, model::kFloor1, 120}, sides));
    const stairs::KaidanCut cut = stairs::GetKaidanCutPolygon(kStraight, sides, 500, 30.0f);
    ASSERT_FALSE(cut.polygon.empty());
    // 2730 - 500 = 2230. The slant of 30 degrees must not shift the point when there is no
    // distance between the sides.
    EXPECT_EQ(cut.cutPoint, (model::Point{2230, 0}));
    EXPECT_EQ(cut.segment, 0);
}

TEST(KaidanDraw, ANegativeWidthDrawsTheModuleAndTheRecordKeepsIt) {
    StairsFixture f;
    // The fallback to 910 serves the drawing only; the stored width must still read -5 afterwards.
    const model::ElementIndex e = f.Stairs(kStraight, -5);
    stairs::DrawKaidanElement(f.ctx, f.plan, e, 0, false);
    EXPECT_TRUE(f.Has({0, 395}, {2730, 395})) << f.canvas.Text();
    EXPECT_EQ(f.plan.records.KaidanRecords[f.plan.elements.At(e).KindIndex].Width, -5);
}

TEST(KaidanDraw, AStepArrayTooShortForTheLineReadsAsAutomatic) {
    StairsFixture f;
    const model::ElementIndex e = f.Stairs(kElbow, 910);
    // Three vertices call for 2 * 3 + 1 = 7 entries, and this array has one.
    f.Steps(e).StepPairs = {0};
    stairs::DrawKaidanElement(f.ctx, f.plan, e, 0, false);
    EXPECT_TRUE(f.Has({1605, 395}, {2395, -395})) << f.canvas.Text();
    // The first automatic tread after the start, 1605 / 5 = 321 along the run.
    EXPECT_TRUE(f.Has({321, 395}, {321, -395}));
    // The plan drawing leaves the stored values alone.
    EXPECT_EQ(f.Steps(e).StepPairs, std::vector<int16_t>{0});
}

TEST(KaidanDraw, ARepeatedVertexIsSkippedAndTakesNoStepPosition) {
    DrawnStairs f;
    // Sized for all four vertices, 2 * 4 + 1 = 9, but the 4 sits at position 2, where the turn of
    // a plain elbow has it. Its winder appears only if the repeated point is passed over in the
    // count.
    f.steps = {-1, -1, 4, -1, -1, -1, -1, -1, 0};
    f.Draw({{0, 0}, {2000, 0}, {2000, 0}, {2000, 2000}});
    EXPECT_TRUE(f.Has({1605, 395}, {2000, -395})) << f.canvas.Text();
}

TEST(KaidanDraw, NoArrowWhenTheSettingHidesIt) {
    StairsFixture f;
    std::vector<int16_t> steps{-1, -1, 0};
    // The true hides the arrow. The sides are checked as well, so an empty drawing cannot pass.
    stairs::DrawKaidanShape(f.ctx, {f.plan, model::kFloor1, true}, {kStraight, 910, 0, 0}, steps, 0);
    EXPECT_FALSE(f.Has({0, 0}, {2610, 0}));
    EXPECT_TRUE(f.Has({0, 395}, {2730, 395}));
}

TEST(KaidanDraw, ALineOfOneDistinctVertexDrawsNothing) {
    StairsFixture f;
    std::vector<int16_t> steps{-1, -1, -1, -1, 0};
    // Two equal points leave no segment and so no direction to set the sides off from; the drawing
    // has to end before its first line.
    stairs::DrawKaidanShape(f.ctx, {f.plan, model::kFloor1, false},
                            {std::vector<model::Point>{{5, 5}, {5, 5}}, 910, 0, 0}, steps, 0);
    EXPECT_TRUE(f.canvas.Lines().empty());
}

}  // namespace
