/*
 * Paints the underlay view back to front: the picture and its outline, the grid, the axes, then
 * the base point mark, so later layers cover earlier ones. The canvas takes its scale from the
 * view before anything is drawn, which lets every shape be given in underlay units. The state is
 * only read.
 */
#include "underlay/shitae_draw.h"

#include "platform/numbers.h"

namespace underlay {

void DrawShitaeView(platform::Canvas& c, const ShitaeState& s) {
    const ShitaeViewState& v = s.view;
    // A view of no extent (a box of no size) has no scale to draw in.
    if (!(v.viewWidth > 0) || !(v.viewHeight > 0)) {
        c.Cls();
        return;
    }
    c.SetScaleLeft(static_cast<float>(v.viewLeft));
    c.SetScaleTop(static_cast<float>(v.viewTop));
    c.SetScaleWidth(static_cast<float>(v.viewWidth));
    c.SetScaleHeight(static_cast<float>(v.viewHeight));
    c.SetDrawMode(platform::RasterOp::CopyPen);
    c.SetDrawStyle(platform::LineStyle::Solid);
    c.SetDrawWidth(1);
    c.Cls();
    if (HasImage(s)) {
        const double x = s.baseOffset.x;
        const double y = s.baseOffset.y;
        const double w = platform::RoundHalfEven(ImageWidthUnits(s.image));
        const double h = platform::RoundHalfEven(ImageHeightUnits(s.image));
        c.PaintPicture(s.image, x, y, w, h);
        c.Box(x, y, x + w, y + h, kOutlineColor, platform::BoxFill::Outline);
    }
    const double left = v.viewLeft;
    const double top = v.viewTop;
    const double right = v.viewLeft + v.viewWidth;
    const double bottom = v.viewTop + v.viewHeight;
    const int32_t step = v.gridStep > 0 ? v.gridStep : 1000;
    // The division drops the fraction toward zero: with left = -1500 and step 1000 the loop starts
    // at i = -1, so the first line falls at x = -1000. With left = 1500 it starts at 1, whose line
    // lies just outside the view.
    for (int32_t i = platform::Round32(left) / step; i <= platform::Round32(right) / step; ++i)
        c.Line(static_cast<double>(i) * step, top, static_cast<double>(i) * step, bottom, kGridColor);
    for (int32_t j = platform::Round32(top) / step; j <= platform::Round32(bottom) / step; ++j)
        c.Line(left, static_cast<double>(j) * step, right, static_cast<double>(j) * step, kGridColor);
    c.Line(0, top, 0, bottom, kAxisColor);
    c.Line(left, 0, right, 0, kAxisColor);
    c.Line(0, -kMarkHalf, 0, kMarkHalf, kMarkColor);
    c.Line(-kMarkHalf, 0, kMarkHalf, 0, kMarkColor);
}

}  // namespace underlay
