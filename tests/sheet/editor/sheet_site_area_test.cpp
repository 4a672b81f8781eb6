// The site area the sheet editor lends: the area calculation reads it through PlanAreaServices and
// writes it into the design summary's site field; 0 while none is lent.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "editor/gaisyu_refresh.h"
#include "editor/plan_area_services.h"
#include "model/sheet_layer_slots.h"
#include "model/sheet_row_store.h"
#include "sheet/documents/site_triangles.h"
#include "sheet/editor/sheet_site_commands.h"
#include "sheet/engine/sheet_books.h"
#include "summary/area_calc.h"

namespace {

// A site page at 1/100 with one triangle of base 10.00 m and height 5.00 m.
void OneTriangle(model::Plan& plan) {
    const model::SheetBookIndex book = sheet::GetSheetBook(plan.sheet, sheet::kShikichiBook);
    const model::SheetLayerIndex site = model::FindOrAddSheetLayer(
        plan.sheet, plan.sheet.BookTable.At(book).PageAt(model::SheetPageIndex{0}).LayerName, 0.01f);
    model::SetCurSheetLayer(plan.sheet, site);
    const float base = 10000 * 0.01f * 1440 / 25.4f;
    const float leg = 7071.0678f * 0.01f * 1440 / 25.4f;
    std::vector<model::Point> points{{0, 0}, {static_cast<int32_t>(std::nearbyint(base)), 0}, {100, 100}};
    std::array<float, 3> lengths{base, leg, leg};
    ASSERT_TRUE(sheet::MakeTriangle(plan.sheet, points, lengths));
}

TEST(SheetSiteArea, TheAreaCalculationTakesTheSiteArea) {
    model::Plan plan;
    OneTriangle(plan);
    model::NoSheetRows rows;
    editor::GaisyuStamps stamps;
    sheet_editor::SheetSiteArea site;
    EXPECT_DOUBLE_EQ(site.GetShikichiMenseki(plan), 25.0);
    editor::PlanAreaServices none(plan, rows, stamps);
    EXPECT_DOUBLE_EQ(none.GetShikichiMenseki(), 0.0);
    editor::PlanAreaServices lent(plan, rows, stamps, &site);
    EXPECT_DOUBLE_EQ(lent.GetShikichiMenseki(), 25.0);
    summary::QuantityState state;
    plan.BukkenData.Texts[5].clear();
    ASSERT_TRUE(summary::CalcMensekiList(plan, state, lent).ok());
    EXPECT_EQ(plan.BukkenData.Texts[5].rfind("25.00", 0), 0u) << plan.BukkenData.Texts[5];
}

}  // namespace
