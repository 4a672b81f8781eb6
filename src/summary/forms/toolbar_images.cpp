/*
 * Compares each keyed action with the whole image list; when a key occurs twice there, the last
 * image wins.
 */
#include "summary/forms/toolbar_images.h"

#include <QAction>

namespace summary {

void BindToolbarImages(QToolBar& toolbar, const ToolbarImageList& images) {
    for (QAction* button : toolbar.actions()) {
        QString key = button->objectName();
        if (key.isEmpty()) continue;
        for (const auto& [imageKey, image] : images)
            if (imageKey == key) button->setIcon(image);
    }
}

}  // namespace summary
