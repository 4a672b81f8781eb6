// The point lists of every fitting type: the listed geometry, and the extent holding what is drawn.
#include <gtest/gtest.h>

#include <QPainterPath>
#include <algorithm>
#include <optional>

#include "elements/fittings/fitting_fixture.h"
#include "elements/fittings/symbol_frame.h"
#include "platform/canvas.h"

namespace {

using namespace fittings_testing;
using fittings::TateguFlagAmado;
using fittings::TateguFlagAmadoType;
using fittings::TateguFlagKousi;
using Points = std::vector<model::Point>;

// The empty first argument stands for default wall settings: a wall of 120, so a half of 60 and an
// inset of 61. The expected values in these tests show the default symbol running from 0 to 1820
// along x.
std::vector<model::Point> List(int16_t type, int16_t variant, int16_t flags = 0, int16_t side = 0) {
    return fittings::MakeTateguSymbolPoints({}, Symbol(type, variant, flags, side));
}

// The box runs from 61 to 1820 - 61 = 1759. With two leaves the division stands at 910, from -(60
// + 40) to 60 + 80. The pocket reaches one leaf beyond the second end point, to 1820 + 910 = 2730,
// and the lattice lies at 60 + 3, + 4 and + 5. Variants 5 and 6 add a centre line to what variants
// 1 and 2 list.
TEST(SymbolPoints, SlidingWindowListsBoxShutterLatticeDivisionsAndCentreLine) {
    const Points box{{61, -60}, {61, 61}, {1759, 61}, {1759, -60}};
    const Points division{{910, -100}, {910, 140}};
    // The parts are joined in order and compared as whole lists, so the order of the points is
    // fixed as well: options come after the box and before the division.
    const auto join = [](std::initializer_list<Points> parts) {
        Points all;
        for (const Points& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        int16_t variant, flags;
        Points expected;
    };
    const Case cases[] = {
        {2, 0, join({box, division})},
        {6, 0, join({box, division, {{61, 0}, {1759, 0}}})},
        {2, TateguFlagAmado, join({box, {{2730, 60}, {2730, 140}, {1759, 140}}, division})},
        {2, TateguFlagAmado | TateguFlagAmadoType, join({box, {{61, 140}, {1759, 140}}, division})},
        {2, TateguFlagKousi,
         join({box, {{61, 63}, {1759, 63}, {61, 64}, {1759, 64}, {61, 65}, {1759, 65}}, division})},
        {1, 0, box},
        {5, 0, join({box, {{61, 0}, {1759, 0}}})},
        // A leaf count below one has no pocket.
        {0, TateguFlagAmado, box},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " flags " << c.flags);
        EXPECT_EQ(List(0, c.variant, c.flags), c.expected);
    }
    // A fixed window of variant 1 is the wall box, whatever its options.
    EXPECT_EQ(List(12, 1, TateguFlagAmado | TateguFlagKousi), box);
}

// Only the number of points is checked here. The options add fixed amounts: shoji variant 4 has 20
// points, and 20 + 3 for the pocket + 6 for the lattice gives 29. Type 14 grows from 8 to 14 by
// the same 6, while shoji variant 0 gets no pocket and stays at 6.
TEST(SymbolPoints, CountsByTypeVariantAndOptions) {
    struct Case {
        int16_t type, variant, flags;
        size_t count;
    };
    const Case cases[] = {
        // Sliding doors and entrance sliding doors alike.
        {8, 1, 0, 13},
        {8, 2, 0, 10},
        {8, 3, 0, 14},
        {8, 4, 0, 18},
        {8, 5, 0, 18},
        {8, 6, 0, 21},
        {8, 7, 0, 11},
        {8, 8, 0, 14},
        {4, 4, 0, 18},
        {8, 9, 0, 0},
        {8, 0, 0, 0},
        // Shoji: body, face line, divisions, leaves; options before them.
        {1, 1, 0, 6},
        {1, 2, 0, 12},
        {1, 4, 0, 20},
        {1, 8, 0, 20},
        {1, 4, TateguFlagAmado | TateguFlagKousi, 29},
        {1, 8, TateguFlagAmado | TateguFlagKousi, 29},
        {1, 0, TateguFlagAmado, 6},
        // Bay windows.
        {2, 1, 0, 5},
        {2, 2, 0, 8},
        {2, 3, 0, 6},
        {2, 4, 0, 9},
        {2, 8, 0, 16},
        {2, 9, 0, 0},
        {3, 1, 0, 8},
        // Swing doors.
        {6, 1, 0, 6},
        {6, 2, 0, 6},
        {5, 8, 0, 6},
        {5, 2, 0, 7},
        {7, 5, 0, 7},
        {7, 6, 0, 4},
        // Folding doors.
        {9, 1, 0, 7},
        {9, 2, 0, 10},
        {9, 3, 0, 12},
        {9, 4, 0, 14},
        {9, 5, 0, 6},
        {9, 6, 0, 4},
        // Shutter, fixed window, sash, jalousie, accordion.
        {10, 1, 0, 6},
        {12, 2, 0, 5},
        {12, 3, 0, 6},
        {14, 1, 0, 8},
        {14, 1, TateguFlagKousi, 14},
        {15, 1, 0, 10},
        {13, 1, 0, 14},
        {13, 2, 0, 14},
        {13, 5, 0, 10},
        {13, 6, 0, 10},
        {13, 3, 0, 4},
        {13, 4, 0, 4},
        {13, 7, 0, 4},
        {13, 8, 0, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(List(c.type, c.variant, c.flags).size(), c.count)
            << "type " << c.type << " variant " << c.variant << " flags " << c.flags;
    }
}

// Variants 1 and 3 keep the inset of 61 at both ends. Variant 4 uses the half wall of 60, so it
// ends at 1820 - 60 = 1760, and variants 5 to 8 run past the second end point to 1820 + 60 = 1880.
TEST(SymbolPoints, OpeningsRunFromTheirInsetsOrPastTheSecondEndPoint) {
    struct Case {
        int16_t variant;
        int32_t u0, u1;
    };
    for (const Case c : {Case{1, 61, 1759}, Case{3, 61, 1759}, Case{4, 60, 1760}, Case{5, 60, 1880},
                         Case{6, 60, 1880}, Case{7, 60, 1880}, Case{8, 60, 1880}}) {
        SCOPED_TRACE(c.variant);
        EXPECT_EQ(List(11, c.variant), (Points{{c.u0, -60}, {c.u0, 60}, {c.u1, 60}, {c.u1, -60}}));
    }
}

TEST(SymbolPoints, MirroredSidesTurnTheSameLocalPoints) {
    // Side 2 turns both ways: the pocket lies beyond the first end point, on the other face.
    const Points turned = List(0, 2, TateguFlagAmado, 2);
    // Four box points, three pocket points and two for the division. The size is asserted first
    // because the indexes below would otherwise read past the end.
    ASSERT_EQ(turned.size(), 9U);
    // The local point (2730, 60) turns to 1820 - 2730 = -910 along the wall and -60 across it. In
    // the same way the pocket's last point, (1759, 140), becomes (61, -140).
    EXPECT_EQ(turned[4], (model::Point{-910, -60}));
    EXPECT_EQ(turned[6], (model::Point{61, -140}));
}

// The ranges run past the valid types, variants and sides on purpose, so the limit also has to
// hold for symbols the palette does not offer.
TEST(SymbolPoints, NoListHoldsMoreThanThirtyOnePoints) {
    for (int16_t type = -1; type <= 17; ++type)
        for (int16_t variant = -2; variant <= 10; ++variant)
            for (const int16_t flags : {0, 2, 18, 32, 34, 63})
                for (int16_t side = 0; side <= 4; ++side) {
                    const size_t n =
                        fittings::MakeTateguSymbolPoints({}, Symbol(type, variant, flags, side)).size();
                    EXPECT_LE(n, 31U) << type << " " << variant << " " << flags << " " << side;
                }
}

// Keeps every stroke's figure.
class FigureDevice final : public platform::CanvasDevice {
  public:
    platform::DeviceKind Kind() const override { return platform::DeviceKind::Picture; }
    QSize PixelSize() const override { return {4000, 3000}; }
    QPointF Dpi() const override { return {96, 96}; }
    // The bounding box is that of the path's centre line and leaves out the pen's thickness. The
    // width is therefore kept beside it, for the test to add later.
    void StrokePath(const QPainterPath& path, const platform::Pen& pen, float, platform::RasterOp) override {
        strokes.push_back({path.boundingRect(), pen.width});
    }
    // Fills, text and images are dropped, so the extent is checked against strokes alone.
    void FillPath(const QPainterPath&, const platform::Brush&, platform::BkMode, platform::Color,
                  platform::RasterOp) override {}
    void DrawText(const platform::TextRun&, platform::RasterOp) override {}
    void DrawImage(const platform::ImageBlit&) override {}
    void SetClip(const std::optional<QPainterPath>&) override {}
    void Clear(platform::Color) override {}

    struct Stroke {
        QRectF box;
        int32_t width;
    };
    std::vector<Stroke> strokes;
};

// At zoom 1 one device unit is one plan unit, so the recorded strokes can be compared directly
// with the listed points. A stroke outside the box means that the drawing reaches further than the
// list says, and the two must be changed together.
TEST(SymbolPoints, EveryStrokeAtScaleOneLiesInTheListsBoxGrownByThePen) {
    for (int16_t type = 0; type <= 15; ++type)
        for (int16_t variant = 1; variant <= 8; ++variant)
            for (const int16_t flags : {0, 2, 18, 32})
                for (int16_t side = 0; side <= 3; ++side) {
                    FigureDevice device;
                    platform::Canvas canvas(device);
                    // The free drawing function is called directly below, so the context needs no
                    // real painters.
                    planview::NoPainters none;
                    planview::DrawContext ctx(canvas, none);
                    ctx.ZoomX = ctx.ZoomY = 1;
                    // The ends lie 1820 apart, the length used for the point lists above, but are
                    // moved away from the origin.
                    const planview::TateguSymbol symbol =
                        Symbol(type, variant, flags, side, {1500, 1000}, {3320, 1000});
                    fittings::DrawTateguSymbol(ctx, symbol, 0);
                    const Points listed = fittings::MakeTateguSymbolPoints({}, symbol);
                    // A combination that strokes nothing has no extent to hold, and its list may
                    // be empty.
                    if (device.strokes.empty()) continue;
                    // The searches below dereference what they find, and in an empty list that
                    // would be the end iterator.
                    ASSERT_FALSE(listed.empty()) << type << "/" << variant;
                    const auto [minX, maxX] = std::minmax_element(listed.begin(), listed.end(),
                                                                  [](auto a, auto b) { return a.x < b.x; });
                    const auto [minY, maxY] = std::minmax_element(listed.begin(), listed.end(),
                                                                  [](auto a, auto b) { return a.y < b.y; });
                    const QRectF box(QPointF(minX->x, minY->y), QPointF(maxX->x, maxY->y));
                    for (const auto& s : device.strokes) {
                        // The margin is the full pen width plus one unit for rounding: a pen of
                        // width 1 may reach 2 units outside the listed box on each side.
                        const double grow = s.width + 1.0;
                        const QRectF grown = box.adjusted(-grow, -grow, grow, grow);
                        EXPECT_TRUE(s.box.left() >= grown.left() && s.box.right() <= grown.right() &&
                                    s.box.top() >= grown.top() && s.box.bottom() <= grown.bottom())
                            << "type " << type << " variant " << variant << " flags " << flags << " side "
                            << side << ": stroke " << s.box.left() << "," << s.box.top() << " "
                            << s.box.right() << "," << s.box.bottom() << " list " << box.left() << ","
                            << box.top() << " " << box.right() << "," << box.bottom();
                    }
                }
}

}  // namespace
