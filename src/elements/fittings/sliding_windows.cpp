/*
 * Builds the point table of a sliding window symbol in local coordinates and draws it as lines
 * over a white box. Drawing and the point list share one builder: drawing maps the finished table
 * to the device before it makes a line, while the point list hands the table out still local. The
 * white pass draws nothing.
 */
#include "elements/fittings/sliding_windows.h"

namespace fittings {
namespace {

// Indices into t for the optional parts, kept because their places shift with the flags; -1 means
// the part is absent.
struct WindowTable {
    SymbolTable t;
    int32_t shutter = -1;  // two points of a rolling shutter, three of a pocket
    bool rolling = false;
    int32_t lattice = -1;
    int32_t divisions = -1;
    int32_t divisionCount = 0;
    int32_t centre = -1;
};

WindowTable BuildSlidingWindowTable(const SymbolSetup& s) {
    WindowTable w;
    SymbolTable& t = w.t;
    const int32_t n = s.kind.variant;
    // Leaf counts repeat every four variants: 3 gives 3 leaves, 5 gives 1 and 8 gives 4. Variant 0
    // gives 0, which must not reach the division for the pocket.
    const int32_t m = (n - 1) % 4 + 1;
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const int32_t E = s.InsetEnd;
    const double L = s.L();
    const int32_t u1 = Nint(L - E);
    const int32_t r = h + s.MmX(80);
    t.Add(S, -h);
    t.Add(S, h + 1);
    t.Add(u1, h + 1);
    t.Add(u1, -h);
    const int16_t flags = s.kind.flags;
    if ((flags & TateguFlagAmado) != 0) {
        if ((flags & TateguFlagAmadoType) != 0) {
            w.rolling = true;
            w.shutter = t.Add(S, r);
            t.Add(u1, r);
        } else if (m > 0) {
            // A leaf count below one has no leaf width for the pocket.
            const int32_t u2 = Nint(L + L / m);
            w.shutter = t.Add(u2, h);
            t.Add(u2, r);
            t.Add(u1, r);
        }
    }
    if ((flags & TateguFlagKousi) != 0) {
        w.lattice = t.Add(S, h + 3);
        t.Add(u1, h + 3);
        t.Add(S, h + 4);
        t.Add(u1, h + 4);
        t.Add(S, h + 5);
        t.Add(u1, h + 5);
    }
    const int32_t d0 = -(s.MmY(40) + h);
    const int32_t d1 = s.MmY(80) + h;
    for (int32_t i = 1; i < m; ++i) {
        // The product is taken in floating point before the floor: L 1000, both insets 10 and m 2
        // put the division at 980 * 1 / 2 + 10 = 500.
        const auto wi = static_cast<int32_t>(std::floor((L - (E + S)) * i / m + S));
        const int32_t at = t.Add(wi, d0);
        t.Add(wi, d1);
        if (w.divisions < 0) w.divisions = at;
        ++w.divisionCount;
    }
    if (n > 4) {
        w.centre = t.Add(S, 0);
        t.Add(u1, 0);
    }
    t.listed = t.count;
    return w;
}

}  // namespace

void DrawSlidingWindow(SymbolDraw& d) {
    if (d.whitePass) return;
    WindowTable w = BuildSlidingWindowTable(d.s);
    FrameToPlan(d.frame, w.t.All());
    const auto& p = w.t;
    d.SymbolPen();
    FillSymbolPath(d.dc, std::span(p.p.data(), 4), true, kWhite);
    DrawShutterAndLattice(d, p, w.shutter, w.rolling, w.lattice);
    for (int32_t i = 0; i < w.divisionCount; ++i) d.Line(p[w.divisions + 2 * i], p[w.divisions + 2 * i + 1]);
    if (w.centre >= 0) d.Line(p[w.centre], p[w.centre + 1]);
}

bool SlidingWindowPoints(const SymbolSetup& s, SymbolTable& out) {
    out = BuildSlidingWindowTable(s).t;
    return true;
}

}  // namespace fittings
