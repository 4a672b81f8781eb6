/*
 * Compares the label position that PlaceTateguKosyou stores in a fitting's record with one worked
 * out from the measured text size. Each case gets a new plan, with or without a room around the
 * fitting. The fitting's midpoint is moved one text height across the host edge, then back by half
 * the text box, which gives the expected corner.
 */
#include "elements/fittings/fitting_kind_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/selection_fixture.h"
#include "model/records/kind_records.h"
#include "support/gui_app.h"

namespace {

using editor_testing::Box;
using editor_testing::EditorFixture;
using model::Point;

TEST(PlaceTateguKosyou, LabelStandsOneTextHeightAcrossTheHostEdge) {
    testing_support::GuiApp app;  // the canvas measures text with the application's fonts
    EditorFixture f;
    platform::Canvas& canvas = f.view.canvas;
    // Sizes are rounded to whole units first and their halves are cut afterwards: a width of 25
    // moves the label by 12.
    const double tw = std::nearbyint(canvas.TextWidth("WD1"));
    const double th = std::nearbyint(canvas.TextHeight("WD1"));
    ASSERT_GT(th, 0);
    struct Case {
        const char* name;
        bool withRoom;
        Point a, b;
        double ux, uy;  // the host edge's direction
    };
    // The room's top edge runs left to right; without a room the fitting's own vector counts.
    const std::vector<Case> cases = {
        {"room edge", true, {2000, 0}, {1000, 0}, 1, 0},
        {"own vector", false, {0, 1000}, {0, 2000}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture g;
        if (c.withRoom) {
            const model::ElementIndex room =
                editor_testing::AddElement(g.plan, model::LayerRoom1, model::KindRoom, Box(0, 0, 3000, 3000));
            g.plan.elements.At(room).KindIndex = model::NewRoomRecord(g.plan, room);
        }
        const model::ElementIndex door =
            editor_testing::AddElement(g.plan, model::LayerTategu1, model::KindTategu, {c.a, c.b});
        g.plan.elements.At(door).KindIndex = model::NewTateguRecord(g.plan);
        auto& rec = g.plan.records.TateguRecords[g.plan.elements.At(door).KindIndex];
        rec.Owner = door;
        rec.Kosyou = "WD1";
        rec.KosyouFlag = 1;
        fittings::PlaceTateguKosyou(g.editor, door);
        const double mx = (c.a.x + c.b.x) / 2.0;
        const double my = (c.a.y + c.b.y) / 2.0;
        // The shift is (uy, -ux) times the text height. In "room edge" the fitting runs against
        // the edge, so its own vector would put the label on the other side: y must be -th -
        // trunc(th / 2), not th - trunc(th / 2).
        EXPECT_EQ(rec.KosyouPos.x, int32_t(std::nearbyint(c.uy * th + mx - std::trunc(tw / 2))));
        EXPECT_EQ(rec.KosyouPos.y, int32_t(std::nearbyint(-c.ux * th + my - std::trunc(th / 2))));
    }
}

}  // namespace
