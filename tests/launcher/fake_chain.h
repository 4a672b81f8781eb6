#pragma once
// A process starter that records each start and runs a script in place of the program, and a launcher
// window that records whether it was shown.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "launcher/program_chain.h"
#include "support/temp_dir.h"

namespace launcher_test {

struct StartRecord {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    bool windowShown = false;  // as the program ran
};

class FakeWindow : public launcher::ChainWindow {
  public:
    void HideForChain() override {
        shown = false;
        events.push_back("hide");
    }
    void ShowAfterChain() override {
        shown = true;
        events.push_back("show");
    }
    bool shown = true;
    std::vector<std::string> events;
};

class FakeStarter : public launcher::ProcessStarter {
  public:
    explicit FakeStarter(FakeWindow* window = nullptr) : window_(window) {}
    bool RunAndWait(const std::filesystem::path& program,
                    const std::vector<std::string>& arguments) override {
        starts.push_back({program, arguments, window_ && window_->shown});
        if (window_) window_->events.push_back("run " + program.filename().string());
        if (!startable) return false;
        if (starts.size() <= programs.size() && programs[starts.size() - 1]) programs[starts.size() - 1]();
        return true;
    }
    // What the n-th program does while it runs (writes chain.dat, ...).
    std::vector<std::function<void()>> programs;
    std::vector<StartRecord> starts;
    bool startable = true;

  private:
    FakeWindow* window_;
};

// An executable file of that name in the folder.
inline void MakeProgram(const std::filesystem::path& folder, const std::string& name) {
    testing_support::WriteFile(folder / name, "#!/bin/sh\n");
    std::filesystem::permissions(folder / name, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
}

}  // namespace launcher_test
