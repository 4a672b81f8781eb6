#pragma once
// The launcher window over a program folder of its own that holds the sample property, with a process
// starter that records each start and whether the window was shown meanwhile, and a scripted prompt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "launcher/forms/launcher_window.h"
#include "launcher/program_chain.h"
#include "platform/settings_store.h"
#include "support/on_modal.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace launcher_forms_test {

namespace fs = std::filesystem;

QApplication& App();

struct WindowStart {
    fs::path program;
    std::vector<std::string> arguments;
    bool windowVisible = false;
};

class RecordingStarter : public launcher::ProcessStarter {
  public:
    bool RunAndWait(const fs::path& program, const std::vector<std::string>& arguments) override {
        starts.push_back({program, arguments, window && window->isVisible()});
        const size_t n = starts.size() - 1;
        if (n < programs.size() && programs[n]) programs[n]();
        return true;
    }
    QWidget* window = nullptr;
    std::vector<std::function<void()>> programs;  // what the n-th program does while it runs
    std::vector<WindowStart> starts;
};

class LauncherFixture : public ::testing::Test {
  protected:
    LauncherFixture();
    ~LauncherFixture() override;

    // Makes the window and shows it at a fixed size, as the first activation does.
    launcher::mdiMainForm& Show();

    testing_support::TempDir dir;
    fs::path programFolder;
    fs::path sampleFolder;
    fs::path samplePlan;
    RecordingStarter starter;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    std::unique_ptr<launcher::mdiMainForm> window;
};

// Against tests/launcher/forms/pictures/<name>; room for differences of font rendering in the texts.
::testing::AssertionResult MatchesPicture(QWidget& widget, const std::string& name);

using testing_support::OnModal;

}  // namespace launcher_forms_test
