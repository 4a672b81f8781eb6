#pragma once
// The programs' application object: an internal fault raised while an event is handled stops that
// handler only; the user is told, and the fault is in the log. Nothing below the event loop catches it.
// Qt's own dialog texts come in the language of the default locale.
#include <QApplication>

#include "platform/prompt.h"

namespace platform {

class GuardedApplication : public QApplication {
  public:
    // The prompt tells the user of a fault; it must outlive the application object. Qt sees the
    // program's name alone: a plan path or a chained line that begins with '-' is the program's own
    // argument, never one of Qt's options (-stylesheet=..., -platform ...), and argv stays as it came.
    GuardedApplication(char** argv, Prompt& prompt);
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    Prompt& prompt_;
};

}  // namespace platform
