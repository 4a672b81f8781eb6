/*
 * Builds and draws the symbols of types 10 to 12 and 14 to 16. A Build function lists points in
 * the frame, u along the fitting and v across the wall; the Draw function of the same type then
 * picks them by fixed index. The order of the Add calls is thus a contract between the two, with
 * the four corners of the box always first. The fixed window is the exception: it is drawn
 * straight from the frame, and its table serves only the list of points.
 */
#include "elements/fittings/window_symbols.h"

#include <cmath>
#include <numbers>

#include "model/pen_stack.h"

namespace fittings {
namespace {

constexpr platform::Color kOpeningGrey = 0xC8C8C8;
// The casement leaves of a fixed window stand open an eighth of a turn, as a single-precision angle.
constexpr auto kEighthTurn = static_cast<float>(std::numbers::pi / 4);

// The corners run from the start at the -v face round to the end at the -v face. With L 100,
// insets of 5, a half wall of 6 and top 6 they are (5,-6), (5,6), (95,6), (95,-6).
void WallBox(const SymbolSetup& s, SymbolTable& t, int32_t top) {
    const int32_t end = Nint(s.L() - s.InsetEnd);
    t.Add(s.InsetStart, -s.HalfWallPx);
    t.Add(s.InsetStart, top);
    t.Add(end, top);
    t.Add(end, -s.HalfWallPx);
}

// Adds three lines as start and end pairs, 3, 4 and 5 units beyond the +v face. After the eight
// points of a sash they take the indices 8 to 13.
void Lattice(const SymbolSetup& s, SymbolTable& t) {
    const int32_t end = Nint(s.L() - s.InsetEnd);
    for (int32_t v = 3; v <= 5; ++v) {
        t.Add(s.InsetStart, s.HalfWallPx + v);
        t.Add(end, s.HalfWallPx + v);
    }
}

void BuildShutter(const SymbolSetup& s, SymbolTable& t) {
    WallBox(s, t, s.HalfWallPx);
    const int32_t end = Nint(s.L() - s.InsetEnd);
    t.Add(s.InsetStart, s.HalfWallPx + 1);
    t.Add(end, s.HalfWallPx + 1);
}

// With L 100 and insets of 5, variant 4 runs from 4 to 96, one unit into the inset at both ends.
// Variants below 4 are drawn in by one unit again and run from 5 to 95. An inset of 0 is not
// reduced, which keeps the value from going negative.
void BuildOpening(const SymbolSetup& s, SymbolTable& t) {
    const int32_t v = s.kind.variant;
    const int32_t S = s.InsetStart;
    const int32_t E = s.InsetEnd;
    const double L = s.L();
    int32_t u0 = S == 0 ? 0 : S - 1;
    const int32_t e1 = E == 0 ? 0 : E - 1;
    double u1 = v >= 5 ? L + e1 : L - e1;
    if (v < 4) {
        ++u0;
        u1 -= 1;
    }
    const int32_t h = s.HalfWallPx;
    // Same corner order as WallBox, since DrawOpening takes points 1 and 2 as the +v face and 0
    // and 3 as the -v face.
    t.Add(u0, -h);
    t.Add(u0, h);
    t.AddR(u1, h);
    t.AddR(u1, -h);
}

// The box with its top one unit beyond the +v face, then the open ends of the casement leaves.
void BuildFixed(const SymbolSetup& s, SymbolTable& t) {
    WallBox(s, t, s.HalfWallPx + 1);
    const double L = s.L();
    const int32_t h = s.HalfWallPx;
    const double c = std::cos(kEighthTurn), sn = std::sin(kEighthTurn);
    if (s.kind.variant == 3) {
        // The leaf is as long as the first third less the inset. With L 90 and an inset of 3 it is
        // 27, and 27 times cos 45° rounds to 19, so its open end lies at u 22, 19 beyond the face.
        const double a = std::abs(L / 3 - s.InsetStart);
        t.Add(s.InsetStart + Nint(a * c), h + Nint(a * sn));
    }
    const double b = std::abs(L - s.InsetEnd - 2 * L / 3);
    // The other leaf is hinged at the far inset and opens back towards the middle: in the same
    // case from u 87 to u 68.
    t.Add(Nint(L - s.InsetEnd - Nint(b * c)), h + Nint(b * sn));
}

void BuildSash(const SymbolSetup& s, SymbolTable& t) {
    WallBox(s, t, s.HalfWallPx + 1);
    const int32_t end = Nint(s.L() - s.InsetEnd);
    // A wall of 12 units puts the glass lines at -2 and 2. Below 5 units the division gives 0 and
    // both fall on the centre line.
    const int32_t glass = s.WallPx / 5;
    t.Add(s.InsetStart, -glass);
    t.Add(end, -glass);
    t.Add(s.InsetStart, glass);
    t.Add(end, glass);
    if ((s.kind.flags & TateguFlagKousi) != 0) Lattice(s, t);
}

void BuildJalousie(const SymbolSetup& s, SymbolTable& t) {
    WallBox(s, t, s.HalfWallPx + 1);
    const int32_t h = s.HalfWallPx;
    const int32_t D = s.DefaultInset;
    const int32_t c = Nint(s.L() - (s.InsetStart + s.InsetEnd));
    // Three slanting lines stand side by side about the middle. With L 100, insets of 5 and D 4, m
    // is 46 and n is 50, so they run from 46 to 50, 42 to 46 and 50 to 54.
    const int32_t m = s.InsetStart + c / 2 - D;
    const int32_t n = m + D;
    for (const int32_t shift : {0, -D, D}) {
        t.Add(m + shift, -h);
        t.Add(n + shift, h + 1);
    }
}

void BuildAccordion(const SymbolSetup& s, SymbolTable& t) {
    WallBox(s, t, s.HalfWallPx);
    const int32_t v = s.kind.variant;
    const int32_t h = s.HalfWallPx;
    const double L = s.L();
    const double clear = L - (s.InsetStart + s.InsetEnd);
    if (v == 1 || v == 2) {
        // Ten points zigzag between the faces over the whole clear width: with L 100 and insets of
        // 5 at u 5, 15 and so on up to 95.
        for (int32_t i = 0; i <= 9; ++i) t.AddR(clear / 9 * i + s.InsetStart, i % 2 == 0 ? h : -h);
    } else if (v == 5 || v == 6) {
        // The folded form goes back from the end in fifteenths and covers a third of the clear
        // width, here u 95 down to 65, reaching 3 units beyond each face.
        for (int32_t i = 0; i <= 5; ++i)
            t.AddR(L - s.InsetEnd - clear / 15 * i, i % 2 == 0 ? h + 3 : -(h + 3));
    }
}

void BuildWindowSymbolTable(const SymbolSetup& s, SymbolTable& t) {
    // The table may come from a caller, so points of an earlier use are cleared before the first
    // Add.
    t = SymbolTable{};
    switch (s.kind.SymbolType) {
        case 10:
            BuildShutter(s, t);
            break;
        case 11:
            BuildOpening(s, t);
            break;
        case 12:
            BuildFixed(s, t);
            break;
        case 14:
            BuildSash(s, t);
            break;
        case 15:
            BuildJalousie(s, t);
            break;
        default:
            BuildAccordion(s, t);
            break;
    }
    t.listed = t.count;
}

// The span looks into t, so the table must outlive it.
std::span<const model::Point> Box(const SymbolTable& t) {
    return {t.p.data(), 4};
}

void DrawShutter(SymbolDraw& d, const SymbolTable& t) {
    // One device unit on every target, the printer included.
    d.SymbolPen(1);
    FillSymbolPath(d.dc, Box(t), true, kWhite);
    d.DottedPen(1);
    d.Line(t[4], t[5]);
}

void DrawOpening(SymbolDraw& d, const SymbolTable& t) {
    const int32_t v = d.s.kind.variant;
    // Variants 4 and 8 get a grey box with an outline in the symbol's colour. The others blank the
    // wall with white, and their face lines, if they have any, are drawn over it afterwards.
    const bool grey = v == 4 || v == 8;
    d.Select(platform::PS_SOLID, grey ? d.colour : kWhite);
    FillSymbolPath(d.dc, Box(t), true, grey ? kOpeningGrey : kWhite);
    if (v == 3 || v == 7)
        d.DottedPen();
    else if (v >= 1 && v <= 6)
        d.SymbolPen();
    // Variants 1 and 5 leave the opening without lines along the faces.
    if (v != 1 && v != 5) {
        d.Line(t[1], t[2]);
        d.Line(t[0], t[3]);
    }
}

void DrawFixed(SymbolDraw& d) {
    const SymbolSetup& s = d.s;
    const double L = s.L();
    const int32_t h = s.HalfWallPx;
    model::PushedPen pen(d.pens, d.dc, platform::PS_SOLID, static_cast<int32_t>(d.colour), 1);
    d.CounterClockwise();
    const int32_t third = Nint(L / 3);
    const int32_t twoThirds = Nint(2 * L / 3);
    // The arcs come before the box, whose white fill covers what reaches into the wall. The
    // dividing lines must follow the fill, or it would hide them.
    if (s.kind.variant == 3) DrawSwingArc(d.dc, d.frame, s.InsetStart, third, h, kEighthTurn);
    DrawSwingArcBack(d.dc, d.frame, twoThirds, Nint(L - s.InsetEnd), h, kEighthTurn);
    std::array<model::Point, 4> box{};
    FrameRect(d.frame, box, s.InsetStart, s.InsetEnd, h);
    FillSymbolPath(d.dc, box, true, kWhite);
    if (s.kind.variant == 3) DrawFrameLine(d.dc, d.frame, third, h, third, -h);
    DrawFrameLine(d.dc, d.frame, twoThirds, h, twoThirds, -h);
}

void DrawSash(SymbolDraw& d, const SymbolTable& t) {
    d.SymbolPen();
    FillSymbolPath(d.dc, Box(t), true, kWhite);
    d.Line(t[4], t[5]);
    d.Line(t[6], t[7]);
    // More than eight points means that BuildSash added a lattice. Its outer lines are dotted, and
    // the middle one is drawn with the symbol's pen.
    if (t.count > 8) {
        d.DottedPen();
        d.Line(t[8], t[9]);
        d.Line(t[12], t[13]);
        d.SymbolPen();
        d.Line(t[10], t[11]);
    }
}

void DrawJalousie(SymbolDraw& d, const SymbolTable& t) {
    d.SymbolPen();
    FillSymbolPath(d.dc, Box(t), true, kWhite);
    for (int32_t i = 4; i < 10; i += 2) d.Line(t[i], t[i + 1]);
}

void DrawAccordion(SymbolDraw& d, const SymbolTable& t) {
    const int32_t v = d.s.kind.variant;
    // This picks variants 2 and 6, whose box gets a white outline: (2 - 1) % 4 and (6 - 1) % 4 are
    // both 1.
    d.Select(platform::PS_SOLID, (v - 1) % 4 == 1 ? kWhite : d.colour);
    FillSymbolPath(d.dc, Box(t), true, kWhite);
    d.SymbolPen();
    // Each point is joined to the next, so ten points give nine strokes. A table with only the box
    // draws none.
    for (int32_t i = 4; i + 1 < t.count; ++i) d.Line(t[i], t[i + 1]);
}

}  // namespace

void DrawWindowSymbol(SymbolDraw& d) {
    if (d.whitePass) return;
    if (d.s.kind.SymbolType == 12) {
        DrawFixed(d);
        return;
    }
    SymbolTable t;
    BuildWindowSymbolTable(d.s, t);
    // Maps the points in place; the Draw functions below expect them already in the canvas's
    // coordinates.
    FrameToPlan(d.frame, t.All());
    switch (d.s.kind.SymbolType) {
        case 10:
            DrawShutter(d, t);
            break;
        case 11:
            DrawOpening(d, t);
            break;
        case 14:
            DrawSash(d, t);
            break;
        case 15:
            DrawJalousie(d, t);
            break;
        default:
            DrawAccordion(d, t);
            break;
    }
}

// The points stay in frame coordinates; MakeTateguSymbolPoints maps them afterwards.
bool WindowSymbolPoints(const SymbolSetup& s, SymbolTable& out) {
    BuildWindowSymbolTable(s, out);
    return true;
}

}  // namespace fittings
