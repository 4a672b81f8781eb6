/*
 * Draws the plan symbols of bay windows and supplies their points. BuildBayTable picks a builder
 * by SymbolType and variant, and the builder fills a point table in the symbol's own frame, u
 * along the opening and v outwards, with the outline's length and the extra lines. FrameToPlan
 * later maps the whole table in place, so the leaf radius, a local length, is taken before it.
 * DrawBayWindow paints the mapped table; BayWindowPoints hands the table out, still local except
 * for the variant with side leaves.
 */
#include "elements/fittings/bay_windows.h"

#include <cmath>
#include <numbers>

namespace fittings {
namespace {

// How many of the table's points make the white outline, and the lines drawn after it.
struct BayTable {
    SymbolTable t;
    int32_t outline = 0;
    std::array<std::array<int32_t, 2>, 2> lines{};
    int32_t lineCount = 0;
};

// Points 0 to 3 are the outline, from the wall's far face round the front; 4-5 is the window line,
// set back from the front by KabeWidth; 6-7 is a short stroke across the front. With depth 300
// that stroke runs from 80 to 400 mm beyond the wall face.
void Box(const SymbolSetup& s, BayTable& b, int32_t depth) {
    SymbolTable& t = b.t;
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const double L = s.L();
    const double end = L - s.InsetEnd;
    const int32_t front = h + s.MmX(depth);
    const int32_t window = front - s.MmX(s.KabeWidth);
    t.Add(S, -h);
    t.Add(S, front);
    t.AddR(end, front);
    t.AddR(end, -h);
    t.Add(S, window);
    t.AddR(end, window);
    const double middle = (L - s.WallPx) / 2 + h;
    t.AddR(middle, h + s.MmX(depth - 220));
    t.AddR(middle, h + s.MmX(depth + 100));
    b.outline = 4;
    b.lines = {{{4, 5}, {6, 7}}};
    b.lineCount = 2;
}

// The same e is used along and outwards, so the sides slant at 45 degrees. LeafRadius and the leaf
// drawing count on this order: 1-2 and 4-3 are the slanted sides, each from its wall end outwards.
void Trapezoid(const SymbolSetup& s, BayTable& b, int32_t slant) {
    SymbolTable& t = b.t;
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const double end = s.L() - s.InsetEnd;
    const int32_t e = s.MmX(slant);
    t.Add(S, -h);
    t.Add(S, h);
    t.Add(S + e, h + e);
    t.AddR(end - e, h + e);
    t.AddR(end, h);
    t.AddR(end, -h);
    b.outline = 6;
}

void Triangle(const SymbolSetup& s, BayTable& b, int32_t depth) {
    SymbolTable& t = b.t;
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const int32_t E = s.InsetEnd;
    const double L = s.L();
    const double apexU = (L - (S + E)) / 2 + S;
    // An opening shorter than 600 mm plus the default inset has its apex half its length out,
    // whatever depth was asked for.
    const double apexV = L >= s.MmX(600) + s.DefaultInset ? h + s.MmX(depth) : L / 2 + h;
    t.Add(S, -h);
    t.Add(S, h);
    t.AddR(apexU, apexV);
    t.AddR(L - E, h);
    t.AddR(L - E, -h);
    b.outline = 5;
}

void Bow(const SymbolSetup& s, BayTable& b) {
    SymbolTable& t = b.t;
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const double L = s.L();
    const double end = L - s.InsetEnd;
    const double x = s.DeviceScaleX;
    const double c = L - s.WallPx;
    t.Add(S, -h);
    t.Add(S, h);
    if (c > 0) {
        const double rise = 800 / x;
        // Radius of the circle through a chord c with an arc 400 mm high: (c * c + 800 * 800) /
        // 3200. At scale 1 a chord of 1600 gives 1000. The lower bound of 1 keeps the divisor from
        // rounding to zero at a large scale.
        const auto R = static_cast<int32_t>(static_cast<int64_t>(std::nearbyint(rise * rise + c * c)) /
                                            std::max<int64_t>(1, Nint(3200 / x)));
        // Half the arc's opening angle. For the chord of 1600 it is 2 * atan(0.5), about 0.927,
        // whose sine 0.8 times the radius 1000 is half the chord again.
        const double theta = 2 * std::atan((400 / x) / (c / 2));
        const double step = 2 * theta / 6;
        double a = -theta;
        for (int32_t k = 1; k <= 5; ++k) {
            a += step;
            t.AddR(R * std::sin(a) + L / 2, R * std::cos(a) - (R - s.MmX(400)) + h);
        }
    } else {
        // No chord for an arc: the outline keeps to the front face.
        for (int32_t k = 1; k <= 5; ++k) t.AddR(S + (end - S) * k / 6, h);
    }
    t.AddR(end, h);
    t.AddR(end, -h);
    // Both branches put five points between the same four fixed ones, so the count is nine either
    // way.
    b.outline = 9;
}

void Corner(const SymbolSetup& s, BayTable& b) {
    SymbolTable& t = b.t;
    const int32_t h = s.HalfWallPx;
    const int32_t I0 = s.DefaultInset;
    const double L = s.L();
    const int32_t e = s.MmX(300);
    const int32_t g = s.MmX(static_cast<int16_t>(300 - s.KabeWidth));
    t.Add(I0, -h);
    t.Add(I0, h + e);
    t.AddR(L + h + e, h + e);
    t.AddR(L - h, -h);
    t.Add(I0, h + g);
    t.AddR(L + h + g + 1, h + g);
    // One unit inside the outline's front corner, so the white line covers the slanted far side
    // but starts clear of the front edge.
    t.AddR(L + h + e - 1, h + e - 1);
    t.AddR(L - h, -h);
    b.outline = 4;
    b.lines = {{{4, 5}, {6, 7}}};
    b.lineCount = 2;
}

// Variant 8: the trapezoid and, at p6 and p7, the open positions of its two side leaves.
void WindowedTrapezoid(const SymbolSetup& s, BayTable& b) {
    Trapezoid(s, b, 300);
    SymbolTable& t = b.t;
    const int32_t h = s.HalfWallPx;
    const int32_t e = s.MmX(300);
    // Each open position mirrors the outer end of its slanted side about the hinge, p2 about p1
    // and p3 about p4, so an open leaf is as long as a closed one.
    t.Add(s.InsetStart - e, h + e);
    t.Add(t[4].x + e, h + e);
}

// Refills b from empty; false means that the variant has no shape here. SymbolType 3 is the corner
// bay whatever its variant.
bool BuildBayTable(const SymbolSetup& s, BayTable& b) {
    b = BayTable{};
    if (s.kind.SymbolType == 3) {
        Corner(s, b);
    } else {
        switch (s.kind.variant) {
            case 1:
                Triangle(s, b, 500);
                break;
            case 2:
                Box(s, b, 300);
                break;
            case 3:
                Trapezoid(s, b, 300);
                break;
            case 4:
                Bow(s, b);
                break;
            case 5:
                Triangle(s, b, 250);
                break;
            case 6:
                Box(s, b, 200);
                break;
            case 7:
                Trapezoid(s, b, 150);
                break;
            case 8:
                WindowedTrapezoid(s, b);
                break;
            default:
                return false;
        }
    }
    b.t.listed = b.t.count;
    return true;
}

double LeafRadius(const SymbolTable& local) {
    return std::hypot(static_cast<double>(local[2].x) - local[1].x,
                      static_cast<double>(local[2].y) - local[1].y);
}

void DrawWindowedTrapezoid(SymbolDraw& d, SymbolTable& t) {
    // Measured in the local frame but used on mapped points, which relies on the frame keeping
    // lengths.
    const double r = LeafRadius(t);
    FrameToPlan(d.frame, t.All());
    const Sweep sweep = d.whitePass ? Sweep::Pie : Sweep::Arc;
    if (d.whitePass) {
        d.WhitePassPen(0);
        d.SelectBrush(platform::CreateSolidBrush(kWhite));
    } else {
        d.SymbolPen();
        FillSymbolPath(d.dc, std::span(t.p.data(), 6), true, kWhite);
        d.Line(t[1], t[6]);
        d.Line(t[4], t[7]);
    }
    d.CounterClockwise();
    // The leaves mirror each other while the arc direction is the same for both, so the first
    // swing goes from open to closed and the second from closed to open.
    DrawSwing(d.dc, d.frame, sweep, t[1], r, t[6], t[2]);
    DrawSwing(d.dc, d.frame, sweep, t[4], r, t[3], t[7]);
}

}  // namespace

void DrawBayWindow(SymbolDraw& d) {
    const bool windowed = d.s.kind.SymbolType == 2 && d.s.kind.variant == 8;
    // Only the side leaves have anything to paint in the white pass, namely the filled sectors of
    // their swings.
    if (d.whitePass && !windowed) return;
    BayTable b;
    if (!BuildBayTable(d.s, b)) return;
    if (windowed) {
        DrawWindowedTrapezoid(d, b.t);
        return;
    }
    FrameToPlan(d.frame, b.t.All());
    d.SymbolPen();
    FillSymbolPath(d.dc, std::span(b.t.p.data(), static_cast<std::size_t>(b.outline)), true, kWhite);
    for (int32_t i = 0; i < b.lineCount; ++i) {
        // The corner bay's far side is drawn over in white from its front corner.
        if (i == 1 && d.s.kind.SymbolType == 3) d.WhitePen();
        d.Line(b.t[b.lines[i][0]], b.t[b.lines[i][1]]);
    }
}

bool BayWindowPoints(const SymbolSetup& s, SymbolTable& out) {
    BayTable b;
    if (!BuildBayTable(s, b)) return false;
    out = b.t;
    if (s.kind.SymbolType == 2 && s.kind.variant == 8) {
        // The extent holds both whole swing circles: their squares' corners, in plan units.
        const double r = LeafRadius(out);
        FrameToPlan(s.frame, out.All());
        for (const int32_t centre : {1, 4}) {
            const model::Point c = out[centre];
            const int32_t left = Nint(c.x - r), top = Nint(c.y - r), right = Nint(c.x + r),
                          bottom = Nint(c.y + r);
            out.Add(left, top);
            out.Add(right, top);
            out.Add(right, bottom);
            out.Add(left, bottom);
        }
        // BuildBayTable set the listed count before these eight corners were added, so it is
        // raised here.
        out.listed = out.count;
        out.mapped = true;
    }
    return true;
}

}  // namespace fittings
