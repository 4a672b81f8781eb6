/*
 * Builds small plans by hand and checks the numbers k<n> that formulas read from them: measures of
 * rooms, walls, fittings and stairs, and the results of the last area calculation. Plans hold
 * millimetres and square millimetres, while the formula numbers are mostly metres and square
 * metres. QuantityRun ties a plan and a run state to the source of values. That state names the
 * current element and its record, and they stay set between calls, so the order of calls within a
 * test matters.
 */
#include "summary/formula_quantities.h"

#include <gtest/gtest.h>

#include <string>

#include "area_fixture.h"
#include "model/element_chain.h"
#include "summary/element_measures.h"
#include "summary/formula_eval.h"
#include "summary/formula_nodes.h"
#include "summary/formula_parser.h"
#include "support/temp_dir.h"

namespace area_test {
namespace {

using model_testing::AddElement;

// The plan, settings and run state a formula of the open plan reads.
struct QuantityRun {
    // Members are built in the order they are declared: settings needs the folder, and values
    // needs the plan, the settings and the state. values sees later changes to the plan and the
    // state, so tests can alter them between reads.
    testing_support::TempDir dir;
    platform::SettingsStore settings{dir / "settings.ini"};
    model::Plan plan;
    summary::QuantityState state;
    summary::FormulaTables tables;
    summary::PlanQuantities values{plan, settings, state};

    // The value of k<n> with element e current.
    double K(int16_t n, model::ElementIndex e) {
        // The element and its record index are set together and stay set, so a following K(n)
        // reads the same element. Tests that change the plan between the two calls depend on this.
        state.CurFormulaElement = e;
        state.CurFormulaRecord = model::ElementAt(plan, e).KindIndex;
        return K(n);
    }
    double K(int16_t n) {
        // A call that returned true without writing a value would show up as -12345.
        double v = -12345;
        EXPECT_TRUE(values.GetFormulaQuantity(n, v)) << n;
        return v;
    }
};

TEST(ElementMeasures, CornersAreCountedByTheWayThePolygonTurns) {
    struct Case {
        const char* shape;
        std::vector<Point> points;
        int16_t turning, other;
    };
    // The two counts add up to the number of vertices in each row. The inner corner of the L turns
    // the other way, and a vertex in the middle of an edge does not turn, so both go to the second
    // count. A repeated point costs a corner: both ends of the empty edge count as other, leaving
    // 3 and 2 of five.
    const Case cases[] = {
        {"rectangle", Box(0, 0, 3640, 2730), 4, 0},
        {"L of six vertices", {{0, 0}, {3640, 0}, {3640, 1820}, {1820, 1820}, {1820, 3640}, {0, 3640}}, 5, 1},
        {"vertex mid-edge", {{0, 0}, {1820, 0}, {3640, 0}, {3640, 2730}, {0, 2730}}, 4, 1},
        {"zero-length edge", {{0, 0}, {3640, 0}, {3640, 0}, {3640, 2730}, {0, 2730}}, 3, 2},
        {"one point", {{5, 5}}, 0, 1},
        {"no points", {}, 0, 0},
    };
    for (const Case& c : cases) {
        // The second argument picks the count: 1 for corners that turn with the polygon, 2 for the
        // rest. Any other number tested here gives -1, which no count can be.
        EXPECT_EQ(summary::CountPolygonCorners(c.points, 1), c.turning) << c.shape;
        EXPECT_EQ(summary::CountPolygonCorners(c.points, 2), c.other) << c.shape;
        EXPECT_EQ(summary::CountPolygonCorners(c.points, 3), -1) << c.shape;
    }
}

TEST(ElementMeasures, FloorOfAnElementIsTheRoomsListHoldingIt) {
    model::Plan plan;
    const auto upstairs = AddRoom(plan, model::kFloor2, Box(0, 0, 1000, 1000), Living);
    // A second room on the same floor, so that the list searched for the first one holds more than
    // a single element.
    AddRoom(plan, model::kFloor2, Box(1000, 0, 2000, 1000), Living);
    // The fitting and the wall are live elements, but they hang on lists that hold no rooms, so
    // they have no floor.
    const auto fitting = AddElement(plan, model::LayerTategu1, model::KindTategu, {{0, 0}, {800, 0}});
    const auto wall = AddElement(plan, model::LayerGaisyu3, model::KindKabe, {{0, 0}, {800, 0}});
    const auto freed = AddRoom(plan, model::kFloor1, Box(0, 0, 1000, 1000), Living);
    model::NoSheetRows rows;
    EXPECT_TRUE(model::DeleteElement(plan, rows, freed).ok());

    EXPECT_EQ(summary::FindElementFloor(plan, upstairs), model::kFloor2);
    EXPECT_EQ(summary::FindElementFloor(plan, fitting), model::kNoFloor);
    EXPECT_EQ(summary::FindElementFloor(plan, wall), model::kNoFloor);
    EXPECT_EQ(summary::FindElementFloor(plan, freed), model::kNoFloor);  // its slot still names layer 1
    EXPECT_EQ(summary::FindElementFloor(plan, model::kNoElement), model::kNoFloor);
    // An index far outside the plan gets the same answer as no element.
    EXPECT_EQ(summary::FindElementFloor(plan, model::ElementIndex{30000}), model::kNoFloor);
}

TEST(ElementMeasures, WallLessRoomCountsItsEdgesWithinTheFloorOutline) {
    struct Case {
        const char* what;
        int16_t flags;
        bool outline;
        std::vector<Point> terrace;
        double metres;
    };
    // The outline is that of a room of 9100 by 5460. The first terrace touches its edge at y =
    // 5460 from x = 1820 to 3640, which gives 1.82 m. The second meets it at one point, which has
    // no length. The third lies inside, so its whole perimeter counts: 2 * (910 + 1820) = 5460 mm.
    const Case cases[] = {
        {"side shared with the outline", 4 | NoWalls, true, Box(1820, 5460, 3640, 7280), 1.82},
        {"corner on the outline only", 4 | NoWalls, true, Box(9100, 5460, 10920, 7280), 0.0},
        {"lying inside the outline", 4 | NoWalls, true, Box(910, 910, 1820, 2730), 5.46},
        {"without the flag", 4, true, Box(1820, 5460, 3640, 7280), 0.0},
        {"without an outline", 4 | NoWalls, false, Box(1820, 5460, 3640, 7280), 0.0},
    };
    for (const Case& c : cases) {
        model::Plan plan;
        AddRoom(plan, model::kFloor1, Box(0, 0, 9100, 5460), Living);
        // Built before the terrace is added, so the terrace is no part of the outline it is
        // measured against.
        if (c.outline) BuildOutline(plan, model::kFloor1);
        const auto terrace = AddRoom(plan, model::kFloor1, c.terrace, c.flags);
        EXPECT_DOUBLE_EQ(summary::GetRoomLengthInGaisyu(plan, terrace), c.metres) << c.what;
    }
}

TEST(FormulaQuantities, NumbersOfTheCurrentRoomAndThePlan) {
    QuantityRun run;
    run.plan.grid.GridModule = 910;
    // An L has the perimeter of the square around it, so the length is 4 * 3640 = 14560 mm, which
    // k1004 gives as 14.56.
    const auto room =
        AddRoom(run.plan, model::kFloor2,
                {{0, 0}, {3640, 0}, {3640, 1820}, {1820, 1820}, {1820, 3640}, {0, 3640}}, Living, 1000);
    model::RoomRecord& r = RoomOf(run.plan, room);
    // Areas are stored in square millimetres, so 10e6 is 10 m². The values differ from each other
    // so that a formula number reading the wrong field would be noticed.
    r.YukaM = 10e6f;
    r.YukaKetujoM = 0.5e6f;
    r.TenjoM = 9e6f;
    r.TenjoKetujoM = 1e6f;
    r.KabeM = 25e6f;
    r.KetujoM = 3e6f;
    r.KetujoL = 1800;

    struct Case {
        int16_t n;
        double value;
    };
    // Openings are taken off where a number is a net area: k1002 is 10 - 0.5 = 9.5 and k1000 is 9
    // - 1 = 8. The wall area of k1001 stays at its full 25, and the openings of 3 m² are read
    // apart from it as k1003.
    const Case cases[] = {
        {500, 0.91},   {1000, 8.0}, {1001, 25.0}, {1002, 9.5}, {1003, 3.0},
        {1004, 14.56}, {1005, 1.8}, {1006, 1.0},  // the room's own module, not the grid's
        {1007, 0.0},   {1008, 2.0}, {1009, 5.0},  {1010, 1.0}, {1400, 2.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(run.K(c.n, room), c.value) << "k" << c.n;
}

TEST(FormulaQuantities, AreaNumbersReadTheLastCalculation) {
    QuantityRun run;
    const auto room = AddRoom(run.plan, model::kFloor1, Box(0, 0, 3640, 2730), Living);
    // Without a calculation the area numbers are 0 and still count as known, since K expects the
    // call to succeed.
    for (int16_t n : {0, 42, 155, 202}) EXPECT_EQ(run.K(n, room), 0.0) << "before any calculation, k" << n;
    run.state.AreaItems.emplace();
    (*run.state.AreaItems)[42] = 66.25;
    (*run.state.AreaItems)[155] = 14.0;
    (*run.state.AreaItems)[202] = 7.0;
    EXPECT_EQ(run.K(42), 66.25);
    EXPECT_EQ(run.K(155), 14.0);
    EXPECT_EQ(run.K(202), 7.0);
    // The numbers sit just outside the ranges in use, such as 203 after 202 and 499 before 500, or
    // far from them. An unknown number gives 0, not a failure.
    for (int16_t n : {-1, -32768, 203, 499, 999, 1011, 1102, 1309, 1401, 9999, 20000})
        EXPECT_EQ(run.K(n), 0.0) << "k" << n;
}

TEST(FormulaQuantities, ElementAndRecordNumbersOfNoLiveElementAreZero) {
    QuantityRun run;
    const auto room = AddRoom(run.plan, model::kFloor1, Box(0, 0, 3640, 2730), Living);
    RoomOf(run.plan, room).KabeM = 20e6f;
    // Shows that the values are there before the damage, so the zeros below come from the damage.
    ASSERT_EQ(run.K(1001, room), 20.0);
    ASSERT_EQ(run.K(1009), 4.0);

    // The record index of the current element outside the room table, or none at all.
    for (model::RecordIndex bad : {model::kNoRecord, model::RecordIndex{5000}}) {
        // The state and the element get the same bad index, so they agree with each other and the
        // zeros come from the index lying outside the table.
        run.state.CurFormulaRecord = bad;
        model::ElementAt(run.plan, room).KindIndex = bad;
        EXPECT_EQ(run.K(1001), 0.0) << bad;
        EXPECT_EQ(run.K(1006), 0.0) << bad;
        EXPECT_EQ(run.K(1100), 0.0) << bad;
        EXPECT_EQ(run.K(1009), 4.0) << "an element number still reads the element";
    }

    // The element deleted, then its slot handed to an element of another kind.
    const auto kept = AddRoom(run.plan, model::kFloor1, Box(0, 0, 910, 910), Living);
    ASSERT_EQ(run.K(1009, kept), 4.0);
    model::NoSheetRows rows;
    EXPECT_TRUE(model::DeleteElement(run.plan, rows, kept).ok());
    // The state still names the deleted element, and each number must notice that the slot is no
    // longer live.
    for (int16_t n : {1002, 1008, 1009, 1400}) EXPECT_EQ(run.K(n), 0.0) << "freed, k" << n;
    const auto reused = AddElement(run.plan, model::LayerRoom1, model::KindLine, {{0, 0}, {100, 0}});
    // The following checks mean something only if the new element has really taken the freed slot.
    ASSERT_EQ(reused, kept);
    // The element index is the same in both reads; only the record index in the state differs. The
    // old one does not match the new element and gives 0. Once K has set the new one, the line of
    // 100 mm reads as 0.1.
    EXPECT_EQ(run.K(1200), 0.0) << "the slot holds another element";
    EXPECT_EQ(run.K(1200, reused), 0.1);

    run.state.CurFormulaElement = model::ElementIndex{30000};
    EXPECT_EQ(run.K(1400), 0.0);
}

TEST(FormulaQuantities, WallNumbers) {
    QuantityRun run;
    auto wall = [&](std::vector<Point> points, int32_t height, int16_t subType, float m1, float m2) {
        const auto e = AddElement(run.plan, model::LayerGaisyu1, model::KindKabe, std::move(points), subType);
        const auto k = model::NewKabeRecord(run.plan);
        // The record is reached through the plan only after it has been created, and it is joined
        // both ways: the record names its owner, and the element holds the record's index.
        model::KabeRecord& rec = run.plan.records.KabeRecords[k];
        rec.Owner = e;
        rec.Height = height;
        rec.Menseki1 = m1;
        rec.Menseki2 = m2;
        model::ElementAt(run.plan, e).KindIndex = k;
        return e;
    };
    // A 3-4-5 triangle makes the length exactly 5000 mm, so k1200 is 5 and k1220 is 5 * 2.4 = 12.
    const auto plain = wall({{0, 0}, {3000, 4000}}, 2400, 0, 0, 0);
    // With sub-type 1 the area comes from the two stored areas, not from length times height: 4 -
    // 1.5 = 2.5 m².
    const auto faces = wall({{0, 0}, {3000, 4000}}, 2400, 1, 1.5e6f, 4e6f);
    const auto tall = wall({{0, 0}, {100000, 0}}, 30000, 0, 0, 0);  // 3·10⁹ mm² passes 32 bits
    // One point has no length, so length and area are 0 while the height can still be read.
    const auto stub = wall({{0, 0}}, 2400, 0, 0, 0);

    EXPECT_DOUBLE_EQ(run.K(1200, plain), 5.0);
    EXPECT_DOUBLE_EQ(run.K(1210, plain), 2.4);
    EXPECT_DOUBLE_EQ(run.K(1220, plain), 12.0);
    EXPECT_DOUBLE_EQ(run.K(1220, faces), 2.5);
    EXPECT_DOUBLE_EQ(run.K(1220, tall), 3000.0);
    EXPECT_EQ(run.K(1200, stub), 0.0);
    EXPECT_EQ(run.K(1220, stub), 0.0);
    EXPECT_DOUBLE_EQ(run.K(1210, stub), 2.4);

    // A fitting's size, from the fitting table under the same record index.
    const auto window = AddElement(run.plan, model::LayerTategu1, model::KindTategu, {{0, 0}, {1690, 0}});
    // k1100 and k1101 take their record from the fitting table, so the index set below must be one
    // from that table.
    const auto t = model::NewTateguRecord(run.plan);
    run.plan.records.TateguRecords[t].Width = 1690;
    run.plan.records.TateguRecords[t].Height = 1170;
    model::ElementAt(run.plan, window).KindIndex = t;
    EXPECT_DOUBLE_EQ(run.K(1100, window), 1.69);
    EXPECT_DOUBLE_EQ(run.K(1101, window), 1.17);
}

// The parts of one flight, in ring order: part code, steps.
struct Part {
    int16_t code;
    int16_t steps;
};

// Needs at least one part, since the first element is returned. Each part gets an element and a
// stairs record of its own.
model::ElementIndex AddFlight(model::Plan& plan, const std::vector<Part>& parts) {
    std::vector<model::ElementIndex> elements;
    for (const Part& p : parts) {
        const auto e = AddElement(plan, model::LayerRoom1, model::KindKaidan, Box(0, 0, 910, 910), p.code);
        const auto r = model::NewKaidanRecord(plan, e);
        plan.records.KaidanRecords[r].Width = 910;
        plan.records.KaidanRecords[r].StepCount = p.steps;
        model::ElementAt(plan, e).KindIndex = r;
        elements.push_back(e);
    }
    // Each part points to the next and the last back to the first, so three parts run 0, 1, 2, 0.
    // A single part is left out of any ring, which is a case of its own.
    if (elements.size() > 1)
        for (size_t i = 0; i < elements.size(); ++i)
            model::ElementAt(plan, elements[i]).GroupNext = elements[(i + 1) % elements.size()];
    return elements[0];
}

TEST(FormulaQuantities, StairsFlightCountsItsRingOfParts) {
    struct Case {
        const char* flight;
        std::vector<Part> parts;
        double k1301, k1302, k1303, k1304, k1305, k1306, k1307;
    };
    // k1301 is the sum of k1302, the steps of straight parts, and k1303, the steps of winders: in
    // the second row 5 + 2 = 7 and 3 make 10. k1304 counts landings, but a second landing counts
    // only after a winder, so the first row has 1 and the second 2. k1305 to k1307 count the
    // winders of one, two and three steps.
    const Case cases[] = {
        // The run between the two landings leaves the landing flag set.
        {"run, landing, run, landing", {{0, 4}, {5, 0}, {3, 4}, {5, 0}}, 8, 8, 0, 1, 0, 0, 0},
        {"landings split by a winder", {{0, 5}, {5, 0}, {8, 3}, {6, 0}, {7, 2}}, 10, 7, 3, 2, 0, 0, 1},
        {"winders of one and two", {{0, 5}, {9, 1}, {10, 2}, {7, 2}}, 10, 7, 3, 0, 1, 1, 0},
        {"a part in no ring", {{0, 12}}, 12, 12, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        QuantityRun run;
        const auto first = AddFlight(run.plan, c.parts);
        // This read also makes the first part current for the reads in the loop below.
        EXPECT_EQ(run.K(1300, first), 910.0) << c.flight << ": millimetres, not metres";
        const double expected[] = {c.k1301, c.k1302, c.k1303, c.k1304, c.k1305, c.k1306, c.k1307};
        for (int16_t n = 1301; n <= 1307; ++n)
            EXPECT_EQ(run.K(n), expected[n - 1301]) << c.flight << " k" << n;
        EXPECT_EQ(run.K(1308), 1.0);
    }
}

TEST(FormulaQuantities, DamagedFlightRingEndsAndOverflowHasNoValue) {
    QuantityRun run;
    // The first part leads into a ring of two that never comes back to it.
    const auto first = AddFlight(run.plan, {{0, 3}});
    // The walk goes from the first part into the other two and round them without meeting its
    // start again, so coming back to the start cannot be its only way to end.
    const auto loop = AddFlight(run.plan, {{0, 2}, {5, 0}});
    model::ElementAt(run.plan, first).GroupNext = loop;
    // Only a lower bound is checked: the parts after the first were reached and the walk came to
    // an end, but the total of such a ring is not fixed.
    EXPECT_GT(run.K(1301, first), 3.0);

    // 30000 + 30000 is 60000, more than the 32767 an int16_t can hold.
    const auto big = AddFlight(run.plan, {{0, 30000}, {3, 30000}});
    // Set by hand because K expects each call to succeed, and this one must fail.
    run.state.CurFormulaElement = big;
    run.state.CurFormulaRecord = model::ElementAt(run.plan, big).KindIndex;
    double v = 0;
    EXPECT_FALSE(run.values.GetFormulaQuantity(1301, v));
    // Neither part is a winder, so this sum stays at 0 and has a value although the total has
    // none.
    EXPECT_TRUE(run.values.GetFormulaQuantity(1303, v));
}

TEST(PlanFormula, RoomFormulaReadsTheElementWhichStaysCurrent) {
    QuantityRun run;
    // Added first, so the formula cannot find the right room just by taking the first in the list.
    const auto small = AddRoom(run.plan, model::kFloor1, Box(0, 0, 1000, 1000), Living);
    const auto room = AddRoom(run.plan, model::kFloor1, Box(0, 0, 4000, 2500), Living);
    RoomOf(run.plan, room).YukaM = 10e6f;

    platform::Result<float> v =
        summary::EvalHeyaFormula(run.tables, run.values, run.state, run.plan, "k1002*2", room);
    ASSERT_TRUE(v);
    // The floor area of 10 m² times 2.
    EXPECT_EQ(v.value(), 20.0f);
    EXPECT_EQ(run.state.CurFormulaElement, room);

    // A formula evaluated afterwards by anyone reads the element set last.
    const int16_t root = summary::ParseFormulaText(run.tables, "k1002");
    // Nothing sets an element for this evaluation, so it reads 10 from the room that the earlier
    // call left current.
    const platform::Result<double> later = summary::EvalFormulaNode(run.tables, run.values, root);
    summary::FreeFormulaNode(run.tables, root);
    ASSERT_TRUE(later);
    EXPECT_EQ(later.value(), 10.0);

    // A text that does not parse gives a successful 0, while a division by zero gives a failure,
    // so a caller cannot tell a bad text from a true 0 by the result. The element becomes current
    // even when the text is bad.
    v = summary::EvalHeyaFormula(run.tables, run.values, run.state, run.plan, "k1002*(", small);
    ASSERT_TRUE(v);
    EXPECT_EQ(v.value(), 0.0f) << "a text that does not parse";
    EXPECT_EQ(run.state.CurFormulaElement, small);
    EXPECT_FALSE(summary::EvalHeyaFormula(run.tables, run.values, run.state, run.plan, "k1002/0", small));
    // The room formulas release their own trees, also when the evaluation has failed.
    EXPECT_EQ(summary::LiveFormulaNodes(run.tables), 0);
}

}  // namespace
}  // namespace area_test
