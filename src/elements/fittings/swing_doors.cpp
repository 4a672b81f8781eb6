/*
 * Lays out a single or double swing door in local points, maps them to the device and draws the
 * leaves with their swings. Fixed slot numbers tie the builders to the drawing code, so the order
 * of the Add calls must not change. The normal pass fills the opening and strokes lines and arcs,
 * while the white pass lays down only filled sectors. The point list comes from the same builders,
 * unmapped.
 */
#include "elements/fittings/swing_doors.h"

#include <cmath>

namespace fittings {
namespace {

// Slots of the double door's right-hand leaf and left-hand element.
constexpr int32_t kHinge = 4, kClosed = 5, kOpen = 6, kLeafStart = 7, kLeft = 8;
// The single door lists the square of its swing first.
constexpr int32_t kSingleHinge = 6, kSingleClosed = 7, kSingleOpen = 8;

// Must run first: it takes slots 0 to 3, which the slot constants count on and the white fill
// reads.
void Opening(const SymbolSetup& s, SymbolTable& t) {
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const int32_t end = Nint(s.L() - s.InsetEnd);
    t.Add(S, -h);
    t.Add(S, h);
    t.Add(end, h);
    t.Add(end, -h);
}

// Single and half-open doors: the opening, the square of the full swing, then hinge, closed and
// open ends.
void BuildSingle(const SymbolSetup& s, SymbolTable& t) {
    Opening(s, t);
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const double L = s.L();
    const double leaf = L - (S + s.InsetEnd);
    const int32_t hinge = Nint(L - s.InsetEnd);
    t.Add(hinge, Nint(leaf + h));
    t.Add(S, Nint(leaf + h));
    t.listed = t.count;
    t.Add(hinge, h);
    t.Add(S, h);
    // Type 13 stops the leaf at 45 degrees: leaf 800, hinge at 810 and h 60 put its end at (244.4,
    // 625.6), rounded to (244, 626).
    if (s.kind.SymbolType == 13)
        t.AddR(leaf * -0.707 + (L - s.InsetEnd), leaf * 0.707 + h);
    else
        t.Add(hinge, Nint(leaf + h));
}

void BuildDouble(const SymbolSetup& s, SymbolTable& t) {
    Opening(s, t);
    const int32_t v = s.kind.variant;
    // Other variants keep just the four corners; DrawDouble repeats this range test before it
    // reads a slot above 3.
    if (v < 1 || v > 5) {
        t.listed = t.count;
        return;
    }
    const int32_t h = s.HalfWallPx;
    const int32_t S = s.InsetStart;
    const int32_t E = s.InsetEnd;
    const double L = s.L();
    const int32_t W = Nint(L - (S + E));
    const int32_t quarterAt = Nint(W / 4.0 + S);
    // The swinging leaf spans the middle half: S and E 10, L 1620 and h 60 give W 1600, a closed
    // end at 410, the hinge at 1210 and the open end at (1210, 860).
    if (v == 3 || v == 4) {
        const int32_t m = Nint(L - (W / 4.0 + E));
        t.Add(m, h);
        t.Add(quarterAt, h);
        t.Add(m, m - quarterAt + h);
        t.listed = t.count;
        // This is slot kLeafStart, set on the far face so that the open leaf's line also crosses
        // the wall; the other branch starts it at the hinge.
        t.Add(m, -h);
    } else {
        const int32_t hinge = Nint(L - E);
        // Integer division: W 900 leaves a leaf of 600 for variants 1 and 5, and 450 for variant
        // 2.
        const int32_t closed = S + (v == 2 ? W / 2 : W / 3);
        t.Add(hinge, h);
        t.Add(closed, h);
        t.Add(hinge, std::abs(closed - hinge) + h);
        t.listed = t.count;
        t.Add(hinge, h);
    }
    switch (v) {
        case 1:
        case 2: {
            const int32_t leaf = v == 2 ? W / 2 : W / 3;
            t.Add(S, h);
            t.Add(S, h + leaf);
            t.Add(S + leaf, h);
            break;
        }
        case 3:
            t.Add(S, h);
            t.Add(S, Nint(W / 4.0 + h));
            t.Add(quarterAt, h);
            break;
        case 4:
            t.Add(quarterAt, h);
            t.Add(quarterAt, -h);
            break;
        default:
            // The joint stands where the leaf beside the fixed panel closes.
            t.Add(S + W / 3, h);
            t.Add(S + W / 3, -h);
            break;
    }
}

void DrawSingle(SymbolDraw& d) {
    SymbolTable t;
    BuildSingle(d.s, t);
    FrameToPlan(d.frame, t.All());
    const double r = fittings::Distance(t[kSingleHinge], t[kSingleClosed]);
    d.CounterClockwise();
    if (d.whitePass) {
        d.WhitePassPen(0);
        d.SelectBrush(platform::CreateSolidBrush(kWhite));
        DrawSwing(d.dc, d.frame, Sweep::Pie, t[kSingleHinge], r, t[kSingleClosed], t[kSingleOpen]);
        return;
    }
    d.SymbolPen();
    FillSymbolPath(d.dc, std::span(t.p.data(), 4), true, kWhite);
    d.Line(t[kSingleHinge], t[kSingleOpen]);
    DrawSwing(d.dc, d.frame, Sweep::Arc, t[kSingleHinge], r, t[kSingleClosed], t[kSingleOpen]);
}

void DrawDouble(SymbolDraw& d) {
    SymbolTable t;
    BuildDouble(d.s, t);
    FrameToPlan(d.frame, t.All());
    const int32_t v = d.s.kind.variant;
    const bool leaves = v >= 1 && v <= 5;
    if (d.whitePass) {
        if (!leaves) return;
        d.WhitePassPen(d.penWidth);
        d.SelectBrush(platform::CreateSolidBrush(kWhite));
    } else {
        d.SymbolPen();
        FillSymbolPath(d.dc, std::span(t.p.data(), 4), true, kWhite);
        if (!leaves) return;
        d.Line(t[kLeafStart], t[kOpen]);
    }
    d.CounterClockwise();
    const Sweep sweep = d.whitePass ? Sweep::Pie : Sweep::Arc;
    const double r = std::floor(fittings::Distance(t[kHinge], t[kOpen]));
    DrawSwing(d.dc, d.frame, sweep, t[kHinge], r, t[kClosed], t[kOpen]);
    // Variants 4 and 5 have no left-hand leaf, so their last two slots are the ends of the joint
    // line and there is no third one to read.
    if (v >= 4) {
        if (!d.whitePass) d.Line(t[kLeft], t[kLeft + 1]);
        return;
    }
    const model::Point hinge = t[kLeft], open = t[kLeft + 1], closed = t[kLeft + 2];
    // The left leaf turns the opposite way from the right one, so its open end comes first to fit
    // the same counter-clockwise sweep.
    DrawSwing(d.dc, d.frame, sweep, hinge, std::floor(fittings::Distance(hinge, closed)), open, closed);
    if (!d.whitePass) d.Line(hinge, open);
}

}  // namespace

void DrawSwingDoor(SymbolDraw& d) {
    if (d.s.kind.SymbolType == 7)
        DrawDouble(d);
    else
        DrawSingle(d);
}

bool SwingDoorPoints(const SymbolSetup& s, SymbolTable& out) {
    // Add appends at count, so a table that was used before has to be emptied.
    out = SymbolTable{};
    if (s.kind.SymbolType == 7)
        BuildDouble(s, out);
    else
        BuildSingle(s, out);
    return true;
}

}  // namespace fittings
