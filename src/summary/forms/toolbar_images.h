#pragma once
// Toolbar buttons take their images from an image list by key: a button's key is its action's
// objectName (kInputRoom), an image's key the name it was added under.
#include <QIcon>
#include <QString>
#include <QToolBar>
#include <utility>
#include <vector>

namespace summary {

using ToolbarImageList = std::vector<std::pair<QString, QIcon>>;

// Gives every keyed button the image of the same key; a button without a key, or whose key has no
// image, keeps the image it had.
void BindToolbarImages(QToolBar& toolbar, const ToolbarImageList& images);

}  // namespace summary
