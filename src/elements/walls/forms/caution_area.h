#pragma once
// The caution under the wall palettes: the system warning icon and the two lines saying that rooms
// are not made from the wall functions.
#include <QWidget>

namespace walls {

QWidget* MakeCautionArea(QWidget* parent);

}  // namespace walls
