/*
 * Tests the lines that appear where roof faces meet. Each test fills a Plan with faces through
 * AddFace, giving outline, storey and plane. Most then call MakeYaneLines and read the result back
 * with Lines, which walks the roof layer and sorts what it finds. Segments drops the direction of
 * those lines for tests where it does not matter. The last test calls MakeMuneLine directly, with
 * chosen end points and faces, to check when a line is refused.
 */
#include "model/outline/roof_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "model/outline/mune_line.h"
#include "model/plan.h"

namespace {

using namespace model;
using Polygon = std::vector<Point>;
using Plane = std::array<double, 4>;

constexpr double k = 0.5;  // rise per mm of run
// Heights rising from an eaves line: k·y, k·(600 − y), k·x, k·(1000 − x).
constexpr Plane kFromTop{0, 1, -k, 0};
// The four numbers are the factors of x, height and y and a constant, summing to zero. At y = 300
// this plane and kFromTop both give 150, so those two slopes meet in a level ridge there.
constexpr Plane kFromBottom{0, 1, k, -600 * k};
constexpr Plane kFromLeft{-k, 1, 0, 0};
constexpr Plane kFromRight{k, 1, 0, -1000 * k};

// The face's element index as an Integer: the lines name their faces by Link and Extra.
int16_t AddFace(Plan& plan, int16_t storey, Polygon points, Plane plane) {
    const auto i = NewElement(plan, LayerYaneModel);
    PlanElement& e = plan.elements.At(i);
    e.Flags = KindCode(KindYaneFace);
    e.SubType = storey;
    e.Link = i;
    // Count has to be taken before the points are moved into the store, because the move may leave
    // the vector empty.
    e.Count = static_cast<int16_t>(points.size());
    plan.elements.WritePoints(i) = std::move(points);
    const auto record = NewYaneFaceRecord(plan);
    plan.elements.At(i).KindIndex = record;
    plan.records.YaneFaceRecords[record].Plane = plane;
    return i.value();
}

// Equality compares all the fields, but the order looks only at the end points as made, so lines
// on the same points with other faces sort as equivalent.
struct Line {
    Point a, b;  // as made
    int16_t faceA, faceB, storey;
    friend bool operator==(const Line&, const Line&) = default;
    friend bool operator<(const Line& l, const Line& r) {
        return std::tie(l.a.x, l.a.y, l.b.x, l.b.y) < std::tie(r.a.x, r.a.y, r.b.x, r.b.y);
    }
};

// GoogleTest finds this by argument lookup and uses it to show a Line when an expectation fails.
void PrintTo(const Line& l, std::ostream* os) {
    *os << "(" << l.a.x << "," << l.a.y << ")-(" << l.b.x << "," << l.b.y << ") faces " << l.faceA << ","
        << l.faceB << " storey " << l.storey;
}

std::vector<Line> Lines(const Plan& plan) {
    std::vector<Line> out;
    const ElementStore& s = plan.elements;
    for (auto i = s.LayerHeads[LayerYaneModel].Head; i != kNoElement; i = s.At(i).LayerNext) {
        const PlanElement& e = s.At(i);
        // The faces lie on the same layer as the lines, so the flags tell them apart.
        if (e.Flags != kMuneLineFlags) continue;
        EXPECT_EQ(e.Count, 2);
        EXPECT_EQ(e.Generated, -1);
        out.push_back({e.Points[0], e.Points[1], e.Link.value(), e.Extra, e.SubType});
    }
    // The layer list is in linking order; sorting lets tests compare by position.
    std::sort(out.begin(), out.end());
    return out;
}

// The segments of one line, whichever way round it was made.
std::vector<std::pair<Point, Point>> Segments(const std::vector<Line>& lines) {
    std::vector<std::pair<Point, Point>> out;
    for (const Line& l : lines) {
        // The end with the smaller x, then y, comes first: (700,300)-(300,300) becomes
        // (300,300)-(700,300). The pair holds references into the caller's lines, which outlive
        // the loop.
        auto [p, q] =
            std::minmax(l.a, l.b, [](Point u, Point v) { return std::tie(u.x, u.y) < std::tie(v.x, v.y); });
        out.emplace_back(p, q);
    }
    std::sort(out.begin(), out.end(), [](const auto& u, const auto& v) {
        return std::tie(u.first.x, u.first.y, u.second.x, u.second.y) <
               std::tie(v.first.x, v.first.y, v.second.x, v.second.y);
    });
    return out;
}

TEST(RoofLines, AHippedRoofHasFourHipsAndOneRidge) {
    struct Case {
        const char* name;
        Plane south;
        std::vector<std::pair<Point, Point>> lines;
    };
    // Listed in the order Segments returns, since the comparison is element by element. The ridge
    // starts at x = 300, between the hips starting at 0 and at 700, hence its insertion at index
    // 2.
    const std::vector<std::pair<Point, Point>> hips = {
        {{0, 0}, {300, 300}}, {{0, 600}, {300, 300}}, {{700, 300}, {1000, 0}}, {{700, 300}, {1000, 600}}};
    auto withRidge = hips;
    withRidge.insert(withRidge.begin() + 2, {{300, 300}, {700, 300}});
    Plane stepped = kFromBottom;
    // Along y = 300 the north face stands at 150 and the south face at 140. The ridge runs along
    // an axis and is refused for that step; the hips are diagonal and stay although the south face
    // no longer meets its neighbours.
    stepped[3] += 10;  // the south face 10 lower: the ridge is a step, the hips are still lines
    const Case cases[] = {{"equal slopes", kFromBottom, withRidge}, {"stepped ridge", stepped, hips}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plan plan;
        AddFace(plan, 1, {{0, 0}, {1000, 0}, {700, 300}, {300, 300}}, kFromTop);
        AddFace(plan, 1, {{1000, 0}, {1000, 600}, {700, 300}}, kFromRight);
        AddFace(plan, 1, {{1000, 600}, {0, 600}, {300, 300}, {700, 300}}, c.south);
        AddFace(plan, 1, {{0, 600}, {0, 0}, {300, 300}}, kFromLeft);
        ASSERT_TRUE(MakeYaneLines(plan).ok());
        EXPECT_EQ(Segments(Lines(plan)), c.lines);
    }
}

// Two faces pair only on the same storey and where their shared edges run in opposite directions.
// The first face runs (1000,300) to (0,300), so the second must run from x = 0 to x = 1000.
TEST(RoofLines, GablesStoreysWindingAndTolerance) {
    const Polygon top = {{0, 0}, {1000, 0}, {1000, 300}, {0, 300}};
    struct Face {
        int16_t storey;
        Polygon points;
        Plane plane;
    };
    struct Case {
        const char* name;
        Face first, second;
        int lines;
        int16_t storey;
    };
    const Case cases[] = {
        {"gable", {1, top, kFromTop}, {1, {{0, 300}, {1000, 300}, {1000, 600}, {0, 600}}, kFromBottom}, 1, 1},
        {"gable of storey 2",
         {2, top, kFromTop},
         {2, {{0, 300}, {1000, 300}, {1000, 600}, {0, 600}}, kFromBottom},
         1,
         2},
        {"storeys never pair",
         {1, top, kFromTop},
         {2, {{0, 300}, {1000, 300}, {1000, 600}, {0, 600}}, kFromBottom},
         0,
         0},
        {"second face wound the other way",
         {1, top, kFromTop},
         {1, {{0, 600}, {1000, 600}, {1000, 300}, {0, 300}}, kFromBottom},
         0,
         0},
        // Slanted a little, so that the heights at the ends do not matter.
        {"ends 2 apart still match",
         {1, top, kFromTop},
         {1, {{2, 300}, {1000, 302}, {1000, 600}, {0, 600}}, kFromBottom},
         1,
         1},
        {"ends 3 apart do not",
         {1, top, kFromTop},
         {1, {{3, 300}, {1000, 302}, {1000, 600}, {0, 600}}, kFromBottom},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plan plan;
        const int16_t a = AddFace(plan, c.first.storey, c.first.points, c.first.plane);
        const int16_t b = AddFace(plan, c.second.storey, c.second.points, c.second.plane);
        ASSERT_TRUE(MakeYaneLines(plan).ok());
        const auto lines = Lines(plan);
        ASSERT_EQ(int(lines.size()), c.lines);
        // Without a line there is nothing to index, and the storey given in those cases is not
        // used.
        if (c.lines == 0) continue;
        // The newer face's edges come first in the set, so its edge makes the line.
        EXPECT_EQ(lines[0], (Line{c.second.points[0], c.second.points[1], b, a, c.storey}));
    }
}

TEST(RoofLines, ASharedEdgeSplitByAThirdFacesVertexMakesALinePerHalf) {
    Plan plan;
    const int16_t top = AddFace(plan, 1, {{0, 0}, {1000, 0}, {1000, 300}, {0, 300}}, kFromTop);
    const int16_t left = AddFace(plan, 1, {{0, 300}, {500, 300}, {500, 600}, {0, 600}}, kFromBottom);
    const int16_t right = AddFace(plan, 1, {{500, 300}, {1000, 300}, {1000, 600}, {500, 600}}, kFromBottom);
    ASSERT_TRUE(MakeYaneLines(plan).ok());
    // The edge between the two lower faces runs down the slope: its ends lie at different heights.
    const auto lines = Lines(plan);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Segments(lines),
              (std::vector<std::pair<Point, Point>>{{{0, 300}, {500, 300}}, {{500, 300}, {1000, 300}}}));
    for (const Line& l : lines) {
        // The midpoint picks the lower face: 250 for the left half, 750 for the right.
        const int16_t under = (l.a.x + l.b.x) / 2 < 500 ? left : right;
        // Which of the two faces comes first is left open here, so both pairs are ordered before
        // comparing.
        EXPECT_EQ(std::minmax(l.faceA, l.faceB), std::minmax(top, under));
    }
}

TEST(MuneLine, MadeUnlessAnAxisParallelEdgeStepsOrAFaceHasNoPlane) {
    Plan plan;
    const int16_t top = AddFace(plan, 1, {{0, 0}, {1000, 0}, {1000, 300}, {0, 300}}, kFromTop);
    const int16_t bottom = AddFace(plan, 1, {{0, 300}, {1000, 300}, {1000, 600}, {0, 600}}, kFromBottom);
    // The height factor is 0, so this plane, x = 500, has no single height at a point.
    const int16_t vertical = AddFace(plan, 1, {}, {1, 0, 0, -500});
    const int16_t noRecord = AddFace(plan, 1, {}, kFromTop);
    // AddFace always attaches a record, so it is taken away afterwards.
    plan.elements.At(ElementIndex{noRecord}).KindIndex = kNoRecord;
    struct Case {
        const char* name;
        Point p1, p2;
        int16_t faceA, faceB;
        bool made;
    };
    // At (0,200) the top plane gives 100 and the bottom one 200, which rules out the axis-parallel
    // edge. The diagonal to (100,200) has the same heights and is still made.
    const Case cases[] = {
        {"level ridge", {0, 300}, {1000, 300}, top, bottom, true},
        {"axis-parallel, heights differ", {0, 300}, {0, 200}, top, bottom, false},
        {"diagonal, heights differ", {0, 300}, {100, 200}, top, bottom, true},
        {"a vertical face", {0, 300}, {100, 200}, vertical, bottom, false},
        {"a face without a record", {0, 300}, {100, 200}, top, noRecord, false},
        {"not an element", {0, 300}, {100, 200}, top, -1, false},
    };
    // All cases share one plan and made lines stay in it, so each check goes by the returned
    // index.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto line =
            MakeMuneLine(plan, c.p1, c.p2, ElementIndex{c.faceA}, ElementIndex{c.faceB}, model::kFloor3);
        EXPECT_EQ(line != kNoElement, c.made);
        if (line == kNoElement) continue;
        const PlanElement& e = plan.elements.At(line);
        EXPECT_EQ(e.Flags, kMuneLineFlags);
        EXPECT_EQ(e.Layer, LayerYaneModel);
        EXPECT_EQ(e.Points, (Polygon{c.p1, c.p2}));
        EXPECT_EQ(std::make_tuple(e.Count, e.SubType, e.Generated, e.Link.value(), e.Extra),
                  std::make_tuple(int16_t{2}, int16_t{3}, int16_t{-1}, c.faceA, c.faceB));
    }
    plan.elements.ElementCapacity = kElementCapacityLimit + kElementGrowth;  // the pool refuses to grow
    // With no free element to reuse and no growth, the level ridge accepted above now gives
    // kNoElement. This comes last because the plan can take no further elements.
    plan.elements.LayerHeads[LayerFree].Head = kNoElement;
    EXPECT_EQ(
        MakeMuneLine(plan, {0, 300}, {1000, 300}, ElementIndex{top}, ElementIndex{bottom}, model::kFloor1),
        kNoElement);
}

}  // namespace
