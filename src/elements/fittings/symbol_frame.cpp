/*
 * Turns two end points, an opening side and wall thicknesses into a local frame, insets and a
 * drawing branch. SetupSymbolFrame must come first, since the mirror takes its offset from the
 * frame's length, and the insets are then ordered by the mirror's sign. FrameToPlan applies the
 * frame to points: mirror, rotate, truncate, then move to the first end point.
 */
#include "elements/fittings/symbol_frame.h"

#include "planview/kabeatu_pairs.h"
#include "planview/plan_painters.h"

namespace fittings {

bool SetupSymbolFrame(SymbolFrame& frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    frame.FrameX1 = x1;
    frame.FrameY1 = y1;
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    frame.FrameLength = static_cast<float>(std::sqrt(dy * dy + dx * dx));
    // The first point and the length are already overwritten here; only the cosine and sine keep
    // their old values.
    if (frame.FrameLength <= 0.0001F) return false;
    frame.FrameCos = dx / frame.FrameLength;
    frame.FrameSin = dy / frame.FrameLength;
    return true;
}

void FrameToPlan(const SymbolFrame& f, std::span<model::Point> points) {
    for (model::Point& p : points) {
        // Widening keeps the negation from overflowing. When u is turned over it becomes length -
        // u: 10 in a frame of 1000 gives 990.
        const double u = static_cast<double>(static_cast<int64_t>(p.x) * f.FrameSignU) + f.FrameOffsetU;
        const double v = static_cast<double>(static_cast<int64_t>(p.y) * f.FrameSignV);
        // Truncation acts on the distance from the first end point, before that point is added, so
        // rounding does not depend on where the fitting lies.
        p = {Fix(f.FrameCos * u - f.FrameSin * v) + f.FrameX1,
             Fix(f.FrameSin * u + f.FrameCos * v) + f.FrameY1};
    }
}

void SetMirror(SymbolFrame& frame, int16_t side) {
    const bool turnU = side == 1 || side == 2;
    const bool turnV = side == 2 || side == 3;
    frame.FrameSignU = turnU ? -1 : 1;
    frame.FrameSignV = turnV ? -1 : 1;
    frame.FrameOffsetU = turnU ? frame.FrameLength : 0.0;
}

Remapped RemapTategu(int16_t type, int16_t variant, int16_t flags) {
    Remapped r{type, variant, flags, false};
    // The incoming type is tested once: a 5 that becomes 6 does not go through case 6 as well, and
    // an incoming 13 moves to 16, which leaves 13 to the half-open door made from 6.
    switch (type) {
        case 4:
            r = {8, variant, 0, true};
            break;
        case 5:
            switch (variant) {
                case 1:
                    r.SymbolType = 6;
                    break;
                case 2:
                case 3:
                case 4:
                    r = {7, static_cast<int16_t>(variant - 1), flags, false};
                    break;
                case 5:
                    r = {7, 4, flags, false};
                    break;
                case 6:
                    r = {7, 3, flags, false};
                    break;
                case 7:
                    r = {7, 5, flags, false};
                    break;
                default:
                    break;
            }
            break;
        case 6:
            if (variant == 2) r.SymbolType = 13;
            break;
        case 12:
            if (variant == 1) r = {0, 1, 0, false};
            break;
        case 13:
            r.SymbolType = 16;
            break;
        default:
            break;
    }
    return r;
}

namespace {
// An inset from a crossing wall's thickness: half of it in device units, made odd.
int32_t InsetOf(int16_t thickness, double scale) {
    // A thickness of 120 at scale 10 gives 12, half of it 6, and the low bit makes 7; a thickness
    // of 0 still gives 1.
    return (Nint(thickness / scale) / 2) | 1;
}
}  // namespace

void SetWallAndInsets(SymbolSetup& s, const WallSettings& wall, const planview::TateguSymbol& symbol) {
    SetMirror(s.frame, symbol.side);
    s.KabeWidth = wall.KabeWidth;
    s.WallPx = Nint(wall.KabeWidth / s.DeviceScaleX);
    s.HalfWallPx = s.WallPx / 2;
    s.DefaultInset = wall.TateguWidthModify == 2 ? 0 : s.WallPx / 2 + 1;
    s.InsetStart = s.InsetEnd = s.DefaultInset;
    if (const planview::KabeatuPair* pair = planview::FindKabeatuPair(wall.pairs, symbol.kindIndex)) {
        const int32_t atFirst = InsetOf(pair->first, s.DeviceScaleX);
        const int32_t atSecond = InsetOf(pair->second, s.DeviceScaleX);
        // With u turned over, u = 0 lies at the second end point, so the two insets change places.
        // SetMirror must have run by now.
        s.InsetStart = s.frame.FrameSignU > 0 ? atFirst : atSecond;
        s.InsetEnd = s.frame.FrameSignU > 0 ? atSecond : atFirst;
    }
}

}  // namespace fittings
