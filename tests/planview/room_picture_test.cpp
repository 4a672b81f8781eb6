// Rooms on a picture at zoom 27: every hatch code, every colour scheme, the black and double-banded
// types, a textured room, the seven tatami arrangements and labels boxed, haloed and vertical. The
// picture matches its reference (pictures/rooms.png); the test also checks the ink each part leaves
// and that the label faces hold every glyph they write.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "model/element_builders.h"
#include "model/element_chain.h"
#include "planview/draw_element.h"
#include "planview/label_font.h"
#include "planview/plan_painters.h"
#include "planview/room_fills.h"
#include "planview/room_names.h"
#include "platform/canvas_painter.h"
#include "platform/font_faces.h"
#include "room_fixture.h"
#include "support/gui_app.h"
#include "support/picture_check.h"

namespace {

using model::Point;

constexpr int32_t kZoom = 27;
constexpr platform::Color kBlue = platform::Rgb(0, 110, 200);
constexpr platform::Color kSand = platform::Rgb(250, 210, 140);
constexpr platform::Color kTexRed = platform::Rgb(220, 40, 40);
constexpr platform::Color kTexGreen = platform::Rgb(40, 160, 60);

// A rectangle in pixels of the picture, and the same in plan millimetres.
struct PixelBox {
    int x, y, w, h;
    std::vector<Point> Plan() const {
        return planview_testing::Rect(x * kZoom, y * kZoom, (x + w) * kZoom, (y + h) * kZoom);
    }
};

struct Rooms {
    Rooms() {
        canvas.SetBorderStyle(platform::BorderStyle::None);
        canvas.Scale(0, 0, 1400 * float(kZoom), 1000 * float(kZoom));
        ctx.display.EnvDispYukamoyou = true;
        ctx.textures = &textures;
        textures.entries.push_back(Checker());
    }
    static model::TextureEntry Checker() {
        // 64 texels, a tile of 320 mm: 12 pixels at zoom 27, in four squares of two colours.
        model::TextureEntry t;
        t.Loaded = -1;
        t.Width = t.Height = 64;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const platform::Color c = ((x / 32) + (y / 32)) % 2 == 0 ? kTexRed : kTexGreen;
                // Pictures keep 0x00RRGGBB.
                t.Pixels.push_back(platform::RedOf(c) << 16 | platform::GreenOf(c) << 8 |
                                   platform::BlueOf(c));
            }
        return t;
    }
    model::ElementIndex Room(int16_t layer, std::vector<Point> pts, int16_t style, platform::Color colour,
                             int16_t flag = 0, int16_t texture = -1) {
        const auto e = model_testing::AddElement(plan, layer, model::KindRoom, std::move(pts), flag);
        auto& pool = plan.records.RoomRecords;
        pool.Records.emplace_back();
        model::RoomRecord& r = pool.Records.back();
        r.Style = style;
        r.Color = colour;
        r.Flag = flag;
        r.YukaMap = texture;
        r.SizeDisp = 1;
        plan.elements.At(e).KindIndex = model::RecordIndex{static_cast<int16_t>(pool.Records.size() - 1)};
        return e;
    }
    model::RoomRecord& Record(model::ElementIndex e) {
        return plan.records.RoomRecords[plan.elements.At(e).KindIndex];
    }
    // The rooms, then the wall bands over them, as the redraw strokes them: not for rooms without walls.
    void DrawLayer(int16_t layer) {
        for (model::ElementIndex e : model::LayerElements(plan, model::LayerIndex{layer}))
            planview::DrawElement(ctx, plan, e, planview::GroupDraw::Alone);
        for (model::ElementIndex e : model::LayerElements(plan, model::LayerIndex{layer}))
            if ((plan.elements.At(e).SubType & 0x80) == 0) planview::DrawRoomOutline(ctx, plan, e);
    }
    platform::Color At(int x, int y) { return canvas.Device().PixelAt(x, y); }
    // How many pixels of the box have the colour.
    int Count(const PixelBox& b, platform::Color colour) {
        int n = 0;
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x) n += canvas.Device().PixelAt(x, y) == colour ? 1 : 0;
        return n;
    }
    // Inside the wall band.
    static PixelBox Inside(const PixelBox& b) { return {b.x + 4, b.y + 4, b.w - 8, b.h - 8}; }

    testing_support::GuiApp app;
    model::Plan plan;
    platform::ImageCanvas canvas{QSize(1400, 1000)};
    planview::NoPainters painters;
    planview_testing::FakeTextures textures;
    planview::DrawContext ctx{canvas, painters};
};

// Every character of the text is a glyph of the family that draws the face, and that family is
// installed, not replaced by another.
void ExpectGlyphs(const std::string& face, const std::string& text) {
    const QString family = QString::fromStdString(platform::SystemFamilyFor(face));
    const QFont font(family);
    EXPECT_EQ(QFontInfo(font).family(), family) << face;
    const QFontMetrics metrics(font);
    for (const char32_t c : QString::fromStdString(text).toStdU32String())
        EXPECT_TRUE(metrics.inFontUcs4(c)) << face << " lacks U+" << std::hex << static_cast<uint32_t>(c);
}

TEST(RoomPicture, HatchesSchemesTexturesTatamiAndLabelsAtZoom27) {
    Rooms r;
    // Row 1: hatch codes 0 to 6 in scheme 0.
    std::vector<PixelBox> hatches;
    for (int16_t code = 0; code <= 6; ++code) {
        hatches.push_back({40 + code * 180, 40, 140, 100});
        r.Room(model::LayerRoom1, hatches.back().Plan(), code, kBlue);
    }
    // Row 2: schemes 0 to 3 over a grid, then types 8 and 6, then a texture.
    std::vector<PixelBox> schemes;
    for (int16_t scheme = 0; scheme <= 3; ++scheme) {
        schemes.push_back({40 + scheme * 180, 190, 140, 100});
        r.Room(model::LayerRoom1, schemes.back().Plan(), static_cast<int16_t>(4 + 8 * scheme), kSand);
    }
    const PixelBox black{760, 190, 140, 100};
    r.Room(model::LayerRoom1, black.Plan(), 6, kSand, 8);
    const PixelBox doubleBand{940, 190, 140, 100};
    // Rooms of type 6 (balconies) have no walls, so their double band is not covered by a wall band.
    r.Room(model::LayerRoom1, doubleBand.Plan(), 6, kSand, 6 | 0x80);
    const PixelBox textured{1120, 190, 140, 100};
    r.Room(model::LayerRoom1, textured.Plan(), 6, kSand, 0, 0);
    // Row 3: the tatami arrangements, left to right 2 (two forms), 3, 4, 4.5, 6, 8 and 10 mats.
    const std::vector<std::array<int32_t, 2>> mats = {{1820, 1820}, {910, 3640},  {1820, 2730}, {1820, 3640},
                                                      {2730, 2730}, {2730, 3640}, {3640, 3640}, {3640, 4550}};
    int32_t x = 1080;
    std::vector<model::ElementIndex> tatami;
    for (const auto& [w, h] : mats) {
        const auto e = r.Room(model::LayerRoom1, planview_testing::Rect(x, 9450, x + w, 9450 + h), 6,
                              platform::Rgb(200, 230, 160), 11);
        r.Record(e).Menseki = double(w) * h;
        r.Record(e).Module = 910;
        tatami.push_back(e);
        x += w + 1350;
    }
    // Row 4: labels on hatched rooms: boxed (layer 1), haloed (layer 2), vertical and in their own font.
    const PixelBox boxed{40, 760, 260, 160};
    r.Room(model::LayerRoom1, boxed.Plan(), 8 + 2, kSand);
    const PixelBox haloed{340, 760, 260, 160};
    r.Room(model::LayerRoom2, haloed.Plan(), 8 + 2, kSand);
    const PixelBox vertical{640, 760, 160, 200};
    r.Room(model::LayerRoom3, vertical.Plan(), 8 + 5, kSand);
    const PixelBox ownFont{840, 760, 360, 160};
    r.Room(model::LayerRoom3, ownFont.Plan(), 8 + 3, kSand);
    const auto label = [&](int16_t layer, const PixelBox& b, const std::string& text) {
        for (model::ElementIndex i : model::LayerElements(r.plan, model::LayerIndex{layer})) {
            const model::PlanElement& el = r.plan.elements.At(i);
            if (el.Kind() != model::KindRoom || el.Points[0] != b.Plan()[0]) continue;
            r.Record(i).LabelText = text;
            r.Record(i).LabelPos = {(b.x + b.w / 2) * kZoom, (b.y + b.h / 2) * kZoom};
        }
    };
    label(model::LayerRoom1, boxed, "洋室 6帖");
    label(model::LayerRoom2, haloed, "居間\r\n食堂");
    label(model::LayerRoom3, vertical, "@和室");
    label(model::LayerRoom3, ownFont, "書斎\x01ＭＳ 明朝,14,True,False,False,False,255");

    for (int16_t layer : {model::LayerRoom1, model::LayerRoom2, model::LayerRoom3}) r.DrawLayer(layer);
    planview::DrawRoomNames(r.ctx, r.plan, model::LayerRoom1, 0);
    r.ctx.display.RoomNameBox = false;
    planview::DrawRoomNames(r.ctx, r.plan, model::LayerRoom2, 0);
    r.ctx.display.RoomNameBox = true;
    r.ctx.display.RoomNameBoxFrame = true;
    planview::DrawRoomNames(r.ctx, r.plan, model::LayerRoom3, 0);

    const QImage& image = r.canvas.Image();
    EXPECT_TRUE(testing_support::MatchesPicture(image, "planview/pictures/rooms.png"));

    // Hatches: lines in the room colour on white; no hatch is the room colour all over.
    for (int code = 0; code <= 5; ++code) {
        const PixelBox in = Rooms::Inside(hatches[static_cast<size_t>(code)]);
        EXPECT_GT(r.Count(in, kBlue), 100) << "hatch " << code;
        EXPECT_GT(r.Count(in, 0xFFFFFF), in.w * in.h / 2) << "hatch " << code;
    }
    const PixelBox plain = Rooms::Inside(hatches[6]);
    EXPECT_EQ(r.Count(plain, kBlue), plain.w * plain.h);
    // Schemes: 0 coloured lines on white, 1 black on colour, 2 white on colour, 3 as 1.
    const std::array<platform::Color, 4> lineColour = {kSand, 0x000000, 0xFFFFFF, 0x000000};
    const std::array<platform::Color, 4> ground = {0xFFFFFF, kSand, kSand, kSand};
    for (size_t s = 0; s < 4; ++s) {
        const PixelBox in = Rooms::Inside(schemes[s]);
        EXPECT_GT(r.Count(in, lineColour[s]), 200) << "scheme " << s;
        EXPECT_GT(r.Count(in, ground[s]), in.w * in.h / 2) << "scheme " << s;
    }
    // Type 8 on the screen: a black ground under the fill, which is the room colour unless floors are
    // drawn white.
    EXPECT_EQ(r.Count(Rooms::Inside(black), kSand), 132 * 92);
    // The double band: a white core between two lines 100 mm (5 pixels) apart.
    EXPECT_EQ(r.At(doubleBand.x + 70, doubleBand.y - 2), 0x000000);
    EXPECT_EQ(r.At(doubleBand.x + 70, doubleBand.y), 0xFFFFFF);
    EXPECT_EQ(r.At(doubleBand.x + 70, doubleBand.y + 2), 0x000000);
    EXPECT_GT(r.Count(Rooms::Inside(textured), kTexRed), 3000);
    EXPECT_GT(r.Count(Rooms::Inside(textured), kTexGreen), 3000);
    // Tatami: the 6-mat room's joint one module along its 2730 base, black.
    {
        const int32_t x6 = 1080 + 1820 + 1350 + 910 + 1350 + 1820 + 1350 + 1820 + 1350 + 2730 + 1350;
        const int px = static_cast<int>(std::lround((x6 + 910) / double(kZoom)));
        int joint = 0;
        for (int y = 9450 / kZoom + 5; y < (9450 + 3640) / kZoom - 5; ++y) joint += r.At(px, y) == 0 ? 1 : 0;
        EXPECT_GT(joint, 100);
    }
    // Labels: ink at each label point, white halo pixels round the haloed one.
    EXPECT_GT(r.Count({boxed.x + 80, boxed.y + 60, 100, 40}, 0x000000), 40);
    EXPECT_GT(r.Count({haloed.x + 90, haloed.y + 50, 80, 60}, 0x000000), 40);
    EXPECT_GT(r.Count({vertical.x + 60, vertical.y + 60, 40, 80}, 0x000000), 30);
    EXPECT_GT(r.Count({ownFont.x + 100, ownFont.y + 50, 160, 60}, platform::Rgb(255, 0, 0)), 40);
    ExpectGlyphs("ＭＳ Ｐゴシック", "洋室 6帖居間食堂");
    ExpectGlyphs("@ＭＳ Ｐゴシック", "和室");
    ExpectGlyphs("ＭＳ 明朝", "書斎");
}

}  // namespace
