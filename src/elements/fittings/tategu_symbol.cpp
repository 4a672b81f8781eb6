/*
 * Turns a fitting into its plan symbol, either drawn on a canvas or returned as points. Both ways
 * set up a frame along the fitting, remap its type, work out wall and insets, and let FamilyOf
 * choose the branch. They differ in units: drawing converts the ends to device units first, while
 * the points stay in plan units. A symbol with no frame or no branch gives nothing.
 */
#include "elements/fittings/tategu_symbol.h"

#include "elements/fittings/bay_windows.h"
#include "elements/fittings/folding_doors.h"
#include "elements/fittings/shoji.h"
#include "elements/fittings/sliding_doors.h"
#include "elements/fittings/sliding_windows.h"
#include "elements/fittings/swing_doors.h"
#include "elements/fittings/window_symbols.h"
#include "planview/draw_context.h"
#include "platform/check.h"

namespace fittings {
namespace {

// The two functions of a branch are kept together so that a type cannot be drawn by one family and
// measured by another.
struct Family {
    void (*draw)(SymbolDraw&);
    bool (*points)(const SymbolSetup&, SymbolTable&);
};

// The branch of each remapped type; 4 and anything outside 0-16 have none.
std::optional<Family> FamilyOf(int16_t symbolType) {
    switch (symbolType) {
        case 0:
            return Family{DrawSlidingWindow, SlidingWindowPoints};
        case 1:
            return Family{DrawShoji, ShojiPoints};
        case 2:
        case 3:
            return Family{DrawBayWindow, BayWindowPoints};
        case 5:
        case 6:
        case 7:
        case 13:
            return Family{DrawSwingDoor, SwingDoorPoints};
        case 8:
            return Family{DrawSlidingDoor, SlidingDoorPoints};
        case 9:
            return Family{DrawFoldingDoor, FoldingDoorPoints};
        case 10:
        case 11:
        case 12:
        case 14:
        case 15:
        case 16:
            return Family{DrawWindowSymbol, WindowSymbolPoints};
        default:
            return std::nullopt;
    }
}

// The largest box whose integer scale is still used as it stands.
constexpr double kFewestBoxPixels = 4;

}  // namespace

std::optional<DrawingSetup> SetupForDrawing(const planview::DrawContext& ctx,
                                            const planview::TateguSymbol& symbol) {
    const platform::Canvas& dc = ctx.target;
    DrawingSetup out;
    if (dc.Kind() == platform::DeviceKind::Printer) {
        // A tenth of a millimetre is about 2.4 pixels at 600 dpi, which gives a pen of 2. At 72
        // dpi it is about 0.3, and the lower bound keeps the pen at 1.
        out.penWidth = std::max(
            1, Nint(dc.ScaleX(0.1, platform::ScaleUnits::Millimeters, platform::ScaleUnits::Pixels)));
    }
    SymbolSetup& s = out.setup;
    // A picture box measured in pixels gets its scale from its own size; other targets take the
    // zoom of the context.
    if (dc.Kind() == platform::DeviceKind::Picture &&
        dc.ContainerScaleMode() == platform::ScaleUnits::Pixels) {
        const double w = dc.Width() - kFewestBoxPixels;
        const double h = dc.Height() - kFewestBoxPixels;
        // The rounded sizes are the divisors of the scale below, so they must not be 0.
        if (Nint(w) <= 0 || Nint(h) <= 0) return std::nullopt;
        // An integer scale of 0 (closer than one plan unit per pixel) takes the real quotient.
        const auto scale = [](double units, double pixels) {
            // Integer division drops the fraction: 9100 units on 200 pixels give 45, not 45.5. For
            // 100 units on 200 pixels it gives 0, and the real quotient 0.5 is used.
            const int32_t whole = Nint(units) / Nint(pixels);
            return whole != 0 ? static_cast<double>(whole) : units / pixels;
        };
        s.DeviceScaleX = scale(dc.ScaleWidth(), w);
        s.DeviceScaleY = scale(dc.ScaleHeight(), h);
    } else {
        s.DeviceScaleX = ctx.ZoomX;
        s.DeviceScaleY = ctx.ZoomY;
    }
    // Written as a negated comparison so that a NaN is turned away as well as 0 and negative
    // scales.
    if (!(s.DeviceScaleX > 0) || !(s.DeviceScaleY > 0)) return std::nullopt;
    // With ScaleLeft 100 and a scale of 45, plan x 1000 becomes device 20.
    const auto dx = [&](int32_t x) { return Nint((x - dc.ScaleLeft()) / s.DeviceScaleX); };
    const auto dy = [&](int32_t y) { return Nint((y - dc.ScaleTop()) / s.DeviceScaleY); };
    if (!SetupSymbolFrame(s.frame, dx(symbol.p1.x), dy(symbol.p1.y), dx(symbol.p2.x), dy(symbol.p2.y)))
        return std::nullopt;
    s.kind = RemapTategu(symbol.type, symbol.leaves, symbol.options);
    SetWallAndInsets(s, WallSettings{ctx.KabeWidth, ctx.TateguWidthModify, ctx.kabeatuPairs}, symbol);
    return out;
}

void DrawTateguSymbol(planview::DrawContext& ctx, const planview::TateguSymbol& symbol,
                      platform::Color colour) {
    const std::optional<DrawingSetup> setup = SetupForDrawing(ctx, symbol);
    if (!setup) return;
    const std::optional<Family> family = FamilyOf(setup->setup.kind.SymbolType);
    if (!family) return;
    SymbolDraw d(ctx.target, ctx.pens, setup->setup, colour, setup->penWidth, ctx.TateguWhitePass);
    family->draw(d);
}

std::vector<model::Point> MakeTateguSymbolPoints(const WallSettings& wall,
                                                 const planview::TateguSymbol& symbol) {
    SymbolSetup s;
    if (!SetupSymbolFrame(s.frame, symbol.p1.x, symbol.p1.y, symbol.p2.x, symbol.p2.y)) return {};
    s.kind = RemapTategu(symbol.type, symbol.leaves, symbol.options);
    // Cleared before the insets and points are worked out, so neither depends on it.
    s.kind.EntranceFlag = false;
    SetWallAndInsets(s, wall, symbol);
    const std::optional<Family> family = FamilyOf(s.kind.SymbolType);
    if (!family) return {};
    SymbolTable t;
    if (!family->points(s, t)) return {};
    // The count must fit the array before a span of that length is laid over it.
    KEST_CHECK(t.listed <= SymbolTable::kListMax);
    std::span<model::Point> listed(t.p.data(), static_cast<std::size_t>(t.listed));
    // Some branches deliver points already in plan coordinates and say so in mapped; mapping those
    // again would move them.
    if (!t.mapped) FrameToPlan(s.frame, listed);
    return {listed.begin(), listed.end()};
}

}  // namespace fittings
