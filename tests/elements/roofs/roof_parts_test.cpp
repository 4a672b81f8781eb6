// Dormers, chimneys and roof windows: their plan symbols, their link to the face under them across a
// rebuild, and the faces their 3-D builders hand the scene store.
#include <gtest/gtest.h>

#include <QImage>

#include "elements/roofs/roof_3d.h"
#include "elements/roofs/roof_attachments.h"
#include "elements/roofs/roof_symbols.h"
#include "elements/stairs/recording_scene.h"
#include "elements/stairs/scene_listing.h"
#include "model/records/kind_records.h"
#include "planview/draw_context.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_painter.h"
#include "roof_rebuild_fixture.h"
#include "roofs_fixture.h"

namespace {

using model::Point;
using model::ScenePoint;
using stairs_testing::RecordingScene;

// The two slopes have different units: Koubai is the dormer's own rise in ten, while YaneKoubai is
// the rise of the roof beneath as a plain ratio, 0.4 for the same pitch.
model::DoumaRecord Douma(int32_t width, int32_t height, float slope, float rise) {
    model::DoumaRecord r;
    r.Width = width;
    r.Height = height;
    r.Koubai = slope;
    r.YaneKoubai = rise;
    return r;
}

// The ridge rises 0.4 · 910 = 364 above the wall tops. Dividing heights by the roof's rise gives
// the depths: the wall top meets the roof at 910 / 0.4 = 2275 and the ridge at 1274 / 0.4 = 3185.
// With no walls the ridge alone reaches 364 / 0.4 = 910. A rise of 0 would mean a division by
// zero, so there the heights 910 and 1274 serve as depths directly.
TEST(RoofSymbols, DormerReachesTheRoofWhereRidgeAndWallTopsMeetIt) {
    const auto halves = roofs::DoumaOutlines(Douma(1820, 910, 4, 0.4f));
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0], (roofs::YaneOutline{{0, 0}, {0, 2275}, {910, 3185}, {910, 0}}));
    EXPECT_EQ(halves[1], (roofs::YaneOutline{{910, 0}, {910, 3185}, {1820, 2275}, {1820, 0}}));
    // Without side walls two triangles; on a flat face the depths are not divided.
    const auto bump = roofs::DoumaOutlines(Douma(1820, 0, 4, 0.4f));
    EXPECT_EQ(bump[0], (roofs::YaneOutline{{0, 0}, {910, 910}, {910, 0}}));
    const auto flat = roofs::DoumaOutlines(Douma(1820, 910, 4, 0));
    EXPECT_EQ(flat[0], (roofs::YaneOutline{{0, 0}, {0, 910}, {910, 1274}, {910, 0}}));
}

TEST(RoofSymbols, ChimneyFlueAndSkylightDepth) {
    struct Case {
        int32_t size, inset;
    };
    // The flue is inset by a quarter of the size, and halves go to the even number: 602 / 4 =
    // 150.5 gives 150, and 606 / 4 = 151.5 gives 152. The 3-D builder cuts the fraction off
    // instead, so the 606 case differs there.
    for (const Case c : {Case{602, 150}, Case{606, 152}, Case{600, 150}}) {
        model::EntotuRecord r;
        r.Size = c.size;
        const auto squares = roofs::EntotuOutlines(r);
        EXPECT_EQ(squares[1][0], (Point{c.inset, c.inset})) << c.size;
        EXPECT_EQ(squares[1][2], (Point{c.size - c.inset, c.size - c.inset})) << c.size;
    }
    model::RoofWindowRecord w;
    w.Width = 910;
    w.Height = 1820;
    w.YaneKoubai = 0.4f;
    // The window's height is measured along the slope, so its depth in plan is shorter: 1820 /
    // √1.16 = 1690.
    EXPECT_EQ(roofs::RoofWindOutline(w), (roofs::YaneOutline{{0, 0}, {0, 1690}, {910, 1690}, {910, 0}}));
}

// Previews are removed by drawing them again in XOR, which works only if both passes touch exactly
// the same pixels. A pixel hit an odd number of times in one pass is still restored by the second.
TEST(RoofSymbols, EachSymbolDrawnTwiceInXorLeavesTheImage) {
    platform::ImageCanvas canvas(QSize(300, 200));
    planview::NoPainters none;
    roofs::RoofPainters painters(none);
    planview::DrawContext ctx(canvas, painters);
    // 2.5 mm per pixel: a real scale, not a truncated one.
    ctx.ZoomX = ctx.ZoomY = 2.5;
    canvas.SetScaleMode(platform::ScaleUnits::Pixels);
    canvas.SelectBrush(platform::CreateSolidBrush(0xC0E0F0));
    // The filled rectangle and the diagonal give the symbols several colours to cross, so
    // restoring is not tested on a blank image alone.
    canvas.Rectangle(20, 20, 280, 180);
    canvas.MoveToEx(0, 0);
    canvas.LineTo(300, 200);
    // The background is complete and copied before the mode changes to XOR; later drawing on the
    // canvas must not alter this reference.
    const QImage before = canvas.Image().copy();
    canvas.SetDrawMode(platform::RasterOp::XorPen);
    model::EntotuRecord chimney;
    chimney.Size = 602;
    model::RoofWindowRecord window;
    window.Width = 910;
    window.Height = 1820;
    window.YaneKoubai = 0.4f;
    // One base line is level and the other slanted, so rounding along a rotated symbol is covered
    // too.
    for (const auto& [p, q] :
         {std::pair{Point{100, 100}, Point{1920, 100}}, std::pair{Point{200, 50}, Point{1500, 900}}}) {
        for (int pass = 0; pass < 2; ++pass)
            painters.DrawDouma(ctx, p, q, Douma(1820, 910, 4, 0.4f), 0xFFFFFF);
        EXPECT_TRUE(canvas.Image() == before) << "dormer";
        for (int pass = 0; pass < 2; ++pass) painters.DrawEntotu(ctx, p, q, chimney, 0xFFFFFF);
        EXPECT_TRUE(canvas.Image() == before) << "chimney";
        for (int pass = 0; pass < 2; ++pass) painters.DrawRoofWind(ctx, p, q, window, 0xFFFFFF);
        EXPECT_TRUE(canvas.Image() == before) << "roof window";
    }
    // Drawn once it shows; a zero-length part draws nothing.
    painters.DrawEntotu(ctx, {100, 100}, {700, 100}, chimney, 0xFFFFFF);
    // Without this check a painter that drew nothing would pass all the double-draw comparisons
    // above.
    EXPECT_FALSE(canvas.Image() == before);
    const QImage drawn = canvas.Image().copy();
    // Equal end points give the symbol no direction. The chimney drawn just before is still
    // visible, so the comparison is with that image and not with the background.
    painters.DrawDouma(ctx, {100, 100}, {100, 100}, Douma(1820, 910, 4, 0.4f), 0xFFFFFF);
    EXPECT_TRUE(canvas.Image() == drawn);
}

// A one-storey hip roof over the rectangle, and parts placed on it.
struct PartsFixture : roofs_testing::RebuildFixture {
    // The roof has to exist before parts are placed and linked. EXPECT is used because an ASSERT
    // macro cannot return from a constructor.
    PartsFixture() {
        Room(model::kFloor1, roofs_testing::RectR());
        EXPECT_TRUE(Remake().ok());
    }
    // Creates the element and a record of its kind, then joins them through KindIndex. A kind
    // other than dormer or chimney gets a roof window record. The part is not linked to a face
    // here, so tests of dormers and windows on the roof call LinkDoumaRoofWindToYane before they
    // build.
    model::ElementIndex Part(model::ElementKind kind, Point p, Point q) {
        const auto e = model_testing::AddElement(plan, model::LayerYaneParts, kind, {p, q}, 1);
        model::RecordIndex r;
        if (kind == model::KindDouma) {
            r = model::NewDoumaRecord(plan);
            plan.records.DoumaRecords[r] = Douma(1820, 910, 4, 0);
        } else if (kind == model::KindEntotu) {
            r = model::NewEntotuRecord(plan);
            plan.records.EntotuRecords[r].Size = 602;
            plan.records.EntotuRecords[r].Height = 8000;
        } else {
            r = model::NewRoofWindowRecord(plan);
            plan.records.RoofWindowRecords[r].Width = 910;
            plan.records.RoofWindowRecords[r].Height = 1820;
        }
        plan.elements.At(e).KindIndex = r;
        return e;
    }
    const model::DoumaRecord& DoumaOf(model::ElementIndex e) const {
        return plan.records.DoumaRecords[plan.elements.At(e).KindIndex];
    }
    RecordingScene scene;
    // The switch matters for chimneys: when off, the box stands from height 0 wherever it is; when
    // on, a chimney with no roof under it is not built.
    roofs::Roof3DEnv Env(bool abo = false) { return {scene, abo}; }
};

TEST(RoofParts, ADormerOnTheRoofGetsSixKeyedPlanesWithTheFrontsChild) {
    PartsFixture f;
    const auto dormer = f.Part(model::KindDouma, {3000, 0}, {4820, 0});
    roofs::LinkDoumaRoofWindToYane(f.plan);
    // The build below relies on this link, so the test stops here if no face was found. Linking
    // also copies the face's rise of 0.4 over the 0 that the part started with.
    ASSERT_NE(f.DoumaOf(dormer).YaneFace, -1);
    EXPECT_FLOAT_EQ(f.DoumaOf(dormer).YaneKoubai, 0.4f);
    roofs::MakeDouma3D(f.plan, f.Env(), dormer);
    ASSERT_EQ(f.scene.faces.size(), 6u);
    const std::vector<int16_t> kinds{18, 15, 18, 15, 18, 18};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(f.scene.faces[i].kind, kinds[i]) << i;
        EXPECT_EQ(f.scene.faces[i].serial, static_cast<int32_t>(i));
        EXPECT_EQ(f.scene.faces[i].source, dormer);
        EXPECT_EQ(f.scene.faces[i].fit, kinds[i] == 15 ? "scale 8 8" : "fitV 3000") << i;
    }
    // The front is plane 4, and plane 5 hangs on it as its child. The parent is given by serial,
    // so inserting or dropping a plane before the front shifts both numbers.
    EXPECT_EQ(f.scene.faces[5].parent, 4);
    EXPECT_EQ(f.scene.faces[4].parent, -1);
    // Left roof slope P5, P6, P9, P8: the ridge f = 364 above the wall tops reaches h = 3185 into the
    // roof, the wall top e = 2275.
    const auto& slope = f.scene.faces[1].points;
    // The first point lies on the wall top, 910 above the dormer's base, so subtracting 910
    // recovers the base height. One roof thickness of 200 square to the slope measures 200 · √1.16
    // = 215.4 vertically; the tolerance of 1 absorbs the rounding.
    const int32_t z0 = slope[0].height - 910;
    EXPECT_EQ(slope[0], (ScenePoint{3000, z0 + 910, 0}));
    EXPECT_EQ(slope[1], (ScenePoint{3000, z0 + 910, 2275}));
    EXPECT_EQ(slope[2], (ScenePoint{3910, z0 + 1274, 3185}));
    EXPECT_EQ(slope[3], (ScenePoint{3910, z0 + 1274, 0}));
    // The base stands one roof thickness square to the slope above the face at the front's middle.
    EXPECT_NEAR(
        z0,
        200 * std::sqrt(1.16) +
            roofs::GetYanePointHeight(f.plan, model::ElementIndex{f.DoumaOf(dormer).YaneFace}, {3910, 0}),
        1);
}

TEST(RoofParts, ADormerWithoutWallsGetsFourPlanes) {
    PartsFixture f;
    const auto dormer = f.Part(model::KindDouma, {3000, 0}, {4820, 0});
    // Part gives the dormer walls 910 high, so the height is cleared before linking and building.
    // The two side walls drop out, which leaves two slopes, the front and its child; the child's
    // parent moves from 4 to 2.
    f.plan.records.DoumaRecords[f.plan.elements.At(dormer).KindIndex].Height = 0;
    roofs::LinkDoumaRoofWindToYane(f.plan);
    roofs::MakeDouma3D(f.plan, f.Env(), dormer);
    ASSERT_EQ(f.scene.faces.size(), 4u);
    const std::vector<int16_t> kinds{15, 15, 18, 18};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(f.scene.faces[i].kind, kinds[i]) << i;
    EXPECT_EQ(f.scene.faces[3].parent, 2);
}

// Here the quarter is cut to a whole number: 606 / 4 = 151.5 gives 151, so the flue's first corner
// is (3151, 8000, 1151). The record's height is the absolute level of the top, not a height above
// the roof. The flue is a child of the top, plane 4, and gets no texture fit.
TEST(RoofParts, ChimneyFlueInsetAndTopChild) {
    for (const auto& [size, inset] : {std::pair{602, 150}, std::pair{606, 151}}) {
        PartsFixture f;
        const auto chimney = f.Part(model::KindEntotu, {3000, 1000}, {4000, 1000});
        f.plan.records.EntotuRecords[f.plan.elements.At(chimney).KindIndex].Size = size;
        roofs::MakeEntotu3D(f.plan, f.Env(), chimney);
        ASSERT_EQ(f.scene.faces.size(), 6u);
        EXPECT_EQ(f.scene.faces[5].points[0], (ScenePoint{3000 + inset, 8000, 1000 + inset})) << size;
        EXPECT_EQ(f.scene.faces[5].parent, 4);
        EXPECT_EQ(f.scene.faces[5].fit, "");
        EXPECT_EQ(f.scene.faces[0].points[2].height, 0) << "without the switch the box stands from 0";
    }
}

// All three parts lie far outside the rectangle. The rebuild must keep their elements and records
// but mark the dormer and the window as unlinked, with face -1 and, for the dormer, a rise of 0.
TEST(RoofParts, PartsOffTheRoofSurviveTheRebuildUnlinkedAndBuildNothing) {
    PartsFixture f;
    const auto dormer = f.Part(model::KindDouma, {20000, 20000}, {21820, 20000});
    const auto window = f.Part(model::KindRoofWindow, {20000, 0}, {20910, 0});
    const auto chimney = f.Part(model::KindEntotu, {20000, 0}, {20600, 0});
    ASSERT_TRUE(f.Remake().ok());
    ASSERT_TRUE(f.plan.elements.At(dormer).Kind() == model::KindDouma);
    EXPECT_EQ(f.DoumaOf(dormer).YaneFace, -1);
    EXPECT_EQ(f.DoumaOf(dormer).YaneKoubai, 0.0f);
    EXPECT_EQ(f.plan.records.RoofWindowRecords[f.plan.elements.At(window).KindIndex].YaneFace, -1);
    roofs::MakeYaneParts3D(f.plan, f.Env(true));
    EXPECT_TRUE(f.scene.faces.empty()) << "with the switch a chimney off the roof is not built either";
    // The same chimney gives its six planes once the switch is off, so it was the switch that held
    // it back and not a lost record.
    roofs::MakeEntotu3D(f.plan, f.Env(false), chimney);
    EXPECT_EQ(f.scene.faces.size(), 6u);
}

// The window is a single plane lying in the slope. Its run of 1690 and rise of 0.4 · 1690 = 676
// give a slope length of about 1820, the record's height, which is also what the texture is fitted
// to.
TEST(RoofParts, ARoofWindowLiesInTheSlopeAsAPaneOfItsFace) {
    PartsFixture f;
    const auto window = f.Part(model::KindRoofWindow, {3000, 0}, {3910, 0});
    roofs::LinkDoumaRoofWindToYane(f.plan);
    roofs::MakeRoofWind3D(f.plan, f.Env(), window);
    ASSERT_EQ(f.scene.faces.size(), 1u);
    const auto& pane = f.scene.faces[0];
    EXPECT_EQ(pane.kind, 20);
    EXPECT_EQ(pane.flags, 0x10);
    EXPECT_EQ(pane.fit, "fitUV 910 1820");
    // (P3, P0, P1, P2): depth 1690, rise 676.
    EXPECT_EQ(pane.points[2].y - pane.points[1].y, 1690);
    EXPECT_EQ(pane.points[2].height - pane.points[1].height, 676);
}

// One plan is built twice by the same function, first into the recorder and then into the real
// store, and the two results are compared. The parts must not be changed or linked again between
// the builds.
TEST(RoofParts, TheSceneStoreHoldsTheFacesTheRecordingListsAfterTheSameBuild) {
    PartsFixture f;
    f.Part(model::KindDouma, {3000, 0}, {4820, 0});
    f.Part(model::KindEntotu, {6000, 1500}, {6602, 1500});
    f.Part(model::KindRoofWindow, {8000, 0}, {8910, 0});
    roofs::LinkDoumaRoofWindToYane(f.plan);
    roofs::MakeYaneParts3D(f.plan, f.Env());
    // No single part gives more than six planes, so a count above six shows that at least two
    // parts were built and that the comparison is not made on an almost empty scene.
    ASSERT_GT(f.scene.faces.size(), 6u);
    stairs_testing::NameSurfaceTexturesBySlot(f.plan);
    threed::Scene scene(f.plan);
    stairs_testing::SlotNumberTextures textures;
    threed::SceneBuilds builds(scene, textures);
    roofs::MakeYaneParts3D(f.plan, {builds, false});
    stairs_testing::ExpectSceneHolds(scene, f.scene);
}

}  // namespace
