/*
 * Checks how the current grid type sets the module, divisor, origin and snap step, and how
 * coordinates snap to the result. The pitch tests build a Plan, call UpdateGridPitch, then step
 * through the divisors and read the values back from plan.grid. The snap test skips the Plan and
 * fills a GridState directly, so it does not depend on the pitch functions.
 */
#include "model/grid_pitch.h"

#include <gtest/gtest.h>

#include "model/plan.h"

namespace {

using namespace model;

GridRecord Type(int16_t baseSize, std::vector<int16_t> divisors, std::vector<Point> origins = {{0, 0}}) {
    GridRecord t;
    t.BaseSize = baseSize;
    t.DivCount = static_cast<int16_t>(divisors.size());
    // DivCount is taken before this zero goes on, so Divisors holds one entry more than DivCount
    // says, and a type without subdivisions still has one entry.
    divisors.push_back(0);
    t.Divisors = divisors;
    t.OriginCount = static_cast<int16_t>(origins.size());
    t.Origins = origins;
    return t;
}

Plan GridPlan(GridRecord t) {
    Plan plan;
    plan.grid.GridTypes = {Type(1000, {1}), std::move(t)};
    // The type under test sits at index 1, so code that wrongly read the first type would mostly
    // show up as a module of 1000.
    plan.grid.CurGridType = 1;
    return plan;
}

TEST(GridPitch, StepsThroughTheSubdivisionsOfTheModule) {
    Plan plan = GridPlan(Type(910, {1, 2, 4}, {{300, 450}}));
    UpdateGridPitch(plan);
    EXPECT_EQ(plan.grid.GridModule, 910);
    EXPECT_EQ(plan.grid.SnapStep, 910.0);
    EXPECT_EQ(plan.grid.GridDivisor, 1);
    EXPECT_EQ(plan.grid.GridOrigin, (Point{300, 450}));
    // Each step is 910 over the next divisor, 2 then 4, and then wraps to the first.
    // PrevGridDivision below wraps the other way, from index 0 to 2.
    const double forward[] = {455.0, 227.5, 910.0};
    for (double step : forward) {
        NextGridDivision(plan);
        EXPECT_EQ(plan.grid.SnapStep, step);
    }
    PrevGridDivision(plan);
    EXPECT_EQ(plan.grid.GridTypes[1].CurDiv, 2);
    EXPECT_EQ(plan.grid.SnapStep, 227.5);
    EXPECT_EQ(plan.grid.GridDivisor, 4);
}

TEST(GridPitch, UpdateBringsTheSubdivisionIntoRange) {
    struct Case {
        const char* name;
        GridRecord type;
        int16_t curDiv;
        int16_t storedDiv;
        int32_t divisor;
        double step;
        Point origin;
    };
    GridRecord noOrigin = Type(1000, {1, 2}, {});
    GridRecord secondOrigin = Type(1000, {1, 2}, {{1, 1}, {2, 2}});
    secondOrigin.CurOrigin = 1;
    const Case cases[] = {
        {"beyond the divisors", Type(910, {1, 2, 4}), 5, 2, 4, 227.5, {}},
        {"a zero divisor counts as one", Type(910, {0, 2}), 0, 0, 1, 910.0, {}},
        {"no origin point", noOrigin, 1, 1, 2, 500.0, {0, 0}},
        {"the current origin point", secondOrigin, 0, 0, 1, 1000.0, {2, 2}},
        {"no subdivisions at all", Type(900, {}), 3, 0, 1, 900.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plan plan = GridPlan(c.type);
        plan.grid.GridTypes[1].CurDiv = c.curDiv;
        UpdateGridPitch(plan);
        // The corrected index must be written back to the type, not just used: 5 with three
        // divisors is stored as 2, giving 910 / 4 = 227.5.
        EXPECT_EQ(plan.grid.GridTypes[1].CurDiv, c.storedDiv);
        EXPECT_EQ(plan.grid.GridDivisor, c.divisor);
        EXPECT_EQ(plan.grid.SnapStep, c.step);
        EXPECT_EQ(plan.grid.GridOrigin, c.origin);
    }
}

TEST(GridPitch, TypesWithoutSubdivisionsOrWithoutACurrentTypeStayAsTheyAre) {
    Plan plan = GridPlan(Type(900, {}));
    UpdateGridPitch(plan);
    NextGridDivision(plan);
    PrevGridDivision(plan);
    EXPECT_EQ(plan.grid.SnapStep, 900.0);
    EXPECT_EQ(plan.grid.GridTypes[1].CurDiv, 0);

    // There are only two types, so index 7 names none, and the module must keep the 900 set
    // earlier.
    plan.grid.CurGridType = 7;
    UpdateGridPitch(plan);
    NextGridDivision(plan);
    EXPECT_EQ(plan.grid.GridModule, 900);
}

TEST(GridPitch, AZeroDivisorWhileSteppingCountsAsOne) {
    Plan plan = GridPlan(Type(910, {1, 0}));
    UpdateGridPitch(plan);
    NextGridDivision(plan);
    EXPECT_EQ(plan.grid.GridDivisor, 1);
    EXPECT_EQ(plan.grid.SnapStep, 910.0);
}

// Steps are counted from the module line at or below the point, itself counted from the origin.
// For 1215 with a step of 303.33 that line is 910, the remaining 305 rounds to one step, and
// 1213.33 becomes 1213. For -228 the line is -910, and 682 / 455 rounds to one step, giving -455.
TEST(GridSnap, SnapsToTheNearestStepFromTheModuleLineBelow) {
    struct Case {
        int32_t module;
        double step;
        Point origin;
        float x;
        int32_t snapped;
    };
    const Case cases[] = {
        {910, 455, {0, 0}, 680, 455},
        {910, 455, {0, 0}, 683, 910},
        {910, 455, {0, 0}, 1364, 1365},  // module line 910 plus one step
        {910, 455, {0, 0}, -1, 0},       // module line -910 plus two steps
        {910, 455, {0, 0}, -228, -455},
        {1000, 500, {0, 0}, 250, 500},  // half a step above a point goes up
        {910, 910.0 / 3, {0, 0}, 300, 303},
        {910, 910.0 / 3, {0, 0}, 610, 607},
        {910, 910.0 / 3, {0, 0}, 800, 910},
        {910, 910.0 / 3, {0, 0}, 1215, 1213},  // the steps restart at 910: 910 + 303
        {910, 910.0 / 3, {100, 0}, 400, 403},
        {910, 910.0 / 3, {100, 0}, 710, 707},
        {910, 910.0 / 3, {100, 0}, 100, 100},
        {0, 455, {0, 0}, 682.5f, 682},  // no module: only rounded, halves to even
        {910, 0, {100, 0}, 683.5f, 684},
    };
    for (const Case& c : cases) {
        GridState g;
        g.GridModule = c.module;
        g.SnapStep = c.step;
        g.GridOrigin = c.origin;
        EXPECT_EQ(OnXGrid(g, c.x), c.snapped)
            << c.module << "/" << c.step << " from " << c.origin.x << ": " << c.x;
        // Swapping the origin's coordinates gives y the offset x had, so both axes must return the
        // same value.
        g.GridOrigin = {c.origin.y, c.origin.x};
        EXPECT_EQ(OnYGrid(g, c.x), c.snapped) << "y " << c.x;
    }
}

}  // namespace
