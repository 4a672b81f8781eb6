/*
 * Builds pens and brushes from stored style numbers. One integer packs line style, end cap, join
 * and pen type in separate bit fields, so each helper masks out its own field and translates it
 * alone. CreatePen reads just the line style, while ExtCreatePen reads all four fields and takes
 * its colour from a brush.
 */
#include "platform/canvas_gdi.h"

namespace platform {
namespace {

// Unknown style codes draw solid, as a stored dash style outside the list should still show.
PenStyle StyleOf(int32_t bits) {
    switch (bits & PS_STYLE_MASK) {
        case PS_DASH:
            return PenStyle::Dash;
        case PS_DOT:
            return PenStyle::Dot;
        case PS_DASHDOT:
            return PenStyle::DashDot;
        case PS_DASHDOTDOT:
            return PenStyle::DashDotDot;
        case PS_NULL:
            return PenStyle::Null;
        case PS_INSIDEFRAME:
            return PenStyle::InsideFrame;
        case PS_ALTERNATE:
            return PenStyle::Alternate;
        default:
            return PenStyle::Solid;
    }
}

PenEndCap CapOf(int32_t bits) {
    switch (bits & PS_ENDCAP_MASK) {
        case PS_ENDCAP_SQUARE:
            return PenEndCap::Square;
        case PS_ENDCAP_FLAT:
            return PenEndCap::Flat;
        // Round is the zero value of the field, so it shares this branch with codes outside the
        // list.
        default:
            return PenEndCap::Round;
    }
}

PenJoin JoinOf(int32_t bits) {
    switch (bits & PS_JOIN_MASK) {
        case PS_JOIN_BEVEL:
            return PenJoin::Bevel;
        case PS_JOIN_MITER:
            return PenJoin::Miter;
        default:
            return PenJoin::Round;
    }
}

}  // namespace

Pen CreatePen(int32_t style, int32_t width, Color color) {
    Pen pen;
    pen.style = StyleOf(style);
    pen.color = color;
    // A width of 1 or less, negatives included, leaves type and width at Pen's own defaults.
    if (width > 1) {
        pen.type = PenType::Geometric;
        pen.width = width;
    }
    return pen;
}

Pen ExtCreatePen(int32_t styleBits, int32_t width, const Brush& brush) {
    Pen pen;
    // For example 0x00010201 splits into geometric, flat cap, round join and dash.
    pen.type = (styleBits & PS_TYPE_MASK) == PS_GEOMETRIC ? PenType::Geometric : PenType::Cosmetic;
    pen.style = StyleOf(styleBits);
    pen.cap = CapOf(styleBits);
    pen.join = JoinOf(styleBits);
    // A cosmetic pen ignores the width passed in; a geometric one turns a negative width into 0.
    pen.width = pen.type == PenType::Geometric ? (width < 0 ? 0 : width) : 1;
    pen.color = brush.color;
    // Comes after the style bits are read, because a null brush overrides whatever line style they
    // name.
    if (brush.style == BrushStyle::Null) pen.style = PenStyle::Null;
    return pen;
}

Brush CreateSolidBrush(Color color) {
    return Brush{BrushStyle::Solid, HatchStyle::Horizontal, color};
}

Brush CreateHatchBrush(int16_t hatch, Color color) {
    HatchStyle style = HatchStyle::Horizontal;
    switch (hatch) {
        case HS_VERTICAL:
            style = HatchStyle::Vertical;
            break;
        case HS_FDIAGONAL:
            style = HatchStyle::FDiagonal;
            break;
        case HS_BDIAGONAL:
            style = HatchStyle::BDiagonal;
            break;
        case HS_CROSS:
            style = HatchStyle::Cross;
            break;
        case HS_DIAGCROSS:
            style = HatchStyle::DiagCross;
            break;
        // HS_HORIZONTAL and unknown codes both keep the horizontal hatch set above.
        default:
            break;
    }
    return Brush{BrushStyle::Hatched, style, color};
}

Brush NullBrush() {
    return Brush{BrushStyle::Null, HatchStyle::Horizontal, 0};
}

}  // namespace platform
