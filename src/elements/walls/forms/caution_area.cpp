/*
 * Builds a row with a warning icon and a notice. The layout and labels belong to the returned
 * widget, which belongs to `parent`; with a null parent the caller has to delete it.
 */
#include "elements/walls/forms/caution_area.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace walls {

QWidget* MakeCautionArea(QWidget* parent) {
    auto* area = new QWidget(parent);
    area->setObjectName("picCaution");
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(2, 2, 2, 2);
    auto* icon = new QLabel(area);
    icon->setPixmap(area->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    icon->setScaledContents(true);
    icon->setFixedSize(24, 24);
    row->addWidget(icon);
    auto* text = new QLabel(QStringLiteral("柱・壁の機能から\n部屋作成はできません。"), area);
    text->setObjectName("lblCaution");
    row->addWidget(text, 1);
    return area;
}

}  // namespace walls
