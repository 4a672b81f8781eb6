// One room of the plan: its ground, then its floor texture, line hatch or plain fill under the room's
// clip path, a thin outline, the grey band of a room on another floor, the double band of type 6 and
// the tatami. The wide wall band of the current floor is stroked afterwards by the redraw, over the
// fills of neighbouring rooms.
#include "planview/room_arm.h"

#include <cmath>
#include <vector>

#include "model/records/kind_record_types.h"
#include "planview/layer_passes.h"
#include "planview/plan_colours.h"
#include "planview/room_fills.h"
#include "planview/tatami.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"

namespace planview {
namespace {

constexpr int16_t kRoomTypeBlack = 8;
constexpr int16_t kRoomTypeDoubleBand = 6;
constexpr int16_t kRoomTypeMask = 0xF;
constexpr double kDoubleBandMillimetres = 100;

// Colour schemes of a room's style.
constexpr int16_t kSchemeColouredLines = 0;  // lines in the room colour on white
constexpr int16_t kSchemeWhiteLines = 2;     // white lines on the room colour
// Scheme 1 draws black lines on the room colour, and so does scheme 3, which has none of its own.

// What one drawing of a room derives from its element, its record and the target.
struct RoomLook {
    bool white = false;  // floors are drawn white for this target
    int16_t type = 0;
    int16_t hatch = kHatchNone;
    int16_t scheme = kSchemeColouredLines;
    platform::Color colour = 0;   // the room's own colour
    platform::Color outline = 0;  // band and thin outline
};

const DisplaySettings& Shown(const ElementDraw& d) {
    return d.ctx.display;
}

bool FloorsWhite(const ElementDraw& d) {
    switch (d.ctx.drawMode) {
        case ZumenDrawMode::Screen:
            return Shown(d).EnvDispYokaWhite;
        case ZumenDrawMode::Highlight:
            return false;
        case ZumenDrawMode::Output:
            return Shown(d).FigYokaWhite;
    }
    return false;
}

bool ForOutput(const ElementDraw& d) {
    return d.ctx.drawMode == ZumenDrawMode::Output;
}

RoomLook LookOf(const ElementDraw& d, const model::RoomRecord& r) {
    RoomLook k;
    k.white = FloorsWhite(d);
    k.type = static_cast<int16_t>(d.element.SubType & kRoomTypeMask);
    k.hatch = static_cast<int16_t>(r.Style & 7);
    k.scheme = static_cast<int16_t>((r.Style / 8) & 3);
    k.colour = r.Color;
    k.outline = d.Faint() ? kFaintGrey : kBlack;
    return k;
}

bool Hatched(const RoomLook& k) {
    return k.hatch >= 0 && k.hatch < kHatchNone;
}

platform::Color GroundColour(const RoomLook& k) {
    if (k.type == kRoomTypeBlack) return kBlack;
    if (k.scheme == kSchemeColouredLines || k.white) return kWhite;
    return k.colour;
}

// The brush that fills the room where neither texture nor hatch covers it.
platform::Brush FillBrush(const ElementDraw& d, const RoomLook& k) {
    using platform::CreateSolidBrush;
    if (d.Faint()) return CreateSolidBrush(kWhite);
    switch (d.ctx.drawMode) {
        case ZumenDrawMode::Highlight:
            return platform::CreateHatchBrush(platform::HS_BDIAGONAL, kRed);
        case ZumenDrawMode::Output:
            if (k.type == kRoomTypeBlack) return CreateSolidBrush(kBlack);
            return CreateSolidBrush(Shown(d).FigYokaWhite ? kWhite : k.colour);
        case ZumenDrawMode::Screen:
            if (!Shown(d).EnvDispYokaWhite) return CreateSolidBrush(k.colour);
            if (!Hatched(k) && k.type == kRoomTypeBlack) return CreateSolidBrush(kBlack);
            return CreateSolidBrush(kWhite);
    }
    return CreateSolidBrush(k.colour);
}

// Schemes 1 and 3 hatch black on the room colour, which is what their ground already shows.
platform::Color HatchColour(const RoomLook& k) {
    if (k.scheme == kSchemeColouredLines) return k.white ? kBlack : k.colour;
    if (k.scheme == kSchemeWhiteLines) return k.white ? kBlack : kWhite;
    return kBlack;
}

int32_t BandWidth(const ElementDraw& d) {
    const DrawContext& ctx = d.ctx;
    if ((d.element.SubType & model::kRoomFlagNoKabe) == 0) return PenWidthOf(ctx, ctx.KabeWidth);
    if (!d.Faint()) return 1;
    // Half up here, not to even: a room without walls shows a third of a wall on another floor.
    return static_cast<int32_t>(std::trunc(ctx.KabeWidth / 3.0 / ctx.ZoomX + 0.5)) | 1;
}

void PaintGround(const ElementDraw& d, std::span<const model::Point> dev, const RoomLook& k) {
    const platform::Color g = GroundColour(k);
    // White paper needs no white ground.
    if (ForOutput(d) && g == kWhite) return;
    d.Target().FillRgn(platform::CanvasRegion::FromPolygon(dev, platform::PolyFillMode::Winding),
                       platform::CreateSolidBrush(g));
}

// Texture, hatch or fill under the room's path, then the thin outline over it.
void PaintInside(const ElementDraw& d, std::span<const model::Point> dev, const RoomLook& k,
                 const model::RoomRecord& r) {
    platform::Canvas& t = d.Target();
    const DisplaySettings& s = Shown(d);
    t.SetDrawWidth(1);
    const bool texture =
        (ForOutput(d) ? s.FigDispTexture : s.EnvDispTexture) && r.YukaMap != model::kNoYukaMap;
    const bool hatch = !texture && Hatched(k) && (ForOutput(d) ? s.FigDispYukamoyou : s.EnvDispYukamoyou);
    if (texture || hatch) {
        const std::optional<platform::CanvasRegion> saved = t.GetClipRgn();
        t.SelectClipPath(platform::RegionCombine::And);
        if (hatch) {
            DrawRoomHatch(d.ctx, d.plan, d.index, HatchColour(k), k.hatch);
        } else if (t.Kind() == platform::DeviceKind::Metafile) {
            DrawRoomTextureMeta(d.ctx, d.plan, d.index);
        } else {
            DrawRoomTexture(d.ctx, d.plan, d.index);
        }
        t.SelectClipRgn(saved ? &*saved : nullptr);
    } else {
        t.FillPath();
    }
    model::PushedPen pen(d.ctx.pens, t, platform::PS_SOLID, k.outline, ThinLinePixels(t));
    BuildRoomPath(t, dev);
    t.StrokePath();
}

// Two thin lines 100 mm apart along the edge, white between them.
void DoubleBand(const ElementDraw& d, std::span<const model::Point> dev, platform::Color outline) {
    using namespace platform;
    constexpr int32_t kRound = PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND;
    Canvas& t = d.Target();
    const int32_t w = PenWidthOf(d.ctx, kDoubleBandMillimetres);
    BuildRoomPath(t, dev);
    SelectedPen band(t, ExtCreatePen(kRound, w, CreateSolidBrush(outline)));
    t.StrokePath();
    // Zoomed out to a one-pixel band there is no room for a core.
    if (w > 2) {
        BuildRoomPath(t, dev);
        t.SelectPen(ExtCreatePen(kRound, w - 2, CreateSolidBrush(kWhite)));
        t.StrokePath();
    }
    t.AbortPath();
}

}  // namespace

void DrawRoomElement(const ElementDraw& d) {
    const auto v = Vertices(d.element);
    const model::RoomRecord* r = KindRecordOf(d.plan.records.RoomRecords, d.element.KindIndex);
    if (!v || v->empty() || r == nullptr) return;
    platform::Canvas& t = d.Target();
    t.SetDrawMode(platform::RasterOp::CopyPen);
    const std::span<const model::Point> converted = ToDevicePoints(d.ctx, *v);
    // The hatch and tatami convert points of their own; the room's stay here.
    const std::vector<model::Point> dev(converted.begin(), converted.end());
    const RoomLook k = LookOf(d, *r);
    const bool highlight = d.ctx.drawMode == ZumenDrawMode::Highlight;

    if (!d.Faint() && !highlight) PaintGround(d, dev, k);
    BuildRoomPath(t, dev);
    {
        platform::SelectedBrush fill(t, FillBrush(d, k));
        t.SetMiterLimit(2.0f);
        {
            using namespace platform;
            SelectedPen band(t, ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER,
                                             BandWidth(d), CreateSolidBrush(k.outline)));
            if (d.Faint()) {
                t.StrokePath();
            } else if (highlight) {
                t.FillPath();
            } else {
                PaintInside(d, dev, k, *r);
            }
        }
        if ((r->Flag & kRoomTypeMask) == kRoomTypeDoubleBand) DoubleBand(d, dev, k.outline);
    }

    const DisplaySettings& s = Shown(d);
    if (ForOutput(d) ? s.FigDispTatami : s.EnvDispTatamimoyou) DrawTatami(d.ctx, d.plan, d.index);
    t.SetDrawMode(platform::RasterOp::CopyPen);
}

}  // namespace planview
