#pragma once
// The process starter of the running launcher: QProcess by argument vector, waited for in a local
// event loop until its finished signal, so the hidden launcher's windows stay alive meanwhile.
#include <QProcess>

#include "launcher/program_chain.h"

namespace launcher {

class QtProcessStarter : public ProcessStarter {
  public:
    bool RunAndWait(const fs::path& program, const std::vector<std::string>& arguments) override;
    // Asks the program that runs now to end (for an orderly end of the launcher and for tests).
    void TerminateRunning();
    bool Running() const { return running_ != nullptr; }

  private:
    QProcess* running_ = nullptr;
};

}  // namespace launcher
