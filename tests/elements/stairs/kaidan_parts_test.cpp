// Stairs built as chains of rectangular parts along a walking line: codes, corners, ring and records.
#include "elements/stairs/kaidan_parts.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/records/stairs_records.h"
#include "model/sheet_row_store.h"
#include "stairs_fixture.h"

namespace {

using stairs_testing::StairsFixture;

// The sheet number handed to each build. It differs from -1, the value found in the parts after
// the first, so the two can be told apart.
constexpr int16_t kSheet = 41;

stairs::KaidanPartPlace Place(bool onLeft = false, bool alongWall = false) {
    return {model::LayerIndex{1}, onLeft, alongWall, 910, kSheet};
}

// Points of a part has five entries for a Count of 4, so the four corners are copied out before
// they are compared.
std::array<model::Point, 4> Corners(const model::Plan& plan, model::ElementIndex e) {
    const auto& p = plan.elements.At(e).Points;
    return {p[0], p[1], p[2], p[3]};
}

// The parts of the chain in walking order: the first, then its ring read backward.
std::vector<model::ElementIndex> WalkingOrder(const model::Plan& plan, model::ElementIndex first) {
    std::vector<model::ElementIndex> ring{first};
    // The limit of 20 ends the walk if broken links never lead back to the first part, so a faulty
    // ring fails the size check instead of hanging the test.
    for (model::ElementIndex i = plan.elements.At(first).GroupNext; i != first && ring.size() < 20;
         i = plan.elements.At(i).GroupNext)
        ring.push_back(i);
    std::vector<model::ElementIndex> order{first};
    // The ring holds first, last, ..., second. Reading it from the back and stopping before its
    // front entry leaves out the first part, which is already in the order: a ring of 1, 3, 2
    // gives 1, 2, 3.
    order.insert(order.end(), ring.rbegin(), ring.rend() - 1);
    return order;
}

TEST(KaidanParts, AClockwiseTurnWithTheLineAsOuterEdgeMakesRunLandingRun) {
    StairsFixture f;
    const model::ElementIndex first = stairs::MakeKaidanAlongLine(
        f.plan, std::vector<model::Point>{{0, 0}, {3000, 0}, {3000, 2000}}, Place());
    const auto order = WalkingOrder(f.plan, first);
    ASSERT_EQ(order.size(), 3u);
    using P = std::array<model::Point, 4>;
    // The landing takes one width off the end of the run, so the run stops at 3000 - 910 = 2090.
    // The band lies on the inner side of the turn, from y 0 to y 910.
    EXPECT_EQ(Corners(f.plan, order[0]), (P{{{0, 0}, {2090, 0}, {2090, 910}, {0, 910}}}));
    // The landing is the 910 square in the corner of the line. Its first point is the inner corner
    // of the turn, unlike a run, whose first point is where its walking edge starts.
    EXPECT_EQ(Corners(f.plan, order[1]), (P{{{2090, 910}, {2090, 0}, {3000, 0}, {3000, 910}}}));
    // The last run leaves the landing at y 910 and goes on to the end of the line, so it is 2000 -
    // 910 = 1090 long.
    EXPECT_EQ(Corners(f.plan, order[2]), (P{{{3000, 910}, {3000, 2000}, {2090, 2000}, {2090, 910}}}));
    const int16_t codes[] = {model::KaidanPartFirst, model::KaidanPartLandingA, model::KaidanPartLast};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const model::PlanElement& el = f.plan.elements.At(order[k]);
        EXPECT_EQ(el.SubType, codes[k]);
        EXPECT_EQ(el.Flags, model::KindCode(model::KindKaidan));
        EXPECT_EQ(el.Count, 4);
        EXPECT_EQ(el.Points.size(), 5u);
        EXPECT_EQ(el.Extra, 910);
        // The first part heads the group: the others name it as their parent, and it has none
        // itself.
        EXPECT_EQ(el.GroupParent, k == 0 ? model::kNoElement : first);
        const model::KaidanRecord& r = f.plan.records.KaidanRecords[el.KindIndex];
        EXPECT_EQ(r.Owner, order[k]);
        // Each part owns a record of its own, but the sheet number goes to the first part's record
        // alone.
        EXPECT_EQ(r.SheetID, k == 0 ? kSheet : -1);
    }
    // The ring: first, last, ..., second, first.
    EXPECT_EQ(f.plan.elements.At(first).GroupNext, order[2]);
    EXPECT_EQ(f.plan.elements.At(order[2]).GroupNext, order[1]);
    EXPECT_EQ(f.plan.elements.At(order[1]).GroupNext, first);
}

TEST(KaidanParts, TheLineAsInnerEdgeRunsTheLandingBeyondTheCorner) {
    StairsFixture f;
    const model::ElementIndex first = stairs::MakeKaidanAlongLine(
        f.plan, std::vector<model::Point>{{0, 0}, {3000, 0}, {3000, 2000}}, Place(true, true));
    const auto order = WalkingOrder(f.plan, first);
    ASSERT_EQ(order.size(), 3u);
    using P = std::array<model::Point, 4>;
    // With the line as the inner edge the band lies outside the turn, at negative y. The run keeps
    // its full length of 3000, and the landing is added behind it, from 3000 to 3910.
    EXPECT_EQ(Corners(f.plan, order[0]), (P{{{0, -910}, {3000, -910}, {3000, 0}, {0, 0}}}));
    EXPECT_EQ(Corners(f.plan, order[1]), (P{{{3000, 0}, {3000, -910}, {3910, -910}, {3910, 0}}}));
    // The next run starts at the corner again.
    EXPECT_EQ(f.plan.elements.At(order[2]).Points[0], (model::Point{3910, 0}));
    // Building along a wall adds a fixed amount to the part's code, so code that compares SubType
    // with a plain part code has to allow for it.
    EXPECT_EQ(f.plan.elements.At(order[1]).SubType, model::KaidanPartLandingA + model::KaidanPartAlongWall);
}

TEST(KaidanParts, TwoPointsMakeOneFirstRunOfTheWholeLengthAndOnePointNothing) {
    StairsFixture f;
    const model::ElementIndex one =
        stairs::MakeKaidanAlongLine(f.plan, std::vector<model::Point>{{0, 0}, {0, 2730}}, Place());
    ASSERT_NE(one, model::kNoElement);
    EXPECT_EQ(f.plan.elements.At(one).SubType, model::KaidanPartFirst);
    // A chain of one part is still a closed ring: the part is its own next. Code that walks the
    // ring can therefore stop on meeting the first part again, without a test for the end.
    EXPECT_EQ(f.plan.elements.At(one).GroupNext, one);
    EXPECT_EQ(model::Distance(f.plan.elements.At(one).Points[0], f.plan.elements.At(one).Points[1]), 2730);
    EXPECT_EQ(stairs::MakeKaidanAlongLine(f.plan, std::vector<model::Point>{{0, 0}}, Place()),
              model::kNoElement);
}

TEST(KaidanParts, AShortSegmentMakesNoPartButTheNextRunIsAMiddleOne) {
    StairsFixture f;
    const model::ElementIndex first =
        stairs::MakeKaidanAlongLine(f.plan, std::vector<model::Point>{{0, 0}, {0, 0}, {2000, 0}}, Place());
    ASSERT_NE(first, model::kNoElement);
    // The code follows from the segment's place in the line, not from the parts made so far. The
    // first segment has no length and makes nothing, but the second is still the last of two, so a
    // chain can begin with a part coded Last.
    EXPECT_EQ(f.plan.elements.At(first).SubType, model::KaidanPartLast);
    const model::ElementIndex mid = stairs::MakeKaidanAlongLine(
        f.plan, std::vector<model::Point>{{0, 0}, {0, 0}, {2000, 0}, {4000, 0}}, Place());
    // With a third segment the same part is neither the first nor the last of the line, so it
    // becomes a middle one.
    EXPECT_EQ(f.plan.elements.At(mid).SubType, model::KaidanPartMiddle);
}

TEST(KaidanParts, ATurnShorterThanTheWidthOnItsInnerSideIsOnlyAShortLanding) {
    StairsFixture f;
    const model::ElementIndex first = stairs::MakeKaidanAlongLine(
        f.plan, std::vector<model::Point>{{0, 0}, {600, 0}, {600, 2000}}, Place());
    const auto order = WalkingOrder(f.plan, first);
    ASSERT_EQ(order.size(), 2u);
    using P = std::array<model::Point, 4>;
    // A run would need 600 - 910 millimetres, which is less than nothing, so none is made. The
    // landing is cut to the 600 there are and becomes the first part of the chain.
    EXPECT_EQ(Corners(f.plan, order[0]), (P{{{0, 910}, {0, 0}, {600, 0}, {600, 910}}}));
    // The sheet number goes to whichever part comes first, here a landing.
    EXPECT_EQ(f.plan.records.KaidanRecords[f.plan.elements.At(order[0]).KindIndex].SheetID, kSheet);
}

TEST(KaidanParts, AStraightContinuationAfterALandingStartsOneWidthIn) {
    StairsFixture f;
    const model::ElementIndex first = stairs::MakeKaidanAlongLine(
        f.plan, std::vector<model::Point>{{0, 0}, {3000, 0}, {3000, 2000}, {3000, 4000}}, Place());
    const auto order = WalkingOrder(f.plan, first);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(f.plan.elements.At(order[2]).Points[0], (model::Point{3000, 910}));
    // The line goes straight on at y 2000, so no landing is made there, but the shift of one width
    // from the corner is carried along: 2000 + 910 = 2910.
    EXPECT_EQ(f.plan.elements.At(order[3]).Points[0], (model::Point{3000, 2910}));
    EXPECT_EQ(f.plan.elements.At(order[2]).SubType, model::KaidanPartMiddle);
}

TEST(KaidanParts, ARecordFromTheFreeListKeepsNoHeightsOfItsFormerOwner) {
    StairsFixture f;
    const model::ElementIndex first =
        stairs::MakeKaidanAlongLine(f.plan, std::vector<model::Point>{{0, 0}, {0, 2730}}, Place());
    const model::RecordIndex old = f.plan.elements.At(first).KindIndex;
    // Heights other than zero are put in before the record is freed, so that any left over would
    // show in the next owner.
    f.plan.records.KaidanRecords[old].StartHeight = 400;
    f.plan.records.KaidanRecords[old].EndHeight = 3100;
    model::NoSheetRows rows;
    ASSERT_TRUE(model::FreeKaidanRecord(f.plan, rows, old).ok());
    const model::ElementIndex again =
        stairs::MakeKaidanAlongLine(f.plan, std::vector<model::Point>{{0, 0}, {0, 2730}}, Place());
    const model::RecordIndex reused = f.plan.elements.At(again).KindIndex;
    // Without the same record coming back, the zero heights below would prove nothing about reuse.
    ASSERT_EQ(reused, old);
    EXPECT_EQ(f.plan.records.KaidanRecords[reused].StartHeight, 0);
    EXPECT_EQ(f.plan.records.KaidanRecords[reused].EndHeight, 0);
}

}  // namespace
