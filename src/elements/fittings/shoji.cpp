/*
 * Builds the plan symbol of a sliding shoji as one table of points in the wall's own axes, u along
 * the opening and v across the wall, then draws lines between them. The optional shutter and
 * lattice shift what follows, so the table travels with the start index of each part. DrawShoji
 * maps the points to the plan before drawing, while ShojiPoints hands them out unmapped.
 */
#include "elements/fittings/shoji.h"

namespace fittings {
namespace {

// The int32_t starts are indices into t. A shutter or lattice that was not added keeps -1;
// divisions and leaves get a start even when empty, so their counts decide what is drawn.
struct ShojiTable {
    SymbolTable t;
    int32_t shutter = -1;
    bool rolling = false;
    int32_t lattice = -1;
    int32_t face = -1;
    int32_t divisions = -1;
    int32_t divisionCount = 0;
    int32_t leaves = -1;
    int32_t leafCount = 0;
};

ShojiTable BuildShojiTable(const SymbolSetup& s) {
    ShojiTable w;
    SymbolTable& t = w.t;
    const int32_t n = s.kind.variant;
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const int32_t E = s.InsetEnd;
    const double L = s.L();
    const double U1 = L - E;
    const int32_t vout = h + s.MmX(80);
    // The body must be the first four points, as DrawShoji fills exactly those.
    t.Add(S, -h);
    t.Add(S, vout);
    t.AddR(U1, vout);
    t.AddR(U1, -h);
    const int16_t flags = s.kind.flags;
    if ((flags & TateguFlagAmado) != 0) {
        if ((flags & TateguFlagAmadoType) != 0) {
            w.rolling = true;
            w.shutter = t.Add(S, vout + 4);
            t.AddR(U1, vout + 4);
        } else if (n > 0) {
            // A leaf count below one has no leaf width for the pocket.
            const double U2 = L + L / n;
            w.shutter = t.AddR(U2, h);
            t.AddR(U2, vout);
            t.AddR(U1 + 1, vout);
        }
    }
    if ((flags & TateguFlagKousi) != 0) {
        w.lattice = t.count;
        for (int32_t v = 3; v <= 5; ++v) {
            t.Add(S, h + v);
            t.AddR(U1, h + v);
        }
    }
    w.face = t.Add(S, h);
    t.AddR(U1, h);
    const int32_t d0 = -(h + s.MmY(40));
    const int32_t d1 = h + s.MmY(80);
    w.divisions = t.count;
    // A count beyond the palette's eight stops where the list is full.
    for (int32_t i = 1; i < n && t.count + 2 <= SymbolTable::kListMax; ++i) {
        // Divides the width between the insets evenly: L 100, insets of 5 and three leaves give 35
        // and 65.
        const double ui = S + (L - (S + E)) * i / n;
        t.AddR(ui, d0);
        t.AddR(ui, d1);
        ++w.divisionCount;
    }
    const int32_t span = Nint(L - (S + E));
    const int32_t tv = Nint(h / 4.0);
    w.leaves = t.count;
    w.leafCount = n >= 2 && n <= 4 ? n : 0;
    // Leaves are stored as pairs of end points, neighbours overlapping by 6 pixels. With S 5 and
    // span 90, two leaves run from 5 to 53 and from 47 to 95.
    if (n == 2) {
        const int32_t q = span / 2;
        t.Add(S, -tv);
        t.Add(S + q + 3, -tv);
        t.Add(S + q - 3, tv);
        t.AddR(U1, tv);
    } else if (n == 3) {
        const double a = span / 3.0;
        t.Add(S, -tv);
        t.AddR(S + a + 3, -tv);
        t.AddR(S + a - 3, 0);
        t.AddR(S + 2 * a + 3, 0);
        t.AddR(S + 2 * a - 3, tv);
        t.AddR(U1, tv);
    } else if (n == 4) {
        const double a = span / 4.0;
        t.Add(S, -tv);
        t.AddR(S + a + 3, -tv);
        t.AddR(S + a - 3, tv);
        // The middle leaves meet here without overlap; the point is added twice to end one pair
        // and begin the next.
        t.AddR(S + 2 * a, tv);
        t.AddR(S + 2 * a, tv);
        t.AddR(S + 3 * a + 3, tv);
        t.AddR(S + 3 * a - 3, -tv);
        t.AddR(U1, -tv);
    }
    t.listed = t.count;
    return w;
}

}  // namespace

// Draws nothing in the white pass. The body is filled first so that the later lines lie on top of
// it.
void DrawShoji(SymbolDraw& d) {
    if (d.whitePass) return;
    ShojiTable w = BuildShojiTable(d.s);
    FrameToPlan(d.frame, w.t.All());
    const auto& p = w.t;
    d.SymbolPen();
    FillSymbolPath(d.dc, std::span(p.p.data(), 4), true, kWhite);
    DrawShutterAndLattice(d, p, w.shutter, w.rolling, w.lattice);
    d.Line(p[w.face], p[w.face + 1]);
    for (int32_t i = 0; i < w.divisionCount; ++i) d.Line(p[w.divisions + 2 * i], p[w.divisions + 2 * i + 1]);
    for (int32_t i = 0; i < w.leafCount; ++i) d.Line(p[w.leaves + 2 * i], p[w.leaves + 2 * i + 1]);
}

bool ShojiPoints(const SymbolSetup& s, SymbolTable& out) {
    out = BuildShojiTable(s).t;
    return true;
}

}  // namespace fittings
