// Columns placed at room corners and fitting ends on a module of 910, and handrails along the free
// edges of terraces drawn without walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/services/wall_inputs.h"
#include "elements/walls/hasira_auto.h"
#include "elements/walls/tesuri_auto.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"

namespace {

using Points = std::vector<model::Point>;

struct AutoFixture : editor_testing::EditorFixture {
    AutoFixture() { plan.grid.GridModule = 910; }

    // Gives an element without a record of its kind. Where the code under test reads one, the
    // caller makes it and sets KindIndex afterwards, as Fitting does.
    model::ElementIndex Add(model::LayerIndex layer, model::ElementKind kind, Points points,
                            int16_t subType = 0) {
        return model_testing::AddElement(plan, layer, kind, std::move(points), subType);
    }
    void Fitting(model::Point a, model::Point b) {
        const model::ElementIndex e = Add(model::LayerTategu1, model::KindTategu, {a, b});
        plan.elements.At(e).KindIndex = model::NewTateguRecord(plan);
    }
    // The first points of the wall lines of a walls layer whose record has the type.
    Points WallLines(model::LayerIndex layer, int16_t type) const {
        Points out;
        for (model::ElementIndex e : model::LayerElements(plan, layer)) {
            const model::PlanElement& el = plan.elements.At(e);
            // The kind is tested first because KindIndex counts in the table of the element's own
            // kind. For an outline on the same layer it would not be an index into the wall
            // records.
            if (el.Kind() == model::KindKabe && plan.records.KabeRecords[el.KindIndex].Type == type)
                out.push_back(el.Points[0]);
        }
        // Sorted by x and then y, so the expected lists do not depend on the order in which the
        // columns were placed.
        std::sort(out.begin(), out.end(),
                  [](model::Point a, model::Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return out;
    }
    Points Columns() const { return WallLines(model::LayerGaisyu1, model::KabeTypeKudaHasira); }
};

TEST(AutoPlaceHasira, AFittingFrom1000To1800GetsColumnsAt910And1820) {
    AutoFixture f;
    f.Fitting({1000, 0}, {1800, 0});
    EXPECT_EQ(walls::AutoPlaceHasira(f.editor, model::kFloor1), 2);
    // The ends go outward to quarter modules of 227.5: 1000 / 227.5 = 4.4 falls to 4, which is
    // 910, and 1800 / 227.5 = 7.9 rises to 8, which is 1820.
    EXPECT_EQ(f.Columns(), (Points{{910, 0}, {1820, 0}}));
    const model::PlanElement& c = f.plan.elements.At(f.plan.elements.LayerHeads[model::LayerGaisyu1].Head);
    EXPECT_EQ(c.Points[1].x - c.Points[0].x, 10);
    EXPECT_EQ(f.view.undoPoints, 1);
}

TEST(AutoPlaceHasira, FittingEndsOnAQuarterModuleStayAndNegativeEndsMoveTowardZero) {
    struct Case {
        model::Point a;
        model::Point b;
        Points expected;
    };
    // Ends already on a quarter stay, in whichever direction the fitting was drawn. In the last
    // case -300 / 227.5 = -1.3 loses its fraction and gives -1, which is -228 and not -455, while
    // 300 rises from 1.3 to 2 quarters, which is 455.
    const Case cases[] = {
        {{910, 0}, {1365, 0}, {{910, 0}, {1365, 0}}},
        {{0, 1365}, {0, 910}, {{0, 910}, {0, 1365}}},
        {{-300, 0}, {300, 0}, {{-228, 0}, {455, 0}}},
    };
    for (const Case& c : cases) {
        AutoFixture f;
        f.Fitting(c.a, c.b);
        walls::AutoPlaceHasira(f.editor, model::kFloor1);
        EXPECT_EQ(f.Columns(), c.expected) << c.a.x << "," << c.a.y;
    }
}

TEST(AutoPlaceHasira, CornersCloserThanHalfAModuleShareOneColumnAndASecondRunAddsNone) {
    AutoFixture f;
    f.Add(model::LayerRoom1, model::KindRoom, {{0, 0}, {400, 0}, {400, 2730}, {0, 2730}});
    walls::AutoPlaceHasira(f.editor, model::kFloor1);
    // Half a module is 455. The corners are taken in the room's order: {400, 0} is 400 from the
    // column at {0, 0} and gets none, {400, 2730} gets one, and {0, 2730} is again 400 from that.
    EXPECT_EQ(f.Columns(), (Points{{0, 0}, {400, 2730}}));
    EXPECT_EQ(walls::AutoPlaceHasira(f.editor, model::kFloor1), 0);
    EXPECT_EQ(f.Columns().size(), 2u);
    // The second run takes an undo point although it placed nothing, unlike AutoTesuriFor3D below.
    EXPECT_EQ(f.view.undoPoints, 2);
}

TEST(AutoPlaceHasira, AThroughColumnOfFloor1StandsForItsPointOnFloor2) {
    AutoFixture f;
    const model::ElementIndex through = f.Add(model::LayerGaisyu1, model::KindKabe, {{0, 0}, {10, 0}});
    f.plan.elements.At(through).KindIndex = model::NewKabeRecord(f.plan);
    f.plan.records.KabeRecords[f.plan.elements.At(through).KindIndex].Type = model::KabeTypeToosiHasira2;
    // The corner {100, 100} is about 141 from the through column at {0, 0}, less than half a
    // module, so the column on the floor below serves for it. The other three corners get their
    // own.
    f.Add(model::LayerRoom2, model::KindRoom, {{100, 100}, {2730, 100}, {2730, 2730}, {100, 2730}});
    walls::AutoPlaceHasira(f.editor, model::kFloor2);
    EXPECT_EQ(f.WallLines(model::LayerGaisyu2, model::KabeTypeKudaHasira),
              (Points{{100, 2730}, {2730, 100}, {2730, 2730}}));
}

// The terrace spans x 2730 to 5460 and the building ends at x 3640, so 910 of it lies inside and
// 1820 outside. Without the outline there is no building for it to overlap.
struct TerraceFixture : AutoFixture {
    explicit TerraceFixture(bool outline = true) {
        if (outline)
            Add(model::LayerGaisyu1, model::KindGaisyu, {{0, 0}, {3640, 0}, {3640, 3640}, {0, 3640}});
        terrace = Add(model::LayerRoom1, model::KindRoom,
                      {{2730, 910}, {5460, 910}, {5460, 2730}, {2730, 2730}}, static_cast<int16_t>(0x80 | 5));
    }
    Points Handrails() const { return WallLines(model::LayerGaisyu1, model::KabeTypeTesuri); }
    model::ElementIndex terrace;
    editor::WallInputs inputs;
};

TEST(AutoPlaceTesuri, ATerracePartlyOutsideGetsHandrailsOnItsOuterEdgesOnly) {
    TerraceFixture f;
    // The edge at x 2730 is inside the building and gets no handrail. The one at x 5460 and the
    // two that cross the outline get one each.
    EXPECT_EQ(walls::AutoPlaceTesuri(f.plan, f.inputs), 3);
    EXPECT_EQ(f.Handrails().size(), 3u);
    for (model::ElementIndex e : model::LayerElements(f.plan, model::LayerGaisyu1)) {
        const model::PlanElement& el = f.plan.elements.At(e);
        // The building's outline is on the same layer and has no wall record, so it is passed
        // over.
        if (el.Kind() != model::KindKabe) continue;
        // A handrail on a crossing edge has to start at the outline, so neither of its ends may
        // have an x below 3640.
        EXPECT_GE(std::min(el.Points[0].x, el.Points[1].x), 3640) << "a handrail inside the building";
        EXPECT_EQ(f.plan.records.KabeRecords[el.KindIndex].Height, 1200);
    }
}

TEST(AutoPlaceTesuri, ASelectedTerraceGetsNone) {
    TerraceFixture f;
    f.plan.elements.At(f.terrace).Flags |= model::FlagSelected;
    EXPECT_EQ(walls::AutoPlaceTesuri(f.plan, f.inputs), 0);
}

TEST(AutoPlaceTesuri, TwoRunsLeaveOneHandrailPerEdgeWithAndWithoutAnOutline) {
    for (const bool outline : {true, false}) {
        TerraceFixture f(outline);
        walls::AutoPlaceTesuri(f.plan, f.inputs);
        // The second run must see the handrails of the first as already there, or each edge would
        // get a double. With no outline all four edges are free.
        EXPECT_EQ(walls::AutoPlaceTesuri(f.plan, f.inputs), 0);
        EXPECT_EQ(f.Handrails().size(), outline ? 3u : 4u);
    }
}

TEST(AutoTesuriFor3D, TakesOneUndoPointWhenItMadeHandrailsAndNoneOtherwise) {
    TerraceFixture f;
    walls::AutoTesuriFor3D(f.editor);
    EXPECT_EQ(f.view.undoPoints, 1);
    // This call finds the handrails in place and makes none, so the count stays at 1 and undo gets
    // no empty step.
    walls::AutoTesuriFor3D(f.editor);
    EXPECT_EQ(f.view.undoPoints, 1);
}

}  // namespace
