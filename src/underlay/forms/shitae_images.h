#pragma once
// The pictures of the underlay editor's palette: ImageList4 of the view toolbar, by key, and the
// pictures of the ribbons that carry one.
#include <QIcon>

#include "summary/forms/toolbar_images.h"

namespace underlay {

summary::ToolbarImageList MakeImageList4();
// The picture of palette button `index` for a button `width` pixels wide: the picture at the button's
// left, where its caption leaves room; none for the buttons without one (3 and 4).
QIcon RibbonPicture(int index, int width);
inline constexpr int kRibbonPictureHeight = 20;

}  // namespace underlay
