// Thick walls at zoom 27: the band of a mark, the joints where marks meet or end, the fitting pairs and
// the white openings, magnified mode, and the push out of a thick wall.
#include "elements/walls/kabeatu_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "elements/walls/kabeatu_face.h"
#include "walls_fixture.h"

namespace {

using walls_testing::WallsFixture;

// A set makes the comparison independent of the corner a quad starts at and of its turning
// direction. Corners that coincide would merge, so four expected entries also mean four different
// corners.
std::set<std::pair<int, int>> Corners(const walls::KabeatuJoint& j) {
    std::set<std::pair<int, int>> out;
    for (int i = 0; i < 4; ++i)
        out.insert({j.Quad[static_cast<std::size_t>(i)].x, j.Quad[static_cast<std::size_t>(i)].y});
    return out;
}

// The position is in plan units and must match exactly. The result points into the run's own list,
// so it is good only until the joints are made again, and it is null where no joint lies.
const walls::KabeatuJoint* JointAt(const walls::WallsRun& run, int32_t x, int32_t y) {
    for (const walls::KabeatuJoint& j : run.KabeatuJoints)
        if (j.X == x && j.Y == y) return &j;
    return nullptr;
}

// The corners of the quads the openings filled white, in drawing order.
std::vector<std::vector<model::Point>> WhiteQuads(const std::vector<std::string>& lines) {
    std::vector<std::vector<model::Point>> out;
    std::vector<model::Point> path;
    for (const std::string& line : lines) {
        int x = 0, y = 0;
        // A path is collected from BeginPath on, so points logged by an earlier stroke don't leak
        // into the next quad.
        if (line.rfind("BeginPath", 0) == 0) path.clear();
        // sscanf gives 2 only if the word matches and both numbers were read, so lines of other
        // calls add no point.
        if (std::sscanf(line.c_str(), "MoveToEx (%d,%d)", &x, &y) == 2 ||
            std::sscanf(line.c_str(), "LineTo (%d,%d)", &x, &y) == 2)
            path.push_back({x, y});
        // The line has to begin with FillPath, so a path that was stroked and filled in one call
        // is not taken for an opening.
        if (line.rfind("FillPath", 0) == 0) out.push_back(path);
    }
    return out;
}

// At zoom 27 a thickness of 240 is 240 / 27 = 8.9, so 9 pixels, and the length 2700 is 100. Flat
// ends matter because other cap styles would run past the mark's points.
TEST(KabeatuDraw, A240MarkIsANinePixelFlatBandEndingAtItsPoints) {
    WallsFixture f;
    walls::DrawKabeatuLine(f.ctx, 0, {0, 0}, {2700, 0}, 240, 0);
    const std::string log = f.canvas.Text();
    EXPECT_NE(log.find("MoveToEx (0,0)"), std::string::npos) << log;
    EXPECT_NE(log.find("LineTo (100,0)"), std::string::npos);
    EXPECT_EQ(f.Count("StrokePath"), 1);
    // The blanks around the 9 keep it from matching a digit inside another number.
    EXPECT_NE(log.find(" 9 "), std::string::npos) << log;
    EXPECT_NE(log.find("flat"), std::string::npos) << log;
}

TEST(KabeatuDraw, MagnifiedModeDrawsNoBandNoJointAndNoOpeningYetRebuildsThePairsFromRoomEdges) {
    WallsFixture f;
    f.run.KabeatuDispMode = 2;
    // The fixture sets only the mode, so the wall width that belongs to mode 2 is put into the
    // context by hand.
    f.ctx.KabeWidth = 240;
    f.Mark({0, 0}, {2700, 0}, 240);
    f.Room({{0, 0}, {2700, 0}, {2700, 2700}, {0, 2700}});
    // The door starts on the room's lower edge and ends 900 away from it, so only its first end
    // meets a wall.
    const model::ElementIndex door = f.Fitting({1000, 0}, {1000, -900});
    walls::DrawKabeatuLine(f.ctx, f.run.KabeatuDispMode, {0, 0}, {2700, 0}, 240, 0);
    walls::MakeKabeatuJoints(f.run, f.ctx, f.plan, model::kFloor1);
    walls::DrawKabeatuJoints(f.run, f.ctx, 0);
    walls::DrawKabeatuOpenings(f.run, f.ctx, f.plan, model::kFloor1);
    EXPECT_TRUE(f.canvas.Lines().empty()) << f.canvas.Text();
    // The end on the room edge takes the context's width of 240, and the free end gets the
    // standard 120.
    EXPECT_EQ(f.PairOf(door).first, 240);
    EXPECT_EQ(f.PairOf(door).second, 120);
    // The context holds a pointer to the run's pairs and no copy, so the run has to live as long
    // as the context is used for drawing.
    EXPECT_EQ(f.ctx.kabeatuPairs, &f.run.KabeatuPairs);
}

TEST(KabeatuDraw, TwoMarksInAnLMeetInOneJointThatFillsTheCorner) {
    WallsFixture f;
    f.Mark({0, 0}, {2700, 0}, 240);
    f.Mark({0, 0}, {0, 2700}, 240);
    walls::MakeKabeatuJoints(f.run, f.ctx, f.plan, model::kFloor1);
    // One joint lies at the shared corner and one at each free end. Were the corner not merged
    // there would be four.
    ASSERT_EQ(f.run.KabeatuJoints.size(), 3u);
    const walls::KabeatuJoint* corner = JointAt(f.run, 0, 0);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->State, 2);
    // Half of 9 pixels is 4.5, which is cut to 4 on either side of the corner at pixel 0.
    EXPECT_EQ(Corners(*corner), (std::set<std::pair<int, int>>{{4, 4}, {-4, 4}, {-4, -4}, {4, -4}}));
    f.canvas.ClearLog();
    walls::DrawKabeatuJoints(f.run, f.ctx, 0);
    EXPECT_EQ(f.Count("FillPath"), 3);
}

TEST(KabeatuDraw, A120And240EndToEndMeetInOneJointAsWideAsTheThickerAndAsLongAsTheStandardWall) {
    WallsFixture f;
    f.Mark({0, 0}, {2700, 0}, 120);
    f.Mark({2700, 0}, {5400, 0}, 240);
    walls::MakeKabeatuJoints(f.run, f.ctx, f.plan, model::kFloor1);
    const walls::KabeatuJoint* j = JointAt(f.run, 2700, 0);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->State, 1);
    // The thicker wall decides, although it was added second and only starts at this point.
    EXPECT_EQ(j->Thick1, 240);
    // 240 across: 9 pixels, half 4.5; the standard 120 along: 4 pixels, half 2.
    EXPECT_EQ(Corners(*j), (std::set<std::pair<int, int>>{{102, 4}, {98, 4}, {98, -4}, {102, -4}}));
}

// A mark without length has no direction to lay a joint across, so it is passed over.
TEST(KabeatuDraw, AMarkWhoseEndsCoincideAddsNoJoint) {
    WallsFixture f;
    f.Mark({100, 100}, {100, 100}, 240);
    walls::MakeKabeatuJoints(f.run, f.ctx, f.plan, model::kFloor1);
    EXPECT_TRUE(f.run.KabeatuJoints.empty());
}

TEST(KabeatuDraw, AFittingIsOpenedOnlyWhereAMarkCoversItAndNotByAMark300Aside) {
    WallsFixture f;
    f.Fitting({0, 0}, {2700, 0});
    f.Mark({1350, 0}, {5400, 0}, 240);
    f.Mark({-2700, 300}, {5400, 300}, 240);
    // The openings are drawn without making joints first, so this pass doesn't depend on that one.
    walls::DrawKabeatuOpenings(f.run, f.ctx, f.plan, model::kFloor1);
    const auto quads = WhiteQuads(f.canvas.Lines());
    // The second mark runs along the whole fitting but lies 300 beside it, so it must not add a
    // second quad.
    ASSERT_EQ(quads.size(), 1u) << f.canvas.Text();
    // From 50 px, past half a standard wall and a pixel, to 100 px short of the same at the far end.
    const std::vector<model::Point> expected{{53, 4}, {53, -4}, {97, -4}, {97, 4}};
    EXPECT_EQ(quads[0], expected) << f.canvas.Text();
}

TEST(KabeatuDraw, AFittingStartingOnACrossing240MarkTakesItAsItsStartAndOpensFrom5Pixels) {
    WallsFixture f;
    const model::ElementIndex door = f.Fitting({0, 0}, {2700, 0});
    f.Mark({0, -1000}, {0, 1000}, 240);
    f.Mark({0, 0}, {2700, 0}, 240);
    walls::DrawKabeatuOpenings(f.run, f.ctx, f.plan, model::kFloor1);
    // The crossing mark gives the start its 240. No mark crosses the far end, which keeps the
    // standard 120.
    EXPECT_EQ(f.PairOf(door).first, 240);
    EXPECT_EQ(f.PairOf(door).second, 120);
    const auto quads = WhiteQuads(f.canvas.Lines());
    ASSERT_EQ(quads.size(), 1u) << f.canvas.Text();
    // The opening begins past half of the 9 pixel wall and one pixel more, which is 5 in whole
    // pixels. At the far end, half of 4 and one more give 100 - 3 = 97.
    EXPECT_EQ(quads[0][0].x, 5);
    EXPECT_EQ(quads[0][2].x, 97);
}

// The passes share one canvas with the rest of the drawing, so a pen or brush left behind would
// change whatever is drawn next. A top of 0 shows that every pushed pen was taken off again.
TEST(KabeatuDraw, EveryPassGivesBackPenBrushAndPenStack) {
    WallsFixture f;
    f.Fitting({0, 0}, {2700, 0});
    f.Mark({0, 0}, {2700, 0}, 240);
    f.Mark({0, 0}, {0, 2700}, 360);
    const platform::Pen pen = f.canvas.CurrentPen();
    const platform::Brush brush = f.canvas.CurrentBrush();
    walls::DrawKabeatuLine(f.ctx, 0, {0, 0}, {2700, 0}, 240, 0);
    walls::MakeKabeatuJoints(f.run, f.ctx, f.plan, model::kFloor1);
    walls::DrawKabeatuJoints(f.run, f.ctx, 0);
    walls::DrawKabeatuOpenings(f.run, f.ctx, f.plan, model::kFloor1);
    EXPECT_EQ(f.canvas.CurrentPen(), pen);
    EXPECT_EQ(f.canvas.CurrentBrush(), brush);
    EXPECT_EQ(f.ctx.pens.top, 0);
}

// The face lies at half the thickness, 240 / 2 = 120, from the mark's line. The point moves only
// across the mark, and the side it already lies on decides the sign.
TEST(KabeatuFace, APoint30OffAVertical240MarkGoesTo120FromTheBasePoint) {
    WallsFixture f;
    f.Mark({0, 0}, {0, 2700}, 240);
    struct Case {
        model::Point q;
        model::Point expected;
    };
    const Case cases[] = {
        {{30, 1000}, {120, 1000}},
        {{-30, 1000}, {-120, 1000}},
        {{0, 1000}, {0, 1000}},      // level with the base point: stays
        {{500, 1000}, {500, 1000}},  // already beyond the face
    };
    for (const Case& c : cases) {
        // The point is changed in place, so each case works on a copy.
        model::Point q = c.q;
        walls::OffsetToKabeatuFace(f.plan, model::kFloor1, {0, 1000}, q);
        EXPECT_EQ(q, c.expected) << c.q.x;
    }
    model::Point off{30, 1000};
    // Here the point is close to the mark, but the base point is 1000 away from it.
    walls::OffsetToKabeatuFace(f.plan, model::kFloor1, {1000, 1000}, off);
    EXPECT_EQ(off, (model::Point{30, 1000})) << "a base point off the mark moves nothing";
}

}  // namespace
