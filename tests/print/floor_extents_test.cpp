// The floors' extents and the mask of the floors that hold a drawing.
#include "print/floor_extents.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/element_builders.h"
#include "model/plan.h"
#include "model/records/kabe_types.h"
#include "planview/plan_painters.h"

namespace {

// Runs CalcZumenExtents on small plans built in each test and reads back the box and mask bit it
// leaves per floor in FigureSettings. A floor without a drawing has an inverted box, left and top
// at the int32 maximum and right and bottom at the minimum, so taking the minimum and maximum with
// any point yields that point.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

void ExpectEmpty(const sheet::FloorExtent& e) {
    EXPECT_EQ(e.left, kMax);
    EXPECT_EQ(e.top, kMax);
    EXPECT_EQ(e.right, kMin);
    EXPECT_EQ(e.bottom, kMin);
}

TEST(CalcZumenExtents, AnEmptyPlanHoldsNoFloorAndTheScaleGoesBackTo100) {
    model::Plan plan;
    planview::NoPainters painters;
    sheet::FigureSettings figures;
    // Leftovers of an earlier run: mask 7 marks floors 1 to 3 and floor 2 has a box, so the checks
    // hold only if the call resets them instead of adding to them.
    figures.FigHeimenScale10 = 2500;
    figures.FloorMask = 7;
    figures.FloorExtents[1] = {0, 0, 10, 10};
    print::CalcZumenExtents(plan, painters, figures);
    EXPECT_EQ(figures.FloorMask, 0);
    for (const sheet::FloorExtent& e : figures.FloorExtents) ExpectEmpty(e);
    // The scale is kept in tenths: 1000 is 100, and the 2500 set above was 250.
    EXPECT_EQ(figures.FigHeimenScale10, 1000);
}

TEST(CalcZumenExtents, EachFloorByItsOwnLayers) {
    model::Plan plan;
    // Floor 2 holds wall lines only; the exterior far off widens floor 1; a transient element counts
    // for nothing.
    model_testing::AddElement(plan, model::LayerGaisyu2, model::KindKabe, {{-500, 200}, {6000, 200}});
    model_testing::AddElement(plan, model::LayerRoom1, model::KindRoom,
                              {{0, 0}, {9100, 0}, {9100, 7280}, {0, 7280}});
    model_testing::AddElement(plan, model::LayerGaikou, model::KindGaikouArea,
                              {{20000, 30000}, {21000, 30000}, {21000, 31000}});
    const model::ElementIndex transient =
        model_testing::AddElement(plan, model::LayerRoom3, model::KindRoom, {{0, 0}, {10, 0}, {10, 10}});
    // This is floor 3's only element, so skipping it must leave bit 2 clear and the third box
    // inverted.
    plan.elements.At(transient).Flags |= model::FlagHidden;
    planview::NoPainters painters;
    sheet::FigureSettings figures;
    print::CalcZumenExtents(plan, painters, figures);
    // Bit 0 for floor 1 plus bit 1 for floor 2.
    EXPECT_EQ(figures.FloorMask, 3);
    const sheet::FloorExtent& one = figures.FloorExtents[0];
    EXPECT_EQ(one.left, 0);
    EXPECT_EQ(one.top, 0);
    EXPECT_EQ(one.right, 21000);
    EXPECT_EQ(one.bottom, 31000);
    const sheet::FloorExtent& two = figures.FloorExtents[1];
    EXPECT_EQ(two.left, -500);
    // The wall line is horizontal, so top and bottom are both 200: a box without height still
    // counts as a drawing.
    EXPECT_EQ(two.top, 200);
    EXPECT_EQ(two.right, 6000);
    EXPECT_EQ(two.bottom, 200);
    ExpectEmpty(figures.FloorExtents[2]);
}

TEST(CalcZumenExtents, ADimensionReaches300UpAndLeftOfItsThirdPoint) {
    model::Plan plan;
    model_testing::AddElement(plan, model::LayerRoom3, model::KindSunpou,
                              {{6000, 5000}, {8000, 5000}, {5000, 4000}});
    planview::NoPainters painters;
    sheet::FigureSettings figures;
    print::CalcZumenExtents(plan, painters, figures);
    EXPECT_EQ(figures.FloorMask, 4);
    // The third point is (5000, 4000), so 300 less gives 4700 and 3700; a box reaching further
    // passes too. The right side comes from the second point, 8000.
    EXPECT_LE(figures.FloorExtents[2].left, 4700);
    EXPECT_LE(figures.FloorExtents[2].top, 3700);
    EXPECT_EQ(figures.FloorExtents[2].right, 8000);
}

}  // namespace
