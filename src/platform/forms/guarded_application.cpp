#include "platform/forms/guarded_application.h"

#include "platform/check.h"

namespace platform {

GuardedApplication::GuardedApplication(int& argc, char** argv, Prompt& prompt)
    : QApplication(argc, argv), prompt_(prompt) {}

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
