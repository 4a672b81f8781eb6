#pragma once
// Fonts of forms by the Windows face names the windows were designed with, drawn by the system family
// that stands for each.
#include <QFont>
#include <string_view>

#include "platform/font_faces.h"

namespace platform {

inline QFont FormFont(std::string_view faceName, double points, bool bold = false) {
    QFont font(QString::fromStdString(SystemFamilyFor(faceName)));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace platform
