/*
 * Builds small sheets with one page, runs the sheet's move, rotate, scale, mirror, centroid and
 * projection calls on them, and compares the stored coordinates. Entries carry flags that pick the
 * target: selected ones for the selection calls, group members for the group call, chained ones
 * for the chain call. An entry holds only an index into the table of its kind, so results are read
 * through RecordOf after each call. Many expected numbers depend on how a point is rounded to
 * whole units, which the first test pins down.
 */
#include "sheet/engine/sheet_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/run_time_error.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_mirror.h"
#include "sheet/engine/sheet_op_flags.h"
#include "sheet_edit_fixture.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using namespace sheet_testing;
using model::Point;

// The table must be the one for the entry's kind: the entity index alone picks the record, and
// nothing here compares it with the entry's opcode. An index outside the table makes at() throw,
// which fails the test.
template <typename Record>
Record& RecordOf(model::SheetTable<Record>& table, model::SheetStore& s, model::SheetEntryIndex entry) {
    return table.Records.at(static_cast<size_t>(EntryOf(s, entry).EntityIndex));
}

TEST(SheetTransform, PointsRoundByAddingAHalfAndCuttingTowardZero) {
    struct Case {
        double shift;
        // The cut goes toward zero, so negative values do not round to the nearest unit: -0.7 +
        // 0.5 = -0.2 gives 0, and -2.7 + 0.5 = -2.2 gives -2.
        int32_t result;
    } cases[] = {{-0.7, 0}, {0.5, 1}, {-2.7, -2}, {2.5, 3}, {-0.5, 0}, {1.49, 1}, {-1.5, -1}};
    for (const Case& c : cases) {
        Point p{0, 0};
        TransformPoint(MakeMoveMatrix(c.shift, c.shift), p);
        EXPECT_EQ(p, (Point{c.result, c.result})) << c.shift;
    }
    // 2e9 + 2e9 = 4e9 does not fit an int32_t, whose largest value is 2147483647. The call must
    // throw before it writes, so the point keeps its old value.
    Point far{2'000'000'000, 0};
    EXPECT_THROW(TransformPoint(MakeMoveMatrix(2e9, 0), far), platform::RunTimeError);
    EXPECT_EQ(far, (Point{2'000'000'000, 0}));
}

TEST(SheetTransform, MovingTheSelectionMovesEveryKindOnce) {
    model::SheetStore s = StoreWithPage();
    model::SheetEntryIndex line = PutLine(s, {0, 0}, {100, 50}, kSel);
    model::SheetEntryIndex text = PutText(s, {0, 0}, {100, 50}, kSel);
    model::SheetEntryIndex poly = PutPolygon(s, {{0, 0}, {10, 0}, {0, 10}}, model::kSheetPolyClosed, kSel);
    model::SheetEntryIndex area = PutArea(s, {0, 0}, {30, 40}, kSel);
    model::SheetEntryIndex object = WithFlags(s, AddSheetObject(s, {5, 5}, 20, 10, "Label"), kSel);
    model::SheetEntryIndex flat = PutSunpou(s, {0, 0}, 100, 10, 0, kSel);
    model::SheetEntryIndex turned = PutSunpou(s, {0, 0}, 100, 10, 0.3f, kSel);
    // The reference shares the line's record. Both entries are selected, so a move done once per
    // entry would shift that record twice, to (20, 40).
    model::SheetEntryIndex reference =
        WithFlags(s, AddSheetReference(s, line), kSel | model::kSheetOpReference);
    model::SheetEntryIndex still = PutLine(s, {0, 0}, {1, 1});
    // A selected group header without members: the move has to pass over it and still reach the
    // other entries.
    PutHeader(s, 0, kSel);

    MoveSheetSelection(s, 10, 20);
    EXPECT_EQ(RecordOf(s.SheetLines, s, line).P1, (Point{10, 20}));
    EXPECT_EQ(RecordOf(s.SheetLines, s, line).P2, (Point{110, 70}));  // the reference did not move it again
    EXPECT_EQ(RecordOf(s.SheetLines, s, reference).P1, (Point{10, 20}));
    EXPECT_EQ(RecordOf(s.SheetTexts, s, text).P2, (Point{110, 70}));
    EXPECT_EQ(RecordOf(s.SheetPolygons, s, poly).Points[2], (Point{10, 30}));
    const model::SheetArea& a = RecordOf(s.SheetAreas, s, area);
    EXPECT_EQ((std::vector<int32_t>{a.X1, a.Y1, a.X2, a.Y2}), (std::vector<int32_t>{10, 20, 40, 60}));
    EXPECT_EQ(RecordOf(s.SheetObjects, s, object).Pos, (Point{15, 25}));
    // The unturned dimension's direction point has whole coordinates, so no rounding touches it
    // and the angle stays exactly 0. The turned one starts at (95.53, 29.55) from its origin, and
    // rounding that to (96, 30) changes its angle from 0.3 to about 0.3029.
    EXPECT_EQ(RecordOf(s.SheetSunpous, s, flat).Origin, (Point{10, 20}));
    EXPECT_EQ(RecordOf(s.SheetSunpous, s, flat).Angle, 0.0f);
    // The direction point (96, 30) is rounded to whole units.
    EXPECT_NEAR(RecordOf(s.SheetSunpous, s, turned).Angle, std::atan2(30.0, 96.0), 1e-6);
    EXPECT_EQ(RecordOf(s.SheetLines, s, still).P1, (Point{0, 0}));
}

TEST(SheetTransform, RotatingAQuarterTurnClockwiseOnThePage) {
    model::SheetStore s = StoreWithPage();
    model::SheetEntryIndex line = PutLine(s, {100, 0}, {200, 0}, kSel);
    model::SheetEntryIndex text = PutText(s, {0, 0}, {100, 50}, kSel);
    model::SheetEntryIndex area = PutArea(s, {0, 0}, {30, 40}, kSel);
    model::SheetEntryIndex image = PutArea(s, {0, 0}, {1, 1}, kSel);
    // An area entry is made into an image entry. Opcode and entity index have to change together,
    // as the old index counts in the area table and not in the image table.
    EntryOf(s, image).OpCode = model::SheetOpImage;
    EntryOf(s, image).EntityIndex = AllocSheetImage(s);
    model::SheetImage& picture = RecordOf(s.SheetImages, s, image);
    picture.Pos = {10, 10};
    picture.Width = 100;
    picture.Height = 50;
    model::SheetEntryIndex dimension = PutSunpou(s, {1000, 0}, 100, 10, 0, kSel);

    // Page y grows downward, so a positive angle turns clockwise and (100, 0) goes to (0, 100). A
    // turned box gets its corners sorted again: the text's (0, 0) and (100, 50) go to (0, 0) and
    // (-50, 100), and P1 takes the smaller x and y.
    RotateSheetSelection(s, 0, 0, std::numbers::pi / 2);
    EXPECT_EQ(RecordOf(s.SheetLines, s, line).P1, (Point{0, 100}));
    EXPECT_EQ(RecordOf(s.SheetLines, s, line).P2, (Point{0, 200}));
    // -50 lands a hair above it, and the added half cuts to -49.
    EXPECT_EQ(RecordOf(s.SheetTexts, s, text).P1, (Point{-49, 0}));
    EXPECT_EQ(RecordOf(s.SheetTexts, s, text).P2, (Point{0, 100}));
    EXPECT_EQ(RecordOf(s.SheetAreas, s, area).X2, 30);  // areas stay upright
    const model::SheetImage& turned = RecordOf(s.SheetImages, s, image);
    // The picture spans (10, 10) to (110, 60). Turned, it covers x from -60 to -10 and y from 10
    // to 110, so width and height change places, and the left edge becomes -60 + 0.5 cut to -59.
    EXPECT_EQ(turned.Pos, (Point{-59, 10}));
    EXPECT_EQ(turned.Width, 50);
    EXPECT_EQ(turned.Height, 100);
    EXPECT_EQ(RecordOf(s.SheetSunpous, s, dimension).Origin, (Point{0, 1000}));
    EXPECT_NEAR(RecordOf(s.SheetSunpous, s, dimension).Angle, std::numbers::pi / 2, 1e-6);
}

TEST(SheetTransform, TextSizesScaleOnlyWithTheirFigure) {
    struct Case {
        float sx, sy;
        Point p1, p2;
        float size;
    };
    // Through the selection: sizes stay, and a box collapsing to a point keeps its corners.
    for (const Case& c : {Case{0, 0, {10, 10}, {30, 20}, 10}, Case{2, 0.5f, {20, 5}, {60, 10}, 10}}) {
        model::SheetStore s = StoreWithPage();
        model::SheetEntryIndex text = PutText(s, {10, 10}, {30, 20}, kSel);
        ScaleSheetSelection(s, 0, 0, c.sx, c.sy);
        const model::SheetText& t = RecordOf(s.SheetTexts, s, text);
        EXPECT_EQ(t.P1, c.p1);
        EXPECT_EQ(t.P2, c.p2);
        EXPECT_EQ(t.FontSize, c.size);
    }
    // Through the group: sizes scale by the smaller factor; dimensions stay.
    for (const Case& c : {Case{0, 0, {0, 0}, {0, 0}, 0}, Case{2, 0.5f, {20, 5}, {60, 10}, 5}}) {
        model::SheetStore s = StoreWithPage();
        PutHeader(s, 2);
        model::SheetEntryIndex text = PutText(s, {10, 10}, {30, 20}, kMem);
        model::SheetEntryIndex dimension = PutSunpou(s, {10, 10}, 100, 10, 0, kMem);
        // The call gets one member and scales the group around it; neither member is selected.
        // With factors 2 and 0.5 the font size goes from 10 to 10 * 0.5 = 5. Unlike the selection
        // call, it lets a box collapse to a point.
        ScaleSheetGroup(s, text, 0, 0, c.sx, c.sy);
        const model::SheetText& t = RecordOf(s.SheetTexts, s, text);
        EXPECT_EQ(t.P1, c.p1);
        EXPECT_EQ(t.P2, c.p2);
        EXPECT_EQ(t.FontSize, c.size);
        EXPECT_EQ(RecordOf(s.SheetSunpous, s, dimension).Origin, (Point{10, 10}));
    }
    model::SheetStore chain = StoreWithPage();
    // The chained flag ties an entry to the one after it, so the chain is first and last, and last
    // ends it by having no flag. Starting from last shows that the call also looks backward. The
    // outside line would have its P1 at (40, 40) if it were scaled too.
    model::SheetEntryIndex first = PutLine(chain, {10, 10}, {20, 10}, model::kSheetOpChained);
    model::SheetEntryIndex last = PutLine(chain, {20, 10}, {20, 20});
    model::SheetEntryIndex outside = PutLine(chain, {20, 20}, {10, 20});
    ScaleSheetChain(chain, last, 0, 0, 2, 2);
    EXPECT_EQ(RecordOf(chain.SheetLines, chain, first).P1, (Point{20, 20}));
    EXPECT_EQ(RecordOf(chain.SheetLines, chain, last).P2, (Point{40, 40}));
    EXPECT_EQ(RecordOf(chain.SheetLines, chain, outside).P1, (Point{20, 20}));
}

TEST(SheetTransform, MirrorCopiesLandBesideTheSelectionExtent) {
    // The extent of the line is 100 to 201 by 10 to 51, its right and bottom lying one past the
    // largest coordinate. Each copy is reflected about the chosen edge: for Right, x becomes 2 *
    // 201 - x, so 100 gives 302 and 200 gives 202; for Bottom, 2 * 51 - 10 = 92.
    struct Case {
        MirrorEdge edge;
        Point p1, p2;
    } cases[] = {
        {MirrorEdge::Top, {100, 10}, {200, -29}},   // -30 + 0.5 cut toward zero
        {MirrorEdge::Right, {302, 10}, {202, 50}},  // the extent's right is 201
        {MirrorEdge::Bottom, {100, 92}, {200, 52}},
        {MirrorEdge::Left, {100, 10}, {0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        model::SheetStore s = StoreWithPage();
        PutLine(s, {100, 10}, {200, 50}, kSel);
        // Taken before the call, so this count is also the index of the next slot added to the
        // layer table, where the scratch layer is looked for afterwards.
        const auto layers = s.LayerTable.Count;
        MirrorCopySheetSelection(s, c.edge);
        // The copy follows the original and takes over the selection, and it has a record of its
        // own.
        EXPECT_EQ(Picture(s), "L Ls");
        EXPECT_NE(EntryOf(s, 1).EntityIndex, EntryOf(s, 0).EntityIndex);
        EXPECT_EQ(RecordOf(s.SheetLines, s, model::SheetEntryIndex{1}).P1, c.p1);
        EXPECT_EQ(RecordOf(s.SheetLines, s, model::SheetEntryIndex{1}).P2, c.p2);
        EXPECT_EQ(RecordOf(s.SheetLines, s, model::SheetEntryIndex{0}).P1, (Point{100, 10}));
        EXPECT_EQ(s.CurSheetLayer, model::SheetLayerIndex{0});
        EXPECT_EQ(s.LayerTable.At(model::SheetLayerIndex{layers}).UseCount, 0);  // the scratch layer is gone
    }
    model::SheetStore group = StoreWithPage();
    PutHeader(group, 1, kSel);
    PutLine(group, {0, 0}, {10, 10}, kMem | kSel);
    // A group is copied whole: the new header keeps its member count of 1, and the copied line is
    // still marked as a member.
    MirrorCopySheetSelection(group, MirrorEdge::Left);
    EXPECT_EQ(Picture(group), "G1 L* G1s L*s");
}

TEST(SheetTransform, SelectionCentroid) {
    model::SheetStore s = StoreWithPage();
    EXPECT_EQ(GetSheetSelectionCentroid(s), (SheetCentroid{0, 0}));
    PutLine(s, {0, 0}, {100, 0}, kSel);
    EXPECT_EQ(GetSheetSelectionCentroid(s), (SheetCentroid{50, 0}));
    PutPolygon(s, {{900, 900}, {1100, 900}, {1100, 1100}, {900, 1100}}, model::kSheetPolyClosed, kSel);
    SheetCentroid both = GetSheetSelectionCentroid(s);  // the line counts twice
    // The line's middle enters twice and the polygon's centre (1000, 1000) once: x is (50 + 50 +
    // 1000) / 3 and y is (0 + 0 + 1000) / 3.
    EXPECT_FLOAT_EQ(both.x, 1100.0f / 3);
    EXPECT_FLOAT_EQ(both.y, 1000.0f / 3);

    model::SheetStore t = StoreWithPage();
    model::SheetEntryIndex image = PutLine(t, {0, 0}, {1, 1}, kSel);
    EntryOf(t, image).OpCode = model::SheetOpImage;
    EntryOf(t, image).EntityIndex = AllocSheetImage(t);
    model::SheetImage& picture = RecordOf(t.SheetImages, t, image);
    picture.Pos = {100, 100};
    picture.Width = 50;
    picture.Height = 20;
    PutSunpou(t, {0, 0}, 100, 10, 0, kSel);
    // The image counts with its centre, 100 + 50 / 2 = 125 and 100 + 20 / 2 = 110. The selected
    // dimension adds nothing, or the result would be pulled toward the origin.
    EXPECT_EQ(GetSheetSelectionCentroid(t), (SheetCentroid{125, 110}));
}

TEST(SheetTransform, ProjectingOntoALine) {
    // The vertical line has no slope, so it needs a case of its own. The foot (-1, 1) keeps its
    // -1, where TransformPoint's rounding would give -1 + 0.5 = -0.5, cut to 0.
    struct Case {
        Point a, b, foot;
    } cases[] = {
        {{3, 0}, {3, 10}, {3, 7}},
        {{0, 4}, {10, 4}, {5, 4}},
        {{0, 0}, {10, 10}, {6, 6}},
        {{0, 0}, {10, -10}, {-1, 1}},
    };
    for (const Case& c : cases) {
        Point p{5, 7};
        ProjectPointOnLine(p, c.a, c.b);
        EXPECT_EQ(p, c.foot) << c.b.x << "," << c.b.y;
    }
    Point p{5, 7};
    // The coefficients stand for x - y = 0, the same line as through (0, 0) and (10, 10) above, so
    // the foot is the same.
    ProjectPointOnLineEq(p, 1, -1, 0);
    EXPECT_EQ(p, (Point{6, 6}));
}

}  // namespace
