#pragma once
// The launcher's pictures, drawn by its own code: the choice icons of the pages, the icons of the
// browser's lists, the banner and the program icon.
#include <QIcon>
#include <QPixmap>

namespace launcher {

enum class ChoiceIcon { NewPlan, Open, Continue, Quit, Update, SitePlan };
QPixmap ChoiceIconPixmap(ChoiceIcon icon, int size = 64);
// "kBukken" and "kHeimen".
QPixmap BukkenIconPixmap(int size);
QPixmap HeimenIconPixmap(int size);
QPixmap BannerPixmap();
QIcon ProgramIcon();

}  // namespace launcher
