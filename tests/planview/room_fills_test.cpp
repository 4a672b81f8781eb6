// The wall band, line hatches and floor textures of a room, on the recording canvas; the composed
// floor picture of a metafile on a device that keeps the pictures it is given.
#include "planview/room_fills.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform/canvas_recording.h"
#include "room_fixture.h"
#include "support/scripted_prompt.h"

namespace {

using model::Point;
using planview_testing::AddRoom;
using planview_testing::PlanDraw;
using planview_testing::Rect;
using planview_testing::RoomSetup;
using planview_testing::SetZoom;

// One wall band to check: the zoom in plan millimetres a pixel, the room's flag, the draw style
// set on the canvas beforehand, and the pen the band must be stroked with.
struct BandCase {
    double zoom;
    int16_t flag;
    platform::LineStyle style;
    std::string pen;
};

TEST(DrawRoomOutline, BandIsTheOddPixelWidthOfTheWallThickness) {
    // The widths shrink from 13 pixels at zoom 10 to 5, 3 and at last 1 at zoom 300, and stay odd,
    // so the band has a middle pixel to lie on the wall line. Flag 0x80 gives one pixel at zoom
    // 27, where a plain room has 5. With the dotted style the pen is still solid but turns grey.
    const BandCase cases[] = {
        {27, 0, platform::LineStyle::Solid, "geometric solid square miter 5 0x000000"},
        {48, 0, platform::LineStyle::Solid, "geometric solid square miter 3 0x000000"},
        {300, 0, platform::LineStyle::Solid, "geometric solid square miter 1 0x000000"},
        {10, 0, platform::LineStyle::Dot, "geometric solid square miter 13 0xC8C8C8"},
        {27, 0x80, platform::LineStyle::Solid, "geometric solid square miter 1 0x000000"},
    };
    for (const BandCase& c : cases) {
        PlanDraw f;
        const auto e = AddRoom(f, {Rect(0, 0, 2700, 2700), 6, 0, c.flag});
        SetZoom(f, c.zoom);
        f.canvas.SetDrawStyle(c.style);
        f.canvas.ClearLog();
        DrawRoomOutline(f.ctx, f.plan, e);
        std::string missing;
        // The far side of the square in pixels, rounded: 2700 / 48 = 56.25 gives 56.
        const auto z = static_cast<int32_t>(2700 / c.zoom + 0.5);
        const std::string corner = "(" + std::to_string(z) + ",0)";
        // CloseFigure has to end the outline, so that the starting corner gets a miter join like
        // the other three. The band's pen comes after the path is built, and a plain cosmetic pen
        // is back at the end.
        EXPECT_TRUE(
            planview_testing::InOrder(f.Lines(),
                                      {"DrawMode 13", "BeginPath", "MoveToEx (0,0)",
                                       "PolylineTo " + corner + " (" + std::to_string(z) + "," +
                                           std::to_string(z) + ") (0," + std::to_string(z) + ")",
                                       "CloseFigure", "EndPath", "SetMiterLimit 2", "SelectPen " + c.pen,
                                       "StrokePath", "AbortPath", "SelectPen cosmetic solid 0x000000"},
                                      missing))
            << c.zoom << ": no \"" << missing << "\" in\n"
            << f.canvas.Text();
    }
}

// One hatch to check. The logged call holds a count of 2 for each segment, followed by the end
// points of the segments in pixels.
struct HatchCase {
    const char* what;
    std::vector<Point> room;
    int16_t code;
    std::string call;  // the whole poly-polyline, or its start when `prefix`
    bool prefix = false;
};

// At zoom 10 a plan millimetre is a tenth of a pixel, so the lattice of 200 mm falls on 20 pixels.
TEST(DrawRoomHatch, LinesOnTheLatticeOverTheBoundingBoxInOneCall) {
    // The first line is the low side divided by 200 and cut toward zero: -350 gives -1, so -200.
    // The last is the highest multiple of 200 that is at most 200 past the high side: 250 gives
    // 400, and -100 gives 0. For the diagonals t also runs on by the box height, 0 to 1000 + 600 +
    // 200, which makes ten lines. The grids add their families: 5 + 7 = 12 segments and 10 + 10 =
    // 20.
    const HatchCase cases[] = {
        {"horizontal lines at y = 0 to 800", Rect(0, 0, 1000, 600), 0,
         "PolyPolyline 2 2 2 2 2 (0,0) (100,0) (0,20) (100,20) (0,40) (100,40) (0,60) (100,60) (0,80) "
         "(100,80)"},
        {"vertical lines at x = 0 to 1200", Rect(0, 0, 1000, 600), 1,
         "PolyPolyline 2 2 2 2 2 2 2 (0,0) (0,60) (20,0) (20,60) (40,0) (40,60) (60,0) (60,60) (80,0) "
         "(80,60) "
         "(100,0) (100,60) (120,0) (120,60)"},
        {"minY -350 starts at -200", Rect(0, -350, 1000, 250), 0,
         "PolyPolyline 2 2 2 2 (0,-20) (100,-20) (0,0) (100,0) (0,20) (100,20) (0,40) (100,40)"},
        {"a box left of the origin starts toward zero", Rect(-350, 0, -100, 100), 1,
         "PolyPolyline 2 2 (-20,0) (-20,10) (0,0) (0,10)"},
        {"falling to the right: from (t - h, minY) to (t, maxY)", Rect(0, 0, 1000, 600), 2,
         "PolyPolyline 2 2 2 2 2 2 2 2 2 2 (-60,0) (0,60) (-40,0) (20,60)", true},
        {"rising to the right: from (t, minY) to (t - h, maxY)", Rect(0, 0, 1000, 600), 3,
         "PolyPolyline 2 2 2 2 2 2 2 2 2 2 (0,0) (-60,60) (20,0) (-40,60)", true},
        {"grid: the horizontal family, then the vertical, in one call", Rect(0, 0, 1000, 600), 4,
         "PolyPolyline 2 2 2 2 2 2 2 2 2 2 2 2 (0,0) (100,0)", true},
        {"diagonal grid: both diagonal families in one call", Rect(0, 0, 1000, 600), 5,
         "PolyPolyline 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 (-60,0) (0,60)", true},
    };
    for (const HatchCase& c : cases) {
        PlanDraw f;
        const auto e = AddRoom(f, {c.room});
        SetZoom(f, 10);
        DrawRoomHatch(f.ctx, f.plan, e, 0x123456, c.code);
        const auto calls = f.Calls("PolyPolyline");
        ASSERT_EQ(calls.size(), 1u) << c.what << "\n" << f.canvas.Text();
        if (c.prefix) {
            EXPECT_EQ(calls[0].substr(0, c.call.size()), c.call) << c.what;
        } else {
            EXPECT_EQ(calls[0], c.call) << c.what;
        }
        // The pen in the hatch colour must come before anything else in the log, and the default
        // pen must be back afterwards.
        EXPECT_EQ(f.Lines().front(), "SelectPen geometric solid round round 1 0x123456") << c.what;
        EXPECT_EQ(f.canvas.CurrentPen(), platform::Pen{}) << c.what;
    }
}

TEST(DrawRoomHatch, CodesBeyondFiveAndDamagedRoomsLeaveTheTargetAlone) {
    PlanDraw f;
    const auto room = AddRoom(f, {Rect(0, 0, 1000, 600)});
    const auto empty = AddRoom(f, {{}});
    for (int16_t code : {6, 7, -1}) DrawRoomHatch(f.ctx, f.plan, room, 0, code);
    DrawRoomHatch(f.ctx, f.plan, empty, 0, 0);
    DrawRoomHatch(f.ctx, f.plan, model::ElementIndex{999}, 0, 0);
    // The whole log must be empty, so even a pen selected and put back would fail here. `empty`
    // has no points, and index 999 belongs to no element of this plan.
    EXPECT_TRUE(f.Lines().empty()) << f.canvas.Text();
}

TEST(DrawRoomHatch, TheSegmentBufferOnlyGrows) {
    PlanDraw f;
    const auto big = AddRoom(f, {Rect(0, 0, 10000, 10000)});
    const auto small = AddRoom(f, {Rect(0, 0, 200, 200)});
    DrawRoomHatch(f.ctx, f.plan, big, 0, 5);
    const size_t grown = f.ctx.lineBuf.LineBufCounts.size();
    // The small room needs three segments where the big one needed far more. The buffer keeps its
    // size, yet the call must pass just three counts, with nothing left over from the big room.
    // Lines at 0, 200 and 400 mm fall on pixels 0, 7 and 15 at 27 mm a pixel.
    DrawRoomHatch(f.ctx, f.plan, small, 0, 0);
    EXPECT_EQ(f.ctx.lineBuf.LineBufCounts.size(), grown);
    EXPECT_EQ(f.Calls("PolyPolyline").back(), "PolyPolyline 2 2 2 (0,0) (7,0) (0,7) (7,7) (0,15) (7,15)");
}

// One floor to tile. `w` and `h` are in texels; `pixels` shortens the pixel array while Width and
// Height keep the full size.
struct TextureCase {
    const char* what;
    double zoom;
    int16_t w, h;
    std::string call;   // empty: nothing drawn
    size_t pixels = 0;  // 0: as many as the size
};

TEST(DrawRoomTexture, TilesFromTheTopLeftOfTheBoxFiveMillimetresATexel) {
    // A tile side is texels times 5 mm over the zoom, rounded, and at least one pixel: 64 * 5 / 27
    // = 11.85 gives 12, 16 * 5 / 10 gives 8, and 320 / 2000 = 0.16 is raised to 1. The second pair
    // in the call is the room's box, such as 2700 / 27 = 100.
    const TextureCase cases[] = {
        {"64 texels are 320 mm, 12 pixels at zoom 27", 27, 64, 64,
         "TileDIBits (0,0) (100,100) (12,12) (64,64)"},
        {"wide and low", 10, 64, 16, "TileDIBits (0,0) (270,270) (32,8) (64,16)"},
        {"a tile below one pixel is one pixel", 2000, 64, 64, "TileDIBits (0,0) (1,1) (1,1) (64,64)"},
        {"fewer pixels than the size draw nothing", 27, 64, 64, "", 64 * 64 - 1},
        {"a picture that was not found draws nothing", 27, 0, 0, ""},
    };
    for (const TextureCase& c : cases) {
        PlanDraw f;
        planview_testing::FakeTextures textures;
        textures.entries.push_back(planview_testing::NumberedTexture(c.w, c.h));
        // One texel short of 4096 is enough for the texture to be refused; tiling it would read
        // past the end of the array.
        if (c.pixels != 0) textures.entries[0].Pixels.resize(c.pixels);
        f.ctx.textures = &textures;
        const auto e = AddRoom(f, {Rect(0, 0, 2700, 2700), 6, 0, 0, 0});
        SetZoom(f, c.zoom);
        DrawRoomTexture(f.ctx, f.plan, e);
        if (c.call.empty()) {
            EXPECT_TRUE(f.Lines().empty()) << c.what << "\n" << f.canvas.Text();
        } else {
            EXPECT_EQ(f.Lines(), (std::vector<std::string>{"SetStretchBltMode 3", c.call})) << c.what;
        }
    }
}

TEST(DrawRoomTexture, RoomsWithoutATextureOrAStoreDrawNothing) {
    PlanDraw f;
    planview_testing::FakeTextures textures;
    textures.entries.push_back(planview_testing::NumberedTexture(8, 8));
    // `none` keeps the fixture's texture index -1 and `outside` asks for entry 5 of a store
    // holding one, so the store answers null for both. `textured` has a valid index and stays
    // undrawn only because the store itself is null by then.
    const auto none = AddRoom(f, {Rect(0, 0, 2700, 2700)});
    const auto outside = AddRoom(f, {Rect(0, 0, 2700, 2700), 6, 0, 0, 5});
    const auto textured = AddRoom(f, {Rect(0, 0, 2700, 2700), 6, 0, 0, 0});
    f.ctx.textures = &textures;
    for (model::ElementIndex e : {none, outside}) {
        DrawRoomTexture(f.ctx, f.plan, e);
        DrawRoomTextureMeta(f.ctx, f.plan, e);
    }
    f.ctx.textures = nullptr;
    DrawRoomTexture(f.ctx, f.plan, textured);
    EXPECT_TRUE(f.Lines().empty()) << f.canvas.Text();
}

// A metafile that keeps each picture it is given, as its writer would record it.
class KeptPictures final : public platform::CanvasDevice {
  public:
    platform::DeviceKind Kind() const override { return platform::DeviceKind::Metafile; }
    QSize PixelSize() const override { return QSize(800, 600); }
    QPointF Dpi() const override { return QPointF(96, 96); }
    void StrokePath(const QPainterPath&, const platform::Pen&, float, platform::RasterOp) override {}
    void FillPath(const QPainterPath&, const platform::Brush&, platform::BkMode, platform::Color,
                  platform::RasterOp) override {}
    void DrawText(const platform::TextRun&, platform::RasterOp) override {}
    // The blit only points at its image, so a deep copy of the source part is kept for reading
    // after the drawing call has returned.
    void DrawImage(const platform::ImageBlit& blit) override {
        pictures.push_back(blit.image->copy(blit.source));
        targets.push_back(blit.target);
    }
    void SetClip(const std::optional<QPainterPath>&) override {}
    void Clear(platform::Color) override {}

    std::vector<QImage> pictures;
    std::vector<QRect> targets;
};

// The counterpart of PlanDraw with a metafile device. `ctx` points at the textures and prompt of
// the same object, so it is used in place and not copied. The field order matters: `canvas` needs
// `device` and `log`, and `ctx` needs `canvas` and `painters`.
struct MetaPlan {
    MetaPlan() {
        textures.entries.push_back(planview_testing::NumberedTexture(64, 64));
        ctx.textures = &textures;
        ctx.prompt = &prompt;
        canvas.Scale(0, 0, 800 * 27.0f, 600 * 27.0f);
    }
    // Adds a room with texture 0. The element finds its record through KindIndex, which must be
    // the position of the record just appended to the pool.
    model::ElementIndex Room(std::vector<Point> points) {
        const auto e =
            model_testing::AddElement(plan, model::LayerRoom1, model::KindRoom, std::move(points), 0);
        auto& pool = plan.records.RoomRecords;
        pool.Records.emplace_back();
        pool.Records.back().YukaMap = 0;
        plan.elements.At(e).KindIndex = model::RecordIndex{static_cast<int16_t>(pool.Records.size() - 1)};
        return e;
    }
    testing_support::GuiApp app;
    model::Plan plan;
    KeptPictures device;
    platform::CanvasLog log;
    platform::Canvas canvas{device, &log};
    planview::NoPainters painters;
    planview_testing::FakeTextures textures;
    testing_support::ScriptedPrompt prompt;
    planview::DrawContext ctx{canvas, painters};
};

TEST(DrawRoomTextureMeta, OneComposedPictureAtTextureResolutionStretchedIntoTheBox) {
    MetaPlan m;
    const auto e = m.Room(Rect(0, 0, 1000, 700));
    m.log.Clear();
    DrawRoomTextureMeta(m.ctx, m.plan, e);
    // At 5 mm a texel 1000 x 700 mm is 200 x 140 texels, and the box on the canvas is 1000 / 27 by
    // 700 / 27, rounded to 37 x 26 pixels.
    EXPECT_EQ(m.log.Lines(),
              (std::vector<std::string>{"SetStretchBltMode 3",
                                        "StretchDIBits (0,0) (37,26) (0,0) (200,140) (200,140) 0"}));
    ASSERT_EQ(m.device.pictures.size(), 1u);
    const QImage& p = m.device.pictures[0];
    ASSERT_EQ(p.size(), QSize(200, 140));
    EXPECT_EQ(m.device.targets[0], QRect(0, 0, 37, 26));
    // Tiles laid edge to edge from the top-left, the last ones cut at the picture's edge.
    for (const QPoint at : {QPoint(0, 0), QPoint(63, 5), QPoint(64, 0), QPoint(130, 70), QPoint(199, 139)}) {
        // The value NumberedTexture gave that texel: point (130,70) is texel (2,6) of its tile, so
        // 2 + 256 * 6 = 1538. The mask below drops the alpha byte.
        const int32_t texel = (at.x() % 64) + 256 * (at.y() % 64);
        EXPECT_EQ(p.pixel(at) & 0xFFFFFF, static_cast<QRgb>(texel)) << at.x() << "," << at.y();
    }
    EXPECT_TRUE(m.prompt.shown.empty());
}

TEST(DrawRoomTextureMeta, SidesRoundUpToFourAndToTwo) {
    MetaPlan m;
    // 1010 / 320 * 64 = 202, raised to 204; 705 / 320 * 64 = 141, raised to 142.
    DrawRoomTextureMeta(m.ctx, m.plan, m.Room(Rect(0, 0, 1010, 705)));
    ASSERT_EQ(m.device.pictures.size(), 1u);
    EXPECT_EQ(m.device.pictures[0].size(), QSize(204, 142));
}

TEST(DrawRoomTextureMeta, FlatRoomsAreSkippedSilentlyAndOversizedOnesShowErr) {
    MetaPlan m;
    // A room without height, one without width, and a 2 mm square, which is only 0.4 of a texel a
    // side. The prompt is checked before the oversized room, because `shown` collects messages
    // over the whole test.
    DrawRoomTextureMeta(m.ctx, m.plan, m.Room({{0, 0}, {1000, 0}, {1000, 0}}));
    DrawRoomTextureMeta(m.ctx, m.plan, m.Room({{0, 0}, {0, 1000}}));
    DrawRoomTextureMeta(m.ctx, m.plan, m.Room(Rect(0, 0, 2, 2)));
    EXPECT_TRUE(m.device.pictures.empty());
    EXPECT_TRUE(m.prompt.shown.empty());

    // 200 m square at 5 mm a texel: 40000 x 40000 texels, refused before any allocation.
    DrawRoomTextureMeta(m.ctx, m.plan, m.Room(Rect(0, 0, 200000, 200000)));
    EXPECT_TRUE(m.device.pictures.empty());
    ASSERT_EQ(m.prompt.shown.size(), 1u);
    EXPECT_EQ(m.prompt.shown[0].text, "Err");
    EXPECT_EQ(m.prompt.shown[0].buttons, platform::PromptButtons::Ok);
}

}  // namespace
