// The table's roofs and a 40-corner one as the plan view's roof arm draws them, with the edges two
// faces share drawn over in red; held against its reference picture.
#include <gtest/gtest.h>

#include <QImage>

#include "elements/roofs/auto_roof.h"
#include "planview/draw_element.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"
#include "rectilinear_outlines.h"
#include "roofs_fixture.h"
#include "support/picture_check.h"

namespace {

using model::Point;

// Grid pitch for the roof table. The widest verge edge listed below stands at x = 10920, which
// leaves 2080 between one outline and the next cell, room for eaves on both sides.
constexpr int32_t kRoofCell = 13000;
constexpr double kRoofZoom = 40.0;

// Verge edges are given in the outline's own coordinates and are moved together with it. In the
// table each verge sets just one of its two values, such as {0.0f, 300} or {8.0f, 0}, and leaves
// the other at zero.
struct PictureRoof {
    std::vector<Point> outline;
    double slope;
    std::vector<std::pair<std::pair<Point, Point>, std::pair<float, int32_t>>> verges;
};

std::vector<Point> Moved(const std::vector<Point>& points, Point by) {
    std::vector<Point> out;
    for (const Point p : points) out.push_back({p.x + by.x, p.y + by.y});
    return out;
}

// The faces of floor 1 by the plan view's arm over (-1000, -1000) and the given extent, shared edges in red.
QImage DrawRoofs(roofs_testing::RoofsFixture& f, int32_t width, int32_t height, double zoom) {
    // Zoom counts plan units per pixel, so 52000 x 39000 at 40 gives an image of 1300 x 975
    // pixels. The context further down must get the same zoom, or the drawing no longer fits the
    // canvas.
    platform::ImageCanvas canvas(QSize(static_cast<int>(width / zoom), static_cast<int>(height / zoom)));
    // The origin lies 1000 outside the plan's zero, so eaves that reach past an outline starting
    // at (0, 0) stay in the picture.
    canvas.SetScaleLeft(-1000);
    canvas.SetScaleTop(-1000);
    canvas.SetScaleWidth(static_cast<float>(width));
    canvas.SetScaleHeight(static_cast<float>(height));
    planview::NoPainters none;
    planview::DrawContext ctx(canvas, none);
    ctx.ZoomX = ctx.ZoomY = zoom;
    const auto faces = f.Faces();
    for (const auto& face : faces)
        planview::DrawElement(ctx, f.plan, face.element, planview::GroupDraw::Alone);
    // The red lines come after all faces are drawn; otherwise a later face could cover them.
    canvas.SetDrawWidth(2);
    for (const auto& face : faces)
        for (size_t k = 0; k < face.points.size(); ++k) {
            const Point a = face.points[k], b = face.points[(k + 1) % face.points.size()];
            // The midpoint decides, not the end points, so an edge also counts as shared when it
            // runs along only part of a longer edge. Halving integers can shift it by half a unit,
            // which the 1.0 below leaves room for.
            const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
            bool shared = false;
            for (const auto& other : faces)
                for (size_t j = 0; j < other.points.size() && !shared && other.element != face.element; ++j)
                    shared = roofs_testing::OnSegment(mid, other.points[j],
                                                      other.points[(j + 1) % other.points.size()], 1.0);
            if (shared) canvas.Line(a.x, a.y, b.x, b.y, 0x0000FF);
        }
    return canvas.Image();
}

TEST(RoofPicture, TheTablesRoofs) {
    using roofs_testing::RectR;
    const Point e0{9100, 0}, e1{9100, 5460}, w0{0, 5460}, w1{0, 0};
    const std::vector<PictureRoof> roofs{
        {RectR(), 4, {}},
        {RectR(), 4, {{{e0, e1}, {0.0f, 300}}, {{w0, w1}, {0.0f, 300}}}},
        {RectR(), 4, {{{e0, e1}, {8.0f, 0}}}},
        {RectR(), 0, {}},
        {RectR(), -4, {}},
        {roofs_testing::ShapeL(), 4, {}},
        {roofs_testing::ShapeT(), 4, {}},
        {roofs_testing::ShapeL(),
         4,
         {{{{7280, 0}, {7280, 3640}}, {8.0f, 0}}, {{{3640, 7280}, {0, 7280}}, {8.0f, 0}}}},
        {roofs_testing::ShapeT(),
         4,
         {{{{10920, 0}, {10920, 3640}}, {8.0f, 0}}, {{{0, 3640}, {0, 0}}, {8.0f, 0}}}},
    };
    roofs_testing::RoofsFixture f;
    for (size_t i = 0; i < roofs.size(); ++i) {
        // Four roofs to a row: roof 5 goes to (13000, 13000) and roof 8, the last, to (0, 26000).
        // A tenth to twelfth would still fit; more need a taller extent in the DrawRoofs call.
        const Point at{static_cast<int32_t>(i % 4) * kRoofCell, static_cast<int32_t>(i / 4) * kRoofCell};
        const std::vector<Point> outline = Moved(roofs[i].outline, at);
        // Verges go into the plan before MakeAutoYane runs, so that the roof is made with them in
        // place.
        for (const auto& [edge, values] : roofs[i].verges)
            f.Verge({edge.first.x + at.x, edge.first.y + at.y}, {edge.second.x + at.x, edge.second.y + at.y},
                    values.first, values.second);
        roofs::AutoYaneInput in;
        in.outline = outline;
        in.koubai = roofs[i].slope;
        in.nokiNode = 600;
        // Each outline is an eaves base of its own, so no edge is pulled out under another's faces.
        in.nokiElement = f.NokiBase(outline, 3400);
        ASSERT_TRUE(roofs::MakeAutoYane(f.plan, in).ok()) << "roof " << i;
    }

    EXPECT_TRUE(testing_support::MatchesPicture(DrawRoofs(f, 4 * kRoofCell, 3 * kRoofCell, kRoofZoom),
                                                "elements/roofs/pictures/roofs.png"));
}

}  // namespace

namespace {

TEST(RoofPicture, AFortyCornerRoof) {
    roofs_testing::RoofsFixture f;
    // One roof stands alone here, so it needs neither a grid offset nor an eaves base to keep it
    // apart from neighbours. The view of 24000 at zoom 30 gives 800 x 800 pixels.
    const std::vector<Point> outline = roofs_testing::RectilinearOutline(17, 40, 1365);
    roofs::AutoYaneInput in;
    in.outline = outline;
    in.koubai = 4;
    in.nokiNode = 600;
    ASSERT_TRUE(roofs::MakeAutoYane(f.plan, in).ok());
    EXPECT_TRUE(testing_support::MatchesPicture(DrawRoofs(f, 24000, 24000, 30.0),
                                                "elements/roofs/pictures/roof_many_corners.png"));
}

}  // namespace
