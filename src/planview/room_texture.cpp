// The floor texture of a room: tiles on a picture or the printer, one composed picture on a metafile.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <vector>

#include "model/geometry/geometry_boxes.h"
#include "model/records/kind_record_types.h"
#include "planview/element_draw.h"
#include "planview/layer_walk.h"
#include "planview/room_fills.h"
#include "planview/texture_store.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_pixel_matrix.h"

namespace planview {
namespace {

struct RoomTexture {
    model::BoundingBox box;  // of the room, plan mm
    const model::TextureEntry* texture = nullptr;
};

// The room's box and its texture when both can be drawn: a picture whose pixels cover its size.
std::optional<RoomTexture> TextureOfRoom(DrawContext& ctx, const model::Plan& plan,
                                         model::ElementIndex element) {
    if (!InElementPool(plan, element) || ctx.textures == nullptr) return std::nullopt;
    const model::PlanElement& e = plan.elements.At(element);
    const model::RoomRecord* r = KindRecordOf(plan.records.RoomRecords, e.KindIndex);
    const auto v = Vertices(e);
    if (r == nullptr || r->YukaMap == model::kNoYukaMap || !v || v->empty()) return std::nullopt;
    const model::TextureEntry* t = ctx.textures->GetTextureEntry(r->YukaMap);
    if (t == nullptr || t->Width <= 0 || t->Height <= 0) return std::nullopt;
    if (t->Pixels.size() < static_cast<size_t>(t->Width) * static_cast<size_t>(t->Height))
        return std::nullopt;
    RoomTexture out;
    model::PointsBoundingBox(*v, out.box, model::BoxStart::FromFirstVertex);
    out.texture = t;
    return out;
}

sheet::SheetMatrix PixelMatrixOf(const platform::Canvas& target) {
    sheet::SheetMatrix p{};
    sheet::SetIdentityMatrix(p);
    sheet::MultPixelMatrix(target, p);
    return p;
}

platform::DibView DibOf(const model::TextureEntry& t) {
    return {reinterpret_cast<const uint32_t*>(t.Pixels.data()), t.Width, t.Height};
}

// Pixels of a tile side; a tile below one pixel is drawn one pixel wide, so that the tiling advances.
int32_t TilePixels(double texels, double pixelsPerMillimetre) {
    const double v = platform::RoundHalfEven(kTexelMillimetres * texels * pixelsPerMillimetre);
    return v < 1 ? 1 : static_cast<int32_t>(std::min(v, double{INT32_MAX}));
}

void ShowFailure(DrawContext& ctx) {
    if (ctx.prompt != nullptr)
        ctx.prompt->Message("Err", platform::PromptIcon::None, platform::PromptButtons::Ok);
}

}  // namespace

void DrawRoomTexture(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element) {
    const auto room = TextureOfRoom(ctx, plan, element);
    if (!room) return;
    const model::TextureEntry& tex = *room->texture;
    const sheet::SheetMatrix p = PixelMatrixOf(ctx.target);
    const model::Point topLeft = sheet::PixelPoint(p, room->box.min.x, room->box.min.y);
    const model::Point bottomRight = sheet::PixelPoint(p, room->box.max.x, room->box.max.y);
    const int32_t tw = TilePixels(tex.Width, p[0][0]);
    const int32_t th = TilePixels(tex.Height, p[1][1]);
    platform::Canvas& t = ctx.target;
    t.SetStretchBltMode(platform::StretchMode::ColorOnColor);
    t.TileDIBits(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, tw, th, DibOf(tex));
}

void DrawRoomTextureMeta(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element) {
    const auto room = TextureOfRoom(ctx, plan, element);
    if (!room) return;
    const model::TextureEntry& tex = *room->texture;
    const double w = static_cast<double>(room->box.max.x) - room->box.min.x;
    const double h = static_cast<double>(room->box.max.y) - room->box.min.y;
    // The composed picture in texels: the room's size over the tile's, times the texture's texels.
    double cw = platform::RoundHalfEven(w / (kTexelMillimetres * tex.Width) * tex.Width);
    double ch = platform::RoundHalfEven(h / (kTexelMillimetres * tex.Height) * tex.Height);
    // Rows of a multiple of four texels, an even number of rows, as the picture is recorded.
    cw = 4 * std::ceil(cw / 4);
    ch = 2 * std::ceil(ch / 2);
    if (cw <= 0 || ch <= 0) return;  // a room without width or height has no floor to show
    if (cw * ch > static_cast<double>(kMaxComposedTexels)) {
        ShowFailure(ctx);
        return;
    }
    const auto cols = static_cast<size_t>(cw);
    const auto rows = static_cast<size_t>(ch);
    std::vector<uint32_t> composed;
    try {
        composed.resize(cols * rows);
    } catch (const std::bad_alloc&) {
        ShowFailure(ctx);
        return;
    }
    const auto tw = static_cast<size_t>(tex.Width);
    const auto th = static_cast<size_t>(tex.Height);
    for (size_t y = 0; y < rows; ++y) {
        const int32_t* src = tex.Pixels.data() + (y % th) * tw;
        uint32_t* dst = composed.data() + y * cols;
        for (size_t x = 0; x < cols; ++x) dst[x] = static_cast<uint32_t>(src[x % tw]);
    }
    const sheet::SheetMatrix p = PixelMatrixOf(ctx.target);
    const model::Point topLeft = sheet::PixelPoint(p, room->box.min.x, room->box.min.y);
    const model::Point bottomRight = sheet::PixelPoint(p, room->box.max.x, room->box.max.y);
    platform::Canvas& t = ctx.target;
    t.SetStretchBltMode(platform::StretchMode::ColorOnColor);
    t.StretchDIBits(
        topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y, 0, 0,
        static_cast<int32_t>(cols), static_cast<int32_t>(rows),
        platform::DibView{composed.data(), static_cast<int32_t>(cols), static_cast<int32_t>(rows)});
}

}  // namespace planview
