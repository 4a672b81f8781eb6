// Site triangles: the apex from three lengths on the clicked side, the positive orientation, the base
// as the longest side with its height line, the locked group, the outline marking and the area table.
#include "sheet/documents/site_triangles.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "sheet/documents/site_figures.h"
#include "site_fixture.h"

namespace {

using site_testing::SiteFixture;

// One call of MakeTriangle and what it must leave behind. The lengths run P0-P1, P0-P2, P1-P2,
// while the sides are drawn P0-P1, P1-P2, P2-P0, so the member number of the base is not the index
// of its length.
struct TriangleCase {
    const char* name;
    // Only the half-plane of this point counts, not its distance: (1000, 1000) leads to an apex at
    // (0, 4000).
    model::Point side;
    std::array<float, 3> lengths;
    model::Point p0, p1, p2;
    // The lengths after the call. When P0 and P1 change places the second and third lengths must
    // do so too, or each would belong to the other side.
    std::array<float, 3> stored;
    // The base as its member (1 P0-P1, 2 P1-P2, 3 P2-P0) and the height line.
    int base;
    // The height runs from the corner opposite the base to its foot. In "below" the corner is (0,
    // 0), the base 5000 long, the height 3000 x 4000 / 5000 = 2400 and the foot (1920, 1440).
    model::Point heightFrom, heightTo;
};

// "above" puts the apex at negative y, so P0 and P1 are exchanged to keep the cross product of
// P1-P0 and P2-P0 positive. The last two cases settle ties for the longest side: the later length
// wins. With three equal sides that is P1-P2, with L0 = L1 it is P2-P0. In the last case the apex
// x is (3000² + 3000² - 2000²) / 6000 = 2333.
const TriangleCase kTriangles[] = {
    {"below",
     {1000, 1000},
     {3000, 4000, 5000},
     {0, 0},
     {3000, 0},
     {0, 4000},
     {3000, 4000, 5000},
     2,
     {0, 0},
     {1920, 1440}},
    {"above",
     {1000, -1000},
     {3000, 4000, 5000},
     {3000, 0},
     {0, 0},
     {0, -4000},
     {3000, 5000, 4000},
     3,
     {0, 0},
     {1920, -1440}},
    {"equal sides",
     {1500, 1000},
     {3000, 3000, 3000},
     {0, 0},
     {3000, 0},
     {1500, 2598},
     {3000, 3000, 3000},
     2,
     {0, 0},
     {2250, 1299}},
    {"L0 = L1 > L2",
     {1500, 1000},
     {3000, 3000, 2000},
     {0, 0},
     {3000, 0},
     {2333, 1886},
     {3000, 3000, 2000},
     3,
     {3000, 0},
     {1814, 1467}},
};

TEST(MakeTriangle, ApexOrientationBaseAndHeight) {
    for (const TriangleCase& c : kTriangles) {
        SCOPED_TRACE(c.name);
        SiteFixture f;
        // Points and lengths are both input and output: the third point goes in as the clicked
        // side and comes back as the apex, so each case needs its own copies.
        std::vector<model::Point> points{{0, 0}, {3000, 0}, c.side};
        std::array<float, 3> lengths = c.lengths;
        ASSERT_TRUE(sheet::MakeTriangle(f.plan.sheet, points, lengths));
        EXPECT_EQ(points[0], c.p0);
        EXPECT_EQ(points[1], c.p1);
        EXPECT_EQ(points[2], c.p2);
        EXPECT_EQ(lengths, c.stored);
        const std::vector<SiteFixture::Entry> e = f.Entries();
        // Six entries in a fixed order: the group, three sides, the height line and a reference to
        // the base. The checks below index them by that order, hence the ASSERT.
        ASSERT_EQ(e.size(), 6u);
        EXPECT_EQ(e[0].op.OpCode, model::SheetOpGroup);
        // The group's index holds the number of entries that follow it and belong to it, five
        // here.
        EXPECT_EQ(e[0].op.EntityIndex, 5);
        EXPECT_EQ(e[0].op.AttrCode, sheet::SiteAttrTriangle);
        EXPECT_NE(e[0].op.OpFlags & model::kSheetOpLocked, 0);
        EXPECT_EQ(e[1].line.P1, c.p0);
        EXPECT_EQ(e[1].line.P2, c.p1);
        // Each side starts where the one before it ends, so the end points alone show that the
        // outline closes on P0.
        EXPECT_EQ(e[2].line.P2, c.p2);
        EXPECT_EQ(e[3].line.P2, c.p0);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(e[static_cast<size_t>(i)].line.Sensyu, 0);
        EXPECT_EQ(e[4].op.AttrCode, sheet::SiteAttrHeight);
        EXPECT_EQ(e[4].line.Sensyu, 2);
        EXPECT_EQ(e[4].line.P1, c.heightFrom);
        EXPECT_EQ(e[4].line.P2, c.heightTo);
        EXPECT_EQ(e[5].op.AttrCode, sheet::SiteAttrBase);
        EXPECT_NE(e[5].op.OpFlags & model::kSheetOpReference, 0);
        // The base entry has no line of its own; it names the record of the side that serves as
        // base. LineCodes leaves references out, which is why it gives four codes and not five.
        EXPECT_EQ(e[5].op.EntityIndex, e[static_cast<size_t>(c.base)].op.EntityIndex);
        // One triangle alone: every side is on the outline.
        EXPECT_EQ(f.LineCodes(), (std::vector<int16_t>{2, 2, 2, 3}));
    }
}

// Three ways to fail: 1 + 2 is shorter than 4, 1000 + 2000 only equals 3000 and gives a flat
// figure, and a first length of 0 puts P1 on P0. A refusal must leave the layer empty, with no
// half-made group.
TEST(MakeTriangle, LengthsThatMakeNoTriangleAddNothing) {
    for (const std::array<float, 3> lengths :
         {std::array<float, 3>{1, 2, 4}, std::array<float, 3>{3000, 1000, 2000},
          std::array<float, 3>{0, 1, 1}}) {
        SiteFixture f;
        EXPECT_FALSE(f.Triangle({0, 0}, {static_cast<int32_t>(lengths[0]), 0}, {0, 100}, lengths));
        EXPECT_TRUE(f.Entries().empty());
    }
}

// Code 1 is a side shared by two triangles, 2 a side on the outline and 3 the height line. The
// shift moves the second base in x and in y, so at 4 its ends are 5.66 twips away in a straight
// line and still match; at 5 they no longer do.
TEST(MarkShikichiOutline, SharedSidesAreInnerWithinFourTwips) {
    struct Case {
        int32_t shift;
        std::vector<int16_t> codes;
    };
    for (const Case& c : {Case{0, {1, 2, 2, 3, 1, 2, 2, 3}}, Case{4, {1, 2, 2, 3, 1, 2, 2, 3}},
                          Case{5, {2, 2, 2, 3, 2, 2, 2, 3}}}) {
        SCOPED_TRACE(c.shift);
        SiteFixture f;
        // The apex falls at (1500, 2598), so the space at negative y stays free for the second
        // triangle.
        ASSERT_TRUE(f.Triangle({0, 0}, {3000, 0}, {0, 1000}, {3000, 3000, 3000}));
        // The second triangle on the first one's base P0-P1, taken backwards, its ends moved.
        ASSERT_TRUE(f.Triangle({3000 + c.shift, c.shift}, {c.shift, c.shift}, {1500, 0}, {3000, 3000, 3000}));
        // Nothing here asks for the marking: adding the second triangle also changes the first
        // one's base from 2 to 1.
        EXPECT_EQ(f.LineCodes(), c.codes);
    }
}

// The total is 50.0000 + 37.3086 = 87.3086, its half 43.6543, and the area keeps two places of
// that.
TEST(KyuusekiHyou, RowsTotalsAndLandArea) {
    const std::string text = sheet::KyuusekiHyouText({{10.0f, 5.0f}, {8.82f, 4.23f}});
    EXPECT_EQ(text,
              "求積\r\n\r\n"
              " 10.00 x  5.00 =    50.0000\r\n"
              "  8.82 x  4.23 =    37.3086\r\n"
              "                計 87.3086\r\n"
              "             1/2 = 43.6543\r\n\r\n"
              "             地積  43.65 ㎡\r\n");
    // Without triangles the sheet still has its heading and its totals, all zero.
    EXPECT_EQ(sheet::KyuusekiHyouText({}),
              "求積\r\n\r\n                計 0.0000\r\n             1/2 = 0.0000\r\n\r\n             地積  "
              "0.00 ㎡\r\n");
}

// The factors have six places and the product ten. 1200.00 takes seven and 120000.0000 eleven, so
// the columns shift but no digit is lost.
TEST(KyuusekiHyou, WideNumbersArePrintedWhole) {
    const std::string text = sheet::KyuusekiHyouText({{1200.0f, 100.0f}});
    EXPECT_NE(text.find("1200.00 x100.00 = 120000.0000\r\n"), std::string::npos) << text;
}

TEST(KyuusekiHyou, LandAreaIsRoundedDown) {
    // 2 x 25.0099 = 50.0198: the half prints 25.0099, the area 25.00.
    const std::string text = sheet::KyuusekiHyouText({{50.0198f, 1.0f}});
    // Rounding to the nearest hundredth would give 25.01 here.
    EXPECT_NE(text.find("1/2 = 25.0099"), std::string::npos) << text;
    EXPECT_NE(text.find("地積  25.00 ㎡"), std::string::npos) << text;
    // A half-sum held as a single just below its printed value keeps that value: 2.30 x 1.00 halves to
    // 1.1499999 as a single, printed 1.1500, and the area is 1.15, not 1.14.
    const std::string near = sheet::KyuusekiHyouText({{2.30f, 1.0f}});
    EXPECT_NE(near.find("1/2 = 1.1500"), std::string::npos) << near;
    EXPECT_NE(near.find("地積  1.15 ㎡"), std::string::npos) << near;
}

// Gives every text the same size, so the expected corner does not depend on the fonts installed.
class FixedSurface : public sheet::SheetTextSurface {
  public:
    // The fractions lie on both sides of a half to show rounding: 1234.4 becomes 1234 and 567.6
    // becomes 568.
    sheet::SheetTextExtent MeasureText(std::string_view) const override { return {1234.4f, 567.6f}; }
};

TEST(KyuusekiHyou, TheTriangleAboveOnAHundredthPage) {
    SiteFixture f;
    ASSERT_TRUE(f.Triangle({0, 0}, {3000, 0}, {1000, 1000}, {3000, 4000, 5000}));
    const std::vector<sheet::SiteTriangleSize> sizes = sheet::SiteTriangleSizes(f.plan.sheet, 0.01f);
    ASSERT_EQ(sizes.size(), 1u);
    // 5000 twips are 88.19 mm on paper, 8.819 m at 1/100, and the height of 2400 twips is 4.233 m.
    // Both are rounded to two places before they are multiplied: 8.82 x 4.23 = 37.3086, where the
    // unrounded sizes would give about 37.34.
    EXPECT_FLOAT_EQ(sizes[0].base, 8.82f);
    EXPECT_FLOAT_EQ(sizes[0].height, 4.23f);
    const model::SheetEntryIndex text =
        sheet::MakeKyuusekiHyou(f.plan.sheet, sheet::SheetFont{"ＭＳ ゴシック", 9}, 0xFF, 1, FixedSurface());
    ASSERT_NE(text, model::kNoSheetEntry);
    // The call returns a layer entry, which has to be turned into the index of the text record.
    const model::SheetText& t =
        f.plan.sheet.SheetTexts.Records[static_cast<size_t>(sheet::GetSheetElementIndex(f.plan.sheet, text))];
    EXPECT_EQ(t.Text,
              "求積\r\n\r\n  8.82 x  4.23 =    37.3086\r\n                計 37.3086\r\n"
              "             1/2 = 18.6543\r\n\r\n             地積  18.65 ㎡\r\n");
    EXPECT_EQ(t.P1, (model::Point{0, 0}));
    EXPECT_EQ(t.P2, (model::Point{1234, 568}));
    EXPECT_EQ(t.Color, 0xFF);
    EXPECT_EQ(t.Align, 1);
}

TEST(GetShikichiMenseki, HalfTheBaseTimesHeight) {
    SiteFixture f;
    EXPECT_DOUBLE_EQ(sheet::GetShikichiMenseki(f.plan.sheet), 0.0);
    // A base of 10 m with legs of 7.0711 m at 1/100: the height is 5 m.
    const float base = 10000 * 0.01f * 1440 / 25.4f;
    // Legs of 7.0711 m over half a base of 5 m give a height of √(50 - 25) = 5 m.
    const float leg = 7071.0678f * 0.01f * 1440 / 25.4f;
    ASSERT_TRUE(
        f.Triangle({0, 0}, {static_cast<int32_t>(std::nearbyint(base)), 0}, {100, 100}, {base, leg, leg}));
    const std::vector<sheet::SiteTriangleSize> sizes = sheet::SiteTriangleSizes(f.plan.sheet, 0.01f);
    ASSERT_EQ(sizes.size(), 1u);
    // The base is about 5669.29 twips but P1 lies on whole twips; rounding the size to centimetres
    // brings back an even 10 m.
    EXPECT_FLOAT_EQ(sizes[0].base, 10.0f);
    EXPECT_FLOAT_EQ(sizes[0].height, 5.0f);
    EXPECT_DOUBLE_EQ(sheet::GetShikichiMenseki(f.plan.sheet), 25.0);
    EXPECT_TRUE(sheet::HasShikichiOutline(f.plan.sheet));
}

TEST(GetShikichiMenseki, NoSitePageIsZero) {
    // A bare plan instead of SiteFixture, whose constructor would already set up the site book and
    // its layer.
    model::Plan plan;
    EXPECT_DOUBLE_EQ(sheet::GetShikichiMenseki(plan.sheet), 0.0);
    EXPECT_FALSE(sheet::HasShikichiOutline(plan.sheet));
    EXPECT_EQ(sheet::FindShikichiLayer(plan.sheet), model::kNoSheetLayer);
}

}  // namespace
