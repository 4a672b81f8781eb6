/*
 * Works out where a fixture lies in the plan from its code, its base line and its placed size. The
 * footprint comes from the built-in outline table or from the catalogue record and its symbol, the
 * anchor offset from the record's flags, and the offset is then moved off thick walls in plan
 * coordinates before the corners are turned into place. Measuring a catalogue code is not
 * read-only: it can make the symbol layer and change the record.
 */
#include "elements/placed_parts/bihin_placement.h"

#include <cmath>

#include "elements/walls/kabeatu_face.h"
#include "model/element_chain.h"
#include "model/element_kind.h"
#include "model/records/kind_records.h"
#include "model/sheet_layer_slots.h"
#include "platform/numbers.h"

namespace fixtures {
namespace {

constexpr int32_t kTextDefaultExtent = 1000;

struct Direction {
    double cos = 1;
    double sin = 0;
};

Direction DirectionOf(model::Point p0, model::Point p1) {
    const double dx = double(p1.x) - p0.x;
    const double dy = double(p1.y) - p0.y;
    const double length = std::hypot(dx, dy);
    // Two equal points give the direction along +x, so a fixture without a second point still has
    // a footprint.
    if (length == 0) return {};
    return {dx / length, dy / length};
}

model::BihinRecord* RecordOf(model::Plan& plan, int16_t code) {
    const int16_t i = model::FindBihinByCode(plan, code);
    return i < 0 ? nullptr : &plan.bihin.BihinTable[static_cast<size_t>(i)];
}

// The extent the anchor and footprint of a catalogue code are measured on.
std::optional<SymbolExtent> CatalogueExtent(FixtureEnv& env, model::BihinRecord& r) {
    if (r.Kind == model::BihinKindText) {
        // Measuring a text also clears its flags, so the offset that GetBihinRect and
        // GetBihinAnchorOffset compute next has no wall shift.
        r.Flags = 0;
        const model::SheetLayerIndex layer =
            model::FindSheetLayer(env.plan.sheet, BihinSymbolSheetName(r.Code));
        if (layer.value() >= 0) return SymbolLayerExtent(env.plan.sheet, layer);
        return SymbolExtent{{0, 0}, {kTextDefaultExtent, kTextDefaultExtent}};
    }
    SymbolExtent e;
    GetBihinSymbol(env.plan, env.app, r, e);
    return e;
}

double AxisScale(int32_t placed, int32_t native) {
    return placed != 0 && native != 0 ? static_cast<double>(placed) / native : 1.0;
}

}  // namespace

model::Point PlaceLocal(model::Point p0, double cos, double sin, double lx, double ly) {
    return {platform::Round32(p0.x + lx * cos - ly * sin), platform::Round32(p0.y + lx * sin + ly * cos)};
}

// For an extent 600 wide and 400 deep, a half wall of 60 and the wall flag set, {b, a} is {-60,
// 200} for the middle left, {-60, 460} for the bottom left and {-60, -60} by default. The centre
// gives {300, 200} with or without the flag.
AnchorOffset AnchorOffsetOf(int16_t flags, const SymbolExtent& extent, int32_t halfWall) {
    const bool wall = (flags & kBihinWallShift) != 0;
    const int32_t shift = wall ? -halfWall : 0;
    const int32_t width = extent.max.x - extent.min.x;
    const int32_t depth = extent.max.y - extent.min.y;
    switch (flags & kBihinAnchorMask) {
        case AnchorMidLeft:
            return {shift, platform::Round32(depth / 2.0)};
        case AnchorBottomLeft:
            return {shift, depth + (wall ? halfWall : 0)};
        case AnchorCentre:
            return {platform::Round32(width / 2.0), platform::Round32(depth / 2.0)};
        default:
            return {shift, shift};
    }
}

std::optional<BihinRect> GetBihinRect(FixtureEnv& env, int16_t code, int32_t* height) {
    if (code < model::kFirstCatalogueBihinCode) {
        const BihinOutlineRecord* o = env.outlines.Find(code);
        if (o == nullptr) return std::nullopt;
        return BihinRect{o->BoxLeft, o->BoxTop, o->BoxRight, o->BoxBottom};
    }
    model::BihinRecord* r = RecordOf(env.plan, code);
    if (r == nullptr) return std::nullopt;
    if (height != nullptr) *height = r->Height;
    const std::optional<SymbolExtent> e = CatalogueExtent(env, *r);
    if (!e) return std::nullopt;
    // The flags are read after CatalogueExtent because making the symbol can rewrite them. An
    // extent from (0, 0) to (600, 400) with offset {-60, -60} gives the rectangle 60, 60, 660,
    // 460.
    const AnchorOffset o = AnchorOffsetOf(r->Flags, *e, env.app.heimen.KabeHalfWidth);
    return BihinRect{e->min.x - o.b, e->min.y - o.a, e->max.x - o.b, e->max.y - o.a};
}

AnchorOffset GetBihinAnchorOffset(FixtureEnv& env, int16_t code) {
    const int32_t h = env.app.heimen.KabeHalfWidth;
    if (code < model::kFirstCatalogueBihinCode) return {-h, -h};
    model::BihinRecord* r = RecordOf(env.plan, code);
    if (r == nullptr) return {};
    const std::optional<SymbolExtent> e = CatalogueExtent(env, *r);
    return e ? AnchorOffsetOf(r->Flags, *e, h) : AnchorOffset{};
}

// Turns the offset into a plan point, lets OffsetToKabeatuFace move that point, and turns the
// result back into the base line's frame. For a base line along +y from (0, 0), b = 50 and a = 20
// give the point (-20, 50); if it is not moved, the way back yields 50 and 20 again.
void AdjustBihinOffsetToWall(const FixtureEnv& env, model::Point p0, model::Point p1, AnchorOffset& offset) {
    const Direction d = DirectionOf(p0, p1);
    model::Point w{platform::Round32(offset.b * d.cos - offset.a * d.sin + p0.x),
                   platform::Round32(offset.a * d.cos + offset.b * d.sin + p0.y)};
    walls::OffsetToKabeatuFace(env.plan, env.floor, p0, w);
    const double dx = double(w.x) - p0.x;
    const double dy = double(w.y) - p0.y;
    offset.b = platform::Round32(dy * d.sin + dx * d.cos);
    offset.a = platform::Round32(dy * d.cos - dx * d.sin);
}

std::array<model::Point, 4> MakeBihinOutline(FixtureEnv& env, int16_t code, model::Point p0, model::Point p1,
                                             model::BihinPlacedSize size) {
    const Direction d = DirectionOf(p0, p1);
    const std::optional<BihinRect> r = GetBihinRect(env, code);
    if (!r || r->right < r->left || r->bottom < r->top) return {};
    AnchorOffset o = GetBihinAnchorOffset(env, code);
    AdjustBihinOffsetToWall(env, p0, p1, o);
    const int32_t w0 = r->right - r->left;
    const int32_t d0 = r->bottom - r->top;
    const double sx = AxisScale(size.width, w0);
    const double sy = AxisScale(size.depth, d0);
    // Flipping the offset with the depth mirrors the footprint across the base line. With a = -60
    // and a depth of 400, the corners lie at 60 and 460; at a depth of -400 they lie at -60 and
    // -460.
    if (sy < 0) o.a = -o.a;
    const std::array<model::Point, 4> corners{{{0, 0}, {w0, 0}, {w0, d0}, {0, d0}}};
    std::array<model::Point, 4> out;
    for (size_t i = 0; i < corners.size(); ++i) {
        const double lx = platform::RoundHalfEven(sx * corners[i].x - o.b);
        const double ly = platform::RoundHalfEven(sy * corners[i].y - o.a);
        out[i] = PlaceLocal(p0, d.cos, d.sin, lx, ly);
    }
    return out;
}

int32_t BihinFootprintWidth(FixtureEnv& env, model::ElementIndex element) {
    const std::optional<BihinRect> r = GetBihinRect(env, model::ElementAt(env.plan, element).SubType);
    return r ? r->right - r->left : 0;
}

}  // namespace fixtures
