/*
 * Builds and draws the plan symbols of sliding doors, with the variant choosing one of four
 * layouts. A builder fills a table of points in the wall's own axes, u along the opening and v
 * across the wall, and the matching draw function picks them by fixed index, so the order of the
 * Add calls is a contract between the two. DrawSlidingDoor maps the table to the plan in between;
 * SlidingDoorPoints returns it unmapped.
 */
#include "elements/fittings/sliding_doors.h"

namespace fittings {
namespace {

// Variants 1, 5 and 6: the leaves slide along the +v face over a band beyond the second jamb.
void BuildFaceSliding(const SymbolSetup& s, SymbolTable& t) {
    const int32_t n = s.kind.variant;
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const int32_t E = s.InsetEnd;
    const double L = s.L();
    const int32_t span = Nint(L - (S + E));
    // With L 100 and insets of 5, the band ends at A = 190 and the jamb line B is 96. Points 0 to
    // 11 play the same parts as in the longer tables below, so DrawFaceSliding can use one outline
    // for all three variants.
    if (n == 1) {
        const double A = 2 * L - (S + E);
        const double B = L - E + 1;
        t.AddR(A, -h);
        t.AddR(A, h);
        t.Add(S, h);
        t.Add(S, -h);
        t.AddR(A, -h);
        t.AddR(A, h);
        t.AddR(B, -h);
        t.AddR(B, h);
        t.Add(S, h);
        t.AddR(B, 0);
        t.Add(S, 0);
        t.AddR(A, 0);
        t.AddR(L, h);
        return;
    }
    // The band needs room for only part of the width here: with L 100 and S 5 it ends at 145 for
    // variant 5 and about 128 for variant 6.
    const double A = n == 5 ? 3 * L / 2 - S : 4 * L / 3 - S;
    const double H = h + 3;
    const double track = n == 5 ? H / 2 : H / 3;
    t.AddR(A, -h);
    t.AddR(A, H);
    t.Add(S, Nint(H));
    t.Add(S, -h);
    t.AddR(A, -h);
    t.AddR(A, track);
    t.AddR(L - E, -h);
    t.AddR(L - E, track);
    t.AddR(S, track);
    t.AddR(L - E, 0);
    t.Add(S, 0);
    t.AddR(A, 0);
    t.AddR(A, track);
    // From point 12 on, each track is three points: the open end, the place where dotted turns
    // solid, and the shut end. For variant 5 with L 100 and insets of 5, the solid parts run from
    // 100 to 50 and from 50 to 5, together covering the opening.
    if (n == 5) {
        t.AddR(A - span / 2.0, H / 2);
        t.AddR(L / 2, H / 2);
        t.AddR(A, H);
        t.AddR(L / 2, H);
        t.AddR(S, H);
    } else {
        t.AddR(L, H / 3);
        t.AddR(2 * L / 3, H / 3);
        t.AddR(A, 2 * H / 3);
        t.AddR(2 * L / 3, 2 * H / 3);
        t.AddR(L / 3, 2 * H / 3);
        t.AddR(A, H);
        t.AddR(L / 3, H);
        t.AddR(S, H);
    }
}

// Variants 2 to 4: the opening, the divisions between leaves and the staggered leaves.
void BuildBypass(const SymbolSetup& s, SymbolTable& t) {
    const int32_t n = s.kind.variant;
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const int32_t E = s.InsetEnd;
    const double L = s.L();
    const int32_t span = Nint(L - (S + E));
    t.Add(S, -h);
    t.Add(S, h);
    t.AddR(L - E, h);
    t.AddR(L - E, -h);
    // Division lines stand out 40 mm beyond both wall faces.
    const int32_t reach = h + s.MmY(40);
    for (int32_t i = 1; i < n; ++i) {
        const double ui = S + (L - (S + E)) * i / n;
        t.AddR(ui, -reach);
        t.AddR(ui, reach);
    }
    const double tv = h / 3.0;
    // Everything after the four corners is stored in pairs, because DrawBypass joins the points
    // two by two. Overlapping leaves share 6 pixels: with S 5, span 90 and two leaves, they run
    // from 5 to 53 and from 47 to 95.
    const double a = static_cast<double>(span) / n;
    if (n == 2) {
        t.AddR(S, -tv);
        t.AddR(S + a + 3, -tv);
        t.AddR(S + a - 3, tv);
        t.AddR(L - E, tv);
    } else if (n == 3) {
        t.AddR(S, -tv);
        t.AddR(S + a + 3, -tv);
        t.AddR(S + a - 3, 0);
        t.AddR(S + 2 * a + 3, 0);
        t.AddR(S + 2 * a - 3, tv);
        t.AddR(L - E, tv);
    } else {
        t.AddR(S, -tv);
        t.AddR(S + a + 3, -tv);
        t.AddR(S + a - 3, tv);
        // Added twice on purpose: the two middle leaves meet here, and a single point would shift
        // the pairs after it.
        t.AddR(S + 2 * a, tv);
        t.AddR(S + 2 * a, tv);
        t.AddR(S + 3 * a + 3, tv);
        t.AddR(S + 3 * a - 3, -tv);
        t.AddR(L - E, -tv);
    }
}

// Points 0 to 7 outline the opening and the narrower pocket beyond the jamb, 8 to 10 the centre
// line of the leaf. With L 100 and insets of 5, the jamb is at 95 and the pocket ends at 180.
void BuildPocket(const SymbolSetup& s, SymbolTable& t) {
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const double L = s.L();
    const double jamb = L - s.InsetEnd;
    // 32-bit: a long pocket door on a fine printer passes 16 bits.
    const int32_t far = 2 * Nint(L - (S + s.InsetEnd));
    const double half = h / 2.0;
    t.Add(S, -h);
    t.Add(S, h);
    t.AddR(jamb, h);
    t.AddR(jamb, half);
    t.AddR(far, half);
    t.AddR(far, -half);
    t.AddR(jamb, -half);
    t.AddR(jamb, -h);
    t.Add(S, 0);
    t.AddR(jamb, 0);
    t.Add(far, 0);
}

// Each leaf slides half the length past its own jamb: with L 100 and insets of 5, the band runs
// from -45 to 145. Points 0 to 7 are the outline, 8 to 11 the leaf line along the +v face, and 12
// and 13 the tick where the leaves meet.
void BuildBiParting(const SymbolSetup& s, SymbolTable& t) {
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const int32_t E = s.InsetEnd;
    const double L = s.L();
    t.AddR(S - L / 2, 0);
    t.AddR(S - L / 2, h);
    t.AddR(3 * L / 2 - E, h);
    t.AddR(3 * L / 2 - E, 0);
    t.AddR(L - E, 0);
    t.AddR(L - E, -h);
    t.Add(S, -h);
    t.Add(S, 0);
    t.AddR(S - L / 2, h);
    t.Add(S, h);
    t.AddR(L - E, h);
    t.AddR(3 * L / 2 - E, h);
    t.AddR(L / 2, h - 5);
    t.AddR(L / 2, h + 5);
}

bool BuildSlidingDoorTable(const SymbolSetup& s, SymbolTable& t) {
    // Clearing first drops points left in the caller's table; an unknown variant then returns
    // false with it empty.
    t = SymbolTable{};
    switch (s.kind.variant) {
        case 1:
        case 5:
        case 6:
            BuildFaceSliding(s, t);
            break;
        case 2:
        case 3:
        case 4:
            BuildBypass(s, t);
            break;
        case 7:
            BuildPocket(s, t);
            break;
        case 8:
            BuildBiParting(s, t);
            break;
        default:
            return false;
    }
    t.listed = t.count;
    return true;
}

void DrawFaceSliding(SymbolDraw& d, const SymbolTable& p) {
    const int32_t n = d.s.kind.variant;
    d.SymbolPen();
    // An L-shaped body: the full wall depth within the opening, but only from the centre line to
    // the +v side along the band.
    const std::array<model::Point, 6> outline{p[6], p[9], p[11], p[1], p[2], p[3]};
    FillSymbolPath(d.dc, outline, true, kWhite);
    d.WhitePen();
    d.Line(p[1], p[2]);
    d.Line(p[3], p[6]);
    d.SymbolPen();
    d.BothWays(p[2], p[3]);
    d.BothWays(p[1], p[11]);
    // Each track: dotted where the leaf stands open, solid where it stands shut.
    const auto track = [&](int32_t open, int32_t meet, int32_t shut) {
        d.DottedPen();
        d.Line(p[open], p[meet]);
        d.SymbolPen();
        d.Line(p[meet], p[shut]);
    };
    if (n == 1) {
        // Variant 1 has its turning point last, at 12, and borrows corners 5 and 8 as ends, unlike
        // the runs of three used below.
        track(5, 12, 8);
    } else if (n == 5) {
        track(12, 13, 14);
        track(15, 16, 17);
    } else {
        track(12, 13, 14);
        track(15, 16, 17);
        track(18, 19, 20);
    }
    d.Line(p[0], p[6]);
}

void DrawBypass(SymbolDraw& d, const SymbolTable& p) {
    const int32_t n = d.s.kind.variant;
    d.SymbolPen();
    FillSymbolPath(d.dc, std::span(p.p.data(), 4), true, kWhite);
    // Without EntranceFlag the lines along both wall faces are overdrawn in white, leaving the
    // jambs to bound the opening.
    if (!d.s.kind.EntranceFlag) {
        d.WhitePen();
        d.Line(p[1], p[2]);
        d.Line(p[3], p[0]);
        d.SymbolPen();
    }
    d.BothWays(p[0], p[1]);
    d.BothWays(p[2], p[3]);
    for (int32_t i = 4; i + 1 < p.count; i += 2) d.Line(p[i], p[i + 1]);
    (void)n;
}

void DrawPocket(SymbolDraw& d, const SymbolTable& p) {
    d.WhitePen();
    FillSymbolPath(d.dc, std::span(p.p.data(), 8), true, kWhite);
    d.SymbolPen();
    d.Line(p[8], p[9]);
    d.Line(p[1], p[0]);
    // Joins points 2 to 7 only; the sides from 1 to 2 and from 7 to 0, along the wall faces, get
    // no symbol line, so the opening stays clear.
    for (int32_t i = 2; i < 7; ++i) d.Line(p[i], p[i + 1]);
    d.DottedPen();
    d.Line(p[9], p[10]);
}

void DrawBiParting(SymbolDraw& d, const SymbolTable& p) {
    d.WhitePen();
    FillSymbolPath(d.dc, std::span(p.p.data(), 8), true, kWhite);
    // The leaf line is dotted over the stretches beyond the jambs and solid across the opening,
    // where the leaves stand shut.
    d.DottedPen();
    d.Line(p[8], p[9]);
    d.Line(p[10], p[11]);
    d.SymbolPen();
    d.Line(p[9], p[10]);
    d.Line(p[12], p[13]);
    d.Line(p[2], p[3]);
    d.Line(p[3], p[4]);
    d.Line(p[4], p[5]);
    d.Line(p[6], p[7]);
    d.Line(p[7], p[0]);
    d.Line(p[0], p[1]);
}

}  // namespace

void DrawSlidingDoor(SymbolDraw& d) {
    if (d.whitePass) return;
    SymbolTable t;
    if (!BuildSlidingDoorTable(d.s, t)) return;
    // Mapping must follow the build and come before drawing, as the draw functions use the points
    // as they find them.
    FrameToPlan(d.frame, t.All());
    switch (d.s.kind.variant) {
        case 2:
        case 3:
        case 4:
            DrawBypass(d, t);
            break;
        case 7:
            DrawPocket(d, t);
            break;
        case 8:
            DrawBiParting(d, t);
            break;
        // Only variants 1, 5 and 6 get here, the table builder having turned away unknown ones.
        default:
            DrawFaceSliding(d, t);
            break;
    }
}

bool SlidingDoorPoints(const SymbolSetup& s, SymbolTable& out) {
    return BuildSlidingDoorTable(s, out);
}

}  // namespace fittings
