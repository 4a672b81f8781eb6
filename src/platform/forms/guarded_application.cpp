#include "platform/forms/guarded_application.h"

#include "platform/check.h"
#include "platform/forms/qt_translations.h"

namespace platform {

GuardedApplication::GuardedApplication(int& argc, char** argv, Prompt& prompt)
    : QApplication(argc, argv), prompt_(prompt) {
    // Without Qt's own translations its dialogs would mix English into the program's Japanese.
    static_cast<void>(InstallQtTranslations(*this, QLocale()));
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const InternalFault& fault) {
        // Already logged where it was raised.
        ReportInternalFault(prompt_, fault);
        return false;
    }
}

}  // namespace platform
