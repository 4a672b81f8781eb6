// Texts placed in a box, horizontal or in vertical columns.
#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"
#include "platform/font_faces.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_draw_primitives.h"

namespace sheet {
namespace {

// Escapement of the "@" faces: the text runs down the page.
constexpr int32_t kVerticalEscapement = -900;

// The views point into text, which must outlive them. The result has at least one element, and a
// closing "\r\n" adds an empty last line; a lone "\n" does not split.
std::vector<std::string_view> SplitAtCrLf(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

int32_t HalfEvenRounded(double v) {
    return static_cast<int32_t>(platform::RoundHalfEven(v));
}

// Summed as double, so two large coordinates cannot overflow; a half goes to the even neighbour, 2
// and 3 giving 2.
int32_t HalfOf(int32_t a, int32_t b) {
    return HalfEvenRounded((static_cast<double>(a) + b) / 2.0);
}

struct Placement {
    platform::TextAlign align = platform::TA_LEFT;
    int32_t x = 0;
    int32_t y = 0;
};

// Here h picks the place along x and v the place along y. For v = 0 half the block height t is
// taken off the middle: y from 100 to 200 with t = 30 starts at 135.
Placement Horizontal(int h, int v, model::Point p, model::Point q, int32_t t) {
    Placement at;
    at.y = HalfOf(p.y, q.y);
    if (h == 0) {
        at.x = p.x;
    } else if (h == 1) {
        at.align = platform::TA_RIGHT;
        at.x = q.x;
    } else if (h == 2) {
        at.align = platform::TA_CENTER;
        at.x = HalfOf(p.x, q.x);
    } else {
        at.x = 0;
    }
    if (v == 0) {
        at.y -= t / 2;
    } else if (v == 1) {
        at.y = p.y;
    } else if (v == 2) {
        at.align |= platform::TA_BOTTOM;
        at.y = q.y;
    }
    return at;
}

// The axes swap for text running down the page: h now works along y and v along x. Columns advance
// to the left, so v = 0 starts right of the middle: x from 100 to 200 with t = 40 starts at 170
// and the block ends at 130.
Placement Vertical(int h, int v, model::Point p, model::Point q, int32_t t) {
    Placement at;
    if (h == 0) {
        at.y = p.y;
    } else if (h == 1) {
        at.align = platform::TA_RIGHT;
        at.y = q.y;
    } else if (h == 2) {
        at.align = platform::TA_CENTER;
        at.y = HalfOf(p.y, q.y);
    } else {
        at.y = 0;
    }
    if (v == 0) {
        at.x = HalfEvenRounded((static_cast<double>(p.x) + q.x + t) / 2.0);
    } else if (v == 1) {
        at.x = q.x;
    } else if (v == 2) {
        at.align |= platform::TA_BOTTOM;
        at.x = p.x;
    } else {
        at.x = 0;
    }
    return at;
}

}  // namespace

void DrawTextInBox(platform::Canvas& target, std::string_view text, model::Point p, model::Point q,
                   int16_t align) {
    using platform::ScaleUnits;
    if (text.empty()) return;
    std::vector<std::string_view> lines = SplitAtCrLf(text);
    const ScaleUnits mode = target.ScaleMode();
    // f is the step from line to line, t the height of the whole text; both are measured in the
    // canvas font and converted to pixels, the unit of the box corners.
    const int32_t f = HalfEvenRounded(target.ScaleY(target.TextHeight(lines[0]), mode, ScaleUnits::Pixels));
    const int32_t t = HalfEvenRounded(target.ScaleY(target.TextHeight(text), mode, ScaleUnits::Pixels));
    const bool vertical = platform::IsVerticalFace(target.Font().name);
    const int h = align & 3;
    // The two low bits add at most 3/8, which rounds away: align 10 gives h = 2 and v = 1.
    const int v = static_cast<int>(platform::RoundHalfEven(align / 8.0)) & 3;
    Placement at = vertical ? Vertical(h, v, p, q, t) : Horizontal(h, v, p, q, t);
    if (target.GetTextAlign() != at.align) target.SetTextAlign(at.align);

    const platform::DeviceFont font = target.DeviceFontFor(target.Font(), vertical ? kVerticalEscapement : 0);
    platform::SelectedFont selected(target, font);
    for (std::string_view line : lines) {
        target.TextOut(at.x, at.y, line);
        if (vertical) {
            at.x -= f;
        } else {
            at.y += f;
        }
    }
}

// Sizes are in the canvas's own scale units, not in the pixels DrawTextInBox works with.
SheetTextExtent CanvasTextSurface::MeasureText(std::string_view text) const {
    return SheetTextExtent{static_cast<float>(canvas_.TextWidth(text)),
                           static_cast<float>(canvas_.TextHeight(text))};
}

}  // namespace sheet
