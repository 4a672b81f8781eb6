// Site figures: the outline of the triangles with a setback line per edge on any page, the setback
// edit, the floor-1 perimeter figure of a plan without rooms, and the transfer into the plan.
#include "sheet/documents/site_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/element_chain.h"
#include "model/element_kind.h"
#include "model/element_store.h"
#include "model/geometry/geometry.h"
#include "model/records/kind_records.h"
#include "model/sheet_row_store.h"
#include "sheet/documents/site_transfer.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_undo.h"
#include "site_fixture.h"

namespace {

using site_testing::SiteFixture;

// Distance of point p from the line through a and b.
double Off(model::Point p, model::Point a, model::Point b) {
    // The result is signed, so a setback on the wrong side of its edge fails. For a = (0, 0), b =
    // (10, 0) and p = (0, 5) it is (0 * 0 - 5 * 10) / 10 = -5. The points a and b must differ, or
    // the length divided by is 0.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return ((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

// A 6000 x 3000 rectangle of two triangles sharing the diagonal.
void TwoTriangles(SiteFixture& f) {
    // The third point passed to Triangle is not a corner: (0, 100) merely shows the side. The
    // lengths w, d and h put the corner at (0, 3000), h from the first point and d from the
    // second.
    const float w = 6000;
    const float h = 3000;
    const float d = std::hypot(w, h);
    ASSERT_TRUE(f.Triangle({0, 0}, {6000, 0}, {0, 100}, {w, d, h}));
    ASSERT_TRUE(f.Triangle({6000, 3000}, {0, 3000}, {6000, 2900}, {w, d, h}));
}

// The lines are copied out of the store, so a Figure read before an edit can be compared with one
// read after it.
struct Figure {
    std::vector<model::SheetLine> outline;
    std::vector<model::SheetLine> setback;
    std::vector<int16_t> codes;
    model::SheetEntryIndex header, outlineHeader, setbackHeader;
};

// Reads the store's current layer, so a test that places the figure on another page must make that
// page current first. Without a figure it returns empty lists and a header of kNoSheetEntry.
Figure FigureOn(const model::SheetStore& store) {
    Figure fig;
    fig.header = sheet::FindSheetGroupByAttr(store, sheet::SiteFigure, 0, 0, model::SheetEntryIndex{0});
    if (fig.header == model::kNoSheetEntry) return fig;
    fig.outlineHeader = sheet::FindSheetSubGroup(store, fig.header, sheet::SiteFigureOutline);
    fig.setbackHeader = sheet::FindSheetSubGroup(store, fig.header, sheet::SiteFigureSetback);
    const model::SheetLayer& l = store.LayerTable.At(store.CurSheetLayer);
    auto members = [&](model::SheetEntryIndex h, std::vector<model::SheetLine>& lines, bool codes) {
        const model::SheetOp& head = l.Ops[h.slot()];
        // EntityIndex has two meanings: in a header it is the number of members, which follow
        // directly after it, and in a member it is the index of its line record. A header at h
        // with 4 members owns h + 1 to h + 4.
        for (int32_t k = 1; k <= head.EntityIndex; ++k) {
            const model::SheetOp& op = l.Ops[static_cast<size_t>(h.value() + k)];
            lines.push_back(store.SheetLines.Records[static_cast<size_t>(op.EntityIndex)]);
            // A setback line's AttrCode holds its distance in millimetres, so the codes are
            // gathered for that group alone.
            if (codes) fig.codes.push_back(op.AttrCode);
        }
    };
    members(fig.outlineHeader, fig.outline, false);
    members(fig.setbackHeader, fig.setback, true);
    return fig;
}

TEST(ShikichiFigure, TwoTrianglesGiveFourEdgesAndTheirSetbacks) {
    struct Case {
        float page;
        double scale;
    };
    for (const Case c : {Case{0.01f, 1.0}, Case{0.005f, 0.5}}) {
        SCOPED_TRACE(c.page);
        SiteFixture f;
        TwoTriangles(f);
        const model::SheetLayerIndex target = model::NewSheetLayer(f.plan.sheet, "配置図:ページ1");
        // The page scale is set before the figure is placed, since placing converts the site's
        // lines and the setback distance to the scale of the target page.
        f.plan.sheet.LayerTable.At(target).Scale = c.page;
        sheet::PlaceShikichiFigure(f.plan.sheet, target);
        model::SetCurSheetLayer(f.plan.sheet, target);
        const Figure fig = FigureOn(f.plan.sheet);
        ASSERT_NE(fig.header, model::kNoSheetEntry);
        EXPECT_NE(f.plan.sheet.LayerTable.At(target).Ops[fig.header.slot()].OpFlags & model::kSheetOpLocked,
                  0);
        ASSERT_EQ(fig.outline.size(), 4u);
        ASSERT_EQ(fig.setback.size(), 4u);
        EXPECT_EQ(fig.codes, (std::vector<int16_t>(4, 1000)));
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const model::SheetLine& o = fig.outline[i];
            // The outline is a closed ring in which each edge starts where the one before it ends;
            // for i = 0, (0 + 3) % 4 picks the last edge.
            EXPECT_EQ(o.P1, fig.outline[(i + 3) % 4].P2);
            // The triangles reach 6000 twips on the 1/100 page, so 3000 at 1/200; the extra 1
            // allows for rounding.
            EXPECT_LE(std::max(std::abs(o.P1.x), std::abs(o.P2.x)), 6000 * c.scale + 1);
            EXPECT_EQ(fig.setback[i].Sensyu, 2);
            // 1000 mm at the target page's scale: 567 twips at 1/100, half of it at 1/200.
            EXPECT_NEAR(Off(fig.setback[i].P1, o.P1, o.P2), -567 * c.scale, 1.5);
            EXPECT_NEAR(Off(fig.setback[i].P2, o.P1, o.P2), -567 * c.scale, 1.5);
        }
    }
}

TEST(UpdateShikichiSetback, OneDistanceMovesOnlyItsCorners) {
    SiteFixture f;
    TwoTriangles(f);
    // The figure goes on the site's own page, which is already current, so FigureOn needs no
    // change of layer here.
    const model::SheetLayerIndex target = f.site;
    sheet::PlaceShikichiFigure(f.plan.sheet, target);
    const Figure before = FigureOn(f.plan.sheet);
    ASSERT_EQ(before.setback.size(), 4u);
    // One distance per edge, in outline order: edge 0 goes from 1000 to 0 and the others keep
    // theirs. The headers found before the edit are still used to reach the groups.
    ASSERT_TRUE(sheet::UpdateShikichiSetback(f.plan.sheet, before.outlineHeader, before.setbackHeader,
                                             std::vector<int32_t>{0, 1000, 1000, 1000}));
    const Figure after = FigureOn(f.plan.sheet);
    EXPECT_EQ(after.codes, (std::vector<int16_t>{0, 1000, 1000, 1000}));
    // A setback of 0 lies on its edge.
    EXPECT_NEAR(Off(after.setback[0].P1, after.outline[0].P1, after.outline[0].P2), 0, 1);
    EXPECT_NEAR(Off(after.setback[0].P2, after.outline[0].P1, after.outline[0].P2), 0, 1);
    // The line across stays where it was; only the corners next to the edited edge move.
    EXPECT_EQ(after.setback[2].P1, before.setback[2].P1);
    EXPECT_EQ(after.setback[2].P2, before.setback[2].P2);
    EXPECT_NE(after.setback[1].P1, before.setback[1].P1);
    EXPECT_EQ(after.setback[1].P2, before.setback[1].P2);
    // Groups of different sizes change nothing.
    EXPECT_FALSE(sheet::UpdateShikichiSetback(f.plan.sheet, before.outlineHeader, before.header,
                                              std::vector<int32_t>(8, 0)));
}

TEST(GaihekiFigure, NoRoomsAddNothing) {
    SiteFixture f;
    model::NoSheetRows rows;
    const int16_t before = f.plan.sheet.LayerTable.At(f.site).Count;
    // A plan without rooms counts as success: the call returns true and the page keeps its number
    // of entries.
    ASSERT_TRUE(sheet::MakeGaihekiFigure(f.plan, rows, f.site));
    EXPECT_EQ(f.plan.sheet.LayerTable.At(f.site).Count, before);
}

// The rectangle (1000, 1000)-(6670, 4402) of two triangles.
void RectangleSite(SiteFixture& f) {
    // At 1/100 and 56.7 twips a millimetre, 5670 twips are 100 mm on paper and 10000 mm on site;
    // 3402 twips are 60 mm and 6000 mm. These are the sizes the transfer test expects.
    const float w = 5670;
    const float h = 3402;
    const float d = std::hypot(w, h);
    ASSERT_TRUE(f.Triangle({1000, 1000}, {6670, 1000}, {1000, 1100}, {w, d, h}));
    ASSERT_TRUE(f.Triangle({6670, 4402}, {1000, 4402}, {6670, 4300}, {w, d, h}));
}

TEST(TransferShikichi, TheOutlineBecomesAnExteriorAreaAtThePageScale) {
    struct Case {
        float scale;
        int32_t factor;
    };
    for (const Case c : {Case{0.01f, 1}, Case{0.005f, 2}}) {
        SCOPED_TRACE(c.scale);
        SiteFixture f(c.scale);
        // At 1/200 the same millimetres take half the twips.
        if (c.factor == 1) {
            RectangleSite(f);
        } else {
            // 2835 twips are 50 mm on paper, and at 1/200 again 10000 mm on site; 1701 are 30 mm
            // and 6000 mm. Both cases must therefore give the same element in the plan.
            const float w = 2835;
            const float h = 1701;
            const float d = std::hypot(w, h);
            ASSERT_TRUE(f.Triangle({500, 500}, {3335, 500}, {500, 600}, {w, d, h}));
            ASSERT_TRUE(f.Triangle({3335, 2201}, {500, 2201}, {3335, 2100}, {w, d, h}));
        }
        const sheet::SiteTransferResult r = sheet::TransferShikichiToPlan(f.plan, 3);
        ASSERT_EQ(r.outcome, sheet::SiteTransfer::Done);
        const model::PlanElement& el = model::ElementAt(f.plan, r.element);
        EXPECT_EQ(el.Flags, 23);
        EXPECT_EQ(el.Layer, model::LayerIndex{model::LayerGaikou});
        EXPECT_EQ(el.SubType, 3);
        const std::span<const model::Point> points = model::ElementVertices(el);
        ASSERT_EQ(points.size(), 4u);
        // Starting from 0 works because the transferred outline is centred on the plan's origin,
        // with extremes on both sides of it. The page offset of the rectangle is expected to be
        // gone.
        int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (const model::Point& p : points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // At 1/200 one twip stands for about 3.5 mm, so rounding to whole twips can shift a corner
        // by nearly 2 mm. At 1/100 these sizes convert exactly.
        const double tol = c.factor == 1 ? 0 : 2;
        EXPECT_NEAR(minX, -5000, tol);
        EXPECT_NEAR(maxX, 5000, tol);
        EXPECT_NEAR(minY, -3000, tol);
        EXPECT_NEAR(maxY, 3000, tol);
        // A positive value fixes the direction in which the corners run and rules out an outline
        // without area.
        EXPECT_GT(model::TwicePolygonArea(points), 0);
        // KindIndex leads from the element to its record in the table of its kind, where the
        // heights are kept.
        const model::GaikouAreaRecord& rec = f.plan.records.GaikouAreaRecords[el.KindIndex];
        EXPECT_EQ(rec.Height, 100);
        EXPECT_EQ(rec.GLHeight, 0);
        // The transfer must leave an undo step on the sheet.
        EXPECT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
    }
}

TEST(TransferShikichi, NoSiteAddsNothing) {
    // A bare plan, without the fixture's site page, gives NoSite, and the exterior layer must stay
    // without elements.
    model::Plan plan;
    EXPECT_EQ(sheet::TransferShikichiToPlan(plan, 0).outcome, sheet::SiteTransfer::NoSite);
    EXPECT_TRUE(model::LayerElements(plan, model::LayerGaikou).begin() ==
                model::LayerElements(plan, model::LayerGaikou).end());
}

}  // namespace

namespace {

TEST(GaihekiFigure, TheFloorOutlineAndItsOffsetAsLockedGroups) {
    SiteFixture f;
    const model::ElementIndex room = model::NewElement(f.plan, model::LayerRoom1);
    ASSERT_NE(room, model::kNoElement);
    const std::vector<model::Point> square{{0, 0}, {9100, 0}, {9100, 9100}, {0, 9100}};
    // The room is built by hand: its points are written, Count is set to the same 4, and Flags
    // makes it a room.
    f.plan.elements.WritePoints(room).assign(square.begin(), square.end());
    model::ElementAt(f.plan, room).Count = 4;
    model::ElementAt(f.plan, room).Flags = model::KindCode(model::KindRoom);
    model::NoSheetRows rows;
    ASSERT_TRUE(sheet::MakeGaihekiFigure(f.plan, rows, f.site));
    const std::vector<SiteFixture::Entry> e = f.Entries();
    ASSERT_GE(e.size(), 11u);
    EXPECT_EQ(e[0].op.AttrCode, sheet::GaihekiFigure);
    EXPECT_NE(e[0].op.OpFlags & model::kSheetOpLocked, 0);
    EXPECT_EQ(e[1].op.AttrCode, sheet::GaihekiOutline);
    EXPECT_EQ(e[1].op.EntityIndex, 4);
    EXPECT_EQ(e[6].op.AttrCode, sheet::GaihekiOffset);
    EXPECT_EQ(e[6].op.EntityIndex, 4);
    // 9100 mm at 1/100 and 56.7 twips a millimetre; the offset lies 60 mm (34 twips) off it.
    int32_t outlineMax = 0;
    int32_t offsetMax = 0;
    for (size_t i = 2; i < 6; ++i) {
        EXPECT_EQ(e[i].line.Sensyu, 3);
        outlineMax = std::max({outlineMax, e[i].line.P1.x, e[i].line.P2.x});
    }
    for (size_t i = 7; i < 11; ++i) {
        EXPECT_EQ(e[i].line.Sensyu, 0);
        offsetMax = std::max({offsetMax, e[i].line.P1.x, e[i].line.P2.x});
    }
    // 9100 / 100 * 56.7 = 5159.7, rounded to 5160. The room starts at 0, so its largest coordinate
    // is also its width.
    EXPECT_EQ(outlineMax, 5160);
    // The absolute value checks the distance, 0.6 * 56.7 = 34.02, and leaves open on which side of
    // the outline the offset lies.
    EXPECT_EQ(std::abs(offsetMax - outlineMax), 34);
}

}  // namespace
