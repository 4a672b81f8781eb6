#include "platform/forms/guarded_application.h"

#include "platform/check.h"
#include "platform/forms/qt_translations.h"

namespace platform {
namespace {

// Qt keeps a reference to the count for the application's life.
int& ProgramNameOnly() {
    static int count = 1;
    return count;
}

}  // namespace

GuardedApplication::GuardedApplication(char** argv, Prompt& prompt)
    : QApplication(ProgramNameOnly(), argv), prompt_(prompt) {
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
