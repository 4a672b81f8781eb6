/*
 * Draws folding door symbols and lists their points from one shared table, so the drawing and the
 * point list agree. BuildFoldTable works in the opening's own frame, with the four opening corners
 * first and the variant's panel points after them. DrawFoldingDoor then turns the table into plan
 * coordinates and runs once per pass: the normal pass draws the opening and the panel lines, the
 * white pass fills the panels. FoldingDoorPoints returns the table still in frame coordinates.
 */
#include "elements/fittings/folding_doors.h"

#include <cmath>

namespace fittings {
namespace {

// The leaf of variant 5 is held open a quarter turn, as a single-precision angle.
constexpr float kQuarterTurn = 1.5707964F;

// The opening, then the panel points of the variant; groups lists each chain as (first, count).
struct FoldTable {
    SymbolTable t;
    std::array<std::array<int32_t, 2>, 3> groups{};
    int32_t groupCount = 0;
};

void BuildFoldTable(const SymbolSetup& s, FoldTable& f) {
    SymbolTable& t = f.t;
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const double L = s.L();
    const int32_t e = Nint(L - s.InsetEnd);
    t.Add(S, -h);
    t.Add(S, h);
    t.Add(e, h);
    t.Add(e, -h);
    // The clear width between the two insets; the panel sizes of variants 1 to 4 are fractions of
    // it.
    const double W = Nint(L - (S + s.InsetEnd));
    // Records all points added since index first as one chain, so it must be called right after
    // the last of them. Indices 0 to 3 are the opening, which is why the first chain starts at 4.
    const auto group = [&](int32_t first) {
        f.groups[static_cast<std::size_t>(f.groupCount++)] = {first, t.count - first};
    };
    switch (s.kind.variant) {
        case 1:
            t.Add(e, -h);
            t.AddR(L - s.InsetEnd - W / 4, (L - s.WallPx) / 2 - h);
            t.AddR(L - s.InsetEnd - W / 2, -h);
            group(4);
            break;
        case 2:
            t.Add(S, -h);
            // With S = 0, e = W = 80 and h = 5 the left chain is (0, -5), (10, 15), (20, -5) and
            // the right one mirrors it: (80, -5), (70, 15), (60, -5).
            t.AddR(W / 8 + S, W / 4 - h);
            t.AddR(W / 4 + S, -h);
            group(4);
            t.Add(e, -h);
            t.AddR(e - W / 8, W / 4 - h);
            t.AddR(e - W / 4, -h);
            group(7);
            break;
        case 3:
            t.Add(S, -h);
            t.AddR(W * 0.0833 + S, W * 0.1666 - h);
            t.AddR(W * 0.1666 + S, -h);
            group(4);
            t.Add(e, -h);
            t.AddR(e - W * 0.0833, W * 0.1666 - h);
            t.AddR(e - W * 0.1666, -h);
            t.AddR(e - W * 0.25, W * 0.1666 - h);
            t.AddR(e - W * 0.3333, -h);
            group(7);
            break;
        case 4:
            t.Add(S, -h);
            t.AddR(W / 16 + S, W / 8 - h);
            t.AddR(W / 8 + S, -h);
            t.AddR(3 * W / 16 + S, W / 8 - h);
            t.AddR(W / 4 + S, -h);
            t.Add(e, -h);
            t.AddR(e - W / 16, W / 8 - h);
            t.AddR(e - W / 8, -h);
            t.AddR(e - 3 * W / 16, W / 8 - h);
            t.AddR(e - W / 4, -h);
            group(4);
            break;
        case 5:
            // Variant 5 makes no group: these two points only widen the extent, and
            // DrawFoldingDoor draws the leaf and the fold itself.
            t.Add(S, Nint(std::abs(L / 3 - S)) + h);
            // The fold's tip stands further out than the open leaf: the extent holds it too.
            t.Add(Nint(L * 11 / 12), Nint(L / 3 + h));
            break;
        default:
            break;
    }
    t.listed = t.count;
}

// The white figures of the panel groups: triangles, or variant 4's two five-point figures.
void FillPanels(SymbolDraw& d, const FoldTable& f) {
    const auto fill = [&](int32_t first, int32_t n) {
        FillOnly(d.dc, std::span(f.t.p.data() + first, static_cast<std::size_t>(n)), kWhite);
    };
    switch (d.s.kind.variant) {
        case 1:
        case 2:
            for (int32_t g = 0; g < f.groupCount; ++g) fill(f.groups[static_cast<std::size_t>(g)][0], 3);
            break;
        case 3:
            fill(4, 3);
            // The five-point chain from 7 is filled as two triangles that share point 9. The
            // indices follow the order of the Add calls in BuildFoldTable.
            fill(7, 3);
            fill(9, 3);
            break;
        // Only variant 4 gets here, since the caller lets just 1 to 4 through.
        default:
            fill(4, 5);
            fill(9, 5);
            break;
    }
}

}  // namespace

void DrawFoldingDoor(SymbolDraw& d) {
    FoldTable f;
    BuildFoldTable(d.s, f);
    // From here on the table holds plan coordinates, which d.Line and the fills take as they are.
    // Variant 5 below starts again from frame coordinates and passes d.frame along.
    FrameToPlan(d.frame, f.t.All());
    if (!d.whitePass) {
        d.SymbolPen();
        FillSymbolPath(d.dc, std::span(f.t.p.data(), 4), true, kWhite);
    }
    const int32_t v = d.s.kind.variant;
    if (v >= 1 && v <= 4) {
        if (d.whitePass) {
            FillPanels(d, f);
            return;
        }
        for (int32_t g = 0; g < f.groupCount; ++g) {
            const auto [first, n] = f.groups[static_cast<std::size_t>(g)];
            // An open polyline: a chain of three points gives two lines and is not closed back to
            // its first point.
            for (int32_t i = first; i + 1 < first + n; ++i) d.Line(f.t[i], f.t[i + 1]);
        }
    } else if (v == 5) {
        // Drawn in both passes, with whatever pen the canvas holds in the white pass.
        const SymbolSetup& s = d.s;
        const double L = s.L();
        const int32_t h = s.HalfWallPx;
        // For L = 120, h = 5 and no end inset the fold runs from (120, 5) out to (110, 45) and
        // back to (100, 5). The tip must match the extent point in BuildFoldTable.
        const int32_t foldU = Nint(L * 11 / 12);
        const int32_t foldV = Nint(L / 3 + h);
        d.CounterClockwise();
        DrawSwingArc(d.dc, d.frame, s.InsetStart, Nint(L / 3), h, kQuarterTurn);
        DrawFrameLine(d.dc, d.frame, Nint(L - s.InsetEnd), h, foldU, foldV);
        DrawFrameLine(d.dc, d.frame, foldU, foldV, Nint(L * 5 / 6), h);
    }
}

// An unknown variant still succeeds, with just the four corners of the opening.
bool FoldingDoorPoints(const SymbolSetup& s, SymbolTable& out) {
    FoldTable f;
    BuildFoldTable(s, f);
    out = f.t;
    return true;
}

}  // namespace fittings
