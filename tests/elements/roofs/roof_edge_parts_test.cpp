// The edge parts of level-soffit roof faces: fascia, level soffit strip and closing face at the eaves,
// verge boards, the mitred corner, the fascia depth by the rise along an edge, valleys, the overhang of
// small faces, and the eaves slab and four-point board of the other option values.
#include "elements/roofs/roof_edge_parts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elements/roofs/roof_planes.h"
#include "support/roof_house_fixture.h"

namespace {

using model::Point;
using model::Vertex3;
using testing_support::RoofHouse;

Point PlanOf(const Vertex3& v) {
    return {v.x, v.z};
}

TEST(YaneEdgeParts, AGableFaceGetsFasciaSoffitClosingFaceAndTwoBoards) {
    RoofHouse f;
    const model::ElementIndex face =
        f.Face({{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}}, {0, 0}, {4000, 0}, 0.4, {0, 2000}, 1, 150);
    const int32_t top = f.Build(face);
    // Top, underside; eaves: fascia, strip, closing face; verge board; ridge: fascia; verge board.
    EXPECT_EQ(f.Kinds(), (std::vector<int16_t>{15, 14, 16, 14, 14, 17, 16, 17}));
    const std::vector<Vertex3> fascia = f.Corners(top + 2);
    EXPECT_EQ(fascia, (std::vector<Vertex3>{{0, 3400, 0}, {0, 3550, 0}, {4000, 3550, 0}, {4000, 3400, 0}}));
    const std::vector<Vertex3> strip = f.Corners(top + 3);
    EXPECT_EQ(strip,
              (std::vector<Vertex3>{{0, 3400, 0}, {4000, 3400, 0}, {4000, 3400, 600}, {0, 3400, 600}}));
    // Up to the sloped underside 600 in: 0.4 · 600 above the level.
    const std::vector<Vertex3> closing = f.Corners(top + 4);
    EXPECT_EQ(closing,
              (std::vector<Vertex3>{{0, 3400, 600}, {4000, 3400, 600}, {4000, 3640, 600}, {0, 3640, 600}}));
    // The rising verge from (4000, 0): six points, its foot 600 wide and A deep, drawn from P5 to P0.
    const std::vector<Vertex3> board = f.Corners(top + 5);
    ASSERT_EQ(board.size(), 6u);
    EXPECT_EQ(board[5], (Vertex3{4000, 3400, 0}));
    EXPECT_EQ(board[4], (Vertex3{4000, 3400, 600}));
    EXPECT_EQ(board[0], (Vertex3{4000, 3550, 0}));     // the eaves' top
    EXPECT_EQ(board[1], (Vertex3{4000, 4350, 2000}));  // the ridge's top
    EXPECT_EQ(board[2].height, platform::Round32(4350 - 200 * std::sqrt(1.16)));
    // The falling verge is drawn from its lower end forward.
    const std::vector<Vertex3> other = f.Corners(top + 7);
    ASSERT_EQ(other.size(), 6u);
    EXPECT_EQ(other[0], (Vertex3{0, 3400, 0}));
    EXPECT_EQ(other[1], (Vertex3{0, 3400, 600}));
    EXPECT_EQ(f.MarkOf(top + 7).PartSerial, 8);
}

TEST(YaneEdgeParts, AnEaveCornerOffTheWallsMovesToTheMitreAndAValleyGetsAFasciaOnly) {
    RoofHouse f;
    // An L: the eaves edge (0,0)-(5000,0) meets the short edge up to (0,300); the edge down from (1000,3000)
    // ends at a concave corner.
    const model::ElementIndex face =
        f.Face({{0, 0}, {5000, 0}, {5000, 3000}, {1000, 3000}, {1000, 300}, {0, 300}}, {0, 0}, {5000, 0}, 0.4,
               {2000, 2000}, 1, 150);
    const int32_t top = f.Build(face);
    // Eaves (fascia, strip, closing), verge board, ridge fascia, valley fascia, the step's upper edge
    // (fascia only: the face falls away from it), the short edge's board.
    EXPECT_EQ(f.Kinds(), (std::vector<int16_t>{15, 14, 16, 14, 14, 17, 16, 16, 16, 17}));
    const std::vector<Vertex3> strip = f.Corners(top + 3);
    EXPECT_EQ(PlanOf(strip[3]), (Point{600, 600}));   // 600 from both edges
    EXPECT_EQ(PlanOf(strip[2]), (Point{5000, 600}));  // on the verge's line
}

TEST(YaneEdgeParts, AFasciaHangsTheFacesThicknessOnlyWhereItsEndsAreLevel) {
    struct Case {
        int32_t dy;  // the eaves edge's far end, which rises 0.4 · dy
        double depth;
    };
    for (const Case& c : {Case{25, 150}, Case{28, testing_support::kSlopedThickness},
                          Case{250, testing_support::kSlopedThickness}}) {
        SCOPED_TRACE(c.dy);
        RoofHouse f;
        const model::ElementIndex face = f.Face({{0, 0}, {5000, c.dy}, {5000, 3000}, {0, 3000}}, {0, 0},
                                                {5000, 0}, 0.4, {0, 3000}, 1, 150);
        const std::vector<Vertex3> fascia = f.Corners(f.Build(face) + 2);
        EXPECT_EQ(fascia[1].height - fascia[0].height, platform::Round32(c.depth));
        EXPECT_EQ(f.MarkOf(threed::Scene::PlaneBase + 2).PartKind, roofs::PartKindHanakakusi);
    }
}

TEST(YaneEdgeParts, ASmallFaceLowersItsOverhangToItsRunFromItsFirstLevelEdge) {
    RoofHouse f;
    // The run is 500: the ridge (edge 1) lowers the overhang, so the eaves strip (edge 3) is 500 deep.
    const model::ElementIndex face =
        f.Face({{4000, 0}, {4000, 500}, {0, 500}, {0, 0}}, {0, 0}, {4000, 0}, 0.4, {0, 500}, 1, 150);
    const int32_t top = f.Build(face);
    EXPECT_EQ(f.Kinds(), (std::vector<int16_t>{15, 14, 17, 16, 17, 16, 14, 14}));
    const std::vector<Vertex3> strip = f.Corners(top + 6);
    EXPECT_EQ(PlanOf(strip[2]), (Point{4000, 500}));
    EXPECT_EQ(PlanOf(strip[3]), (Point{0, 500}));
    // A board no longer in plan than its width: the foot spans the edge, and the board's two corners
    // at the upper end coincide.
    EXPECT_EQ(f.Corners(top + 2).size(), 5u);
    EXPECT_EQ(f.Corners(top + 4).size(), 5u);
}

TEST(YaneEdgeParts, OtherOptionValuesTakeTheEavesSlabAndTheFourPointBoard) {
    RoofHouse f;
    const model::ElementIndex face =
        f.Face({{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}}, {0, 0}, {4000, 0}, 0.4, {0, 2000}, 2, 150);
    const int32_t top = f.Build(face);
    // Eaves: fascia, then the slab's underside, top and three sides (no outline: the whole strip).
    EXPECT_EQ(f.Kinds(), (std::vector<int16_t>{15, 14, 16, 14, 14, 16, 16, 16, 17, 16, 17}));
    const std::vector<Vertex3> slab = f.Corners(top + 3);
    ASSERT_EQ(slab.size(), 4u);
    EXPECT_EQ(PlanOf(slab[2]), (Point{4000, 800}));  // the overhang and 200 more
    EXPECT_EQ(slab[0].height, 3550 - 150);           // the mean top less V
    EXPECT_EQ(f.Corners(top + 8).size(), 4u);
}

TEST(CornerCross, CoincidentPointsCountAsConvex) {
    EXPECT_EQ(roofs::CornerCross({0, 0}, {0, 0}, {100, 0}), 0.0f);
    EXPECT_GT(roofs::CornerCross({0, 0}, {100, 0}, {0, 100}), 0.0f);  // clockwise on the screen
    EXPECT_LT(roofs::CornerCross({0, 0}, {0, 100}, {100, 0}), 0.0f);
}

}  // namespace
