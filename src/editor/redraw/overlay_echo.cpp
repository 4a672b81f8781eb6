/*
 * Compares two sets of overlay items member by member. Fields ties the compared members of a
 * shape, line or label into a tuple of references without copying them, Same compares two such
 * tuples, and SameAll applies Same along two containers. Preview is not compared, so a change in
 * it alone does not make the sets differ.
 */
#include "editor/redraw/overlay_echo.h"

#include <algorithm>
#include <tuple>

namespace editor {
namespace {

auto Fields(const planview::OverlayShape& s) {
    return std::tie(s.Visible, s.Left, s.Top, s.Width, s.Height, s.FillStyle, s.FillColor, s.BorderColor,
                    s.BorderStyle, s.BorderWidth, s.DrawMode);
}
auto Fields(const planview::OverlayLine& l) {
    return std::tie(l.Visible, l.X1, l.Y1, l.X2, l.Y2, l.BorderColor, l.BorderStyle, l.BorderWidth,
                    l.DrawMode);
}
auto Fields(const planview::OverlayLabel& l) {
    return std::tie(l.Visible, l.Enabled, l.Centred, l.Transparent, l.Bordered, l.BackColor, l.Caption, l.Tag,
                    l.Left, l.Top, l.Width, l.Height);
}

template <typename T>
bool Same(const T& a, const T& b) {
    return Fields(a) == Fields(b);
}

template <typename T>
bool SameAll(const T& a, const T& b) {
    // The four-iterator form also compares lengths: a LineShape vector grown from 4 to 5 lines
    // differs even when the new line is hidden.
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b),
                      [](const auto& x, const auto& y) { return Same(x, y); });
}

}  // namespace

bool SameOverlay(const planview::OverlayItems& a, const planview::OverlayItems& b) {
    return Same(a.rectShape, b.rectShape) && Same(a.ZoomShape, b.ZoomShape) &&
           SameAll(a.LineShape, b.LineShape) && SameAll(a.SizeLabel, b.SizeLabel) &&
           Same(a.NameLabel, b.NameLabel) && SameAll(a.MarkObj, b.MarkObj) &&
           a.GhostLineCount == b.GhostLineCount && a.GhostLineLoaded == b.GhostLineLoaded &&
           a.MarkCount == b.MarkCount && a.MarkLoaded == b.MarkLoaded &&
           a.txtInput.Visible == b.txtInput.Visible && a.txtInput.Tag == b.txtInput.Tag;
}

}  // namespace editor
