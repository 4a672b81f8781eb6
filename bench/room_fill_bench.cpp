// Room insides on a 1920x1080 picture at zoom 4 and 27: 1,000 rooms with the diagonal grid hatch
// (code 5) and 200 rooms with a 64-texel floor texture, each under its room's clip path as the room
// drawing sets it. Beside each, QPainter on a bare QImage draws the same segments (drawLines) and the
// same tiles (drawTiledPixmap of the tile stretched once) under the same clip paths, in the same run.
// The rooms fill the view in a grid, so that every line and tile drawn is on the picture.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "model/element_store.h"
#include "model/plan.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "planview/room_fills.h"
#include "planview/texture_store.h"
#include "platform/canvas_painter.h"

namespace {

using model::Point;

// Draws the insides of a grid of rooms with the plan view's own routines and with a bare QPainter,
// and times both. RoomGrid sizes the rooms from the zoom, so they cover about the same pixels at
// either zoom while the density of hatch and tiles changes. DrawUnderClips and PeerUnderClips hold
// the common frame of plan, clip and loop, and take the drawing itself as a callback run per room.
// The peer callbacks read a room as the box from corner 0 to corner 2, which relies on the corner
// order RoomGrid writes.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The application object is made on the first call and kept. Qt holds on to argc and argv, so they
// are static as well.
void EnsureApp() {
    static int argc = 1;
    static char name[] = "room_fill_bench";
    static char* argv[] = {name, nullptr};
    // Has to come before the application is constructed, which is when the platform plugin is
    // chosen; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// Rooms of a columns x rows grid over the view at the zoom, each 80% of its cell, texture 0.
model::Plan RoomGrid(double zoom, int columns, int rows) {
    model::Plan p;
    // Cells are in plan units: 40 columns at zoom 4 are 1920 * 4 / 40 = 192 wide, or 48 pixels,
    // and at zoom 27 they are 1296, again 48 pixels.
    const double cw = kWidth * zoom / columns;
    const double ch = kHeight * zoom / rows;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const auto x0 = static_cast<int32_t>(i * cw + cw * 0.1);
            const auto y0 = static_cast<int32_t>(j * ch + ch * 0.1);
            const auto x1 = static_cast<int32_t>(x0 + cw * 0.8);
            const auto y1 = static_cast<int32_t>(y0 + ch * 0.8);
            const auto e = model::NewElement(p, model::LayerRoom1);
            model::PlanElement& el = p.elements.At(e);
            p.elements.WritePoints(e) = std::vector<Point>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            el.Count = 4;
            el.Flags = model::KindCode(model::KindRoom);
            // Read before the record is appended, so it is the index that record will have.
            el.KindIndex = model::RecordIndex{static_cast<int16_t>(p.records.RoomRecords.Records.size())};
            p.records.RoomRecords.Records.emplace_back();
            p.records.RoomRecords.Records.back().YukaMap = 0;
        }
    }
    return p;
}

std::vector<model::ElementIndex> RoomsOf(const model::Plan& p) {
    std::vector<model::ElementIndex> rooms;
    for (model::ElementIndex e = p.elements.LayerHeads[model::LayerRoom1].Head; e != model::kNoElement;
         e = p.elements.At(e).LayerNext)
        rooms.push_back(e);
    return rooms;
}

// Squares of 8 texels: (0, 0) gives 0x604020 and (8, 0) gives 0xC08040. Pixels are stored row by
// row, as the peer's QImage reads them.
model::TextureEntry Checker() {
    model::TextureEntry t;
    t.Loaded = -1;
    t.Width = t.Height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) t.Pixels.push_back(((x / 8 + y / 8) % 2) != 0 ? 0xC08040 : 0x604020);
    return t;
}

// Serves its entry for index 0, the one RoomGrid gives the rooms, and null for other indices.
class OneTexture final : public planview::TextureStore {
  public:
    int16_t LoadTexture(std::string_view) override { return 0; }
    const model::TextureEntry* GetTextureEntry(int16_t i) override { return i == 0 ? &entry : nullptr; }
    model::TextureEntry entry = Checker();
};

// Our side: the room path made the clip, as the room drawing does, then the routine.
template <typename Draw>
void DrawUnderClips(benchmark::State& state, int columns, int rows, Draw draw) {
    EnsureApp();
    const double zoom = static_cast<double>(state.range(0));
    const model::Plan plan = RoomGrid(zoom, columns, rows);
    const std::vector<model::ElementIndex> rooms = RoomsOf(plan);
    platform::ImageCanvas canvas(QSize(kWidth, kHeight));
    canvas.SetBorderStyle(platform::BorderStyle::None);
    // Maps the plan's extent to the picture, 51840 units onto 1920 pixels at zoom 27. The context
    // gets the same zoom below, and the two must agree.
    canvas.Scale(0, 0, static_cast<float>(kWidth * zoom), static_cast<float>(kHeight * zoom));
    planview::NoPainters painters;
    OneTexture textures;
    planview::DrawContext ctx(canvas, painters);
    ctx.ZoomX = ctx.ZoomY = zoom;
    ctx.textures = &textures;
    for (auto _ : state) {
        for (model::ElementIndex e : rooms) {
            const model::PlanElement& el = plan.elements.At(e);
            // Combining with And narrows the clip in force. Left unrestored, the next room, which
            // does not overlap this one, would be clipped to nothing. An empty value here is put
            // back as nullptr.
            const auto saved = canvas.GetClipRgn();
            planview::BuildRoomPath(canvas, planview::ToDevicePoints(ctx, std::span<const Point>(el.Points)));
            canvas.SelectClipPath(platform::RegionCombine::And);
            draw(ctx, plan, e);
            canvas.SelectClipRgn(saved ? &*saved : nullptr);
        }
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rooms.size()));
}

// The peer: the same clip path and the same lattice, straight on a QPainter.
template <typename Draw>
void PeerUnderClips(benchmark::State& state, int columns, int rows, Draw draw) {
    EnsureApp();
    const double zoom = static_cast<double>(state.range(0));
    const model::Plan plan = RoomGrid(zoom, columns, rows);
    const std::vector<model::ElementIndex> rooms = RoomsOf(plan);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter p(&image);
        for (model::ElementIndex e : rooms) {
            const model::PlanElement& el = plan.elements.At(e);
            QPainterPath path;
            const auto v = std::span<const Point>(el.Points);
            path.moveTo(std::floor(v[0].x / zoom + 0.5), std::floor(v[0].y / zoom + 0.5));
            for (size_t i = 1; i < v.size(); ++i)
                path.lineTo(std::floor(v[i].x / zoom + 0.5), std::floor(v[i].y / zoom + 0.5));
            path.closeSubpath();
            p.setClipPath(path);
            draw(p, v, zoom);
            p.setClipping(false);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rooms.size()));
}

void BM_HatchedRooms(benchmark::State& state) {
    DrawUnderClips(state, 40, 25,
                   [](planview::DrawContext& ctx, const model::Plan& plan, model::ElementIndex e) {
                       planview::DrawRoomHatch(ctx, plan, e, 0x804000, 5);
                   });
}

void BM_HatchedRoomsQPainter(benchmark::State& state) {
    std::vector<QLine> lines;
    PeerUnderClips(state, 40, 25, [&](QPainter& p, std::span<const Point> v, double zoom) {
        // The diagonal grid of 200 mm, lines falling then rising, from the lattice start.
        const int32_t minX = v[0].x, minY = v[0].y, maxX = v[2].x, maxY = v[2].y;
        const int32_t h = maxY - minY;
        // The multiple of 200 at or below minX, so that the lines of neighbouring rooms start from
        // common x steps: 211 gives 200.
        const int32_t x0 = 200 * (minX / 200);
        const auto px = [&](double mm) { return static_cast<int>(std::floor(mm / zoom + 0.5)); };
        lines.clear();
        // A line runs from t - h at minY to t at maxY, so t must go past maxX by h to reach the
        // corner at maxX and minY. With maxX = 364 and h = 138 the limit is 702, and t takes 200,
        // 400 and 600 when x0 is 200; the clip trims what falls outside.
        for (int32_t t = x0; t <= maxX + h + 200; t += 200)
            lines.emplace_back(px(t - h), px(minY), px(t), px(maxY));
        for (int32_t t = x0; t <= maxX + h + 200; t += 200)
            lines.emplace_back(px(t), px(minY), px(t - h), px(maxY));
        p.setPen(QPen(QColor(0, 0x40, 0x80), 1));
        p.drawLines(lines.data(), static_cast<int>(lines.size()));
    });
}

void BM_TexturedRooms(benchmark::State& state) {
    DrawUnderClips(state, 20, 10,
                   [](planview::DrawContext& ctx, const model::Plan& plan, model::ElementIndex e) {
                       planview::DrawRoomTexture(ctx, plan, e);
                   });
}

void BM_TexturedRoomsQPainter(benchmark::State& state) {
    const model::TextureEntry texture = Checker();
    // The QImage uses the texture's pixel buffer without copying it, so texture must outlive
    // picture.
    const QImage picture(reinterpret_cast<const uchar*>(texture.Pixels.data()), 64, 64, 64 * 4,
                         QImage::Format_RGB32);
    QPixmap tile;
    double tileZoom = 0;
    PeerUnderClips(state, 20, 10, [&](QPainter& p, std::span<const Point> v, double zoom) {
        // A tile covers 320 plan units: 80 pixels at zoom 4, 12 at zoom 27. The lower bound of 1
        // keeps it from becoming empty at large zooms.
        const int side = std::max(1, static_cast<int>(std::nearbyint(320 / zoom)));
        // tileZoom starts at 0, so the first room builds the tile and later ones reuse it; that
        // one scaling falls inside the timed loop.
        if (tileZoom != zoom) {
            tile = QPixmap::fromImage(picture.scaled(side, side));
            tileZoom = zoom;
        }
        const auto px = [&](double mm) { return static_cast<int>(std::floor(mm / zoom + 0.5)); };
        const QRect box(QPoint(px(v[0].x), px(v[0].y)), QPoint(px(v[2].x), px(v[2].y)));
        p.drawTiledPixmap(box, tile);
    });
}

// The argument is the zoom, read as state.range(0). A routine and its peer need the same list for
// their times to be comparable.
BENCHMARK(BM_HatchedRooms)->Arg(4)->Arg(27)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HatchedRoomsQPainter)->Arg(4)->Arg(27)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TexturedRooms)->Arg(4)->Arg(27)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TexturedRoomsQPainter)->Arg(4)->Arg(27)->Unit(benchmark::kMillisecond);

}  // namespace
