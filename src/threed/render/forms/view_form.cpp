/*
 * Starts the picture at one pixel, built before the target made from it.
 */
#include "threed/render/forms/view_form.h"

namespace threed::render {

ViewForm::ViewForm(QWidget* parent) : QWidget(parent), picture_(QSize(1, 1)), target_(picture_) {
    setWindowTitle(QString::fromUtf8(kViewFormCaption));
}

}  // namespace threed::render
