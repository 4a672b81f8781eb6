/*
 * Tests the area calculation, from drawn rooms to the numbered items and the texts shown to the
 * user. A test adds rooms to the plan in AreaRun and calls Calc; CalcMensekiList then asks the
 * services to rebuild the outlines, fills state.AreaItems and writes texts into BukkenData and
 * wide. Items keep full precision in square metres, while most texts are cut to hundredths. Rooms
 * therefore have to be added before Calc, and items can be read only after it has succeeded.
 */
#include "summary/area_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "area_fixture.h"
#include "summary/area_texts.h"

namespace area_test {
namespace {

// The layers above, as the area calculation sees them: the outlines built by the outline engine and a
// site area set by the test.
struct FakeAreaServices final : summary::AreaCalcServices {
    model::Plan& plan;
    double site = 0;
    int refreshes = 0;
    explicit FakeAreaServices(model::Plan& p) : plan(p) {}
    // Rebuilds the outline of each storey on every call, with no test for a change, and counts the
    // calls so a test can see that one calculation asks once.
    platform::Status UpdateGaisyuIfChanged() override {
        ++refreshes;
        for (model::FloorIndex f : model::kStoreys) BuildOutline(plan, f);
        return {};
    }
    double GetShikichiMenseki() override { return site; }
};

struct AreaRun {
    model::Plan plan;
    summary::QuantityState state;
    // Holds a reference to plan, so plan must be declared before it and the struct must stay where
    // it was built.
    FakeAreaServices services{plan};

    void Calc() { ASSERT_TRUE(summary::CalcMensekiList(plan, state, services).ok()); }
    // Dereferences the optional AreaItems, which has a value only after a calculation has
    // succeeded.
    double Item(int n) const { return (*state.AreaItems)[static_cast<size_t>(n)]; }
    const std::string& Text(int n) const { return plan.BukkenData.Texts[static_cast<size_t>(n)]; }
};

// Type codes that share the flag word with the area and wall bits. Those bits start at 0x10, so a
// code has to stay below 16 to be combined with them by OR.
constexpr int16_t Porch = 1, Veranda = 5, Balcony = 6, Washitsu = 11;

TEST(AreaTexts, AreasAreCutToHundredthsWithoutLosingOneTheValueHolds) {
    struct Case {
        double m2;
        const char* text;
    };
    // The cut goes towards minus infinity, so -0.001 becomes -0.01. A plain floor of the value
    // times 100 is not enough: 2.3 * 100 is 229.99999999999997 as a double and would read 2.29.
    // The correction must stay small, since 1.005 is stored slightly below its written value and
    // still has to give 1.00.
    const Case cases[] = {
        {2300000 / 1e6, "2.30"}, {12.349, "12.34"}, {-0.001, "-0.01"}, {0.0, "0.00"},
        {0.009, "0.00"},         {30.11, "30.11"},  {1.005, "1.00"},   {-2.3, "-2.30"},
    };
    for (const Case& c : cases) EXPECT_EQ(summary::CutAreaText(c.m2), c.text) << c.m2;
    EXPECT_EQ(summary::ValIfNumeric("3.5"), 3.5f);
    // A number followed by other characters counts as no number at all; "3.5m²" gives 0 and not
    // 3.5.
    for (const char* none : {"", "abc", "3.5m²"}) EXPECT_EQ(summary::ValIfNumeric(none), 0.0f) << none;
}

TEST(AreaCalc, EmptyPlanGivesZeroEverywhereAndKeepsAreaTextTen) {
    AreaRun run;
    run.plan.wide.AreaValueStrings[10] = "user";
    run.services.site = 165.299;
    run.Calc();
    for (int n = 0; n < summary::kAreaItemCount; ++n) EXPECT_EQ(run.Item(n), 0.0) << n;
    for (int t : {6, 7, 8, 9, 10, 14}) EXPECT_EQ(run.Text(t), "0.00") << t;
    EXPECT_EQ(run.Text(5), "165.29");  // the site plan's area, cut
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(run.plan.wide.AreaValueStrings[static_cast<size_t>(i)], "0.00") << i;
    EXPECT_EQ(run.plan.wide.AreaValueStrings[10], "user");
    EXPECT_EQ(run.services.refreshes, 1);
}

TEST(AreaCalc, TheSiteAreaIsCutAsTheSitePlansAreaTableCutsIt) {
    // 2.30 x 1.00 halved as a single is 1.1499999; the site plan's table reads 1.15.
    AreaRun run;
    // The arithmetic is done in float and widened afterwards, so the small shortfall reaches the
    // calculation. Cutting the widened value directly would give 1.14.
    run.services.site = static_cast<double>(2.30f * 1.0f / 2);
    run.Calc();
    EXPECT_EQ(run.Text(5), "1.15");
}

// Each case draws a small plan; every listed item must hold its value after the calculation.
TEST(AreaCalc, RoomsCountByTheirFlagsAndTypes) {
    struct Expect {
        int item;
        double value;
    };
    struct Case {
        const char* plan;
        std::function<void(model::Plan&)> draw;
        std::vector<Expect> items;
    };
    const Case cases[] = {
        {"和室 of 6 and 8 tatami at 910",
         [](model::Plan& p) {
             // The tatami count follows from the module: 3640 x 2730 is 4 by 3 modules of 910, and
             // half of 12 is 6. The second room is 4 by 4, which gives 8, so item 155 is 14. The
             // areas 9.9372 and 13.2496 add up to 23.1868.
             AddRoom(p, model::kFloor1, Box(0, 0, 3640, 2730), Living | Washitsu);
             AddRoom(p, model::kFloor1, Box(3640, 0, 7280, 3640), Living | Washitsu);
         },
         {{155, 14.0}, {137, 23.1868}, {172, 2}, {0, 23.1868}, {42, 23.1868}, {43, 23.1868}, {45, 23.1868}}},
        {"和室 of 8 tatami at module 1000",
         [](model::Plan& p) { AddRoom(p, model::kFloor2, Box(0, 0, 4000, 4000), Living | Washitsu, 1000); },
         {{156, 8.0}, {138, 16.0}, {155, 0}, {1, 16.0}}},
        {"和室 stored without module",
         [](model::Plan& p) { AddRoom(p, model::kFloor1, Box(0, 0, 3640, 3640), Living | Washitsu, 0); },
         {{155, 0}, {172, 1}, {137, 13.2496}}},
        {"建築面積-only room on floor 2",
         [](model::Plan& p) {
             // The Kenchiku room measures 6.6248 m² but changes none of the listed items: item 1
             // stays at the ordinary room's 13.2496, and item 42 is twice that. On floor 1, in the
             // next case, the same room raises item 43 to 19.8744.
             AddRoom(p, model::kFloor1, Box(0, 0, 3640, 3640), Living);
             AddRoom(p, model::kFloor2, Box(0, 0, 3640, 3640), Living);
             AddRoom(p, model::kFloor2, Box(3640, 0, 5460, 3640), Kenchiku);
         },
         {{43, 13.2496}, {1, 13.2496}, {42, 26.4992}}},
        {"建築面積-only room on floor 1",
         [](model::Plan& p) {
             AddRoom(p, model::kFloor1, Box(0, 0, 3640, 3640), Living);
             AddRoom(p, model::kFloor1, Box(3640, 0, 5460, 3640), Kenchiku);
         },
         {{43, 19.8744}, {0, 13.2496}, {116, 13.2496}, {45, 13.2496}}},
        {"walled porch lowers the floor area",
         [](model::Plan& p) {
             // The porch measures 1.6562 m² and is in item 43 but not in item 0. Item 158 adds the
             // perimeters of the separate rooms, 14.56 m and 5.46 m; the outline around both would
             // be 16.38 m.
             AddRoom(p, model::kFloor1, Box(0, 0, 3640, 3640), Living);
             AddRoom(p, model::kFloor1, Box(0, 3640, 1820, 4550), Kenchiku | Porch);
         },
         {{0, 13.2496}, {3, 1.6562}, {168, 1}, {43, 14.9058}, {158, 14.56 + 5.46}, {32, 20.02}}},
        {"壁なし with 床面積",
         [](model::Plan& p) {
             // Without walls the room adds nothing to the wall length in item 158, yet its Yuka
             // bit still puts its 3.3124 m² into item 0. The next case drops that bit and the area
             // leaves item 0.
             AddRoom(p, model::kFloor1, Box(0, 0, 3640, 3640), Living);
             AddRoom(p, model::kFloor1, Box(3640, 0, 5460, 1820), NoWalls | Yuka | Porch);
         },
         {{0, 13.2496 + 3.3124}, {3, 3.3124}, {158, 14.56}}},
        {"壁なし without 床面積",
         [](model::Plan& p) {
             AddRoom(p, model::kFloor1, Box(0, 0, 3640, 3640), Living);
             AddRoom(p, model::kFloor1, Box(3640, 0, 5460, 1820), NoWalls | 4);
         },
         {{0, 13.2496}, {36, 3.3124}, {166, 1}, {158, 14.56}}},
        {"veranda and balcony by floor, types 12 and 13 counted",
         [](model::Plan& p) {
             // The veranda and the balcony stay out of the floor areas, so item 1 holds just the
             // 13.2496 of the room. Of the two rooms on floor 1 the first has Yuka and gives item
             // 0 its 3.3124; the second has no area bit and is merely counted.
             AddRoom(p, model::kFloor2, Box(0, 0, 3640, 3640), Living);
             AddRoom(p, model::kFloor2, Box(0, 3640, 3640, 4550), NoWalls | Veranda);
             AddRoom(p, model::kFloor3, Box(0, 0, 1820, 910), NoWalls | Balcony);
             AddRoom(p, model::kFloor1, Box(0, 0, 1820, 1820), Yuka | 12);
             AddRoom(p, model::kFloor1, Box(0, 1820, 910, 2730), 13);
         },
         {{197, 3.3124},
          {33, 3.3124},
          {164, 1},
          {201, 1.6562},
          {34, 1.6562},
          {165, 1},
          {178, 1},
          {179, 1},
          {0, 3.3124},
          {1, 13.2496}}},
        {"ceiling less the covered part",
         [](model::Plan& p) {
             // The room's 4 m² of ceiling less the 1,000,000 mm² set in TenjoKetujoM leaves 3. The
             // second room has a ceiling area of 0 from AddRoom and adds nothing.
             const auto r = AddRoom(p, model::kFloor1, Box(0, 0, 2000, 2000), Living);
             RoomOf(p, r).TenjoKetujoM = 1e6f;
             AddRoom(p, model::kFloor1, Box(2000, 0, 3000, 2000), Living | NoCeiling);
         },
         {{131, 3.0}, {132, 0}}},
    };
    for (const Case& c : cases) {
        AreaRun run;
        c.draw(run.plan);
        run.Calc();
        for (const Expect& e : c.items)
            EXPECT_NEAR(run.Item(e.item), e.value, 1e-9) << c.plan << ": item " << e.item;
    }
}

TEST(AreaCalc, TotalFloorTextIsTheSumOfTheCutFloorTexts) {
    AreaRun run;
    AddRoom(run.plan, model::kFloor1, Box(0, 0, 3373, 3000), Living);              // 10.119 m²
    AddRoom(run.plan, model::kFloor2, Box(0, 0, 5001, 4000), Living);              // 20.004 m²
    AddRoom(run.plan, model::kFloor2, Box(0, 4000, 1000, 6300), NoWalls | Porch);  // 2,300,000 mm²
    run.Calc();
    EXPECT_EQ(run.Text(8), "10.11");
    EXPECT_EQ(run.Text(9), "20.00");
    EXPECT_EQ(run.Text(10), "0.00");
    // 10.11 and 20.00 are added after the cut. Cutting the exact total of 30.123 would give 30.12,
    // which is what AreaValueStrings[0] shows, so the two texts differ by design of the
    // calculation.
    EXPECT_EQ(run.Text(7), "30.11");
    EXPECT_NEAR(run.Item(42), 30.123, 1e-9);
    EXPECT_EQ(run.Text(6), "10.11");
    EXPECT_EQ(run.plan.wide.AreaValueStrings[1], "2.30");
    EXPECT_EQ(run.plan.wide.AreaValueStrings[0], "30.12");
}

TEST(AreaCalc, VerandaAndSiteTextsTheUserEnteredAreKept) {
    struct Case {
        const char* entered;
        const char* veranda;
    };
    // A text counts as entered when it reads as a number other than 0, so "-1" is kept as it
    // stands while "0" and words are replaced. The replacement is 3.3124 + 1.6562 = 4.9686, cut to
    // 4.96.
    const Case cases[] = {{"3.5", "3.5"}, {"", "4.96"}, {"0", "4.96"}, {"広い", "4.96"}, {"-1", "-1"}};
    for (const Case& c : cases) {
        AreaRun run;
        run.plan.BukkenData.Texts[14] = c.entered;
        run.plan.BukkenData.Texts[5] = c.entered;
        run.services.site = 200.456;
        AddRoom(run.plan, model::kFloor2, Box(0, 0, 3640, 910), NoWalls | Veranda);     // 3.3124
        AddRoom(run.plan, model::kFloor2, Box(0, 910, 1820, 1820), NoWalls | Balcony);  // 1.6562
        run.Calc();
        EXPECT_EQ(run.Text(14), c.veranda) << "entered '" << c.entered << "'";
        // The site text follows the same rule, so the expected veranda text tells whether 200.456
        // was written over it.
        EXPECT_EQ(run.Text(5), std::string(c.veranda) == "4.96" ? "200.45" : c.entered);
    }
}

TEST(AreaCalc, RoomsWithoutARecordAndDamagedListsAddNothing) {
    AreaRun run;
    AddRoom(run.plan, model::kFloor1, Box(0, 0, 3640, 3640), Living);
    const auto lost = AddRoom(run.plan, model::kFloor1, Box(3640, 0, 5460, 3640), Kenchiku | Porch);
    // Points the room at a record that does not exist; its type and flags then cannot be counted,
    // so the porch count in item 168 stays 0.
    run.plan.elements.At(lost).KindIndex = model::RecordIndex{999};
    run.Calc();
    EXPECT_NEAR(run.Item(0), 19.8744, 1e-9);  // the outline still holds it
    EXPECT_EQ(run.Item(168), 0);

    // A list that runs in a circle ends after as many steps as the pool has slots.
    const model::ElementIndex head = run.plan.elements.LayerHeads[model::LayerRoom1].Head;
    run.plan.elements.At(lost).LayerNext = head;
    run.plan.elements.At(head).LayerNext = lost;
    summary::AreaItemTable items{};
    summary::SumMensekiItems(run.plan, items, 0);
    // The rooms on the ring are visited repeatedly, so no exact sum is expected; returning with
    // finite numbers is the whole check.
    for (double v : items) EXPECT_TRUE(std::isfinite(v));
}

TEST(AreaCalc, FailedOutlineRefreshChangesNothing) {
    struct Failing final : summary::AreaCalcServices {
        platform::Status UpdateGaisyuIfChanged() override {
            return platform::Error{"outline: element pool full"};
        }
        double GetShikichiMenseki() override { return 0; }
    } failing;
    model::Plan plan;
    summary::QuantityState state;
    // A text placed beforehand shows that the calculation stops before it writes: an empty plan
    // would otherwise turn it into "0.00".
    plan.BukkenData.Texts[8] = "12.00";
    EXPECT_FALSE(summary::CalcMensekiList(plan, state, failing).ok());
    EXPECT_FALSE(state.AreaItems.has_value());
    EXPECT_EQ(plan.BukkenData.Texts[8], "12.00");
}

}  // namespace
}  // namespace area_test
