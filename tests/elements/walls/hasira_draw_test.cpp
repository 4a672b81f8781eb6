// Column symbols by kind at zoom 27, and the columns a floor shows: its own and the through columns of
// the floors below that reach it.
#include "elements/walls/hasira_draw.h"

#include <gtest/gtest.h>

#include "elements/walls/wall_painters.h"
#include "model/floor_levels.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"
#include "walls_fixture.h"

namespace {

using walls_testing::WallsFixture;

// Expected counts of drawing calls for one kind. A square adds three LineTo and each diagonal one
// more, so a crossed column gives 3 + 2 = 5.
struct SymbolCase {
    int16_t kind;
    int squares;  // stroked and filled square paths
    int ellipses;
    int arcs;
    int diagonals;
};

TEST(HasiraSymbol, EachKindDrawsItsSquareCircleCrossAndRings) {
    // KabeTypeTokoHasira alone is a circle without a square. The two kinds of through column with
    // one ring have the same counts, so this table can't tell them apart.
    const SymbolCase cases[] = {
        {model::KabeTypePorchHasira, 1, 0, 0, 0},  {model::KabeTypeToosiHasira2, 1, 0, 1, 2},
        {model::KabeTypeKudaHasira, 1, 0, 0, 2},   {model::KabeTypeTokoHasira, 0, 1, 0, 0},
        {model::KabeTypeKaidanHasira, 1, 0, 1, 0}, {model::KabeTypeToosiHasira3, 1, 0, 1, 2},
        {model::KabeTypeToosiHasira, 1, 0, 2, 2},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // The counts are taken over the whole log, so each kind starts with an empty canvas.
        WallsFixture f;
        // At zoom 27 the centre 2700 falls on pixel 100. The second point lies 10 to the right and
        // gives the direction.
        walls::DrawHasiraSymbol(f.ctx, c.kind, {2700, 2700}, {2710, 2700}, 0);
        EXPECT_EQ(f.Count("StrokeAndFillPath"), c.squares) << f.canvas.Text();
        EXPECT_EQ(f.Count("Ellipse"), c.ellipses);
        EXPECT_EQ(f.Count("Arc"), c.arcs);
        // The square's own edges are four LineTo inside the path; the diagonals two more.
        EXPECT_EQ(f.Count("LineTo"), c.squares * 3 + c.diagonals);
    }
}

TEST(HasiraSymbol, IsTwoPixelsHalfSideAtZoom27TurnedToItsDirectionAndRingsOf150And125) {
    WallsFixture f;
    walls::DrawHasiraSymbol(f.ctx, model::KabeTypeToosiHasira, {2700, 2700}, {2710, 2700}, 0);
    const std::string log = f.canvas.Text();
    // The first corner is the centre less the half side: 100 - 2 = 98 on both axes.
    EXPECT_NE(log.find("MoveToEx (98,98)"), std::string::npos) << log;
    // Radius 150 is 6 pixels, 125 is 5 (4.63 rounded).
    EXPECT_NE(log.find("Arc (94,94) (106,106)"), std::string::npos) << log;
    // An arc is logged by the box around it, so 5 pixels about the centre 100 give 95 to 105.
    EXPECT_NE(log.find("Arc (95,95) (105,105)"), std::string::npos) << log;
}

TEST(HasiraSymbol, ADirectionPointOnTheCentreDrawsNothing) {
    WallsFixture f;
    walls::DrawHasiraSymbol(f.ctx, model::KabeTypeKudaHasira, {2700, 2700}, {2700, 2700}, 0);
    // With both points equal there is no direction to turn the square to, and the whole symbol is
    // left out, not only its cross.
    EXPECT_TRUE(f.canvas.Lines().empty());
}

// The base's members exist before the painters that are built from them, and the constructor then
// puts these painters into the context that the drawing is given.
struct FloorsFixture : WallsFixture {
    walls::WallPainters painters{none, run};
    FloorsFixture() { ctx.painters = &painters; }
    void Column(model::FloorIndex floor, model::Point p, int16_t type) {
        const model::ElementIndex e = model_testing::AddElement(plan, model::KaiToGaisyuLayer(floor),
                                                                model::KindKabe, {p, {p.x + 10, p.y}});
        // The element and its record point at each other: KindIndex leads to the record and Owner
        // leads back. A column set up by hand needs both.
        plan.elements.At(e).KindIndex = model::NewKabeRecord(plan);
        model::KabeRecord& r = plan.records.KabeRecords[plan.elements.At(e).KindIndex];
        r.Owner = e;
        r.Type = type;
    }
    // Each kind in the symbol table draws either one square or one circle, so the sum is the
    // number of columns. Rings and diagonals are left out, and the log is cleared so that earlier
    // floors don't count.
    int Drawn(model::FloorIndex floor, bool porchOnly) {
        canvas.ClearLog();
        walls::DrawHasiraOfKai(ctx, plan, floor, porchOnly);
        return Count("StrokeAndFillPath") + Count("Ellipse");
    }
};

TEST(HasiraOfKai, ThroughColumnsReachTheFloorsAboveAndPorchOnlyKeepsToTheFloorsPorchColumns) {
    FloorsFixture f;
    f.Column(model::kFloor1, {0, 0}, model::KabeTypeToosiHasira2);
    f.Column(model::kFloor1, {910, 0}, model::KabeTypeToosiHasira3);
    f.Column(model::kFloor2, {1820, 0}, model::KabeTypePorchHasira);
    f.Column(model::kFloor2, {2730, 0}, model::KabeTypeToosiHasira2);
    EXPECT_EQ(f.Drawn(model::kFloor1, false), 2);
    EXPECT_EQ(f.Drawn(model::kFloor2, false), 4);  // its own two, floor 1's two-floor and three-floor columns
    EXPECT_EQ(f.Drawn(model::kFloor3, false), 2);  // floor 1's three-floor and floor 2's two-floor column
    // Of the four columns only floor 2's own porch column is left. The through columns from below
    // drop out too.
    EXPECT_EQ(f.Drawn(model::kFloor2, true), 1);
    // Both through columns that reach floor 3 end there, so nothing is drawn above it.
    EXPECT_EQ(f.Drawn(model::FloorIndex{4}, false), 0);
}

}  // namespace
