#pragma once
// Qt's own texts (the buttons of message boxes, "Show Details...", the file chooser) in the user's
// language, from the translations that come with Qt.
#include <QCoreApplication>
#include <QLocale>

namespace platform {

// Installs Qt's translations for the locale on the application, which keeps them, with the few texts
// of the print dialog that Qt's Japanese catalogue lacks; false when Qt has none for the locale, and
// its texts stay English.
bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale);

}  // namespace platform
